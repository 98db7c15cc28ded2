#pragma once

#include <set>

#include "game/common/MenuModel.h"
#include "support/GameFixture.h"

namespace pembrin {

/// The game at its menu, for the tests of the achievements and the bios.
class CollectionFixture : public GameFixture {
 protected:
  void BootWithSlots(int unlocked, int current) {
    WriteSave("main.sav", {"u_" + std::to_string(unlocked), "1_1", "s_" + std::to_string(current)});
    BootToMenu();
  }

  /// A file whose last record lacks its last byte.
  void WriteCutSave(const std::string& name, const Records& records) const {
    ByteBuffer whole;
    for (const std::string& record : records) whole.WriteString(record);
    ByteBuffer cut(Bytes(whole.Data().begin(), whole.Data().end() - 1));
    cut.Deflate();
    storage.Write(name, ToText(cut.Data()));
  }

  Stage& TheStage() const { return *game->GetPlayer().stage; }
  void Run(const std::function<void()>& action) const { game->GetPlayer().Run(action); }
  std::string Label(std::string_view target) const { return std::string(ClipAt(target).CurrentLabel()); }

  /// The clips of that class below the target, in the order of their places.
  std::vector<Clip*> All(std::string_view target, std::string_view className) const {
    std::vector<Clip*> found;
    Container::Walk(game->Require(target), [&](DisplayObject& object) {
      if (object.ClassName() == className) found.push_back(object.AsClip());
    });
    return found;
  }

  /// What a stage that is emptied for a return to the menu goes through.
  void EmptyTheStage() const {
    Run([this] {
      TheStage().RemoveAllChildren();
      TheStage().AddChild(MenuModel::instance.Shared());
    });
  }

  void ExpectNothingMissing() const {
    EXPECT_THAT(game->TakeLog(), testing::Each(testing::Not(testing::HasSubstr("couldn't"))));
  }

  /// No tap gets past the screen, and every control of it is big enough for a finger.
  void ExpectToTakeAllInput(std::string_view screen) const {
    const Clip& clip = ClipAt(screen);
    for (double x = 1; x < Stage::StageWidth; x += 71) {
      for (double y = 1; y < Stage::StageHeight; y += 71) {
        ASSERT_TRUE(clip.Contains(game->GetPlayer().pointer.TargetAt({x, y}))) << x << ", " << y;
      }
    }
    Container::Walk(game->Require(screen), [](DisplayObject& object) {
      const Rect bounds = object.StageBounds();
      if (object.HasListener(Event::Click)) {
        EXPECT_GE(std::min(bounds.width, bounds.height), 64) << object.name;
      }
    });
  }

  static std::vector<std::string> TextsIn(DisplayObject& root) {
    std::vector<std::string> texts;
    Container::Walk(root, [&](DisplayObject& object) {
      if (const auto* field = dynamic_cast<TextField*>(&object)) texts.push_back(field->Text());
    });
    return texts;
  }

  /// The pixels of a clip that is drawn about its origin, by itself.
  static std::string PictureOf(Clip& clip) {
    const Canvas canvas(96, 96, Canvas::Transparent);
    Container::Walk(clip, [&](DisplayObject& object) {
      if (!object.AsArtwork()) return;
      const Pen pen(canvas);
      Transform(pen, Matrix::Of({48, 48}, {0.4, 0.4}, 0));
      object.AsArtwork()->Paint(pen, 1);
    });
    return {reinterpret_cast<const char*>(canvas.Row(0)), reinterpret_cast<const char*>(canvas.Row(96))};
  }

  /// Fails if another id has been seen with the same thing.
  void ExpectUnique(const std::string& thing, const std::string& id) {
    EXPECT_EQ(owners_.try_emplace(thing, id).first->second, id) << (thing.size() < 200 ? thing : "the same picture");
  }

 private:
  std::map<std::string, std::string> owners_;
};

}  // namespace pembrin
