/*
 * Reads, writes and lists files for the studio, in binary and with failures to read or write
 * thrown.
 */
#include "studio/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pembrin::studio {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  // Flushing here brings out a failure such as a full disk while it can still be thrown; the
  // stream's destructor would drop it.
  if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  if (!fs::is_directory(folder)) return {};
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // directory_iterator gives no fixed order.
  std::ranges::sort(files);
  return files;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "pembrin-studio-XXXXXX";
  // mkdtemp puts the real name over the Xs in place, so pattern must be writable.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal is let pass.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace pembrin::studio
