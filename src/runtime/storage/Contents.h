#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "runtime/base/Bytes.h"

namespace pembrin {

/// The bytes of a file, either held in memory or mapped read-only from the file, so that only the pages that are
/// touched are read and take memory. Moving it leaves the bytes where they are. A mapped file must not be rewritten in
/// place while it is held (one put in its place under its name, as installing does, leaves the mapping as it was).
class Contents {
 public:
  /// Bytes made in memory, which stand wherever a file's contents do.
  Contents(Bytes bytes) : bytes_(std::move(bytes)) {}
  /// Nothing when the file cannot be opened or mapped. An empty file, which has no page to map, is empty contents.
  static std::optional<Contents> Map(const std::filesystem::path& path);

  std::span<const uint8_t> View() const {
    return mapping_ ? std::span(mapping_.get(), mapping_.get_deleter().size) : std::span(bytes_);
  }
  /// Gives back the pages of a mapping: they take no memory until they are touched again, and then are read again from
  /// the file. Bytes in memory stay as they are.
  void Release() const;

 private:
  struct Unmap {
    size_t size;
    void operator()(const uint8_t* start) const;
  };

  Contents(const uint8_t* start, size_t size) : mapping_(start, {size}) {}

  Bytes bytes_;
  std::unique_ptr<const uint8_t, Unmap> mapping_;
};

}  // namespace pembrin
