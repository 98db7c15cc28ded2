#pragma once

#include "pack/source/Data.h"

namespace pembrin::pack {

class Staging;

/// Words of ours that a viewer must read while they are up: a balloon, a notice, or a sign in the picture.
struct Reading {
  /// "say", "mutter", "think", "word", "caption", "tag", "sign" for an actor's own lettering, or "clip" for that of
  /// a clip that plays, which times its own
  std::string kind;
  std::string words;  ///< none for a thought, which is a picture
  int first = 1;
  int last = 1;
  Data blame;
};

/// A fail that a clip raises, and the words that close it: those that came on in its closing beat and are still up.
struct Closing {
  Data word;
  int frame = 1;
  std::vector<Reading> texts;
};

/// What the ledger check needs of a compiled clip.
struct ClipNotes {
  std::string episode;
  std::vector<Closing> fails;  ///< the counted ones; a replay that counts nothing may repeat a closing
  std::vector<std::pair<Reading, int>> tooShort;  ///< taken off before they can be read, with the frames they need
};

/// How long a text of so many letters takes to read: a second, and a second for every fifteen letters.
double ReadingSeconds(size_t letters);

/// What a staging, once all its beats are carried out, holds for the ledger check. Only a `timed` one's readings are
/// timed: a clip that starts stopped shows each frame as long as code likes. Words of the same run of showings, or
/// up long enough before, are read; lettering too small on the stage is not words.
ClipNotes NotesOf(Staging& staging, bool timed);

}  // namespace pembrin::pack
