#include "game/episode/Subtitles.h"

#include "runtime/Player.h"

namespace pembrin {

Subtitles ParseSubtitles(std::string_view text) {
  Subtitles subtitles;
  while (true) {
    const size_t equals = text.find('='), end = text.find('\n', equals);
    if (end == std::string_view::npos) return subtitles;
    std::string_view line = text.substr(equals + 1, end - equals - 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    subtitles[std::string(text.substr(0, equals))] = line;
    text.remove_prefix(end + 1);
  }
}

Subtitles ReadSubtitles(const std::string& episodeCode, const std::string& language) {
  const auto file = Player::Get().applicationDirectory.Read(episodeCode + "_" + language + ".txt");
  return file ? ParseSubtitles(ToText(*file)) : Subtitles{};
}

std::shared_ptr<TextField> NewSubtitleLine(double width, double height) {
  constexpr double AboveBottom = 120;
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
