/*
 * Loads SVG files and finds drawings by name. Read fills drawings_ with pointers into the parsed
 * documents, which documents_ keeps alive; Find ranks drawings of the same name by folder, and Get
 * insists on one.
 */
#include "pack/art/Sheets.h"

#include <tinyxml2.h>

#include "pack/source/Content.h"

namespace pembrin::pack {

void Sheets::Read(const std::filesystem::path& root, const std::string& file) {
  const auto name = std::make_shared<std::string>(file);
  auto& document = *documents_.emplace_back(std::make_shared<tinyxml2::XMLDocument>());
  if (document.LoadFile((root / file).c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
    Place{name, document.ErrorLineNum()}.Fail(std::string("not well-formed XML: ") + document.ErrorName());
  }
  for (const auto* group = document.RootElement()->FirstChildElement("g"); group;
       group = group->NextSiblingElement("g")) {
    const char* id = group->Attribute("id");
    if (!id) continue;
    const Place place{name, group->GetLineNum()};
    // Folders may share a name, but one folder may not hold it twice, or Find could not choose.
    for (auto [twin, end] = drawings_.equal_range(id); twin != end; ++twin) {
      if (twin->second.place.Folder() != place.Folder()) continue;
      place.Fail(std::string("the drawing '") + id + "' is already in " + *twin->second.place.file);
    }
    drawings_.emplace(id, Drawing{group, place});
  }
}

const Sheets::Drawing* Sheets::Find(const std::string& name, const Place& from, bool near) const {
  const size_t slash = name.rfind('/');
  const auto [first, end] = drawings_.equal_range(name.substr(slash + 1));
  const Drawing* best = nullptr;
  int bestRank = 0;
  for (auto each = first; each != end; ++each) {
    const std::string folder = each->second.place.Folder();
    if (slash != std::string::npos) {
      if (folder == name.substr(0, slash)) return &each->second;
      continue;
    }
    // From "a/b", a drawing in "a/b" ranks 5, one in "a" 3, one in "kit" 1, and others 0, which is
    // skipped: the nearest enclosing folder wins.
    const int rank = IsWithin(from.Folder(), folder) ? 2 + int(folder.size()) : int(IsWithin(folder, "kit"));
    if (rank <= bestRank) continue;
    best = &each->second;
    bestRank = rank;
  }
  if (best || near || first == end || slash != std::string::npos) return best;
  // A name found in one place alone is accepted from out of scope, unless near forbids it.
  if (std::next(first) == end) return &first->second;
  from.Fail("several folders have a drawing '" + name + "': write it as " + first->second.place.Folder() + "/" + name);
}

const Sheets::Drawing& Sheets::Get(const std::string& name, const Place& from) const {
  if (const Drawing* drawing = Find(name, from)) return *drawing;
  from.Fail("unknown drawing '" + name + "'");
}

}  // namespace pembrin::pack
