/*
 * Adds, trims and levels sounds held as samples in memory. Levelling first brings the peak to 1,
 * so that drive and gain mean the same for any input, and then rounds off what goes too high with
 * a shared soft limiter.
 */
#include "studio/Mixing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

namespace pembrin::studio {
namespace {

constexpr float Silence = 1e-4F;
constexpr float InaudibleShareOfPeak = 0.004F;
constexpr size_t FadeSamples = SampleRate / 200;

/// The share of the ceiling below which the limiter leaves a sample alone.
constexpr float Knee = 0.7F;

/// The ear judges a short sound by about its loudest tenth of a second.
constexpr size_t MomentSamples = SampleRate / 10;
constexpr float BodyShareOfPeak = 0.3F;

/// How far past its ceiling a sound may be pushed into the limiter.
constexpr float MostDrive = 2.5F;

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

// The root mean square. The sound must not be empty; the normalising functions make sure of it,
// since NormalisePeak throws on an empty one first.
float Level(std::span<const float> sound) {
  const double energy = std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0);
  return static_cast<float>(std::sqrt(energy / static_cast<double>(sound.size())));
}

// The windows overlap by half, so a burst that straddles the edge of one falls more fully in the
// next.
float LoudestMoment(std::span<const float> sound) {
  float loudest = 0;
  for (size_t start = 0; start < sound.size(); start += MomentSamples / 2) {
    loudest = std::max(loudest, Level(sound.subspan(start, std::min(MomentSamples, sound.size() - start))));
  }
  return loudest;
}

// Above the knee the excess is bent by tanh, so the result nears the ceiling but does not pass it.
// With a ceiling of 1, a sample of 1 becomes 0.7 + 0.3 * tanh(1), about 0.93.
float Limit(float sample, float ceiling) {
  const float knee = Knee * ceiling;
  const float excess = std::abs(sample) - knee;
  if (excess <= 0) return sample;
  const float room = ceiling - knee;
  return std::copysign(knee + room * std::tanh(excess / room), sample);
}

}  // namespace

float Peak(const Samples& sound) {
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

void MixIn(Samples& mix, const Samples& layer, double offsetSeconds) {
  const size_t offset = SampleCount(offsetSeconds);
  mix.resize(std::max(mix.size(), offset + layer.size()));
  for (size_t i = 0; i < layer.size(); ++i) mix[offset + i] += layer[i];
}

void FoldIntoLoop(Samples& sound, double seconds) {
  const size_t length = std::max<size_t>(SampleCount(seconds), 1);
  // A tail longer than the loop wraps round as often as it needs to.
  for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

void TrimTail(Samples& sound) {
  const float inaudible = Peak(sound) * InaudibleShareOfPeak;
  while (!sound.empty() && std::abs(sound.back()) < inaudible) sound.pop_back();
  // Runs backwards from the last sample, which becomes 0, over 220 samples or about 5 ms.
  for (size_t i = 0; i < std::min(FadeSamples, sound.size()); ++i) {
    sound[sound.size() - 1 - i] *= static_cast<float>(i) / FadeSamples;
  }
}

void NormalisePeak(Samples& sound, float peak) {
  const float present = Peak(sound);
  if (present < Silence) throw std::runtime_error("the result is silent");
  for (float& sample : sound) sample *= peak / present;
}

void NormaliseWithBody(Samples& sound, float peak) {
  NormalisePeak(sound, 1);
  // A loudest moment of 0.2 gives a drive of 1.5; one of 0.1 would give 3 and is held to 2.5. A
  // sound with body enough is only scaled.
  const float drive = std::min(BodyShareOfPeak / LoudestMoment(sound), MostDrive);
  if (drive > 1) {
    for (float& sample : sound) sample = Limit(sample * drive, 1);
  }
  NormalisePeak(sound, peak);
}

void NormaliseLoudness(Samples& sound, float level, float ceiling) {
  NormalisePeak(sound, 1);
  // With the peak at 1, this cap keeps any sample from entering the limiter at over 2.5 times the
  // ceiling.
  const float gain = std::min(level / Level(sound), MostDrive * ceiling);
  for (float& sample : sound) sample = Limit(sample * gain, ceiling);
}

}  // namespace pembrin::studio
