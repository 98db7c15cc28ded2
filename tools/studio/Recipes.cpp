/*
 * Turns YAML recipes into Sources, checking them on the way. Require throws at the node that is
 * wrong, and ReadRecipes turns that, like the YAML library's own errors, into a SourceError with
 * the file and line. One fault therefore stops the whole file.
 */
#include "studio/Recipes.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "studio/Files.h"

namespace pembrin::studio {
namespace {

constexpr float UsualPeak = 0.8F;
constexpr double LongestSeconds = 60;
constexpr int LastInstrument = 127;

/// No bars, a tenth of a second to the plain note, and each accidental for its own note alone.
constexpr std::string_view PhraseHeader =
    "X:1\nT:Phrase\nM:none\nL:1/8\nQ:1/4=300\n%%propagate-accidentals not\nK:C\n%%MIDI nobeataccents\n";

void Require(bool holds, const YAML::Node& node, const std::string& what) {
  if (!holds) throw YAML::Exception(node.Mark(), what);
}

// Without this a misspelt key would be passed over, and its default used unnoticed.
void RequireKeysAmong(const YAML::Node& map, std::initializer_list<std::string_view> known) {
  for (const auto& entry : map) {
    const std::string key = entry.first.Scalar();
    Require(std::ranges::find(known, key) != known.end(), entry.first, fmt::format("unknown key '{}'", key));
  }
}

// The type of most decides how the text is read, so an int limit refuses 2.5. NaN fails the
// comparisons and is refused as well.
template <typename Number>
Number NumberUpTo(const YAML::Node& node, Number most) {
  Number value{};
  Require(YAML::convert<Number>::decode(node, value) && value >= 0 && value <= most, node,
          fmt::format("expected a number from 0 to {}", most));
  return value;
}

// Marks count lines from 0, and people from 1.
Place PlaceOf(const YAML::Mark& mark, const std::filesystem::path& file) { return {file, mark.line + 1}; }

// Builds a whole ABC score round the notes. An instrument of 40 gives the line "%%MIDI program
// 40", while drums go to channel 10, the percussion channel of General MIDI.
std::string PhraseScore(const YAML::Node& instrument, const YAML::Node& notes) {
  const std::string voice =
      instrument.Scalar() == "drums" ? "channel 10" : fmt::format("program {}", NumberUpTo(instrument, LastInstrument));
  return fmt::format("{}%%MIDI {}\n{}\n", PhraseHeader, voice, notes.as<std::string>());
}

// Takes one time or a list of them: 0.5 is the same as [0.5].
std::vector<double> ReadOffsets(const YAML::Node& at) {
  if (!at.IsSequence()) return {NumberUpTo(at, LongestSeconds)};
  std::vector<double> offsets;
  for (const auto& offset : at) offsets.push_back(NumberUpTo<double>(offset, LongestSeconds));
  return offsets;
}

Layer ReadLayer(const YAML::Node& node, const std::filesystem::path& file) {
  // A layer sounds once, at the start, unless 'at' says otherwise.
  Layer layer{.place = PlaceOf(node.Mark(), file), .score = {}, .chain = {}, .offsets = {0}};
  // A bare string is short for a layer with only a sox chain.
  if (node.IsScalar()) {
    layer.chain = node.Scalar();
    return layer;
  }
  Require(node.IsMap() && (node["sox"] || node["notes"]), node, "a layer needs 'sox' or 'notes'");
  RequireKeysAmong(node, {"sox", "on", "notes", "at", "gain"});
  // Notes need an instrument, and an instrument is of no use without notes.
  Require(node["on"].IsDefined() == node["notes"].IsDefined(), node, "'notes' and 'on' go together");
  if (node["notes"]) layer.score = PhraseScore(node["on"], node["notes"]);
  if (node["sox"]) layer.chain = node["sox"].as<std::string>();
  if (node["at"]) layer.offsets = ReadOffsets(node["at"]);
  if (node["gain"]) layer.gain = NumberUpTo(node["gain"], 1.0F);
  return layer;
}

Effect ReadEffect(const YAML::Node& node, const std::filesystem::path& file) {
  Effect effect{.layers = {}, .peak = UsualPeak, .loopSeconds = {}};
  if (node.IsMap()) {
    RequireKeysAmong(node, {"layers", "peak", "loop"});
    if (node["peak"]) effect.peak = NumberUpTo(node["peak"], 1.0F);
    if (node["loop"]) effect.loopSeconds = NumberUpTo(node["loop"], LongestSeconds);
  }
  // An effect that needs no other settings may be given as the bare list of its layers.
  const YAML::Node layers = node.IsMap() ? node["layers"] : node;
  Require(layers && layers.IsSequence(), node, "an effect needs a list of layers");
  for (const auto& layer : layers) effect.layers.push_back(ReadLayer(layer, file));
  return effect;
}

}  // namespace

std::vector<Source> ReadRecipes(const std::filesystem::path& file) {
  try {
    const YAML::Node root = YAML::Load(ReadFile(file));
    // An empty file loads as null and gives no effects.
    Require(root.IsMap() || root.IsNull(), root, "expected effects by name");
    std::vector<Source> sources;
    for (const auto& entry : root) {
      sources.push_back({entry.first.Scalar(), PlaceOf(entry.first.Mark(), file), ReadEffect(entry.second, file)});
    }
    return sources;
  } catch (const YAML::Exception& error) {
    throw SourceError(PlaceOf(error.mark, file), error.msg);
  }
}

}  // namespace pembrin::studio
