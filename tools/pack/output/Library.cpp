/*
 * Builds up one package in memory and turns it into the bytes of a file. Each Add method puts an
 * item into one of the package's lists and answers with its index there, for the most part inside
 * a Symbol, by which clips place it. Drawings, panels and sounds are looked up first, so a repeat
 * gets the index it had. Texts and clips are compared only in Merge, which renumbers another
 * library's items into this one. Finish serialises and seals the whole.
 */
#include "pack/output/Library.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <fstream>

#include "format/Envelope.h"

namespace pembrin::pack {
namespace {

// At 44.1 kHz, 4410 samples last 100 milliseconds.
constexpr double SamplesPerMillisecond = 44.1;

std::string Document(const std::string& svg, const Rect& box) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)", box.x, box.y,
                     box.width, box.height, svg);
}

// Draws into a recording surface without bounds and asks where ink fell. A viewBox of one unit in
// a viewport of one unit keeps the scale at 1, so the extents are in the drawing's own units.
Rect Measure(const std::string& svg, const Place& place) {
  const std::string document = Document(svg, {0, 0, 1, 1});
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr);
  if (!handle) place.Fail("the drawing cannot be read as SVG");
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  const RsvgRectangle viewport{0, 0, 1, 1};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  Rect ink;
  cairo_recording_surface_ink_extents(recording, &ink.x, &ink.y, &ink.width, &ink.height);
  cairo_destroy(cr);
  cairo_surface_destroy(recording);
  g_object_unref(handle);
  // A drawing that leaves no ink still gets a box with a size, as a viewBox of zero width or
  // height would show nothing.
  return ink.Empty() ? Rect{0, 0, 1, 1} : ink;
}

// The last page of an Ogg stream says how many samples there have been.
double MillisecondsOf(const std::vector<uint8_t>& ogg) {
  // The six bytes are the page's capture pattern, version 0 and the flag for the end of the
  // stream; the length is given because a zero byte is among them. The sample position is the
  // eight bytes from offset 6, hence the check for 14. Without such a page the result is 0, which
  // AddSound turns down.
  const size_t page =
      std::string_view(reinterpret_cast<const char*>(ogg.data()), ogg.size()).rfind(std::string("OggS\0\4", 6));
  int64_t samples = 0;
  if (page != std::string_view::npos && page + 14 <= ogg.size()) std::memcpy(&samples, &ogg[page + 6], sizeof samples);
  return double(samples) / SamplesPerMillisecond;
}

// The index stays valid because the lists only grow.
template <class T>
uint32_t Append(std::vector<std::unique_ptr<T>>& list, T item) {
  list.push_back(std::make_unique<T>(std::move(item)));
  return uint32_t(list.size() - 1);
}

// What a clip or a text is, as the package would hold it.
template <class Object>
std::string BytesOf(const Object& object) {
  // Equal objects give equal bytes, which lets Merge use these as keys for texts and clips.
  flatbuffers::FlatBufferBuilder builder;
  builder.Finish(Object::TableType::Pack(builder, &object));
  return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

}  // namespace

Library::Library(std::string name, std::filesystem::path sounds) : soundFolder_(std::move(sounds)) {
  package_.name = std::move(name);
}

Symbol Library::AddDrawing(const std::string& svg, Rect opaque, const Place& place) {
  // The SVG text alone is the key, so a repeat is not measured again and the first call's `opaque`
  // stands.
  if (const auto found = drawings_.find(svg); found != drawings_.end()) return found->second;
  const Rect bounds = Measure(svg, place);
  format::DrawingT drawing;
  drawing.svg = Document(svg, bounds);
  drawing.bounds = ToBox(bounds);
  if (!opaque.Empty()) drawing.opaque = ToBox(opaque);
  return drawings_[svg] = {format::Kind::Drawing, Append(package_.drawings, std::move(drawing)), bounds};
}

Symbol Library::AddPanel(Rect box, double radius, uint32_t color, double opacity) {
  // Everything that makes a panel look as it does is in the key; a 32-bit colour fits a double
  // exactly.
  const auto [entry, isNew] =
      panels_.try_emplace({box.x, box.y, box.width, box.height, radius, double(color), opacity});
  if (!isNew) return entry->second;
  format::PanelT panel;
  panel.box = ToBox(box);
  panel.radius = float(radius);
  panel.color = color;
  panel.opacity = float(opacity);
  return entry->second = {format::Kind::Panel, Append(package_.panels, std::move(panel)), box};
}

Symbol Library::AddText(format::TextT text) {
  // Read before the text is moved away, and the text must have its box by now.
  const Rect box{text.box->x(), text.box->y(), text.box->width(), text.box->height()};
  return {format::Kind::Text, Append(package_.texts, std::move(text)), box};
}

// The bounds go into the symbol alone, not into the package. Clips must be added after those they
// place, since Merge renumbers them in list order.
Symbol Library::AddClip(format::ClipT clip, Rect bounds) {
  return {format::Kind::Clip, Append(package_.clips, std::move(clip)), bounds};
}

uint32_t Library::AddSound(const Data& name) {
  if (const auto found = sounds_.find(name.Text()); found != sounds_.end()) return found->second;
  // Opened at its end, so that the position gives the size; the read then starts from the front.
  std::ifstream file(soundFolder_ / (name.Text() + ".ogg"), std::ios::binary | std::ios::ate);
  if (!file) name.Fail("unknown sound '" + name.Text() + "'");
  format::SoundT sound;
  sound.name = name.Text();
  sound.ogg.resize(file.tellg());
  file.seekg(0).read(reinterpret_cast<char*>(sound.ogg.data()), std::streamsize(sound.ogg.size()));
  sound.milliseconds = MillisecondsOf(sound.ogg);
  // 44 samples make 0.998 milliseconds and are refused, 45 pass.
  if (sound.milliseconds < 1) name.Fail("the sound '" + name.Text() + "' is empty");
  return sounds_[name.Text()] = Append(package_.sounds, std::move(sound));
}

// Works list by list: each vector maps an index in the other library to the one here, and clips
// come last because they refer to all the rest. Items that are new here are moved out of the other
// library, which is spent afterwards. Tallies and episodes are not carried over; the packer adds
// them once the clips are merged.
void Library::Merge(Library&& other) {
  std::vector<uint32_t> drawings(other.package_.drawings.size()), panels(other.package_.panels.size()),
      sounds(other.package_.sounds.size());
  // In the order in which the other library made them, so that the package comes out the same every time.
  std::vector<const std::pair<const std::string, Symbol>*> made(other.package_.drawings.size());
  // An unordered map has no order to rely on, so the entries are sorted by index. Each drawing has
  // exactly one entry, so no slot stays null.
  for (const auto& entry : other.drawings_) made[entry.second.index] = &entry;
  for (const auto* drawing : made) {
    const auto& [svg, symbol] = *drawing;
    // The entry starts with the other library's index, which is put right if it is new. With 5
    // drawings here, a new drawing 0 becomes 5, while one already here as 2 maps to 2.
    const auto [entry, isNew] = drawings_.try_emplace(svg, symbol);
    if (isNew) {
      entry->second.index = Append(package_.drawings, std::move(*other.package_.drawings[symbol.index]));
    }
    drawings[symbol.index] = entry->second.index;
  }
  // This map is ordered by its key, as is that of the sounds, so both give the same order every
  // time.
  for (auto& [key, symbol] : other.panels_) {
    const auto [entry, isNew] = panels_.try_emplace(key, symbol);
    if (isNew) entry->second.index = Append(package_.panels, std::move(*other.package_.panels[symbol.index]));
    panels[symbol.index] = entry->second.index;
  }
  for (auto& [name, index] : other.sounds_) {
    const auto [entry, isNew] = sounds_.try_emplace(name, index);
    if (isNew) entry->second = Append(package_.sounds, std::move(*other.package_.sounds[index]));
    sounds[index] = entry->second;
  }
  // Catches up on texts added since the last merge. The map never has more entries than the list,
  // so its size is early enough to start from, and a text met again changes nothing.
  for (auto index = uint32_t(textsByBytes_.size()); index < package_.texts.size(); ++index) {
    textsByBytes_.emplace(BytesOf(*package_.texts[index]), index);
  }
  std::vector<uint32_t> texts(other.package_.texts.size());
  for (size_t index = 0; index < other.package_.texts.size(); ++index) {
    auto& text = other.package_.texts[index];
    const auto [found, isNew] = textsByBytes_.try_emplace(BytesOf(*text), uint32_t(package_.texts.size()));
    texts[index] = found->second;
    if (isNew) package_.texts.push_back(std::move(text));
  }
  // A clip that both made is kept once. Those that a clip places come before it, so they are known by then.
  for (auto index = uint32_t(clipsByBytes_.size()); index < package_.clips.size(); ++index) {
    clipsByBytes_.emplace(BytesOf(*package_.clips[index]), index);
  }
  std::vector<uint32_t> clips(other.package_.clips.size());
  for (size_t index = 0; index < other.package_.clips.size(); ++index) {
    auto& clip = other.package_.clips[index];
    // Must come before the bytes are taken: the same clip made in two libraries may hold different
    // indices, and compares equal only once both use this library's. Kinds other than these four
    // keep their symbol.
    for (auto& placement : clip->placements) {
      if (placement->kind == format::Kind::Drawing) placement->symbol = drawings[placement->symbol];
      if (placement->kind == format::Kind::Panel) placement->symbol = panels[placement->symbol];
      if (placement->kind == format::Kind::Text) placement->symbol = texts[placement->symbol];
      if (placement->kind == format::Kind::Clip) placement->symbol = clips[placement->symbol];
    }
    for (auto& cue : clip->sounds) cue->sound = sounds[cue->sound];
    // The size before the push is the index that the clip gets if it is new.
    const auto [found, isNew] = clipsByBytes_.try_emplace(BytesOf(*clip), uint32_t(package_.clips.size()));
    clips[index] = found->second;
    if (isNew) package_.clips.push_back(std::move(clip));
  }
}

std::vector<uint8_t> Library::Finish() const {
  // One mebibyte to begin with; the builder grows when a package needs more.
  flatbuffers::FlatBufferBuilder builder(1 << 20);
  builder.Finish(format::Package::Pack(builder, &package_));
  return format::Seal({builder.GetBufferPointer(), builder.GetSize()});
}

}  // namespace pembrin::pack
