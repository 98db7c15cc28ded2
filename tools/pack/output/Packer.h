#pragma once

#include <filesystem>

namespace pembrin::pack {

/// Turns the content folder into the application directory: every movie package, or `only` that one, and the subtitle
/// files of the episodes whose folders they hold. `sounds` is the folder of rendered sounds. With a `stamp`, it also
/// writes that file and, beside it, a depfile that names every file on which what it packed depends. With `sceneCode`,
/// a file of the names of the game's scene code, one a line, a staging's `code:` must name one of them. Throws
/// ContentError.
void PackContent(const std::filesystem::path& content, const std::filesystem::path& sounds,
                 const std::filesystem::path& out, const std::string& only = {},
                 const std::filesystem::path& stamp = {}, const std::filesystem::path& sceneCode = {});

}  // namespace pembrin::pack
