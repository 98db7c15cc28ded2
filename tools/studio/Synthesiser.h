#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "studio/Files.h"
#include "studio/Mixing.h"

namespace pembrin::studio {

/// What abc2midi holds against a score, and the line of the score at which it does.
struct ScoreError : std::runtime_error {
  ScoreError(int scoreLine, const std::string& what) : std::runtime_error(what), line(scoreLine) {}
  int line;
};

/// The outside programs that make sound: abc2midi, fluidsynth and sox. One thread uses one at a time.
class Synthesiser {
 public:
  /// Turns ABC into MIDI. A warning counts as an error, since most mean a bar of the wrong length.
  std::string Compile(const std::string& score) const;

  /// Plays MIDI until its last note has died away.
  Samples Play(const std::string& midi) const;

  /// Puts `input` through a chain of sox effects. With no input, the chain has to begin with `synth`.
  Samples Process(const Samples& input, const std::string& chain) const;

  /// Writes Ogg Vorbis. Quality runs from 0 to 10.
  void Encode(const Samples& sound, int quality, const std::filesystem::path& file) const;

 private:
  ScratchFolder scratch_;
};

}  // namespace pembrin::studio
