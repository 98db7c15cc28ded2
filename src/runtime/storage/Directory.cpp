#include "runtime/storage/Directory.h"

#include <fstream>

#include "runtime/base/Trace.h"

namespace pembrin {

std::optional<std::filesystem::path> Directory::PathOf(const std::string& name) const {
  if (name.empty() || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return {};
  return path_ / name;
}

bool Directory::Exists(const std::string& name) const {
  const auto path = PathOf(name);
  std::error_code error;
  return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<Bytes> Directory::Read(const std::string& name) const {
  if (!Exists(name)) return std::nullopt;
  std::ifstream file(path_ / name, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  Bytes bytes(size_t(file.tellg()));
  file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!file) return std::nullopt;
  return bytes;
}

bool StorageDirectory::Write(const std::string& name, std::span<const uint8_t> bytes) {
  if (const auto path = PathOf(name)) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    const auto temporary = std::filesystem::path(*path).replace_extension(".temp");
    if (Fill(temporary, bytes) && files_->Move(temporary, *path)) return true;
    files_->Delete(temporary);
  }
  Trace("couldn't write " + name);
  return false;
}

bool StorageDirectory::Fill(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  const int file = files_->Create(path);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const long written = files_->Write(file, bytes);
    if (written <= 0) break;
    bytes = bytes.subspan(size_t(written));
  }
  const bool whole = bytes.empty() && files_->Flush(file);
  return files_->Close(file) && whole;
}

bool StorageDirectory::Delete(const std::string& name) {
  if (!Exists(name) || files_->Delete(path_ / name)) return true;
  Trace("couldn't delete " + name);
  return false;
}

}  // namespace pembrin
