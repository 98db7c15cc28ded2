/*
 * Gives callers one uniform record of functions for each episode's controller class, so they need
 * not know the class. Episodes with a class of their own come from a fixed table; for others
 * EpisodeClassOf makes a record around StagedMain, but only if StagedEpisodes knows the code.
 */
#include "game/scenes/EpisodeClasses.h"

#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "game/Wyl/WylMain.h"
#include "game/Yev/YevMain.h"
#include "game/Zun/ZunMain.h"
#include "game/episode/StagedEpisodes.h"
#include "game/episode/StagedMain.h"
#include "game/scenes/kit/SceneKit.h"

namespace pembrin {
namespace {

template <class Main>
EpisodeClass Of(std::string_view code) {
  return {code,
          [](std::string_view, MenuModel* menu, SceneTable table) -> std::shared_ptr<EpisodeMain> {
            return Main::Create(menu, std::move(table));
          },
          &ControllerOf<Main>, &Main::ClearSave};
}

}  // namespace

const std::vector<EpisodeClass>& EpisodeClasses() {
  static const std::vector<EpisodeClass> classes{Of<KezMain>("kez"), Of<HixMain>("hix"), Of<NymMain>("nym"),
                                                 Of<YevMain>("yev"), Of<WylMain>("wyl"), Of<ZunMain>("zun")};
  return classes;
}

const EpisodeClass* EpisodeClassOf(std::string_view code) {
  const auto& classes = EpisodeClasses();
  const auto found = std::ranges::find(classes, code, &EpisodeClass::code);
  if (found != classes.end()) return &*found;
  const int slot = MenuModel::SlotOf(code);
  if (slot == int(MenuModel::allGames.size()) || !StagedEpisodes::Find(code)) return nullptr;
  // Node-based and static, so returned pointers stay valid as entries are added, and a repeated
  // call for a slot gets the same one.
  static std::map<int, EpisodeClass> plain;
  const auto create = [](std::string_view told, MenuModel* menu, SceneTable table) -> std::shared_ptr<EpisodeMain> {
    return StagedMain::Create(told, menu, std::move(table));
  };
  // The code is taken from allGames, not from the argument, since the record keeps only a view and
  // may outlive the caller's string.
  return &plain
              .try_emplace(slot, EpisodeClass{MenuModel::allGames[size_t(slot)], create, &ControllerOf<StagedMain>,
                                              &StagedMain::ClearSave})
              .first->second;
}

}  // namespace pembrin
