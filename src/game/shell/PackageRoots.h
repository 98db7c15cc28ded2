#pragma once

#include "game/common/MenuModel.h"
#include "runtime/package/Loader.h"

/// What the shell calls on the roots of the packages that it loads in the background.
namespace pembrin {

/// Of "Asset1".
class WylRoot : public Container {
 public:
  virtual void StartWyl(Stage& stage, MenuModel& menu, bool skipIntro) = 0;
};

/// Of "Asset2". `second` holds "Asset3".
class ZunRoot : public Container {
 public:
  virtual void StartZun(Stage& stage, MenuModel& menu, Loader& second) = 0;
};

}  // namespace pembrin
