#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pembrin::studio {

/// Runs a program from PATH, without a shell, and returns what it printed, which is also left in `log`.
/// Throws, with the program's first line of complaint, if it cannot be started or fails.
std::string RunProgram(std::vector<std::string> arguments, const std::filesystem::path& log);

}  // namespace pembrin::studio
