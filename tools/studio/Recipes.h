#pragma once

#include <filesystem>
#include <vector>

#include "studio/Source.h"

namespace pembrin::studio {

/// Reads a file of effect recipes, whose language content/sound/README.md describes.
std::vector<Source> ReadRecipes(const std::filesystem::path& file);

}  // namespace pembrin::studio
