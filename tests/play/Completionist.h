#pragma once

#include <set>

#include "drive/View.h"
#include "support/GameFixture.h"

namespace pembrin {

/// Follows a walkthrough by taps alone, and picks up every bio, painting and gag that it can reach on the way.
/// Whatever it waits for in vain throws.
class Completionist : public GameFixture {
 protected:
  /// Controls, each to be tapped as soon as it is armed and within reach; "+12" plays twelve frames instead.
  using Taps = std::vector<std::string>;

  struct Fail {
    std::string word;
    Taps taps = {};      ///< none for a timed choice that is missed
    Taps onScreen = {};  ///< on the fail screen, before the retry
  };

  struct Choice {
    std::string node;  ///< on the map; empty where there is no map
    std::string clip;
    int from;     ///< a retry or the node starts the clip no earlier than this frame
    int offered;  ///< and it plays on to this one
    std::vector<Fail> fails;
    Taps onward;
  };

  /// Takes every fail and its retry, comes back once more by the map, and goes on.
  void Exhaust(const Choice& choice);
  void TapEach(const Taps& taps);
  void Await(const std::string& target);
  /// Restarts the game, and expects that it has kept everything that there is to find in an episode.
  void ExpectAllKept(const std::string& code, int achievements, int bios);

  std::set<std::string> gags;  ///< names of controls to be tapped once, wherever they are met
  std::string retryButton;
  std::string choiceMap = "map";  ///< the map button of a choice; the fail screen's is "map"
  int failsShown = 0;

 private:
  void PlayUntil(const std::string& what, const std::function<bool()>& done);
  void Reach(const Fail& fail);
  void ExpectBackAt(const Choice& choice);
  bool TryTap(const std::string& name);
  void PickUp();
  bool Wants(const DisplayObject& control) const;

  std::set<std::string> tapped_;
};

}  // namespace pembrin
