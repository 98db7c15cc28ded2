#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace pembrin {

/// The device's services, by their interface. A device need not have them all.
class Services {
 public:
  template <class Interface>
  void Provide(std::shared_ptr<Interface> service) {
    services_[typeid(Interface)] = std::move(service);
  }

  /// Null when the device lacks it.
  template <class Interface>
  Interface* Find() const {
    const auto found = services_.find(typeid(Interface));
    return found == services_.end() ? nullptr : static_cast<Interface*>(found->second.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace pembrin
