#pragma once

#include <map>

#include "runtime/text/TextField.h"

namespace pembrin {

/// Subtitle key to text.
using Subtitles = std::map<std::string, std::string, std::less<>>;

/// Reads lines of "key=text". Nothing is trimmed but a CR before the line feed. A line without "=" runs on into the
/// next key, and a last line without a line feed is left out, unless the reading `forgives` them: then the one is
/// skipped and the other read. A well-formed file reads the same either way, but for the forgiving reading's line
/// breaks: the first `\n` typed in a text breaks its line there, and any later one shows as typed.
Subtitles ParseSubtitles(std::string_view text, bool forgives = false);
/// Empty when the episode has no file for that language.
Subtitles ReadSubtitles(const std::string& episodeCode, const std::string& language, bool forgives = false);

/// An empty subtitle line, placed at the bottom of the stage.
std::shared_ptr<TextField> NewSubtitleLine(double width, double height);
/// To the bottom of the stage, and to its top.
void LowerSubtitleLine(TextField& line);
void RaiseSubtitleLine(TextField& line);

}  // namespace pembrin
