#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/Player.h"
#include "runtime/display/Clip.h"
#include "runtime/package/Package.h"
#include "support/PackageBuilder.h"
#include "support/TemporaryFolder.h"

namespace pembrin {

/// A player with nothing on its stage. A test fills `art` and `classes`, and then shows or builds a clip of them.
class RuntimeTest : public testing::Test {
 protected:
  using Notes = std::vector<std::string>;

  explicit RuntimeTest(LinkedCode code = {})
      : player({folder.path, folder.path, [this](std::string_view line) { Note(std::string(line)); }},
               std::move(code)) {}

  std::shared_ptr<Clip> Build(const std::string& className) {
    if (!std::exchange(joined_, true)) {
      const auto package = Package::Open(art.File());
      if (!package) throw std::logic_error("the fixture is no sound package");
      player.domain->Join(package, std::move(classes));
    }
    return player.domain->NewClip(className);
  }

  Clip& Show(const std::string& className) {
    player.Run([&] { stage.AddChild(Build(className)); });
    return *stage.Children().back()->AsClip();
  }

  void Step(int frames = 1) {
    for (const auto last = player.FrameCount() + frames; player.FrameCount() < last;) player.Update(player.NextDue());
  }

  void RunUntil(double time) {
    while (player.NextDue() < time) player.Update(player.NextDue());
    player.Update(time);
  }

  void Note(std::string note) { notes_.push_back(std::move(note)); }
  /// The notes and trace lines since they were last taken.
  Notes TakeNotes() { return std::exchange(notes_, {}); }

  /// Makes each of these frames note the class name and its number.
  ClipScripts& NoteFrames(const std::string& className, std::initializer_list<int> frames) {
    for (const int frame : frames) {
      classes.Scripts(className).At(frame, [=, this](Clip&) { Note(className + std::to_string(frame)); });
    }
    return classes.Scripts(className);
  }

  TemporaryFolder folder;
  PackageBuilder art;
  ClassSet classes;
  Player player;
  Stage& stage = *player.stage;

 private:
  Notes notes_;
  bool joined_ = false;
};

}  // namespace pembrin
