#pragma once

#include <string_view>

namespace pembrin {

class Package;

/// How many achievements and bios each episode has, as the content's tables count them and a package tells.
class Tallies {
 public:
  struct Tally {
    int achievements = 0;
    int bios = 0;
  };

  /// The first package to tell of an episode wins.
  static void Read(const Package& package);
  /// Nothing for a slot that no package has told of.
  static Tally Of(int slot);
};

}  // namespace pembrin
