#pragma once

#include "porting/SupportMovie.h"

namespace pembrin {

/// The launcher: it loads the support movie, then the shell from the asset pack, and shows the shell's root.
/// If either cannot be loaded, the application fails.
class GameLoader : public Container {
 public:
  GameLoader();

  std::string ClassName() const override { return "GameLoader"; }

 private:
  void LoadGame();

  SupportMovie classes_;
  Loader game_;
};

/// Ends the application because start-up lacks that file.
void FailStartUp(const std::string& error);

/// What is said of a package that the asset pack does not yield.
std::string MissingAsset(const std::string& name);

}  // namespace pembrin
