#include "game/shell/GameCode.h"

namespace pembrin {

LinkedCode GameCode() { return {}; }

}  // namespace pembrin
