/*
 * Holds a text with its format and box, and works out the lettering only when it is asked for. The
 * setters go through `Change`, so the next call for ink, stamp or painting typesets anew. Those
 * calls are const yet may fill the mutable cache, so two threads must not make them on one field
 * at the same time.
 */
#pragma once

#include "runtime/display/Artwork.h"

namespace pembrin {

namespace format {
// Naming the type is enough for the shared pointer in `Setting`.
struct Lettering;
}

struct TextFormat {
  // The order matters, because `Typeset` computes with the numbers 0, 1 and 2.
  enum class Align { Left, Centre, Right };

  std::string font = "Arial";
  double size = 12;
  uint32_t color = 0x000000;
  bool bold = false;
  Align align = Align::Left;
};

/// A text in a box of fixed size.
class TextField : public Artwork {
 public:
  // Typesetting does not use this, so it can change without dropping the setting.
  bool selectable = false;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { Change(text_, std::move(text)); }
  void SetFormat(TextFormat format) { Change(format_, std::move(format)); }
  void SetWordWrap(bool wrap) { Change(wordWrap_, wrap); }
  /// Centres the lines between the top and the bottom of the box.
  void SetMiddle(bool middle) { Change(middle_, middle); }
  void SetBox(Rect box) { Change(box_, box); }
  /// Widens the box, not the letters.
  void SetWidth(double width) override { SetBox({box_.x, box_.y, width, box_.height}); }

  Rect Box() const override { return box_; }
  Rect Ink() const override { return Typeset().ink; }
  uint64_t Stamp() const override { return Typeset().stamp; }
  bool CostsToFill() const override { return true; }
  bool ClipsCleanly() const override { return true; }
  void Paint(cairo_t* cr, double alpha) const override;
  bool Fill(const Filler::Target& target, const Matrix& matrix, double alpha, double tolerance) const override;
  std::string ClassName() const override { return "TextField"; }

 private:
  struct Setting {
    // Null for an empty text, so it must be checked before use.
    std::shared_ptr<const format::Lettering> lettering;
    Point origin;
    Rect ink;
    uint64_t stamp = 0;
  };

  // A setter that bypassed this would leave the old lettering in place. Even an equal value drops
  // the setting.
  template <class T>
  void Change(T& field, T value) {
    field = std::move(value);
    setting_.reset();
  }
  const Setting& Typeset() const;

  std::string text_;
  TextFormat format_;
  Rect box_{0, 0, 100, 100};
  bool wordWrap_ = false;
  bool middle_ = false;
  mutable std::optional<Setting> setting_;  ///< made when first painted
};

}  // namespace pembrin
