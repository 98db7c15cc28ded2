#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pembrin::studio {

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The files of a folder in order of name; none if there is no such folder.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

/// A temporary folder, which goes with all that is in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace pembrin::studio
