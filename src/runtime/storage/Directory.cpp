/*
 * Reads files by bare name from one folder and, in the writable kind, replaces them by way of a
 * temporary file. `PathOf` decides which names are allowed; reading and deleting reach it through
 * `Exists`, while `Write` asks it directly. Changes to files go through the `FileLayer`, and the
 * order in `Write` matters: the bytes must be flushed before the move puts them under the real
 * name. `Open` settles whether writes and deletes are tried at all.
 */
#include "runtime/storage/Directory.h"

#include <fstream>

#include "runtime/base/Trace.h"

namespace pembrin {

std::optional<std::filesystem::path> Directory::PathOf(const std::string& name) const {
  // The length 3 is spelled out because the null character would otherwise end the literal early.
  // It is refused because system calls would cut the path off there.
  if (name.empty() || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return {};
  return path_ / name;
}

bool Directory::Exists(const std::string& name) const {
  const auto path = PathOf(name);
  std::error_code error;
  // Passing `error` makes a failed query count as no file instead of throwing.
  return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<Bytes> Directory::Read(const std::string& name, size_t most) const {
  if (!Exists(name)) return std::nullopt;
  // Opening at the end makes `tellg` give the size before anything is read.
  std::ifstream file(path_ / name, std::ios::binary | std::ios::ate);
  if (!file || size_t(file.tellg()) > most) return std::nullopt;
  Bytes bytes(size_t(file.tellg()));
  file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!file) return std::nullopt;
  return bytes;
}

std::optional<Contents> Directory::Map(const std::string& name) const {
  return Exists(name) ? Contents::Map(path_ / name) : std::nullopt;
}

void StorageDirectory::Open() {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (!error) {
    for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
      if (entry.path().extension() == TemporaryExtension && entry.is_regular_file(error)) files_->Delete(entry.path());
    }
  }
  writable_ = !error && files_->CanWrite(path_);
  if (!writable_) Trace("progress will not be saved: cannot write to " + path_.string());
}

std::optional<Bytes> StorageDirectory::Read(const std::string& name) const {
  auto bytes = Directory::Read(name, MostFileBytes);
  // A missing file is an ordinary case and is not logged; one that is there but too large or
  // unreadable is.
  if (!bytes && Exists(name)) Trace("couldn't read " + name);
  return bytes;
}

bool StorageDirectory::Write(const std::string& name, std::span<const uint8_t> bytes) {
  if (!writable_) return false;
  if (const auto path = PathOf(name)) {
    // The temporary file lies in the same folder, so the move is a plain rename.
    const auto temporary = std::filesystem::path(*path).replace_extension(TemporaryExtension);
    if (Fill(temporary, bytes) && files_->Move(temporary, *path)) {
      if (files_->FlushFolder(path_)) return true;
    } else {
      files_->Delete(temporary);
    }
  }
  Trace("couldn't write " + name);
  return false;
}

bool StorageDirectory::Fill(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  const int file = files_->Create(path);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const long written = files_->Write(file, bytes);
    // A short write goes round again with the rest: after 4096 of 10,000 bytes, 5904 remain. A
    // result of 0 stops too, or the loop might never end.
    if (written <= 0) break;
    bytes = bytes.subspan(size_t(written));
  }
  const bool whole = bytes.empty() && files_->Flush(file);
  // `Close` stands first so that the descriptor is closed even when the file is not whole.
  return files_->Close(file) && whole;
}

bool StorageDirectory::Delete(const std::string& name) {
  if (!writable_) return false;
  if (!Exists(name) || files_->Delete(path_ / name)) return true;
  Trace("couldn't delete " + name);
  return false;
}

}  // namespace pembrin
