#pragma once

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "format/Geometry.h"

namespace pembrin {

inline bool IsSvgSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

/// Numbers as SVG writes them: apart by spaces or commas, or by nothing where a sign or a second point tells them
/// apart.
class SvgNumbers {
 public:
  explicit SvgNumbers(std::string_view text) : text_(text) {}

  void SkipSeparators() {
    while (at_ < text_.size() && (IsSvgSpace(text_[at_]) || text_[at_] == ',')) ++at_;
  }
  bool AtEnd() {
    SkipSeparators();
    return at_ == text_.size();
  }
  std::optional<double> Number() {
    SkipSeparators();
    size_t end = at_;
    if (end < text_.size() && (text_[end] == '-' || text_[end] == '+')) ++end;
    bool digits = false, point = false;
    for (; end < text_.size(); ++end) {
      const char c = text_[end];
      if (c >= '0' && c <= '9') {
        digits = true;
      } else if (c == '.' && !point) {
        point = true;
      } else {
        break;
      }
    }
    if (!digits) return std::nullopt;
    if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
      size_t exponent = end + 1;
      if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) ++exponent;
      if (exponent < text_.size() && text_[exponent] >= '0' && text_[exponent] <= '9') {
        end = exponent;
        while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
      }
    }
    // from_chars reads no leading plus.
    const size_t from = text_[at_] == '+' ? at_ + 1 : at_;
    double value = 0;
    if (std::from_chars(text_.data() + from, text_.data() + end, value).ec != std::errc()) return std::nullopt;
    at_ = end;
    return value;
  }
  /// An arc's flag, which needs nothing after it: "a5 5 0 011 1".
  std::optional<bool> Flag() {
    SkipSeparators();
    if (at_ == text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return std::nullopt;
    return text_[at_++] == '1';
  }
  /// A command letter, if one comes next.
  std::optional<char> Letter() {
    SkipSeparators();
    if (at_ == text_.size() || !std::isalpha(static_cast<unsigned char>(text_[at_]))) return std::nullopt;
    return text_[at_++];
  }
  /// The name before a parenthesis, as in "rotate(".
  std::optional<std::string_view> Function() {
    SkipSeparators();
    const size_t open = text_.find('(', at_);
    if (open == std::string_view::npos) return std::nullopt;
    std::string_view name = text_.substr(at_, open - at_);
    while (!name.empty() && IsSvgSpace(name.back())) name.remove_suffix(1);
    at_ = open + 1;
    return name;
  }
  bool Close() {
    SkipSeparators();
    if (at_ == text_.size() || text_[at_] != ')') return false;
    ++at_;
    return true;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

/// An SVG transform list as one matrix, or nothing where the list is not one. A matrix that flattens everything is
/// returned as it is; what to do with it is the reader's to say.
std::optional<Matrix> ReadSvgTransform(std::string_view text);

}  // namespace pembrin
