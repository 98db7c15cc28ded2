#include "pack/output/Packer.h"

#include "pack/output/Rules.h"

#include <fstream>
#include <set>
#include <thread>

#include "format/Envelope.h"
#include "pack/stage/Directions.h"
#include "pack/stage/Workshop.h"

namespace pembrin::pack {
namespace {

constexpr size_t MostWorkshops = 8;

using Labels = std::map<std::string, std::map<std::string, std::string>>;

// Through a second name, so that a game that starts meanwhile never reads half a file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  const auto unfinished = path.string() + ".part";
  if (!(std::ofstream(unfinished, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
  std::filesystem::rename(unfinished, path);
}

// The standard buttons' roles: a button named after its role needs no `as`.
void AddButtons(format::EpisodeT& episode, const Data& buttons) {
  for (const auto& [name, look] : buttons.Entries()) {
    const std::string role = look["as"].Text(name.Text());
    if (!ButtonRoles().contains(role)) name.Fail("say what the button is, with `as`: map, menu, achievements or bios");
    auto& button = *episode.buttons.emplace_back(std::make_unique<format::ButtonT>());
    button.name = name.Text();
    button.role = role;
  }
}

// `count` is the number of rows of the table `of`, or given.
std::unique_ptr<format::CollectionT> CollectionOf(const Content& content, const Data& name, const Data& settings) {
  settings.Allow("tag of count achievement press taken pop-up resident rest log");
  auto collection = std::make_unique<format::CollectionT>();
  collection->name = name.Text();
  collection->tag = settings.Required("tag").Text();
  collection->count =
      settings["of"] ? int(content.TableRows(settings["of"].Text()).size()) : settings.Required("count").Whole();
  if (settings["of"] && collection->count == 0) settings["of"].Fail("the table has no rows");
  collection->achievement = settings["achievement"].Text("");
  collection->press_down = PressOf(settings["press"]) == "down";
  const Data taken = settings["taken"];
  if (taken && !taken.Is("hide") && !taken.Is("play") && !taken.IsNumber())
    taken.Fail("a taken collectible hides, plays on, or rests on a frame");
  collection->taken_frame = taken.IsNumber() ? taken.Whole() : 0;
  collection->plays_on = taken.Is("play");
  collection->pop_up = settings["pop-up"].Text("");
  if (const Data resident = settings["resident"]) {
    collection->resident = true;
    collection->x = float(resident.At(0).Number());
    collection->y = float(resident.At(1).Number());
    collection->rest = settings.Required("rest").Whole();
  }
  const Data log = settings["log"];
  log.Allow("offered taken collected");
  collection->log_offered = log["offered"].Text("");
  collection->log_taken = log["taken"].Text("");
  collection->log_collected = log["collected"].Text("");
  return collection;
}

// What a place of the map starts, by the stage of its path from which it does, in order; a place that starts one
// thing starts it from stage 0.
std::vector<std::pair<int, Data>> StartsOf(const Data& start) {
  if (!start.IsMap()) return start ? std::vector{std::pair{0, start}} : std::vector<std::pair<int, Data>>{};
  std::vector<std::pair<int, Data>> starts;
  for (const auto& [stage, key] : start.Entries()) {
    if (!stage.IsNumber() || (!starts.empty() && stage.Whole() <= starts.back().first)) {
      stage.Fail("a place starts something from each of its path's stages, in order");
    }
    starts.emplace_back(stage.Whole(), key);
  }
  return starts;
}

// The places of the episode's table `<code>-places` that have a `node` on the map. A place is `at` a position (a
// path letter and a stage, or the first place), on a `path` if that is not what `at` says, and `start`s a scene key
// or a choice label, or one from each stage of its path on (`start: {2: KezDig, 3: pick}`). Each fail is counted at
// the place that it names, or else at the one that its retry starts.
void AddMap(format::EpisodeT& episode, const Content& content, const Data& settings,
            const std::map<std::string, Data>& fails) {
  const Data map = settings["map"];
  if (map.IsMap()) {
    map.Allow("key name background captions follows junctions");
    episode.map = map.Required("key").Text();
    episode.map_name = map["name"].Text("");
    episode.map_background = map["background"].Text("");
    episode.map_captions = map["captions"].Text("");
    episode.map_follows = map["follows"].Truth();
  }
  std::map<std::string, format::MapPlaceT*> byStart, byId;
  for (const auto& [id, row] : content.TableRows(episode.code + "-places")) {
    if (!row["node"]) continue;
    row.Allow("title picture at path node counter start");
    auto& place = *episode.places.emplace_back(std::make_unique<format::MapPlaceT>());
    place.id = id.Text();
    place.node = row["node"].Text();
    place.counter = row["counter"].Text("");
    place.position = row["at"].Text("");
    const bool onPath = place.position.size() > 1 && std::isdigit(static_cast<unsigned char>(place.position[1]));
    place.path = row["path"].Text(onPath ? place.position.substr(0, 1) : "");
    byId[place.id] = &place;
    for (const auto& [stage, key] : StartsOf(row["start"])) {
      if (!byStart.emplace(key.Text(), &place).second) key.Fail("another place starts that");
      if (place.key.empty()) {
        place.key = key.Text();
      } else {
        place.later.push_back(EntryOf(std::to_string(stage), key.Text()));
      }
    }
  }
  if (episode.places.empty()) return;
  for (const auto& [word, row] : content.TableRows(episode.code + "-fails")) {
    const auto raised = fails.find(word.Text());
    if (raised == fails.end()) continue;  // the graph's check names it
    const Data named = raised->second["place"], retry = raised->second["retry"];
    const auto place = named ? byId.find(named.Text()) : byStart.find(retry.Text(""));
    if (place == (named ? byId.end() : byStart.end())) {
      (named ? named : raised->second["word"]).Fail("the fail '" + word.Text() + "' belongs to no place of the map");
    }
    place->second->failwords.push_back(word.Text());
  }
}

// The achievements of the table `achievements` and the people of the catalogue with a bio, by their ids' episodes, and
// the fails that count of every episode.
void AddTallies(const Content& content, Library& library) {
  std::map<std::string, format::TallyT> tallies;
  const auto of = [&tallies](const std::string& id) -> format::TallyT& {
    const std::string code = id.substr(0, id.find('_'));
    format::TallyT& tally = tallies[code];
    tally.code = code;
    return tally;
  };
  for (const auto& [id, row] : content.TableRows("achievements")) ++of(id.Text()).achievements;
  for (const auto& [id, person] : content.people.All()) {
    if (content.Person(id)["bio"]) ++of(id.Text()).bios;
  }
  for (const auto& [folder, settings] : content.Episodes()) {
    if (const Data code = settings["code"]) of(code.Text() + "_").fails = FailTotal(content, settings);
  }
  for (auto& [code, tally] : tallies) library.AddTally(std::move(tally));
}

// All that an episode's folder says of it, with the scene table, choice labels and fails, for each episode whose
// scenes the package holds. The graph is that of the whole entry, whose packages may lead into one another; the scene
// table is the package's own.
void AddEpisodes(const Content& content, Workshop& workshop, const SceneGraph& graph, const Labels& labels,
                 std::set<std::string>& told) {
  const auto scenes = workshop.graph.Scenes();
  for (const auto& [folder, settings] : content.Episodes()) {
    const std::string code = settings["code"].Text("");
    const auto ownScenes = scenes.find(code);
    if (ownScenes == scenes.end() || !settings["intro"]) continue;
    told.insert(code);
    format::EpisodeT episode;
    episode.code = code;
    episode.rate = float(settings["rate"].Number(0));
    episode.scale = float(settings["scale"].Number(1));
    episode.intro = settings["intro"].Text();
    episode.first = settings.Required("first").Text();
    episode.fail_screen = settings["fail-screen"].Text("");
    if (settings["map"].IsScalar()) episode.map = settings["map"].Text();
    if (const Data subtitles = settings["subtitles"]) {
      episode.subtitle_width = float(subtitles.At(0).Number());
      episode.subtitle_height = float(subtitles.At(1).Number());
    }
    episode.logs_scenes = settings["logs-scenes"].Truth(true);
    episode.unlocks_on_leaving = settings["unlocks-on-leaving"].Truth();
    episode.retry_silences = settings["retry-silences"].Truth();
    episode.first_place = settings["first-place"].Text("intro");
    AddButtons(episode, settings["buttons"]);
    AddRules(episode, content, settings);
    for (const auto& [key, clip] : ownScenes->second) episode.scenes.push_back(EntryOf(key, clip));
    if (const auto found = labels.find(code); found != labels.end()) {
      for (const auto& [label, key] : found->second) episode.labels.push_back(EntryOf(label, key));
    }
    for (const auto& [word, row] : content.TableRows(code + "-fails")) episode.fails.push_back(word.Text());
    for (const auto& [name, collection] : settings["collections"].Entries()) {
      episode.collections.push_back(CollectionOf(content, name, collection));
    }
    AddMap(episode, content, settings, graph.Fails(code));
    workshop.library.AddEpisode(std::move(episode));
  }
}

// The package's clips are shared out among workshops of their own, side by side, whose libraries are merged in
// a fixed order, so that the package is the same every time. A clip that several of them use is made by each.
void CompileClips(Workshop& workshop, const std::vector<Data>& clips) {
  const size_t shares = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MostWorkshops);
  std::vector<std::unique_ptr<Workshop>> workshops;
  // Each workshop stops at its first mistake; the one reported is that of the earliest clip.
  std::vector<std::pair<size_t, std::exception_ptr>> failures(shares, {clips.size(), nullptr});
  for (size_t share = 0; share < shares; ++share) {
    workshops.push_back(std::make_unique<Workshop>(workshop.content, workshop.library.Name(), workshop.Sounds()));
    workshops.back()->sceneCode = workshop.sceneCode;
  }
  {
    std::vector<std::jthread> crew;
    for (size_t share = 0; share < shares; ++share) {
      crew.emplace_back([&, share] {
        for (size_t index = share; index < clips.size(); index += shares) {
          try {
            workshops[share]->ClipLook(clips[index], {});
          } catch (...) {
            failures[share] = {index, std::current_exception()};
            return;
          }
        }
      });
    }
  }
  const auto first = std::ranges::min_element(failures, {}, &std::pair<size_t, std::exception_ptr>::first);
  if (first->second) std::rethrow_exception(first->second);
  for (auto& each : workshops) {
    workshop.library.Merge(std::move(each->library));
    workshop.graph.Merge(std::move(each->graph));
  }
}

// A workshop for each package of an entry of packages.yaml, each with the clips of its part compiled.
std::vector<std::unique_ptr<Workshop>> CompileEntry(const Content& content, const std::string& name, const Data& entry,
                                                    const std::filesystem::path& sounds,
                                                    const std::set<std::string, std::less<>>* sceneCode) {
  entry.Allow("asset folders sounds parts");
  const auto parts = content.PartsOf(name);
  std::vector<std::unique_ptr<Workshop>> workshops;
  std::vector<std::vector<Data>> clips(parts.size());
  for (const auto& [package, folders] : parts) {
    workshops.push_back(std::make_unique<Workshop>(content, package, sounds));
    workshops.back()->sceneCode = sceneCode;
  }
  for (const auto& [clip, definition] : content.clips.All()) {
    const std::string folder = clip.place.Folder();
    if (definition["params"] || content.OwnerOf(folder) != name) continue;
    // The first package is the entry's own, which takes what no part claims.
    size_t part = parts.size() - 1;
    while (part > 0 && std::ranges::none_of(parts[part].second, [&](const auto& own) { return IsWithin(folder, own); }))
      --part;
    clips[part].push_back(clip);
  }
  for (size_t part = 0; part < parts.size(); ++part) CompileClips(*workshops[part], clips[part]);
  return workshops;
}

// An entry of packages.yaml, packed as one: a workshop for each of its packages, and one graph for all of them, so
// that the scenes of an episode that lies in several lead to one another as those of one would.
std::vector<std::pair<std::string, std::vector<uint8_t>>> Pack(const Content& content, const std::string& name,
                                                               const Data& entry, const std::filesystem::path& sounds,
                                                               const std::set<std::string, std::less<>>* sceneCode,
                                                               std::set<std::string>& told) {
  const auto workshops = CompileEntry(content, name, entry, sounds, sceneCode);
  SceneGraph graph;
  for (const auto& workshop : workshops) graph.Merge(SceneGraph(workshop->graph));
  for (const Data& sound : entry["sounds"].Items()) workshops.front()->library.AddSound(sound);
  const auto labels = graph.Check(content);
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (auto& workshop : workshops) {
    AddEpisodes(content, *workshop, graph, labels, told);
    AddTallies(content, workshop->library);
    files.emplace_back(workshop->library.Name(), workshop->library.Finish());
  }
  return files;
}

}  // namespace

std::map<std::string, ClipNotes> NoteContent(const Content& content, const std::filesystem::path& sounds) {
  std::map<std::string, ClipNotes> notes;
  for (const auto& [name, entry] : content.packages.All()) {
    for (const auto& workshop : CompileEntry(content, name.Text(), entry, sounds, nullptr)) {
      notes.merge(workshop->graph.Notes());
    }
  }
  return notes;
}

std::vector<std::filesystem::path> Sources(const std::filesystem::path& root, const Content& content,
                                           const std::string& package) {
  std::vector<std::filesystem::path> sources{root / "packages.yaml"};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string relative = entry.path().lexically_relative(root).generic_string();
    const std::string folder = entry.is_directory() ? relative : std::filesystem::path(relative).parent_path().string();
    if (relative.starts_with("sound") || folder.empty()) continue;
    const std::string owner = content.OwnerOf(folder);
    if (owner.empty() || owner == package) sources.push_back(entry.path());
  }
  return sources;
}

// A Makefile rule, as Ninja reads it from a depfile.
void WriteDepfile(const std::filesystem::path& path, const std::filesystem::path& target,
                  const std::vector<std::filesystem::path>& sources) {
  const auto escaped = [](const std::filesystem::path& file) {
    std::string text;
    for (const char c : file.string()) text += c == ' ' ? std::string("\\ ") : std::string(1, c);
    return text;
  };
  std::string rule = escaped(target) + ":";
  for (const auto& source : sources) rule += " \\\n  " + escaped(source);
  WriteFile(path, rule + "\n");
}

void Stamp(const std::filesystem::path& stamp, const std::vector<std::filesystem::path>& sources) {
  WriteDepfile(stamp.string() + ".d", stamp, sources);
  WriteFile(stamp, "");
}

void PackContent(const std::filesystem::path& contentFolder, const std::filesystem::path& sounds,
                 const std::filesystem::path& out, const std::string& only, const std::filesystem::path& stamp,
                 const std::filesystem::path& sceneCode) {
  const Content content(contentFolder);
  std::set<std::string, std::less<>> codeNames;
  if (!sceneCode.empty()) {
    std::ifstream names(sceneCode);
    if (!names) throw std::runtime_error("cannot read " + sceneCode.string());
    for (std::string name; std::getline(names, name);) codeNames.insert(name);
  }
  if (!only.empty() && !content.packages.Find(only)) throw std::runtime_error("no package " + only);
  const auto* books = sceneCode.empty() ? nullptr : &codeNames;
  std::set<std::string> told;
  for (const auto& [name, entry] : content.packages.All()) {
    if (!only.empty() && !name.Is(only)) continue;
    for (const auto& [package, file] : Pack(content, name.Text(), entry, sounds, books, told)) {
      WriteFile((entry["asset"].Truth() ? out / "assets" : out) / (package + format::PackageExtension),
                {reinterpret_cast<const char*>(file.data()), file.size()});
    }
    for (const auto& [folder, settings] : content.Episodes()) {
      if (content.OwnerOf(folder) == name.Text()) told.insert(settings.Required("code").Text());
    }
  }
  // One subtitle file for each episode whose folder or scenes the entries hold, whatever number of packages it lies in.
  std::map<std::string, std::string> subtitles;
  for (const auto& [key, line] : content.lines.All()) {
    const std::string code = content.EpisodeAt(key.place).Required("code").Text();
    if (told.contains(code)) subtitles[code] += key.Text() + '=' + line.At(1).Text() + "\r\n";
  }
  for (const auto& [code, text] : subtitles) WriteFile(out / (code + "_english.txt"), text);
  if (!stamp.empty()) Stamp(stamp, Sources(contentFolder, content, only));
}

}  // namespace pembrin::pack
