#pragma once

#include <filesystem>

#include "pack/check/Notes.h"
#include "pack/source/Content.h"

namespace pembrin::pack {

/// Turns the content folder into the application directory: every movie package, or `only` that one, and the subtitle
/// files of the episodes whose folders they hold. `sounds` is the folder of rendered sounds. With a `stamp`, it also
/// writes that file and, beside it, a depfile that names every file on which what it packed depends. With `sceneCode`,
/// a file of the names of the game's scene code, one a line, a staging's `code:` must name one of them. Throws
/// ContentError.
void PackContent(const std::filesystem::path& content, const std::filesystem::path& sounds,
                 const std::filesystem::path& out, const std::string& only = {},
                 const std::filesystem::path& stamp = {}, const std::filesystem::path& sceneCode = {});

/// Compiles every package's clips as packing does, and gives what the ledger check needs of each clip.
std::map<std::string, ClipNotes> NoteContent(const Content& content, const std::filesystem::path& sounds);

/// What a package may be made of: its own folders and those that no package claims, and the list of packages.
std::vector<std::filesystem::path> Sources(const std::filesystem::path& root, const Content& content,
                                           const std::string& package);
/// Writes the stamp of a step, and beside it a depfile, as Ninja reads it, that names the files on which it depends.
void Stamp(const std::filesystem::path& stamp, const std::vector<std::filesystem::path>& sources);

}  // namespace pembrin::pack
