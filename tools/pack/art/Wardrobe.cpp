/*
 * Builds a person's body parts as SVG from a row of the cast table. Piece fetches the flattened
 * drawings that the row names, painted in fixed swatch colours; Dyed exchanges these for the
 * person's own and then applies the tint. The constructor prepares the dyes, so the parts can be
 * asked for in any order. Portrait stacks them from back to front.
 */
#include "pack/art/Wardrobe.h"

#include <fmt/core.h>
#include <tinyxml2.h>

namespace pembrin::pack {
namespace {

// These are keys for Repainted as well as defaults, so no two may be equal. Lid differs from Skin
// by one step of blue so that lids can be dyed apart from the skin.
constexpr uint32_t Skin = 0xf2b48c, SkinShade = 0xd9a282, Lid = 0xf2b48d, Coat = 0x3d5a99, CoatShade = 0x2c3e6b;
constexpr uint32_t Trim = 0xf4b63e, Hair = 0x5b3a72, HairShade = 0x4e3464, Hat = 0x2a9d8e, HatShade = 0x297e7a;

uint32_t Shaded(uint32_t color, bool shaded = true) { return shaded ? Mixed(color, Ink, 0.16) : color; }

// Starts half a width above the origin, so that the rounded ends centre on the joints: at width 17
// it runs from -8.5 to 41.5, with centres at 0 and 33.
std::string Limb(double width, uint32_t color) {
  return fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" rx="{3}" fill="{4}"/>)", -width / 2, width,
                     Wardrobe::LimbLength + width, width / 2, Hex(color));
}

std::string Moved(const std::string& svg, const std::string& transform) {
  return fmt::format(R"(<g transform="{}">{}</g>)", transform, svg);
}

}  // namespace

Wardrobe::Wardrobe(const Content& content, Data row, Tint tint) : row(std::move(row)), content_(content), tint_(tint) {
  // The parameter of the same name has been moved from, so the member must be named through this.
  this->row.Allow(
      "name bio movie unlocker body clothes head nose hair hat beard eyewear extra skin coat sleeves legs shoes trim "
      "hairColor hatColor size mood voice gloves");
  const uint32_t skin = ColorOf("skin", Skin), coat = ColorOf("coat", Coat);
  const uint32_t hair = ColorOf("hairColor", Hair), hat = ColorOf("hatColor", Hat);
  // An eyewear piece with an "-under" drawing counts as a mask, and turns the lids to ink.
  const bool masked = !Piece("eyewear", "-under").empty();
  dyes_ = {{Skin, skin},
           {SkinShade, Shaded(skin)},
           {Lid, masked ? Ink : skin},
           {Coat, coat},
           {CoatShade, Mixed(coat, Ink, 0.3)},
           {Trim, ColorOf("trim", Trim)},
           {Hair, hair},
           {HairShade, Shaded(hair)},
           {Hat, hat},
           {HatShade, Mixed(hat, Ink, 0.25)}};
}

uint32_t Wardrobe::ColorOf(const char* field, uint32_t otherwise) const {
  return row[field] ? content_.Color(row[field]) : otherwise;
}

// Looks in the cast folder first, then only in scope of the row. Callers probe for companions that
// may not exist, so a drawing of that name elsewhere must not be picked up.
const Sheets::Drawing* Wardrobe::Find(const std::string& name, const Data& piece) const {
  const auto* drawing = content_.sheets.Find("cast/" + name, piece.place);
  return drawing ? drawing : content_.sheets.Find(name, piece.place, true);
}

// A piece may be one drawing, its companion ("-back", "-under"), or both.
std::string Wardrobe::Piece(const std::string& slot, const std::string& suffix) const {
  std::string svg;
  for (const Data& piece : row[slot].Items()) {
    if (!piece.Truth()) continue;
    const std::string name = slot + "-" + piece.Text();
    if (const auto* drawing = Find(name + suffix, piece)) {
      svg += content_.sheets.Flatten(*drawing).svg;
    } else if (!Find(name, piece) && !Find(name + "-under", piece) && !Find(name + "-back", piece)) {
      piece.Fail("unknown drawing '" + name + "'");
    }
  }
  return svg;
}

bool Wardrobe::Lettered(std::initializer_list<const char*> slots) const {
  for (const char* slot : slots) {
    for (const Data& piece : row[slot].Items()) {
      if (!piece.Truth()) continue;
      for (const char* suffix : {"", "-back", "-under"}) {
        const auto* drawing = Find(std::string(slot) + "-" + piece.Text() + suffix, piece);
        if (drawing && content_.sheets.Flatten(*drawing).lettered) return true;
      }
    }
  }
  return false;
}

// Dyeing comes before tinting, because a tinted swatch would no longer match its key. Colours that
// are no swatch pass through undyed.
std::string Wardrobe::Dyed(const std::string& svg) const {
  return tint_.Applied(Repainted(svg, [this](uint32_t color) {
    const auto dye = dyes_.find(color);
    return dye == dyes_.end() ? color : dye->second;
  }));
}

std::string Wardrobe::Arm(bool far) const {
  // Without sleeves of its own the arm is the coat's colour, one shade darker, and the far arm is
  // shaded once more. The colour is final, so it skips Dyed, which could take it for a swatch.
  return tint_.Applied(Limb(17, Shaded(ColorOf("sleeves", Shaded(dyes_.at(Coat))), far)));
}

std::string Wardrobe::Hand(bool far) const {
  if (row["gloves"].Truth()) return Dyed(Piece("gloves"));
  return Dyed(fmt::format(R"(<circle r="11" fill="{}"/>)", Hex(far ? SkinShade : Skin)));
}

std::string Wardrobe::Leg(bool far) const { return tint_.Applied(Limb(19, Shaded(ColorOf("legs", CoatShade), far))); }

std::string Wardrobe::Shoe() const {
  return tint_.Applied(fmt::format(R"(<path d="M-12 9Q-13-8 2-8Q26-6 26 9Z" fill="{}"/>)", Hex(ColorOf("shoes", Ink))));
}

std::string Wardrobe::Torso() const {
  const std::string body = Piece("body");
  const size_t outline = body.find("<path");
  if (outline == std::string::npos) row.Fail("a person needs a body that begins with a <path>");
  // The body's first path becomes the clip path "body", which Flattener leaves undefined, so that
  // clothes can be cut to the figure. Flattened shapes close themselves, so the path ends at the
  // next "/>", whose two characters are included.
  const std::string clip = body.substr(outline, body.find("/>", outline) + 2 - outline);
  return Dyed("<clipPath id=\"body\">" + clip + "</clipPath>" + body + Piece("clothes"));
}

std::string Wardrobe::Skull() const {
  // Later pieces cover earlier ones: the backs of hat and hair go behind the head.
  return Dyed(Piece("hat", "-back") + Piece("hair", "-back") + Piece("head") + Piece("eyewear", "-under"));
}

std::string Wardrobe::Face(const std::string& piece) const {
  return Dyed(content_.sheets.Flatten(content_.sheets.Get("cast/" + piece, row.place)).svg);
}

std::string Wardrobe::Trimmings() const {
  return Dyed(Piece("beard") + Piece("nose") + Piece("eyewear") + Piece("hair") + Piece("extra") + Piece("hat"));
}

double Wardrobe::ShoulderWidth() const {
  const Data body = row.Required("body");
  // Read from the source element, because flattening drops the data attributes.
  return content_.sheets.Get("cast/body-" + body.Text(), body.place).element->DoubleAttribute("data-shoulder", 18);
}

std::string Wardrobe::Portrait() const {
  const Data mood = content_.moods.Get(Mood());
  const auto arm = [&](bool far) {
    const double side = far ? 1 : -1;
    // Transforms apply from right to left: the single limb is stretched to one and a half lengths,
    // swung 14 degrees outward, then moved to the shoulder.
    return Moved(Arm(far), fmt::format("translate({} {}) rotate({}) scale(1 1.5)", side * ShoulderWidth(),
                                       ShoulderHeight + 4, -side * 14));
  };
  const std::string head = Skull() + Face("eyes-" + mood["eyes"].Text()) + Face("mouth-" + mood["mouth"].Text());
  return Moved(
      arm(true) + Torso() + Moved(head + Trimmings(), fmt::format("translate({} {})", Neck.x, Neck.y)) + arm(false),
      "translate(-6 122)");
}

}  // namespace pembrin::pack
