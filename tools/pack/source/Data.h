#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/Geometry.h"

namespace pembrin::pack {

/// A mistake in the content. Its text is "file:line: what is wrong".
struct ContentError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct Place {
  std::shared_ptr<const std::string> file;  ///< relative to the content folder
  int line = 0;

  std::string Folder() const;
  /// "content/file:line", as a mistake there is reported.
  std::string Where() const;
  [[noreturn]] void Fail(const std::string& what) const;
};

/// A YAML value that knows where it was written. Reading it as what it is not fails with that place.
class Data {
 public:
  using Entry = std::pair<Data, Data>;  ///< a key and its value
  using Parameters = std::map<std::string, Data, std::less<>>;

  Data() = default;  ///< absent
  static Data Load(const std::filesystem::path& root, const std::string& file);

  // For values that the packer makes up itself; they are blamed on this one's place.
  Data Made(std::string text) const;
  Data Made(double number) const;
  Data Made(Point point) const { return MadeList({Made(point.x), Made(point.y)}); }
  Data MadeList(std::vector<Data> items) const;
  Data MadeMap(const std::vector<std::pair<std::string, Data>>& entries) const;
  Data MadeEntries(std::vector<Entry> entries) const;

  explicit operator bool() const { return kind_ != Kind::Absent; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  bool Is(std::string_view text) const { return IsScalar() && text_ == text; }
  bool IsNumber() const;

  const std::string& Text() const;
  double Number() const;
  int Whole() const { return int(std::lround(Number())); }
  Point Pair() const;  ///< a single number stands for both
  /// False for an absent or empty value, "false" and "none".
  bool Truth() const;
  std::string Text(const std::string& otherwise) const { return *this ? Text() : otherwise; }
  double Number(double otherwise) const { return *this ? Number() : otherwise; }
  Point Pair(Point otherwise) const { return *this ? Pair() : otherwise; }
  bool Truth(bool otherwise) const { return *this ? Truth() : otherwise; }

  /// A list's items; any other value is a list of itself, and an absent one of nothing.
  std::vector<Data> Items() const;
  const std::vector<Entry>& Entries() const;
  /// Absent when a map lacks the key, or a list is shorter.
  Data operator[](std::string_view key) const;
  Data At(size_t index) const;
  Data Required(std::string_view key) const;
  /// Fails on a key that is not among these, which are separated by blanks.
  void Allow(std::string_view keys) const;

  Data Without(std::string_view key) const;
  /// This, overridden by `other`; maps are merged at every depth.
  Data Merged(const Data& other) const;
  /// With each "$name" that is among the parameters replaced, in keys too.
  Data Substituted(const Parameters& parameters) const;
  /// Equal for values that say the same and were written in the same folders.
  std::string Fingerprint() const;

  [[noreturn]] void Fail(const std::string& what) const { place.Fail(what); }

  Place place;

 private:
  enum class Kind { Absent, Scalar, List, Map };

  Data Blank(Kind kind) const;
  Data SubstitutedText(const Parameters& parameters) const;

  Kind kind_ = Kind::Absent;
  std::string text_;
  std::shared_ptr<const std::vector<Entry>> entries_;  ///< a list's have no keys
};

}  // namespace pembrin::pack
