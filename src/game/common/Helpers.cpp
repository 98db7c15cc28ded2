/*
 * Wires clips as buttons, moves clips between frames without trusting that clip or label exists,
 * and hashes text into nine digits. A button's look depends on two flags that are read when the
 * pointer moves, so a flag set later takes effect without wiring the button again.
 */
#include "game/common/Helpers.h"

#include "porting/BuildSettings.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr int SmallestHash = 100'000'000, LargestHash = 999'999'999;

// Yields UTF-16 units, so a character above U+FFFF enters the hash as two.
std::u16string CodeUnits(std::string_view utf8) {
  std::u16string units;
  for (size_t at = 0; at < utf8.size();) {
    const auto lead = uint8_t(utf8[at++]);
    const int following = lead < 0xc0 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // The shift binds before the mask: one following byte keeps five bits of the lead, two keep
    // four, three keep three.
    char32_t point = following == 0 ? lead : lead & 0x3f >> following;
    // The bound on `at` ends a sequence that the text cuts short.
    for (int i = 0; i < following && at < utf8.size(); ++i) point = point << 6 | (utf8[at++] & 0x3f);
    // 0xd7c0 is 0xd800 less the 0x40 that 0x10000 >> 10 would add: U+1F600 gives 0xd83d, then
    // 0xde00.
    if (point > 0xffff) units += char16_t(0xd7c0 + (point >> 10));
    units += char16_t(point > 0xffff ? 0xdc00 | (point & 0x3ff) : point);
  }
  return units;
}

}  // namespace

void Helpers::CreateButton(Clip* button, bool over, bool) {
  TryGotoAndStop(button, "up");
  if (!button || !over) return;
  const auto show = [button](const char* whenSelected, const char* otherwise) {
    if (!button->Flag(Disabled)) TryGotoAndStop(button, button->Flag(Selected) ? whenSelected : otherwise);
  };
  button->On(Event::RollOver, "button", [show] { show("s_over", "over"); });
  // A roll-out listener that is already there is kept.
  if (!button->HasListener(Event::RollOut)) button->On(Event::RollOut, "button", [show] { show("selected", "up"); });
}

void Helpers::OnClick(DisplayObject* target, Handler action) {
  if (target) target->On(Event::Click, "action", std::move(action));
}

void Helpers::WireButton(Clip* button, Handler action) {
  CreateButton(button);
  OnClick(button, std::move(action));
}

void Helpers::UrlButton(Clip* button, const std::string& address) {
  WireButton(button, [address] { OpenAddress(address); });
}

void Helpers::MarkSelected(Clip* button, bool selected) {
  // The move comes first: it may run the button's own pending script, which must not have the last word on the flag.
  TryGotoAndStop(button, selected ? "selected" : "up");
  if (button) button->SetFlag(Selected, selected);
}

void Helpers::TryGotoAndPlay(Clip* clip, const FrameRef& target) {
  if (clip) clip->GotoAndPlay(ContainsLabel(*clip, target) ? target : FrameRef(1));
}

void Helpers::TryGotoAndStop(Clip* clip, const FrameRef& target) {
  if (clip) clip->GotoAndStop(target);  // the clip itself logs what it lacks
}

// A null container ends in the same log line as a missing child.
void Helpers::TryGotoAndStopInside(Container* clip, std::string_view child, const FrameRef& target) {
  if (Clip* inside = clip ? clip->Child(child) : nullptr) return TryGotoAndStop(inside, target);
  Trace("couldn't go to " + target.ToString() + " in " + std::string(child));
}

// Weights run 1, 3, 9 and so on, wrapping at 32 bits. "ab" sums to 97 + 98 * 3 = 391, and twelve
// triplings bring it to 207,793,431.
int Helpers::GetHash(std::string_view text) {
  uint32_t sum = 0, weight = 1;
  for (const char16_t unit : CodeUnits(text)) {
    sum += unit * weight;
    weight *= 3;
  }
  // Tripling never lifts these four: two stay as they are, and two turn into each other.
  if (sum == 0 || sum == 0x8000'0000 || sum == 0xe000'0000 || sum == 0xa000'0000) return SmallestHash;
  while (int32_t(sum) < SmallestHash) sum *= 3;
  // A sum of ten digits is at most 2,147,483,647 here, so one division is enough: 1,500,000,000
  // becomes 500,000,000.
  return int(sum > LargestHash ? sum / 3 : sum);
}

}  // namespace pembrin
