#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pembrin {

/// A file of the storage directory that holds tagged records: length-prefixed texts, deflated as a whole.
class SaveFile {
 public:
  /// A tag followed directly by a value.
  struct Record {
    /// The value, if the record has that tag.
    std::optional<std::string> After(std::string_view tag) const {
      return text.starts_with(tag) ? std::optional(text.substr(tag.size())) : std::nullopt;
    }

    std::string text;
  };

  constexpr explicit SaveFile(const char* name) : name_(name) {}

  /// None of a missing file; of a damaged one, those before the damage.
  std::vector<Record> Read() const;
  /// Replaces the file whole. A failure is logged and leaves the old file.
  bool Write(const std::vector<std::string>& records) const;
  /// A failure is logged; the store should then keep what it holds.
  bool Delete() const;

 private:
  const char* name_;
};

/// The decimal number at the start of a text, or 0.
int ReadInteger(std::string_view text);

/// "a=3" is {"a", 3}. Without a "=" the number is 0.
std::pair<std::string, int> ReadEntry(std::string_view text);

}  // namespace pembrin
