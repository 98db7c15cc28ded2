#include "runtime/package/ClassDomain.h"

#include "runtime/base/Trace.h"
#include "runtime/display/Clip.h"

namespace pembrin {

void ClassDomain::Join(const std::shared_ptr<const Package>& package, ClassSet classes) {
  for (uint32_t index = 0; index < package->ClipCount(); ++index) {
    const std::string name(package->ClipName(index));
    if (!name.empty()) clips_.try_emplace(name, package, index);
  }
  for (uint32_t index = 0; index < package->SoundCount(); ++index) {
    const auto sound = package->GetSound(index);
    sounds_.try_emplace(std::string(sound->name), sound);
  }
  for (auto& [name, scripts] : classes.scripts) {
    for (const std::string& label : scripts.Resolve(FindClip(name).get())) {
      Trace("couldn't find the label " + label + " for the scripts of " + name);
    }
    scripts_.try_emplace(name, std::make_shared<ClipScripts>(std::move(scripts)));
  }
  for (auto& [name, statics] : classes.classes) classes_.try_emplace(name, std::move(statics));
}

std::shared_ptr<Clip> ClassDomain::NewClip(std::string_view className) const {
  if (auto model = FindClip(className)) return Clip::Build(std::move(model), weak_from_this());
  Trace("couldn't find the class " + std::string(className));
  return nullptr;
}

std::shared_ptr<const ClipModel> ClassDomain::FindClip(std::string_view className) const {
  const auto* found = Find(&ClassDomain::clips_, className);
  return found ? found->first->GetClip(found->second) : nullptr;
}

std::shared_ptr<const ClipScripts> ClassDomain::FindScripts(std::string_view className) const {
  const auto* found = Find(&ClassDomain::scripts_, className);
  return found ? *found : nullptr;
}

std::shared_ptr<const Sound> ClassDomain::FindSound(std::string_view className) const {
  const auto* found = Find(&ClassDomain::sounds_, className);
  return found ? *found : nullptr;
}

}  // namespace pembrin
