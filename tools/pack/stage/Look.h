#pragma once

#include "pack/output/Library.h"

namespace pembrin::pack {

class Puppet;

/// What an actor shows: a symbol, or a puppet.
struct Look {
  Symbol symbol;
  std::optional<Symbol> shadow;
  Point shadowOffset{5, 6};
  std::shared_ptr<Puppet> puppet;
  Rect bounds;
  Rect extent;       ///< of a set, or of one tile of something that scrolls
  double scale = 1;  ///< of the symbol within the actor...
  Point offset;      ///< ...and its place there
  int frames = 1;    ///< of a clip
  bool lettered = false;
  std::string words;  ///< what can be read on it: its text, a drawing's lettering, the words of a clip's first frame
  double letterSize = 0;  ///< of the largest of those words, in its own coordinates; 0 when not known
  bool control = false;   ///< it holds a hit area

  bool IsNamed() const { return symbol.kind == format::Kind::Clip || symbol.kind == format::Kind::Text; }
};

}  // namespace pembrin::pack
