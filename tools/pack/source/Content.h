#pragma once

#include "pack/art/Sheets.h"
#include "pack/source/Data.h"

namespace pembrin::pack {

/// Definitions of one kind by name, in the order in which they were read.
class Index {
 public:
  explicit Index(std::string kind) : kind_(std::move(kind)) {}

  /// Fails when the name is taken.
  void Add(const Data& name, const Data& value);
  const Data* Find(const std::string& name) const;
  /// Fails, at the place of `name`, when there is none.
  const Data& Get(const Data& name) const;
  const std::vector<Data::Entry>& All() const { return entries_; }

 private:
  std::string kind_;
  std::vector<Data::Entry> entries_;
  std::map<std::string, size_t> byName_;
};

/// Everything that the content folder defines.
class Content {
 public:
  explicit Content(const std::filesystem::path& root);

  /// The `episode` settings that govern a place, or an empty value.
  Data EpisodeAt(const Place& place) const;
  /// A person's row, with what it inherits.
  Data Person(const Data& id) const;
  uint32_t Color(const Data& color) const;
  /// The rows that `of`, `where`, `order`, `skip` and `take` pick, each with its "id" and "index".
  std::vector<Data::Parameters> Rows(const Data& query) const;
  /// A table's rows, or none.
  const std::vector<Data::Entry>& TableRows(const std::string& name) const;
  /// The entry of packages.yaml whose `folders` hold a folder, or "" for a folder that every package may use. An entry
  /// is packed as one, in one or more packages.
  std::string OwnerOf(const std::string& folder) const;
  /// The packages of an entry, its own first, each with the folders whose clips go into it: an entry's `parts` name
  /// further packages, each with some of the entry's folders.
  std::vector<std::pair<std::string, std::vector<std::string>>> PartsOf(const std::string& entry) const;
  /// The entry that a package belongs to, or "" for none.
  std::string EntryOf(const std::string& package) const;
  /// Every episode's settings, by folder.
  const std::map<std::string, Data>& Episodes() const { return episodes_; }

  Sheets sheets;
  Index clips{"clip"};
  Index lines{"line"};
  Index people{"person"};
  Index poses{"pose"};
  Index moods{"mood"};
  Index colors{"colour"};
  Index packages{"package"};

 private:
  void Read(const Data& file);
  void CheckLines() const;
  void CheckRows() const;
  void ListBios();
  std::vector<Data::Entry> AllRows(const Data& of) const;

  std::map<std::string, Index> tables_;
  std::map<std::string, Data> episodes_;  ///< by folder
};

/// Whether `folder` is `outer` or lies inside it.
inline bool IsWithin(const std::string& folder, const std::string& outer) {
  return outer.empty() || folder == outer || folder.starts_with(outer + '/');
}

}  // namespace pembrin::pack
