/*
 * Supplies the porting classes as a package. Each load defines them over a fresh PortingLoad, then
 * builds the bridge while making its root. The accessors find those objects again by class name in
 * the loader's domain, and give null while there is no domain.
 */
#include "porting/SupportMovie.h"

namespace pembrin {
namespace {

constexpr const char* BridgeClass = "com.vup.mobile.VupAne";
constexpr const char* StageReferenceClass = "com.vup.utils.StageReference";
constexpr const char* AssetPackClass = "com.vup.mobile.AssetPack";

template <class T>
std::shared_ptr<T> Find(const Loader& loader, const char* name) {
  return loader.Domain() ? loader.Domain()->FindClass<T>(name) : nullptr;
}

}  // namespace

PackageCode SupportMovie::Code() {
  const auto defineClasses = [](ClassSet& classes) {
    const auto load = std::make_shared<PortingLoad>();
    classes.Define(BridgeClass, load);
    // This pointer shares ownership of the whole load, so the stage reference inside it cannot
    // outlive its owner.
    classes.Define(StageReferenceClass, std::shared_ptr<StageReference>(load, &load->stageReference));
    classes.Define(AssetPackClass, std::make_shared<const AssetPack>());
  };
  const auto makeRoot = [](ClassDomain& domain, Stage*) {
    // The lookup result is dereferenced unchecked, so defineClasses must have filled this domain
    // first.
    VupAne::getIns(*domain.FindClass<PortingLoad>(BridgeClass));
    return std::make_shared<Container>();
  };
  return {defineClasses, makeRoot};
}

VupAne* SupportMovie::Bridge() const {
  const auto load = Find<PortingLoad>(loader_, BridgeClass);
  return load ? &VupAne::getIns(*load) : nullptr;
}

StageReference* SupportMovie::GetStageReference() const {
  return Find<StageReference>(loader_, StageReferenceClass).get();
}

std::unique_ptr<AssetPack> SupportMovie::NewAssetPack() const {
  // The defined pack serves only as a prototype; the caller owns a separate copy.
  const auto prototype = Find<const AssetPack>(loader_, AssetPackClass);
  return prototype ? std::make_unique<AssetPack>(*prototype) : nullptr;
}

}  // namespace pembrin
