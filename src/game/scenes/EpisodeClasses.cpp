#include "game/scenes/EpisodeClasses.h"

#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "game/Wyl/WylMain.h"
#include "game/Yev/YevMain.h"
#include "game/scenes/kit/SceneKit.h"

namespace pembrin {
namespace {

template <class Main>
EpisodeClass Of(std::string_view code) {
  return {code,
          [](MenuModel* menu, SceneTable table) -> std::shared_ptr<EpisodeMain> {
            return Main::Create(menu, std::move(table));
          },
          &ControllerOf<Main>, &Main::ClearSave};
}

}  // namespace

const std::vector<EpisodeClass>& EpisodeClasses() {
  static const std::vector<EpisodeClass> classes{Of<KezMain>("kez"), Of<HixMain>("hix"), Of<NymMain>("nym"),
                                                 Of<YevMain>("yev"), Of<WylMain>("wyl")};
  return classes;
}

const EpisodeClass* EpisodeClassOf(std::string_view code) {
  const auto& classes = EpisodeClasses();
  const auto found = std::ranges::find(classes, code, &EpisodeClass::code);
  return found == classes.end() ? nullptr : &*found;
}

}  // namespace pembrin
