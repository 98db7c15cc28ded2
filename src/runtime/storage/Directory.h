#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/storage/Contents.h"
#include "runtime/storage/FileLayer.h"

namespace pembrin {

/// A folder whose files are read whole, or mapped. A name that could lead out of it names no file.
class Directory {
 public:
  explicit Directory(std::filesystem::path path) : path_(std::move(path)) {}

  bool Exists(const std::string& name) const;
  /// Nothing for a file larger than `most` bytes, which is not read at all.
  std::optional<Bytes> Read(const std::string& name, size_t most = SIZE_MAX) const;
  /// Nothing for a file that cannot be read.
  std::optional<Contents> Map(const std::string& name) const;

 protected:
  std::optional<std::filesystem::path> PathOf(const std::string& name) const;

  std::filesystem::path path_;
};

/// The folder that the game may write to. A write or delete that fails logs one line and changes nothing.
class StorageDirectory : public Directory {
 public:
  /// No store writes more than this (its records inflate to at most `ByteBuffer::MostInflatedBytes`, and deflating
  /// adds a few bytes in a thousand); a larger file is damaged, and is not read.
  static constexpr size_t MostFileBytes = (4 << 20) + (64 << 10);
  static constexpr std::string_view TemporaryExtension = ".temp";

  StorageDirectory(std::filesystem::path path, std::shared_ptr<FileLayer> files)
      : Directory(std::move(path)), files_(std::move(files)) {}

  /// Makes the folder and removes the temporary files of saves that were cut short. A folder that cannot be made or
  /// written to is logged once; the game then plays without saving, and writes and deletes fail without a word.
  void Open();
  bool Writable() const { return writable_; }

  std::optional<Bytes> Read(const std::string& name) const;
  /// Fills and flushes a temporary file ("ach.temp" for "ach.sav"), moves it over the old one, and flushes the
  /// folder, so that a save that was reported done survives a power cut.
  bool Write(const std::string& name, std::span<const uint8_t> bytes);
  /// A file that is not there counts as deleted.
  bool Delete(const std::string& name);

 private:
  bool Fill(const std::filesystem::path& path, std::span<const uint8_t> bytes);

  std::shared_ptr<FileLayer> files_;
  bool writable_ = true;
};

}  // namespace pembrin
