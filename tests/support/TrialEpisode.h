#pragma once

#include "support/TemporaryFolder.h"

namespace pembrin {

/// Fills a content folder with the real kit and cast, and one small episode "kez" of the test's own, with these
/// settings, a set "room" of that width, and a package "trial" that holds it.
inline void WriteTrialEpisode(const TemporaryFolder& content, std::string_view settings, int roomWidth) {
  const auto real = std::filesystem::path(PEMBRIN_CONTENT_DIR);
  for (const char* folder : {"kit", "cast"}) {
    std::filesystem::copy(real / folder, content.path / folder, std::filesystem::copy_options::recursive);
  }
  content.Write("packages.yaml", "packages: {trial: {folders: [kez]}}");
  content.Write("kez/episode.yaml", "episode: {" + std::string(settings) + "}");
  content.Write("kez/room.svg",
                R"(<svg><g id="room"><rect width=")" + std::to_string(roomWidth) + R"(" height="720"/></g></svg>)");
}

}  // namespace pembrin
