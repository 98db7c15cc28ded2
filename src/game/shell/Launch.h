#pragma once

#include "game/common/MenuModel.h"
#include "runtime/display/Stage.h"

namespace pembrin {

/// Puts a new controller of the episode alone on the stage, with the menu to go back to, and starts its intro or, when
/// skipped, its first choice. The reason why it cannot, if it cannot.
std::optional<std::string> LaunchEpisode(Stage& stage, MenuModel& menu, const std::string& code, bool skipIntro);

}  // namespace pembrin
