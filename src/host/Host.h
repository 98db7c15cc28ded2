#pragma once

#include <string>

namespace pembrin {

/// Runs a package as the app in a desktop window until it ends, and gives the exit code.
/// Throws std::runtime_error when there is no display or the app fails.
int RunInWindow(const std::string& package);

}  // namespace pembrin
