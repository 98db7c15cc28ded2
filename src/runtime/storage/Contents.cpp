#include "runtime/storage/Contents.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pembrin {

std::optional<Contents> Contents::Map(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat status {};
  const bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
  const auto size = size_t(status.st_size);
  void* start = regular && size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
  close(file);  // the mapping keeps the file
  if (regular && size == 0) return Contents(Bytes());
  if (start == MAP_FAILED) return std::nullopt;
  return Contents(static_cast<const uint8_t*>(start), size);
}

void Contents::Release() const {
  // On a private mapping that is never written, the pages given back are the file's own again when next touched.
  if (mapping_) madvise(const_cast<uint8_t*>(mapping_.get()), mapping_.get_deleter().size, MADV_DONTNEED);
}

void Contents::Unmap::operator()(const uint8_t* start) const { munmap(const_cast<uint8_t*>(start), size); }

}  // namespace pembrin
