#pragma once

#include <filesystem>
#include <span>

namespace pembrin {

/// The steps by which files are changed, one system call each, so that a test can make any of them fail.
class FileLayer {
 public:
  using Path = std::filesystem::path;

  virtual ~FileLayer() = default;

  /// Creates or empties a file. Gives its descriptor, or a negative number.
  virtual int Create(const Path& path);
  /// Gives the number of bytes written, which may be fewer than asked, or a negative number.
  virtual long Write(int file, std::span<const uint8_t> bytes);
  virtual bool Flush(int file);
  virtual bool Close(int file);
  /// Replaces `to` in one step.
  virtual bool Move(const Path& from, const Path& to);
  /// Makes the folder's list of names durable, as `Flush` does a file's bytes.
  virtual bool FlushFolder(const Path& folder);
  /// Whether files can be made in the folder.
  virtual bool CanWrite(const Path& folder);
  virtual bool Delete(const Path& path);
};

}  // namespace pembrin
