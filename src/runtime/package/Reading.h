#pragma once

#include "format/Geometry.h"
#include "package_generated.h"

namespace pembrin {

// Fields that a package may leave out read as empty.

inline std::string_view Read(const flatbuffers::String* text) {
  return text ? std::string_view(text->c_str(), text->size()) : std::string_view();
}

inline Rect Read(const format::Box* box) {
  return box ? Rect{box->x(), box->y(), box->width(), box->height()} : Rect{};
}

}  // namespace pembrin
