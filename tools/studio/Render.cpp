/*
 * Turns one Source into an encoded sound file. A theme is compiled to MIDI, measured, played and
 * folded into a loop; an effect is mixed from layers that are each rendered and levelled alone.
 * Errors are given the closest place known as they pass up.
 */
#include "studio/Render.h"

#include <fmt/format.h>

#include "studio/Midi.h"
#include "studio/Mixing.h"
#include "studio/Synthesiser.h"

namespace pembrin::studio {
namespace {

constexpr int FewestBars = 16;
constexpr float ThemeLevel = 0.11F;
constexpr float ThemeCeiling = 0.62F;
constexpr int ThemeQuality = 2;
constexpr int EffectQuality = 3;

/// sox clips between one effect and the next, so notes enter a chain with room to be boosted.
constexpr float ChainInputPeak = 0.25F;

Samples RenderTheme(const Theme& theme, const Synthesiser& synthesiser) {
  const std::string midi = synthesiser.Compile(theme.score);
  const MusicalLength length = MeasureMidi(midi);
  if (length.bars < FewestBars) {
    throw std::runtime_error(fmt::format("a theme needs {} bars or more; this has {}", FewestBars, length.bars));
  }
  Samples sound = synthesiser.Play(midi);
  // The playing may ring on after the last bar, so the measured length, not that of the samples,
  // sets where the loop joins.
  FoldIntoLoop(sound, length.seconds);
  NormaliseLoudness(sound, ThemeLevel, ThemeCeiling);
  return sound;
}

Samples RenderLayer(const Layer& layer, const Synthesiser& synthesiser) {
  try {
    Samples sound;
    // A layer without notes hands its chain an empty sound, so the chain has to make one itself or
    // the levelling below throws.
    if (!layer.score.empty()) {
      sound = synthesiser.Play(synthesiser.Compile(layer.score));
      NormalisePeak(sound, ChainInputPeak);
    }
    if (!layer.chain.empty()) sound = synthesiser.Process(sound, layer.chain);
    // Gain is the layer's peak in the mix, whatever level the chain left it at.
    NormalisePeak(sound, layer.gain);
    return sound;
  } catch (const std::exception& error) {
    throw SourceError(layer.place, error.what());
  }
}

Samples RenderEffect(const Effect& effect, const Synthesiser& synthesiser) {
  Samples mix;
  for (const Layer& layer : effect.layers) {
    const Samples sound = RenderLayer(layer, synthesiser);
    for (const double offset : layer.offsets) MixIn(mix, sound, offset);
  }
  // A loop is not trimmed, since that would change its length and fade its end at the join.
  if (effect.loopSeconds) {
    FoldIntoLoop(mix, *effect.loopSeconds);
    NormalisePeak(mix, effect.peak);
  } else {
    TrimTail(mix);
    NormaliseWithBody(mix, effect.peak);
  }
  return mix;
}

}  // namespace

void Render(const Source& source, const std::filesystem::path& file) {
  try {
    const Synthesiser synthesiser;
    if (const auto* theme = std::get_if<Theme>(&source.recipe)) {
      synthesiser.Encode(RenderTheme(*theme, synthesiser), ThemeQuality, file);
    } else {
      synthesiser.Encode(RenderEffect(std::get<Effect>(source.recipe), synthesiser), EffectQuality, file);
    }
  } catch (const SourceError&) {
    // Keeps the layer's own place, which is closer than that of the whole effect.
    throw;
  } catch (const ScoreError& error) {
    // A theme's score is its whole file, so a line of the score is a line of the file.
    throw SourceError({source.place.file, error.line}, error.what());
  } catch (const std::exception& error) {
    throw SourceError(source.place, error.what());
  }
}

}  // namespace pembrin::studio
