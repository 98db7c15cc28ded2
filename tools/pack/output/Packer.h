#pragma once

#include <filesystem>

namespace pembrin::pack {

/// Turns the content folder into the application directory: every movie package and subtitle file.
/// `sounds` is the folder of rendered sounds. Throws ContentError.
void PackContent(const std::filesystem::path& content, const std::filesystem::path& sounds,
                 const std::filesystem::path& out);

}  // namespace pembrin::pack
