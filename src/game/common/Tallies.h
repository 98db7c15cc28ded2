#pragma once

#include <string_view>

namespace pembrin {

class Package;

/// How many achievements, bios and fails each episode has, as the content counts them and a package tells, whichever
/// package holds the episode's scenes.
class Tallies {
 public:
  struct Tally {
    int achievements = 0;
    int bios = 0;
    int fails = 0;  ///< those that count
  };

  /// The first package to tell of an episode wins.
  static void Read(const Package& package);
  /// Nothing for a slot that no package has told of.
  static Tally Of(int slot);
};

}  // namespace pembrin
