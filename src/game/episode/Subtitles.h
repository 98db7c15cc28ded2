#pragma once

#include <map>

#include "runtime/text/TextField.h"

namespace pembrin {

/// Subtitle key to text.
using Subtitles = std::map<std::string, std::string, std::less<>>;

/// Reads lines of "key=text". Nothing is trimmed, a line without "=" runs on into the next key, and a last line without
/// a line feed is left out.
Subtitles ParseSubtitles(std::string_view text);
/// Empty when the episode has no file for that language.
Subtitles ReadSubtitles(const std::string& episodeCode, const std::string& language);

/// An empty subtitle line, placed at the bottom of the stage.
std::shared_ptr<TextField> NewSubtitleLine(double width, double height);

}  // namespace pembrin
