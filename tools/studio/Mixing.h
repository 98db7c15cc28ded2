#pragma once

#include <vector>

namespace pembrin::studio {

constexpr int SampleRate = 44100;

/// Mono sound at SampleRate; full scale is 1.
using Samples = std::vector<float>;

float Peak(const Samples& sound);

/// Adds `layer` to `mix`, which grows to hold it.
void MixIn(Samples& mix, const Samples& layer, double offsetSeconds);

/// Makes the sound exactly this long. What rings on past the end is heard over the start, as it would be live.
void FoldIntoLoop(Samples& sound, double seconds);

/// Drops the inaudible end, and fades what is left so that it stops without a click.
void TrimTail(Samples& sound);

/// Scales to the given peak. Throws if the sound is silent.
void NormalisePeak(Samples& sound, float peak);

/// Like NormalisePeak, but rounds off a spiky sound, which would otherwise seem faint beside the music.
void NormaliseWithBody(Samples& sound, float peak);

/// Scales to the given RMS level, rounding off any peaks that would then pass `ceiling`. Throws if the sound is silent.
void NormaliseLoudness(Samples& sound, float level, float ceiling);

}  // namespace pembrin::studio
