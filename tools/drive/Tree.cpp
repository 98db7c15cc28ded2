/*
 * Builds a JSON tree from a display object: DescribeTree makes one node and DescribeChildren fills
 * its list, each calling the other down the levels.
 */
#include "drive/Tree.h"

#include <nlohmann/json.hpp>

#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"

namespace pembrin {
namespace {

void DescribeChildren(const Container& container, nlohmann::json& list) {
  // The order is the reverse of the one in which a target's rank counts: of two matching siblings,
  // the later in this list has the lower rank.
  for (const auto& child : container.Children()) {
    const Container* inner = child->AsContainer();
    if (inner && inner->IsGroup()) {
      // The group's children join the list of the container above it.
      DescribeChildren(*inner, list);
    } else if (inner || !child->name.empty() || dynamic_cast<TextField*>(child.get())) {
      list.push_back(DescribeTree(*child));
    }
  }
}

}  // namespace

nlohmann::json DescribeTree(DisplayObject& object) {
  const Rect bounds = object.StageBounds();
  nlohmann::json node{{"class", object.ClassName()},
                      {"name", object.name},
                      {"visible", object.visible},
                      {"bounds", {bounds.x, bounds.y, bounds.width, bounds.height}},
                      {"children", nlohmann::json::array()}};
  if (const Container* container = object.AsContainer()) DescribeChildren(*container, node["children"]);
  // These keys exist for clips only, and "text" for text fields only, so a reader must test for
  // them.
  if (const Clip* clip = object.AsClip()) {
    node["frame"] = clip->CurrentFrame();
    node["frames"] = clip->TotalFrames();
    node["label"] = clip->CurrentLabel();
    node["playing"] = clip->Playing();
  }
  if (const auto* field = dynamic_cast<TextField*>(&object)) node["text"] = field->Text();
  return node;
}

}  // namespace pembrin
