#pragma once

#include "runtime/display/Filter.h"
#include "runtime/paint/Canvas.h"

namespace pembrin {

/// How far beyond its object a filter can put paint, in stage units.
double ReachOf(const Filter& filter);

uint64_t StampOf(const Filter& filter);

/// Filters a transparent canvas in place; `scale` is its pixels to a stage unit.
void ApplyFilter(const Filter& filter, const Canvas& canvas, double scale);

}  // namespace pembrin
