#include "runtime/paint/Damage.h"

#include <unordered_map>

namespace pembrin {
namespace {

// Areas this close are painted as one: an item that lies in both would otherwise be painted twice.
constexpr double Gap = 12;

void Add(std::vector<Rect>& areas, Rect area) {
  for (size_t i = 0; i < areas.size();) {
    if (!areas[i].Grown(Gap).Overlaps(area)) {
      ++i;
      continue;
    }
    area = area.Union(areas[i]);
    areas.erase(areas.begin() + ptrdiff_t(i));
    i = 0;
  }
  areas.push_back(area);
}

}  // namespace

std::vector<Rect> FindDamage(const std::vector<Footprint>& before, const PaintList& now) {
  std::unordered_map<uint64_t, size_t> placeBefore;
  for (size_t i = 0; i < before.size(); ++i) placeBefore.emplace(before[i].signature, i);

  // Items that look the same and come in the same order are unharmed. All others, old and new, are damage.
  std::vector<Rect> areas;
  size_t next = 0;
  for (const PaintItem& item : now) {
    size_t match = next;
    if (next == before.size() || before[next].signature != item.signature) {
      const auto found = placeBefore.find(item.signature);
      if (found == placeBefore.end() || found->second < next) {
        Add(areas, item.pixels);
        continue;
      }
      match = found->second;
    }
    for (; next < match; ++next) Add(areas, before[next].pixels);
    ++next;
  }
  for (; next < before.size(); ++next) Add(areas, before[next].pixels);
  return areas;
}

}  // namespace pembrin
