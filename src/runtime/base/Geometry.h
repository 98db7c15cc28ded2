#pragma once

#include "format/Geometry.h"
