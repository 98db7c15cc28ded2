#pragma once

#include <cmath>
#include <numbers>

#include "package_generated.h"

namespace pembrin::format {

/// How far a move has come, from 0 to 1, when `t` of its time has passed.
inline double Eased(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return (1 - std::cos(t * std::numbers::pi)) / 2;
    default:
      return 0;
  }
}

}  // namespace pembrin::format
