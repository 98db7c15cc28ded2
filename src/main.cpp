/*
 * Starts the launcher's package, or the one named by --app, and turns an exception from the run
 * into a message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "game/shell/GameCode.h"
#include "host/Host.h"

int main(int argc, char** argv) {
  CLI::App app("Pembrin: six short comedies about a hapless thief");
  std::string package = pembrin::LauncherPackage;
  app.add_option("--app", package, "The movie package to start, such as Asset1: the Cold Store by itself");
  CLI11_PARSE(app, argc, argv);
  try {
    return pembrin::RunInWindow(package);
  } catch (const std::exception& error) {
    std::cerr << "pembrin: " << error.what() << '\n';
    return 1;
  }
}
