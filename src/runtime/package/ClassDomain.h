#pragma once

#include "runtime/package/LinkedCode.h"
#include "runtime/package/Package.h"

namespace pembrin {

/// Classes by qualified name. The first definition of a name wins, and a parent's comes before any of its child's.
class ClassDomain : public std::enable_shared_from_this<ClassDomain> {
 public:
  explicit ClassDomain(std::shared_ptr<const ClassDomain> parent = nullptr) : parent_(std::move(parent)) {}

  void Join(const std::shared_ptr<const Package>& package, ClassSet classes);

  /// A new clip of that class; null, and a log line, when there is no such class.
  std::shared_ptr<Clip> NewClip(std::string_view className) const;

  // Each of these gives null for an unknown name.
  std::shared_ptr<const ClipModel> FindClip(std::string_view className) const;
  std::shared_ptr<const ClipScripts> FindScripts(std::string_view className) const;
  std::shared_ptr<const Sound> FindSound(std::string_view className) const;
  template <class T>
  std::shared_ptr<T> FindClass(std::string_view qualifiedName) const {
    const auto* statics = std::any_cast<std::shared_ptr<T>>(Find(&ClassDomain::classes_, qualifiedName));
    return statics ? *statics : nullptr;
  }

 private:
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;

  template <class T>
  const T* Find(Table<T> ClassDomain::*table, std::string_view name) const {
    if (const T* inherited = parent_ ? parent_->Find(table, name) : nullptr) return inherited;
    const auto found = (this->*table).find(name);
    return found == (this->*table).end() ? nullptr : &found->second;
  }

  std::shared_ptr<const ClassDomain> parent_;
  Table<std::pair<std::shared_ptr<const Package>, uint32_t>> clips_;
  Table<std::shared_ptr<const ClipScripts>> scripts_;
  Table<std::shared_ptr<const Sound>> sounds_;
  Table<std::any> classes_;
};

}  // namespace pembrin
