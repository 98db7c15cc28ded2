/*
 * Passes the two folders to UpdateSounds, prints its faults to stderr, and exits with failure if
 * there are any, even when other sounds were made.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "studio/Studio.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: pembrin-studio CONTENT_DIR OUT_DIR\n");
    return EXIT_FAILURE;
  }
  const std::vector<std::string> faults = pembrin::studio::UpdateSounds(argv[1], argv[2]);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
