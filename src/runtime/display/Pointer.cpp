#include "runtime/display/Pointer.h"

#include <span>
#include <utility>

#include "runtime/Player.h"
#include "runtime/display/Artwork.h"

namespace pembrin {
namespace {

// `point` is in the coordinates of the object's parent; `owner` is the clip or container whose switches govern it.
DisplayObject* Hit(DisplayObject& object, Point point, const Container& owner) {
  const auto inverse = object.LocalMatrix().Inverse();
  if (!object.visible || !inverse) return nullptr;
  point = inverse->Apply(point);
  if (object.mask && !object.mask->box.Contains(point)) return nullptr;
  if (const Artwork* art = object.AsArtwork()) {
    return owner.mouseEnabled && art->mouseEnabled && art->Hits(point) ? &object : nullptr;
  }
  const Container& container = *object.AsContainer();
  if (container.IsGroup() ? !container.mouseChildren : !owner.mouseChildren) return nullptr;
  for (auto child = container.Children().rbegin(); child != container.Children().rend(); ++child) {
    if (DisplayObject* hit = Hit(**child, point, container.IsGroup() ? owner : container)) return hit;
  }
  return nullptr;
}

void Send(std::string_view type, std::span<const std::shared_ptr<DisplayObject>> chain) {
  const ScriptQueue::Scope scope(Player::Get().scripts);
  Event event(type, chain.size() > 1);
  for (const auto& object : chain) object->Dispatch(event);
}

bool Holds(const std::vector<std::weak_ptr<DisplayObject>>& memory, const std::shared_ptr<DisplayObject>& object) {
  return std::ranges::any_of(memory, [&](const auto& each) { return each.lock() == object; });
}

}  // namespace

DisplayObject* HitTest(Container& root, Point point) { return Hit(root, point, root); }

DisplayObject& Pointer::TargetAt(Point point) const {
  DisplayObject* hit = HitTest(overlay_, point);
  if (!hit) hit = HitTest(stage_, point);
  return hit ? *hit : stage_;
}

Pointer::Chain Pointer::ChainAt(Point point) const {
  Chain chain;
  for (DisplayObject* each = &TargetAt(point); each; each = each->Parent()) chain.push_back(each->shared_from_this());
  return chain;
}

void Pointer::Hover(const Chain& chain) {
  const Memory before = std::exchange(hovered_, {chain.begin(), chain.end()});
  for (const auto& remembered : before) {
    const auto object = remembered.lock();
    if (object && !Holds(hovered_, object)) Send(Event::RollOut, {&object, 1});
  }
  for (auto object = chain.rbegin(); object != chain.rend(); ++object) {
    if (!Holds(before, *object)) Send(Event::RollOver, {&*object, 1});
  }
  if (!chain.empty() && (before.empty() || before.front().lock() != chain.front())) Send(Event::MouseOver, chain);
}

void Pointer::Move(Point point) {
  stage_.mouse = point;
  const Chain chain = ChainAt(point);
  Hover(chain);
  Send(Event::MouseMove, chain);
}

void Pointer::Press(Point point) {
  Move(point);
  const Chain chain = ChainAt(point);  // anew: a roll-over may have changed the look
  pressed_ = {chain.begin(), chain.end()};
  Send(Event::MouseDown, chain);
}

void Pointer::Release(Point point) {
  Move(point);
  const Chain chain = ChainAt(point);
  const Memory pressed = std::exchange(pressed_, {});
  Send(Event::MouseUp, chain);
  const auto clicked =
      std::ranges::find_if(chain, [&](const auto& object) { return Holds(pressed, object) && object->GetStage(); });
  Send(Event::Click, {clicked, chain.end()});
}

void Pointer::Leave() {
  Hover({});
  Send(Event::MouseLeave, Chain{stage_.shared_from_this()});
}

}  // namespace pembrin
