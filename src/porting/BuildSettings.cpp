/*
 * Supplies the advert key and the web addresses, and opens addresses through the device's browser,
 * if it has one.
 */
#include "porting/BuildSettings.h"

#include <sstream>

#include "BuildValues.h"
#include "runtime/Player.h"
#include "runtime/services/Browser.h"

namespace pembrin {

const BuildSettings& BuildSettings::Get() {
  static const BuildSettings built = [] {
    BuildSettings settings{BuiltAdvertKey};
    std::istringstream list(BuiltAddresses);
    // Reads "name=address;" pairs. The last semicolon may be missing, and an address may itself
    // contain "=": "a=x=1;b=y" gives a the address "x=1".
    for (std::string name, address; std::getline(list, name, '=') && std::getline(list, address, ';');) {
      settings.addresses[name] = address;
    }
    return settings;
  }();
  // Looked up on each call, whereas the built-in values are parsed only once.
  const BuildSettings* provided = Player::Get().device.services.Find<BuildSettings>();
  return provided ? *provided : built;
}

std::string BuildSettings::Address(const std::string& name) const {
  const auto found = addresses.find(name);
  return found == addresses.end() ? "" : found->second;
}

void OpenAddress(const std::string& address) {
  Browser* browser = Player::Get().device.services.Find<Browser>();
  if (browser && !address.empty()) browser->Open(address);
}

}  // namespace pembrin
