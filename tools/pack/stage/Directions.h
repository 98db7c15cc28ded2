#pragma once

#include "pack/stage/Staging.h"

/// What the keys of a beat do. docs/scenes.md tells it from the author's side.
namespace pembrin::pack {

void DirectCut(Staging& staging, const Data& set, int frame);
/// Any key that is none of the others.
void DirectActor(Staging& staging, const Data& key, const Data& orders, int frame);
void DirectChoice(Staging& staging, const Data& order, int frame);
/// Whether a beat's key is one of those that write the clip's script.
bool IsScriptKey(const Data& key);
void DirectScript(Staging& staging, const Data& key, const Data& order, int frame);
/// What a standard button may be armed as.
const std::set<std::string, std::less<>>& ButtonRoles();
/// `click` or `down`, for a key that says how a press counts and may be absent; fails on anything else.
std::string PressOf(const Data& press);
/// The leading arguments of a "timed" step: how a press counts, `plain` (no button looks), `silence`, the frame
/// that closes the options, 0 for none, and `keep-line` (a press that starts a scene leaves the subtitle line as it
/// is).
std::vector<std::string> WindowOf(const Data& order, int closes);
/// The keys of an order that WindowOf reads, beside its options.
const std::set<std::string, std::less<>>& WindowKeys();
/// Places the episode's standard buttons on the screen, as a choice does, until the clip's end.
void PlaceStandardButtons(Staging& staging, const Data& order, int frame);
/// Adds an option's button and what it leads to, a label of the clip or a scene, to a step's arguments.
void AddOutcome(Staging& staging, std::vector<std::string>& args, const Data& button, const Data& outcome);

// These come after all actors have been directed, so they know where everybody will be.
void DirectCamera(Staging& staging, const Data& orders, int frame);
void DirectEffect(Staging& staging, const Data& orders, int frame);
void DirectSpray(Staging& staging, const Data& orders, int frame);
void DirectFade(Staging& staging, const Data& order, int frame);
void DirectSound(Staging& staging, const Data& orders, int frame);
/// Loops a sound, or "none", between two frames.
void DirectLoop(Staging& staging, const Data& order, int first, int last);

// And these after the camera.
/// A word, caption or tag: the kit's template of that name.
void DirectNotice(Staging& staging, const Data& kind, const Data& order, int frame);
void DirectBalloons(Staging& staging);

/// Moves an actor as an order's `to`, `move`, `arc` or `path` say, and has a puppet walk there. Gives the timing that
/// the rest of the order shares.
Timing DirectTravel(Staging& staging, Actor& actor, const Data& order, int frame);

}  // namespace pembrin::pack
