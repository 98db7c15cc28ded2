#pragma once

#include "pack/art/Paint.h"
#include "pack/source/Content.h"

namespace pembrin::pack {

/// The pictures of one person's limbs, body and face, made from their row in the cast table.
class Wardrobe {
 public:
  static constexpr double LimbLength = 33;  ///< of each half of an arm or leg
  static constexpr Point Neck{4, -88};      ///< from the hips
  static constexpr double ShoulderHeight = -78;

  Wardrobe(const Content& content, Data row, Tint tint);

  // Each in its own coordinates: limbs hang down from the origin, the torso stands on the hips, the head on the neck.
  std::string Arm(bool far) const;
  std::string Hand(bool far) const;
  std::string Leg(bool far) const;
  std::string Shoe() const;
  std::string Torso() const;
  std::string Skull() const;
  std::string Face(const std::string& piece) const;  ///< eyes, lids or a mouth
  std::string Trimmings() const;                     ///< all that lies over the face
  /// Head and shoulders in the person's own mood, centred.
  std::string Portrait() const;

  /// Whether any piece of these slots, or its companions, carries lettering.
  bool Lettered(std::initializer_list<const char*> slots) const;
  double ShoulderWidth() const;
  Data Mood() const { return row["mood"] ? row["mood"] : row.Made("calm"); }

  const Data row;

 private:
  std::string Piece(const std::string& slot, const std::string& suffix = "") const;
  const Sheets::Drawing* Find(const std::string& name, const Data& piece) const;
  std::string Dyed(const std::string& svg) const;
  uint32_t ColorOf(const char* field, uint32_t otherwise) const;

  const Content& content_;
  Tint tint_;
  std::map<uint32_t, uint32_t> dyes_;  ///< from the swatches that the pieces are painted in
};

}  // namespace pembrin::pack
