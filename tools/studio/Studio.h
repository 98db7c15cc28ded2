#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pembrin::studio {

/// Brings `outFolder` up to date with the sounds that `contentFolder` describes, on all cores.
/// Returns what went wrong, a line for each fault; a sound that fails does not hold up the others.
std::vector<std::string> UpdateSounds(const std::filesystem::path& contentFolder,
                                      const std::filesystem::path& outFolder);

}  // namespace pembrin::studio
