#pragma once

#include "runtime/base/Clock.h"
#include "runtime/display/Container.h"
#include "runtime/package/ClassDomain.h"

namespace pembrin {

/// Loads one movie package and then holds it. The outcome arrives as an event on the clock, never inside the call
/// that asked for it, and not at all if the loader is destroyed first.
class Loader {
 public:
  struct Listener {
    std::function<void()> onComplete;
    std::function<void(const std::string& error)> onError;  ///< the error names the file; if unset, it is logged
  };

  Loader() = default;
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;

  /// Loads a package of the application directory into a domain of its own, a child of the shared one.
  void Load(const std::string& name, Listener listener);
  /// Loads the bytes of a package file into the shared domain. `name` serves the error message.
  void LoadBytes(const std::string& name, Contents bytes, Listener listener);
  /// Loads a package of the application directory, or else of the asset pack, into the shared domain, and puts its
  /// root on the stage.
  void LoadApp(const std::string& name, Listener listener);

  // Null until the load has completed.
  const std::shared_ptr<Container>& Content() const { return content_; }
  ClassDomain* Domain() const { return domain_.get(); }

 private:
  void Begin(const std::string& name, std::optional<Contents> bytes, std::shared_ptr<ClassDomain> domain, Stage* stage,
             Listener listener);
  void Complete(const std::shared_ptr<const Package>& package, std::shared_ptr<ClassDomain> domain, Stage* stage);

  Clock::Appointment completion_;
  std::shared_ptr<ClassDomain> domain_;
  std::shared_ptr<Container> content_;
};

}  // namespace pembrin
