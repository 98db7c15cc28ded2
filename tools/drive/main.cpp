/*
 * Boots the driver, then answers each line of standard input with one line of JSON until the input
 * ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"

int main(int argc, char** argv) {
  CLI::App app("Plays Pembrin without a window, by commands from standard input (see docs/drive.md)");
  pembrin::Driver::Options options;
  app.add_option("--data", options.storageDirectory, "The storage directory")->required();
  app.add_option("--app", options.app, "The movie package to start");
  app.add_option("--app-dir", options.applicationDirectory, "The application directory");
  CLI11_PARSE(app, argc, argv);

  pembrin::Driver driver(std::move(options));
  if (const std::string& failure = driver.GetPlayer().application.Failure(); !failure.empty()) {
    std::cerr << "pembrin-drive: " << failure << '\n';
    return 1;
  }
  for (std::string line; std::getline(std::cin, line);) {
    // The indent of -1 keeps an answer on one line, `replace` keeps invalid UTF-8 from throwing,
    // and std::endl flushes, so that a program on a pipe gets its answer at once.
    std::cout << driver.Execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
}
