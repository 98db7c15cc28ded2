#include "studio/Shelf.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "studio/Files.h"
#include "studio/Render.h"

namespace pembrin::studio {
namespace {

namespace fs = std::filesystem;

/// Raise this when a change to the studio alters how sounds come out, so that all are made again.
constexpr int Revision = 2;

std::string Describe(const Theme& theme) { return theme.score; }

std::string Describe(const Effect& effect) {
  std::string text = fmt::format("{} {}", effect.peak, effect.loopSeconds.value_or(-1));
  for (const Layer& layer : effect.layers) {
    text += fmt::format("\n{}\n{}\n{} at {}", layer.score, layer.chain, layer.gain, fmt::join(layer.offsets, " "));
  }
  return text;
}

std::string StampOf(const Source& source) {
  const std::string text = std::visit([](const auto& recipe) { return Describe(recipe); }, source.recipe);
  return fmt::format("{} {:x}\n", Revision, std::hash<std::string>{}(text));
}

}  // namespace

Shelf::Shelf(fs::path outFolder) : folder_(std::move(outFolder)), stamps_(folder_ / ".stamps") {
  fs::create_directories(stamps_);
}

bool Shelf::IsCurrent(const Source& source) const {
  const fs::path stamp = stamps_ / source.name;
  return fs::exists(SoundFile(source.name)) && fs::exists(stamp) && ReadFile(stamp) == StampOf(source);
}

void Shelf::Stock(const Source& source) const {
  // Blank first: a half-written sound must not pass for current if its source is put back as it was.
  WriteFile(stamps_ / source.name, "");
  Render(source, SoundFile(source.name));
  WriteFile(stamps_ / source.name, StampOf(source));
}

void Shelf::KeepOnly(const std::vector<Source>& sources) const {
  for (const fs::path& stamp : FilesIn(stamps_)) {
    const std::string name = stamp.filename();
    if (std::ranges::find(sources, name, &Source::name) != sources.end()) continue;
    fs::remove(SoundFile(name));
    fs::remove(stamp);
  }
}

}  // namespace pembrin::studio
