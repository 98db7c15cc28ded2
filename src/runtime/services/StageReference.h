#pragma once

namespace pembrin {

class Stage;

/// Holds the stage for code that has no display object of its own.
class StageReference {
 public:
  void SetStage(Stage* stage) { stage_ = stage; }
  Stage* GetStage() const { return stage_; }

 private:
  Stage* stage_ = nullptr;
};

}  // namespace pembrin
