/*
 * Carries out each step with a POSIX call and reduces its result to a simple value, leaving order
 * and recovery to the caller.
 */
#include "runtime/storage/FileLayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace pembrin {

int FileLayer::Create(const Path& path) { return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }

long FileLayer::Write(int file, std::span<const uint8_t> bytes) {
  // Repeats a write that a signal interrupted before any byte was taken.
  return TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
}

bool FileLayer::Flush(int file) { return fdatasync(file) == 0; }

bool FileLayer::Close(int file) { return close(file) == 0; }

bool FileLayer::Move(const Path& from, const Path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool FileLayer::FlushFolder(const Path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return false;
  const bool flushed = fsync(handle) == 0;
  // Closing comes first, so a failed flush does not leak the handle.
  return close(handle) == 0 && flushed;
}

// Making a file in a folder needs both write and search permission.
bool FileLayer::CanWrite(const Path& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

bool FileLayer::Delete(const Path& path) { return unlink(path.c_str()) == 0; }

}  // namespace pembrin
