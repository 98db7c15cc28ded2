/*
 * Starts a child process with its output sent to files, polls for its end and sees to it that it
 * is reaped.
 */
#include "host/Program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace pembrin {

Program::Program(const std::string& name, const std::filesystem::path& folder, std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  // The pointers lead into `command`, which must stay unchanged until execvp().
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const std::string output = name + ".out", complaints = name + ".err";

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + name);
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // even a test that crashes leaves nothing running
  // The folder comes first, as the output names are relative to it.
  if (chdir(folder.c_str()) == 0 && dup2(creat(output.c_str(), 0600), STDOUT_FILENO) >= 0 &&
      dup2(creat(complaints.c_str(), 0600), STDERR_FILENO) >= 0) {
    execvp(arguments[0], arguments.data());
  }
  // Reached if a step above failed. _exit() skips the exit handlers copied from the parent.
  _exit(127);
}

Program::~Program() {
  if (ExitCode()) return;
  kill(id_, SIGTERM);
  if (Wait()) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

std::optional<int> Program::ExitCode() {
  // A child can be reaped once, so its result is kept.
  if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
    // SIGTERM, number 15, gives 143.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exitCode_;
}

std::optional<int> Program::Wait() {
  Eventually([this] { return ExitCode().has_value(); });
  return exitCode_;
}

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  // The condition is tried before the clock, so one that already holds costs no wait.
  for (const auto end = std::chrono::steady_clock::now() + 180s; !condition(); std::this_thread::sleep_for(20ms)) {
    if (std::chrono::steady_clock::now() > end) return false;
  }
  return true;
}

}  // namespace pembrin
