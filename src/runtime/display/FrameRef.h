#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace pembrin {

/// A frame number, counted from 1, or a frame label.
class FrameRef : public std::variant<int, std::string> {
 public:
  using variant::variant;
  FrameRef(std::string_view label) : variant(std::string(label)) {}
  FrameRef(const char* label) : variant(std::string(label)) {}

  std::string ToString() const {
    return index() == 0 ? std::to_string(std::get<int>(*this)) : std::get<std::string>(*this);
  }
};

}  // namespace pembrin
