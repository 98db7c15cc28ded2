/*
 * Turns the text of a target into an object below a root, and an object into a point at which the
 * pointer hits it. FindTarget cuts the text into steps and searches, for each, level by level
 * below what the step before found. FindTapPoint tries points spread outward from the middle of
 * the object's box.
 */
#include "drive/Target.h"

#include <charconv>
#include <stdexcept>

#include "drive/View.h"

namespace pembrin {
namespace {

// `text` is a view into the caller's target, so a step must not outlive that string.
struct Step {
  std::string_view text;
  bool isClass = false;
  size_t rank = 0;

  bool Matches(const DisplayObject& object) const { return isClass ? object.ClassName() == text : object.name == text; }
};

// Takes the first step off the target.
Step TakeStep(std::string_view& target) {
  Step step;
  step.isClass = target.starts_with('{');
  // A class runs to its closing brace and may hold dots, while a name stops at the first dot or
  // bracket. An empty name gives 0 and is refused.
  const size_t end = step.isClass ? target.find('}') : std::min(target.find_first_of(".["), target.size());
  if (end == std::string_view::npos || end == 0) throw std::invalid_argument("bad target");
  step.text = step.isClass ? target.substr(1, end - 1) : target.substr(0, end);
  target.remove_prefix(end + step.isClass);
  if (target.starts_with('[')) {
    const auto [rest, error] = std::from_chars(target.data() + 1, target.end(), step.rank);
    if (error != std::errc() || rest == target.end() || *rest != ']') throw std::invalid_argument("bad target");
    target = {rest + 1, target.end()};
  }
  // Without the first test "a." would pass as "a", since dropping the dot leaves nothing to parse.
  if (target == "." || (!target.empty() && target[0] != '.')) throw std::invalid_argument("bad target");
  if (!target.empty()) target.remove_prefix(1);
  return step;
}

// From the top down. The art's groups add no distance.
void AddChildren(DisplayObject& object, std::vector<DisplayObject*>& level) {
  const Container* container = object.AsContainer();
  if (!container) return;
  for (auto child = container->Children().rbegin(); child != container->Children().rend(); ++child) {
    const Container* inner = (*child)->AsContainer();
    inner && inner->IsGroup() ? AddChildren(**child, level) : level.push_back(child->get());
  }
}

// The root itself is never a match. The rank counts on from one level to the next, so "prevbg[1]"
// passes over the nearest match and gives the second, even if that lies deeper.
DisplayObject* FindNearest(DisplayObject& root, const Step& step) {
  size_t toSkip = step.rank;
  for (std::vector<DisplayObject*> level{&root}; !level.empty();) {
    std::vector<DisplayObject*> below;
    for (DisplayObject* object : level) AddChildren(*object, below);
    for (DisplayObject* object : below) {
      if (step.Matches(*object) && toSkip-- == 0) return object;
    }
    level = std::move(below);
  }
  return nullptr;
}

// Whether a tap on `hit` is one on the object as such, and not on some other control that lies inside it.
bool IsPlainHit(const DisplayObject& object, const DisplayObject* hit) {
  // `hit` must be the object or lie inside it, or the climb would run past the top of the tree.
  for (; hit != &object; hit = hit->Parent()) {
    if (TakesPresses(*hit)) return false;
  }
  return true;
}

}  // namespace

DisplayObject* FindTarget(Container& root, std::string_view target) {
  DisplayObject* found = &root;
  do {
    const Step step = TakeStep(target);
    // After a miss the remaining steps are still parsed, so a malformed target throws whether or
    // not its first steps are found.
    found = found ? FindNearest(*found, step) : nullptr;
  } while (!target.empty());
  return found;
}

std::optional<Point> FindTapPoint(const Player& player, DisplayObject& object) {
  const Rect box = object.StageBounds().Intersection({0, 0, Stage::StageWidth, Stage::StageHeight});
  if (box.Empty()) return std::nullopt;
  std::optional<Point> onInnerControl;
  constexpr int Rings = 12;
  for (int ring = 0; ring <= Rings; ++ring) {
    for (int row = -ring; row <= ring; ++row) {
      // The top and bottom rows of a ring are walked in full, the others only at their two ends.
      // Ring 0 counts as a full row, which keeps its stride from being 0 and the loop from never
      // ending.
      const int stride = std::abs(row) == ring ? 1 : 2 * ring;
      for (int column = -ring; column <= ring; column += stride) {
        // With 12 rings the divisor is 25, so the points run from 0.02 to 0.98 of the box and
        // never fall on its edge.
        const Point point{box.x + box.width * (0.5 + column / (2.0 * Rings + 1)),
                          box.y + box.height * (0.5 + row / (2.0 * Rings + 1))};
        const DisplayObject& hit = player.pointer.TargetAt(point);
        if (&hit != &object && !(object.AsContainer() && object.AsContainer()->Contains(hit))) continue;
        if (IsPlainHit(object, &hit)) return point;
        if (!onInnerControl) onInnerControl = point;
      }
    }
  }
  return onInnerControl;
}

}  // namespace pembrin
