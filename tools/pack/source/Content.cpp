/*
 * Reads a content folder into named indexes and answers questions about them. The constructor
 * first loads all files, then checks what can be judged only across files, and last derives the
 * table of bios. Each index keeps its entries in the order of definition, which lookups such as
 * OwnerOf and Rows follow. Broken input ends in Fail, which names the entry at fault, while some
 * lookups answer an unknown name with an empty result that the caller must test.
 */
#include "pack/source/Content.h"

#include <fmt/core.h>

#include <charconv>
#include <set>

namespace pembrin::pack {

void Index::Add(const Data& name, const Data& value) {
  // The size before the append is the new entry's position, so names and entries must grow
  // together.
  const auto [entry, isNew] = byName_.emplace(name.Text(), entries_.size());
  if (!isNew) {
    const Place& first = entries_[entry->second].first.place;
    name.Fail(fmt::format("the {} '{}' is already defined at {}:{}", kind_, name.Text(), *first.file, first.line));
  }
  entries_.emplace_back(name, value);
}

// The pointer leads into the index's own entries, so don't hold it across an Add.
const Data* Index::Find(const std::string& name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &entries_[found->second].second;
}

const Data& Index::Get(const Data& name) const {
  if (const Data* found = Find(name.Text())) return *found;
  name.Fail(fmt::format("unknown {} '{}'", kind_, name.Text()));
}

Content::Content(const std::filesystem::path& root) {
  // The set sorts the paths, since the iterator promises no order. The order of entries, and which
  // of two duplicates counts as the first, then stay the same everywhere.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    files.insert(entry.path().lexically_relative(root));
  }
  for (const std::string& file : files) {
    if (file.ends_with(".svg")) sheets.Read(root, file);
    if (file.ends_with(".yaml") && !file.starts_with("sound/")) Read(Data::Load(root, file));
  }
  // These wait until everything is read, because a line's episode or a person may stand in a file
  // that sorts later.
  CheckLines();
  CheckRows();
  ListBios();
}

void Content::Read(const Data& file) {
  const std::map<std::string, Index*> sections{{"lines", &lines}, {"people", &people}, {"poses", &poses},
                                               {"moods", &moods}, {"colors", &colors}, {"packages", &packages}};
  const auto addAll = [](Index& index, const Data& map) {
    for (const auto& [name, value] : map.Entries()) index.Add(name, value);
  };
  for (const auto& [key, value] : file.Entries()) {
    if (const auto section = sections.find(key.Text()); section != sections.end()) {
      addAll(*section->second, value);
    } else if (key.Is("tables")) {
      // Several files may add rows to one table, but an id may occur only once in it.
      for (const auto& [name, rows] : value.Entries())
        addAll(tables_.try_emplace(name.Text(), "row").first->second, rows);
    } else if (key.Is("episode")) {
      value.Allow(
          "code scale rate buttons intro first fittings fail-screen map subtitles endings logs-scenes "
          "unlocks-on-leaving first-place collections retry-silences saves lines-without-subtitles recent-paths "
          "aliases fails");
      // The folder is the key by which EpisodeAt finds the episode for anything at or below it.
      episodes_[key.place.Folder()] = value;
    } else {
      // Any key that names no section is taken for a clip, even a misspelt section.
      clips.Add(key, value);
    }
  }
}

void Content::CheckLines() const {
  for (const auto& [key, line] : lines.All()) {
    if (!line.IsList() || !line.At(0).Truth()) key.Fail("the line has no English: write [English, Chinese]");
    // A missing second text reads as empty and fails the next test. Punctuation such as '。' begins
    // with 0xe3, so it doesn't count as Chinese by itself.
    const std::string chinese = line.At(1).Text("");
    // The first bytes of the ideographs in UTF-8.
    if (chinese.find_first_of("\xe4\xe5\xe6\xe7\xe8\xe9") == std::string::npos) key.Fail("the line has no Chinese");
    if (line.At(2)) key.Fail("the line has more than two texts");
    if ((key.Text() + chinese).find_first_of("=\r\n") != std::string::npos) key.Fail("'=' or a line break in a line");
    if (!EpisodeAt(key.place)) key.Fail("the line belongs to no episode");
  }
}

// In {remark: Off the peg, and off}, YAML takes the end of the text for a key without a value.
void Content::CheckRows() const {
  for (const auto& [name, table] : tables_) {
    for (const auto& [id, row] : table.All()) {
      for (const auto& [field, value] : row.Entries()) {
        if (!value) field.Fail("'" + field.Text() + "' has no value (does a text with a comma lack quotes?)");
      }
    }
  }
}

void Content::ListBios() {
  Index& table = tables_.try_emplace("people", "row").first->second;
  for (const auto& [id, row] : people.All()) {
    if (!row["bio"]) continue;
    // The episode is the id up to its first underscore: 'x1_guard' gives 'x1', and an id without
    // one is taken whole.
    const Data episode = id.Made(id.Text().substr(0, id.Text().find('_')));
    table.Add(id, row.MadeMap({{"name", row.Required("name")}, {"bio", row["bio"]}, {"episode", episode}}));
  }
}

Data Content::EpisodeAt(const Place& place) const {
  const std::string folder = place.Folder();
  for (const auto& [home, episode] : episodes_) {
    if (IsWithin(folder, home)) return episode;
  }
  return {};
}

Data Content::Person(const Data& id) const {
  Data row = people.Get(id);
  std::set<std::string> seen{id.Text()};
  // Each turn drops the row's own `like` before merging, so the next turn sees that of the person
  // just merged in: for c like b like a, it takes in b, then a. `movie` and `unlocker` are not
  // inherited. `seen` starts with the id itself, so a person like themselves fails too.
  while (const Data like = row["like"]) {
    if (!seen.insert(like.Text()).second) like.Fail("people are like one another in a circle");
    row = people.Get(like).Without("movie").Without("unlocker").Merged(row.Without("like"));
  }
  return row;
}

uint32_t Content::Color(const Data& color) const {
  const std::string& text = color.Text().starts_with('#') ? color.Text() : colors.Get(color).Text();
  uint32_t rgb = 0;
  // The size is tested first, so the indexes are valid. Parsing must then reach the terminator:
  // '#ff8000' gives 0xff8000, while '#ff80g0' stops at the 'g' and fails.
  if (text.size() != 7 || *std::from_chars(&text[1], &text[7], rgb, 16).ptr != '\0')
    color.Fail("not a colour: " + text);
  return rgb;
}

// The first package that claims the folder wins, and an empty name means that none does.
std::string Content::OwnerOf(const std::string& folder) const {
  for (const auto& [name, package] : packages.All()) {
    for (const Data& own : package["folders"].Items()) {
      if (IsWithin(folder, own.Text())) return name.Text();
    }
  }
  return "";
}

std::vector<std::pair<std::string, std::vector<std::string>>> Content::PartsOf(const std::string& entry) const {
  const Data* package = packages.Find(entry);
  if (!package) return {};
  // The entry comes first with all its folders, including those that its parts list again.
  std::vector<std::pair<std::string, std::vector<std::string>>> parts{{entry, {}}};
  for (const Data& folder : (*package)["folders"].Items()) parts.front().second.push_back(folder.Text());
  for (const auto& [name, folders] : (*package)["parts"].Entries()) {
    // EntryOf tries entries before parts, so a shared name would never lead to the part.
    if (packages.Find(name.Text())) name.Fail("the part '" + name.Text() + "' is also an entry of its own");
    auto& [part, own] = parts.emplace_back(name.Text(), std::vector<std::string>());
    for (const Data& folder : folders.Items()) {
      if (OwnerOf(folder.Text()) != entry) folder.Fail("a part's folder lies within the folders of its entry");
      own.push_back(folder.Text());
    }
  }
  return parts;
}

std::string Content::EntryOf(const std::string& package) const {
  if (packages.Find(package)) return package;
  for (const auto& [name, entry] : packages.All()) {
    if (entry["parts"][package]) return name.Text();
  }
  return "";
}

const std::vector<Data::Entry>& Content::TableRows(const std::string& name) const {
  // Static, because the caller gets a reference. An unknown table counts as empty here, whereas
  // AllRows fails on it.
  static const std::vector<Data::Entry> none;
  const auto table = tables_.find(name);
  return table == tables_.end() ? none : table->second.All();
}

std::vector<Data::Entry> Content::AllRows(const Data& of) const {
  if (of.IsMap()) return of.Entries();
  std::vector<Data::Entry> rows;
  if (of.IsList()) {
    for (const Data& id : of.Items()) rows.emplace_back(id, Data());
  } else if (of.IsNumber()) {
    // `of: 3` gives the ids 0, 1 and 2, without fields.
    for (int i = 0; i < of.Whole(); ++i) rows.emplace_back(of.Made(i), Data());
  } else if (const auto table = tables_.find(of.Text()); table != tables_.end()) {
    rows = table->second.All();
  } else {
    of.Fail("unknown table '" + of.Text() + "'");
  }
  return rows;
}

// Filters, orders, skips and takes, in that sequence. For rows a to e, `order: [d, b]` gives d, b,
// a, c, e, and `skip: 1` with `take: 2` then picks b and a, with the indexes 0 and 1.
std::vector<Data::Parameters> Content::Rows(const Data& query) const {
  auto rows = AllRows(query.Required("of"));
  const Data where = query["where"];
  for (const Data::Entry& wanted : where.Entries()) {
    std::erase_if(rows,
                  [&](const Data::Entry& row) { return !row.second[wanted.first.Text()].Is(wanted.second.Text()); });
  }
  // Marks where the rows not yet placed begin. Each pass moves the named row there and keeps the
  // rest in order; an id that was filtered out moves nothing.
  auto unordered = rows.begin();
  for (const Data& id : query["order"].Items()) {
    unordered = std::stable_partition(unordered, rows.end(), [&](const auto& row) { return row.first.Is(id.Text()); });
  }
  std::vector<Data::Parameters> picked;
  const double take = query["take"].Number(double(rows.size()));
  for (auto i = size_t(query["skip"].Number(0)); i < rows.size() && double(picked.size()) < take; ++i) {
    const auto& [id, fields] = rows[i];
    Data::Parameters row{{query["as"].Text("id"), id}, {"index", id.Made(double(picked.size()))}};
    // Fields are set last, so a field called `index` replaces the counted one.
    for (const auto& [name, value] : fields.Entries()) row[name.Text()] = value;
    picked.push_back(std::move(row));
  }
  return picked;
}

}  // namespace pembrin::pack
