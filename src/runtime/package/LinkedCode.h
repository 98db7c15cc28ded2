#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "runtime/display/ClipScripts.h"

namespace pembrin {

class ClassDomain;
class Package;
class Container;
class Stage;

/// The classes that the code of one package brings, made anew for every load of it.
struct ClassSet {
  /// The package that the classes come with, for the scripts that its content writes.
  const Package* package = nullptr;

  /// The frame scripts of the clip class of that name.
  ClipScripts& Scripts(const std::string& clipClass) { return scripts[clipClass]; }

  /// Any other class. `statics` stands for it: an object with its static members, of which each load has its own.
  template <class T>
  void Define(const std::string& qualifiedName, std::shared_ptr<T> statics) {
    classes[qualifiedName] = std::move(statics);
  }

  std::map<std::string, ClipScripts> scripts;
  std::map<std::string, std::any> classes;
};

/// The C++ that belongs to one package. It is linked into the program, but joins a domain only with that package.
struct PackageCode {
  std::function<void(ClassSet&)> defineClasses;
  /// Makes the package's root. `stage` is given only when the package is started as the app; the root is then added
  /// to the bottom of it.
  std::function<std::shared_ptr<Container>(ClassDomain& domain, Stage* stage)> makeRoot;
};

/// By package name.
using LinkedCode = std::map<std::string, PackageCode, std::less<>>;

}  // namespace pembrin
