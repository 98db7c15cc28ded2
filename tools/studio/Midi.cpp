/*
 * Works out how many bars and seconds a MIDI file lasts, without playing it. MeasureMidi cuts the
 * file into chunks, and each track is read event by event into one shared Timing, from which the
 * length is then computed.
 */
#include "studio/Midi.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace pembrin::studio {
namespace {

constexpr unsigned SystemExclusive = 0xf0;
constexpr unsigned MetaEvent = 0xff;
constexpr unsigned MetaTempo = 0x51;
constexpr unsigned MetaMetre = 0x58;
constexpr unsigned ProgramChange = 0xc;
constexpr unsigned ChannelPressure = 0xd;

/// abc2midi lets a track run on a little past its last note. In crotchets.
constexpr double EndSlack = 0.1;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  // Every read goes through here, so the bounds check guards them all. The result views the same
  // bytes, which must outlive it.
  Reader Take(size_t count) {
    if (count > rest_.size()) throw std::runtime_error("the MIDI file is cut short");
    const Reader taken(rest_.substr(0, count));
    rest_.remove_prefix(count);
    return taken;
  }

  unsigned Number(size_t width) {
    unsigned value = 0;
    for (const char byte : Take(width).rest_) value = value << 8U | static_cast<unsigned char>(byte);
    return value;
  }

  // Seven bits a byte, highest first, with the top bit set on all but the last: 0x83 0x60 is 3 *
  // 128 + 96 = 480.
  unsigned VariableNumber() {
    for (unsigned value = 0;;) {
      const unsigned byte = Number(1);
      value = value << 7U | (byte & 0x7fU);
      if (byte < 0x80) return value;
    }
  }

  Reader Chunk() {
    Take(4);
    return Take(Number(4));
  }

 private:
  std::string_view rest_;
};

// Sets, so a tempo or metre repeated unchanged still counts as one.
struct Timing {
  unsigned ticks = 0;
  std::set<double> crotchetSeconds;
  std::set<double> barCrotchets;
};

void ReadMetaEvent(Reader& track, Timing& timing) {
  const unsigned type = track.Number(1);
  Reader data = track.Take(track.VariableNumber());
  if (type == MetaTempo) timing.crotchetSeconds.insert(data.Number(3) / 1e6);
  if (type == MetaMetre) {
    const unsigned beats = data.Number(1);
    // The metre's lower number is stored as a power of two: 6/8 comes as 6 and 3, and makes 4 * 6
    // / 8 = 3 crotchets.
    timing.barCrotchets.insert(4.0 * beats / std::exp2(data.Number(1)));
  }
}

// abc2midi writes every status byte, so there is no running status to follow.
void ReadTrack(Reader track, Timing& timing) {
  unsigned ticks = 0;
  while (!track.AtEnd()) {
    ticks += track.VariableNumber();
    const unsigned status = track.Number(1);
    if (status == MetaEvent) {
      ReadMetaEvent(track, timing);
    } else if (status >= SystemExclusive) {
      track.Take(track.VariableNumber());
    } else {
      const unsigned kind = status >> 4U;
      track.Take(kind == ProgramChange || kind == ChannelPressure ? 1 : 2);
    }
  }
  // Tracks sound together, so the longest one sets the length.
  timing.ticks = std::max(timing.ticks, ticks);
}

}  // namespace

MusicalLength MeasureMidi(std::string_view midi) {
  Reader file(midi);
  Reader header = file.Chunk();
  // Skips the format and the number of tracks.
  header.Take(4);
  const double ticksPerCrotchet = header.Number(2);
  Timing timing;
  while (!file.AtEnd()) ReadTrack(file.Chunk(), timing);
  if (timing.crotchetSeconds.size() != 1 || timing.barCrotchets.size() != 1) {
    throw std::runtime_error("a theme must keep one tempo and one metre");
  }

  const double crotchets = timing.ticks / ticksPerCrotchet;
  const double barCrotchets = *timing.barCrotchets.begin();
  const double bars = std::round(crotchets / barCrotchets);
  if (std::abs(crotchets - bars * barCrotchets) > EndSlack) throw std::runtime_error("a theme must be whole bars long");
  // The seconds come from the rounded bars, dropping the slack: 64.05 crotchets in 4/4 at half a
  // second each give 16 bars and 32 seconds.
  return {static_cast<int>(bars), bars * barCrotchets * *timing.crotchetSeconds.begin()};
}

}  // namespace pembrin::studio
