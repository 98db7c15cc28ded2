/*
 * Loads a package by name or from bytes, joins it with its linked C++ classes to a class domain
 * and makes its root content. The three entry points differ in where the bytes come from, which
 * domain is joined and whether a stage is passed; all go through Begin. It opens the package at
 * once, but leaves Complete and the listener's calls to a clock callback.
 */
#include "runtime/package/Loader.h"

#include "format/Envelope.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"
#include "runtime/services/AssetPack.h"

namespace pembrin {
namespace {

std::optional<Contents> ReadPackage(const std::string& name) {
  return Player::Get().applicationDirectory.Map(name + format::PackageExtension);
}

}  // namespace

// Gives the package a new domain built on the player's, whereas LoadBytes and LoadApp join the
// player's own.
void Loader::Load(const std::string& name, Listener listener) {
  Begin(name, ReadPackage(name), std::make_shared<ClassDomain>(Player::Get().domain), nullptr, std::move(listener));
}

void Loader::LoadBytes(const std::string& name, Contents bytes, Listener listener) {
  Begin(name, std::move(bytes), Player::Get().domain, nullptr, std::move(listener));
}

// A package of the asset pack, such as a later episode's, can be started as the app too.
void Loader::LoadApp(const std::string& name, Listener listener) {
  auto bytes = ReadPackage(name);
  // The asset pack is tried only when the application directory lacks the package; if neither has
  // it, `bytes` stays empty and is reported as missing.
  if (AssetPack pack; !bytes && pack.Initialise()) {
    if (auto asset = pack.Open(name)) bytes = asset->ReadAll();
  }
  Begin(name, std::move(bytes), Player::Get().domain, Player::Get().stage.get(), std::move(listener));
}

void Loader::Begin(const std::string& name, std::optional<Contents> bytes, std::shared_ptr<ClassDomain> domain,
                   Stage* stage, Listener listener) {
  const std::string error = name + format::PackageExtension + (bytes ? " is damaged" : " is missing");
  const auto package = bytes ? Package::Open(std::move(*bytes)) : nullptr;
  Clock& clock = Player::Get().clock;
  completion_ = clock.At(clock.Now(), [=, this] {
    // Cleared before the listener runs, since a load started from there sets it again.
    completion_.reset();
    if (!package) return listener.onError ? listener.onError(error) : Trace(error);
    Complete(package, domain, stage);
    if (listener.onComplete) listener.onComplete();
  });
}

void Loader::Complete(const std::shared_ptr<const Package>& package, std::shared_ptr<ClassDomain> domain,
                      Stage* stage) {
  const LinkedCode& linked = Player::Get().code;
  const auto found = linked.find(package->Name());
  // A package without linked code gets empty functions, hence no classes and a plain container as
  // root.
  const PackageCode code = found == linked.end() ? PackageCode{} : found->second;
  ClassSet classes;
  classes.package = package.get();
  if (code.defineClasses) code.defineClasses(classes);
  domain_ = std::move(domain);
  // Joined before the root is made, because makeRoot works from this domain.
  domain_->Join(package, std::move(classes));
  content_ = code.makeRoot ? code.makeRoot(*domain_, stage) : std::make_shared<Container>();
  if (stage) stage->AddChildAt(content_, 0);
}

}  // namespace pembrin
