#pragma once

#include <filesystem>

#include "studio/Source.h"

namespace pembrin::studio {

/// Makes one sound and writes it as Ogg Vorbis. Whatever goes wrong is thrown as a SourceError.
void Render(const Source& source, const std::filesystem::path& file);

}  // namespace pembrin::studio
