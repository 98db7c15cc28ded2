/*
 * Parses an episode's subtitle text into a map by key, and makes and moves the text line for
 * showing it. Raising and lowering change only the line's height on the stage, so the centred
 * position it gets at creation is kept.
 */
#include "game/episode/Subtitles.h"

#include "runtime/Player.h"

namespace pembrin {

Subtitles ParseSubtitles(std::string_view text, bool forgives) {
  Subtitles subtitles;
  while (!text.empty()) {
    const size_t lineEnd = text.find('\n');
    // Without this skip, the search for `=` below would cross the line feed: "note" and then
    // "k=hi" would give one key made of "note", the line feed and "k".
    if (forgives && text.substr(0, lineEnd).find('=') == std::string_view::npos) {
      text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
      continue;
    }
    const size_t equals = text.find('='), end = text.find('\n', equals);
    if (equals == std::string_view::npos || (end == std::string_view::npos && !forgives)) return subtitles;
    // Only the first `=` splits the line, so "a=b=c" stores "b=c" under "a". A key that comes
    // again replaces its earlier text.
    std::string_view line = text.substr(equals + 1, end == std::string_view::npos ? end : end - equals - 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string& value = subtitles[std::string(text.substr(0, equals))] = line;
    if (const size_t escape = value.find("\\n"); forgives && escape != std::string::npos)
      value.replace(escape, 2, "\n");
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return subtitles;
}

Subtitles ReadSubtitles(const std::string& episodeCode, const std::string& language, bool forgives) {
  const auto file = Player::Get().applicationDirectory.Read(episodeCode + "_" + language + ".txt");
  return file ? ParseSubtitles(ToText(*file), forgives) : Subtitles{};
}

namespace {

// Both are distances to the top edge of the line's box, so a lowered box stays within the stage
// only up to a height of 120.
constexpr double AboveBottom = 120, BelowTop = 25;

}  // namespace

void LowerSubtitleLine(TextField& line) {
  line.SetPosition(line.GetPose().position.x, Stage::StageHeight - AboveBottom);
}

void RaiseSubtitleLine(TextField& line) { line.SetPosition(line.GetPose().position.x, BelowTop); }

std::shared_ptr<TextField> NewSubtitleLine(double width, double height) {
  auto line = std::make_shared<TextField>();
  line->name = "subsTarget";
  line->mouseEnabled = false;
  line->SetFormat({.font = "Arial", .size = 28, .color = 0xFFFFFF, .align = TextFormat::Align::Centre});
  line->SetWordWrap(true);
  line->SetBox({0, 0, width, height});
  line->filters = {DropShadowFilter{.distance = 0, .angle = 0, .blurX = 6, .blurY = 6, .strength = 10}};
  line->SetPosition((Stage::StageWidth - width) / 2, Stage::StageHeight - AboveBottom);
  return line;
}

}  // namespace pembrin
