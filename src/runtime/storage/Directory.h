#pragma once

#include <memory>
#include <optional>

#include "runtime/base/Bytes.h"
#include "runtime/storage/FileLayer.h"

namespace pembrin {

/// A folder whose files are read whole. A name that could lead out of it names no file.
class Directory {
 public:
  explicit Directory(std::filesystem::path path) : path_(std::move(path)) {}

  bool Exists(const std::string& name) const;
  std::optional<Bytes> Read(const std::string& name) const;

 protected:
  std::optional<std::filesystem::path> PathOf(const std::string& name) const;

  std::filesystem::path path_;
};

/// The folder that the game may write to. A write or delete that fails logs one line and changes nothing.
class StorageDirectory : public Directory {
 public:
  StorageDirectory(std::filesystem::path path, std::shared_ptr<FileLayer> files)
      : Directory(std::move(path)), files_(std::move(files)) {}

  /// Fills and flushes a temporary file ("ach.temp" for "ach.sav"), then moves it over the old one.
  bool Write(const std::string& name, std::span<const uint8_t> bytes);
  /// A file that is not there counts as deleted.
  bool Delete(const std::string& name);

 private:
  bool Fill(const std::filesystem::path& path, std::span<const uint8_t> bytes);

  std::shared_ptr<FileLayer> files_;
};

}  // namespace pembrin
