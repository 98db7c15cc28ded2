#pragma once

#include <filesystem>

namespace pembrin {

/// The game's package with the real title, menu and stores but no episode, packed once for each state of the content
/// and of the tests, and kept in the build.
std::filesystem::path TrialScreens();

}  // namespace pembrin
