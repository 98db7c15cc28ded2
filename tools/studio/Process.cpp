/*
 * Runs another program to its end and hands back what it wrote. Start spawns it with both output
 * streams going to the log, and RunProgram waits for it before reading that log.
 */
#include "studio/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "studio/Files.h"

namespace pembrin::studio {
namespace {

// argv points into the strings of arguments, so they must stay unchanged until the spawn.
pid_t Start(std::vector<std::string>& arguments, const std::filesystem::path& log) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   S_IRUSR | S_IWUSR);
  // The actions run in order, so this must follow the opening of the log. Sharing one descriptor
  // keeps the two streams from overwriting each other.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv.front(), &streams, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + arguments.front());
  return child;
}

}  // namespace

std::string RunProgram(std::vector<std::string> arguments, const std::filesystem::path& log) {
  const pid_t child = Start(arguments, log);
  int status = 0;
  // A signal can interrupt the wait while the child still runs.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "lost " + arguments.front());
  }
  std::string printed = ReadFile(log);
  // A program killed by a signal has no exit status and counts as failed too.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(fmt::format("{} failed: {}", arguments.front(), printed.substr(0, printed.find('\n'))));
  }
  return printed;
}

}  // namespace pembrin::studio
