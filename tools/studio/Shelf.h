#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "studio/Source.h"

namespace pembrin::studio {

/// The output folder. Beside each sound it keeps a stamp, the hash of the source that the sound was made from.
class Shelf {
 public:
  explicit Shelf(std::filesystem::path outFolder);

  bool IsCurrent(const Source& source) const;

  /// Renders the sound and stamps it. Different sources may be stocked from different threads.
  void Stock(const Source& source) const;

  /// Removes the sounds whose source is gone. A file without a stamp is not ours, and stays.
  void KeepOnly(const std::vector<Source>& sources) const;

 private:
  std::filesystem::path SoundFile(const std::string& name) const { return folder_ / (name + ".ogg"); }

  std::filesystem::path folder_;
  std::filesystem::path stamps_;
};

}  // namespace pembrin::studio
