/*
 * Gathers the themes, one for each .abc file in sound/music, and then the effects from the
 * effects*.yaml files directly in sound. Both kinds share one set of names, so the check waits
 * until the list is whole.
 */
#include "studio/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>

#include "studio/Files.h"
#include "studio/Recipes.h"

namespace pembrin::studio {
namespace {

// A name becomes that of a file, so it must not be able to lead out of the output folder.
bool IsPlainName(const std::string& name) {
  // The lambda takes unsigned char because isalnum is undefined for negative values, which a plain
  // char may hold for bytes outside ASCII.
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; });
}

void CheckNames(const std::vector<Source>& sources) {
  std::map<std::string, Place> seen;
  for (const Source& source : sources) {
    if (!IsPlainName(source.name)) throw SourceError(source.place, "a name is made of letters, digits, - and _");
    // emplace leaves an existing entry alone, so first still points at the earlier definition,
    // which the message names beside the later one's place.
    if (const auto [first, isNew] = seen.emplace(source.name, source.place); !isNew) {
      throw SourceError(source.place, fmt::format("'{}' is already defined at {}:{}", source.name,
                                                  first->second.file.string(), first->second.line));
    }
  }
}

}  // namespace

std::vector<Source> ReadCatalogue(const std::filesystem::path& contentFolder) {
  const std::filesystem::path folder = contentFolder / "sound";
  if (!std::filesystem::is_directory(folder)) throw std::runtime_error("there is no folder " + folder.string());

  std::vector<Source> sources;
  for (const auto& file : FilesIn(folder / "music")) {
    if (file.extension() == ".abc") sources.push_back({file.stem(), {file}, Theme{ReadFile(file)}});
  }
  for (const auto& file : FilesIn(folder)) {
    if (file.extension() == ".yaml" && file.stem().string().starts_with("effects")) {
      std::ranges::move(ReadRecipes(file), std::back_inserter(sources));
    }
  }
  CheckNames(sources);
  return sources;
}

}  // namespace pembrin::studio
