#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace pembrin::studio {

/// A place in the content.
struct Place {
  std::filesystem::path file;
  int line = 1;
};

/// A mistake in the content, worded "file:line: what is wrong".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, const std::string& what)
      : std::runtime_error(place.file.string() + ":" + std::to_string(place.line) + ": " + what) {}
};

/// One strand of an effect: notes on an instrument, a sox chain, or the notes put through the chain.
struct Layer {
  Place place;
  std::string score;  ///< A whole ABC tune, or empty.
  std::string chain;  ///< sox effects, or empty.
  std::vector<double> offsets;
  float gain = 1;
};

struct Effect {
  std::vector<Layer> layers;
  float peak = 0;
  std::optional<double> loopSeconds;
};

struct Theme {
  std::string score;
};

/// Everything that one sound file is made from.
struct Source {
  std::string name;
  Place place;
  std::variant<Theme, Effect> recipe;
};

}  // namespace pembrin::studio
