#pragma once

#include <climits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/common/SaveFile.h"

namespace pembrin {

/// The save file of an episode, which its code names.
inline std::string SaveNameOf(std::string_view code) { return std::string(code) + ".sav"; }

/// Ties the records of an episode's save file to the fields that hold them. They are written in the order tied.
class ProgressFile {
 public:
  explicit ProgressFile(std::string name) : name_(std::move(name)) {}

  /// A record for each name. `count` is the number of records read, repeats included.
  ProgressFile& Names(std::string tag, std::set<std::string>& names, int* count = nullptr);
  /// One record; one that is no number reads as 0, and one below `least` as `least`. `logged` goes before the number in
  /// a log line when it is read.
  ProgressFile& Number(std::string tag, int& number, std::string logged = {}, int least = INT_MIN);
  /// A record "letter=stage" for each path.
  ProgressFile& Stages(std::string tag, std::map<std::string, int>& stages);

  /// Empties the fields and fills them with whatever can be read.
  void Load();
  void Save() const;
  /// Empties the fields too, unless the file could not be deleted.
  void Delete();

 private:
  struct Field {
    std::string tag;
    std::function<void()> reset;
    std::function<void(const std::string& value)> read;
    std::function<std::vector<std::string>()> values;
  };

  SaveFile File() const { return SaveFile(name_.c_str()); }

  std::string name_;
  std::vector<Field> fields_;
};

}  // namespace pembrin
