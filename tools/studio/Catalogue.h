#pragma once

#include <filesystem>
#include <vector>

#include "studio/Source.h"

namespace pembrin::studio {

/// Every sound that the content describes. Themes come first, being the slowest to render.
std::vector<Source> ReadCatalogue(const std::filesystem::path& contentFolder);

}  // namespace pembrin::studio
