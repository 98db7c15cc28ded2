#pragma once

#include <string_view>

namespace pembrin::studio {

struct MusicalLength {
  int bars = 0;
  double seconds = 0;
};

/// The length of a MIDI file that abc2midi wrote.
/// Throws unless the music keeps one tempo and one metre and ends on a bar line, as a loop must.
MusicalLength MeasureMidi(std::string_view midi);

}  // namespace pembrin::studio
