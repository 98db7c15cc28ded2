#pragma once

#include "pack/stage/Look.h"

namespace pembrin::pack {

class Workshop;

/// Stages a clip's definition, records it, and adds it to the workshop's library.
Look CompileClip(Workshop& workshop, const std::string& name, const Data& definition);

}  // namespace pembrin::pack
