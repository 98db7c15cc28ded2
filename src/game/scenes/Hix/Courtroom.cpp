// Path b: the trial and the legal ending.

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {
namespace {

// The script comes by value and nothing is returned, yet the lines must reach the caller's scene:
// SceneScript is a handle, and a copy adds to the same scene.
void AddOpening(SceneScript trial) {
  trial.Clear(1);
  trial.Line(400, "cellphone_allrise", 454).Line(462, "cellphone_jud_whatnow", 522);
  trial.Line(530, "cellphone_pros_bylaw", 578).Line(586, "cellphone_pros_inside", 668);
  trial.Line(676, "cellphone_pros_insideagain", 746).Line(754, "cellphone_jud_andoutside", 818);
  trial.Line(826, "cellphone_pros_isnot", 892).Line(900, "cellphone_witn_foundit", 962);
  trial.Line(970, "cellphone_witn_smoothside", 1052).Line(1060, "cellphone_pros_irest", 1118);
  trial.Line(1126, "cellphone_pw_laundry", 1198).Line(1206, "cellphone_jud_anything", 1262);
  trial.Line(1268, "cellphone_pw_untilspin", 1320).Line(1325, "cellphone_oneexhibit", 1370);
}

void AddLosingVerdict(SceneScript trial) {
  trial.Line(1429, "cellphone_pw_takethat", 1488).Line(1500, "cellphone_jud_verynice", 1566);
  trial.Line(1576, "cellphone_pros_lovely", 1630).Line(1640, "cellphone_witn_hadone", 1688);
  trial.Line(1696, "cellphone_jud_whattodo", 1780).Line(1792, "cellphone_pw_nothing", 1834);
  trial.Line(1842, "cellphone_pros_secondpen", 1898).Line(1906, "cellphone_jud_granted", 1956);
  trial.Line(1964, "cellphone_jud_ifinddefendant", 2000);
  // The stop shares the fail's frame because the winning argument starts in this same clip at
  // 2049; without it the playhead would run on into the case being won. The retry goes to
  // `Evidence`, where the ring's back button leads too.
  trial.Clear(2034).Fail(2042, "hix_cellphone", "Evidence", "hix_cellphone").Stop(2042);
}

void AddWinningArgument(SceneScript trial) {
  trial.Line(2049, "cellphone_pw_takethat", 2110).Line(2120, "cellphone_jud_itsabag", 2182);
  trial.Line(2192, "cellphone_pw_seams", 2270).Line(2280, "cellphone_pw_readtag", 2350);
  trial.Line(2366, "cellphone_witn_thissidein", 2430).Line(2470, "cellphone_pw_insideout", 2536);
  trial.Line(2546, "cellphone_pw_outside", 2620).Line(2656, "cellphone_jud_order", 2720);
  trial.Line(2750, "cellphone_pw_recall", 2826).Line(2836, "cellphone_witn_thirtyyears", 2904);
  trial.Line(2914, "cellphone_pw_yourcollar", 2984).Line(3010, "cellphone_witn_buttons", 3096);
  trial.Line(3110, "cellphone_prose_onemoment", 3170).Line(3182, "cellphone_prose_ifoutside", 3252);
  trial.Line(3264, "cellphone_prose_thenhere", 3334).Line(3344, "cellphone_jud_allofit", 3394);
  trial.Line(3404, "cellphone_prose_wholetown", 3496).Line(3508, "cellphone_witn_myleeks", 3556);
  trial.Line(3604, "cellphone_jud_notthemoon", 3670).Line(3680, "cellphone_prose_greatest", 3778);
  trial.Line(3790, "cellphone_pw_readon", 3860).Line(3870, "cellphone_prose_whoever", 3944);
  trial.Line(3980, "cellphone_prose_ah", 4008).Line(4026, "cellphone_witn_notme", 4076);
  trial.Line(4088, "cellphone_pw_wethands", 4134).Line(4190, "cellphone_pros_hesdeclined", 4256);
  trial.Line(4280, "cellphone_jud_gotit", 4340).Line(4350, "cellphone_pw_sentence", 4420);
  trial.Line(4430, "cellphone_pros_pens", 4490).Line(4502, "cellphone_jud_reflection", 4578);
  trial.Line(4584, "cellphone_jud_ever", 4648).Line(4654, "cellphone_pw_myclient", 4692);
  trial.Line(4697, "cellphone_jud_ifinddefendant", 4764);
  // The third and last step of path b, which must agree with the 3 that the map gives to MapPath.
  // It is set only after the verdict line has ended at 4764, so a player who leaves during the
  // argument does not get it.
  trial.SetPath(5115, {"b", 3}).Stop(5115);
}

}  // namespace

void DefineHixCourtroom(const SceneKit& kit) {
  const SceneScript trial = kit.Scene("Hix_Cellphone");
  AddOpening(trial);
  AddEvidenceRing(trial);
  // Both verdicts are added to one timeline, but a visit plays one of them: the ring's present
  // button jumps to `efail` or to `ESuccess`.
  AddLosingVerdict(trial);
  AddWinningArgument(trial);
  // Unlocked 261 frames before the ending at 400, so a player who leaves in between still keeps
  // the achievement.
  kit.Scene("Hix_Cellphone/SneakyCredits_161")
      .Unlock(139, "hix_legal")
      .Ending(400, {.soundtrack = false})
      .NextGame(549);
}

}  // namespace pembrin
