#pragma once

#include <memory>
#include <string>

namespace pembrin {

class SoundChannel;

/// A theme for the cross-fader, which remembers where it last faded out. Themes are compared by identity.
// NOLINTBEGIN(readability-identifier-naming): every episode's music knows these fields by these names.
struct FaderSong {
  explicit FaderSong(std::string song, double volume = 0.7) : Song(std::move(song)), Volume(volume) {}

  std::string Song;  ///< its sound class; empty only in the fader's stop marker
  double startAt = 0;
  double Volume;
  std::shared_ptr<SoundChannel> channel;
};
// NOLINTEND(readability-identifier-naming)

}  // namespace pembrin
