/*
 * Makes looks from descriptions and keeps each under a fingerprint of what it was made from, so
 * that equal descriptions share one. LookOf has Make choose the kind, then fits the result and
 * makes it tappable. Names of clips go on to ClipLook, which fills in the definition and compiles
 * it with this same workshop, so compiling can come back here for the looks it places. Clip looks
 * share the cache under keys of their own, and the scene graph is told on the way which clip
 * places which.
 */
#include "pack/stage/Workshop.h"

#include <fmt/core.h>

#include "format/Lettering.h"
#include "pack/stage/Compile.h"
#include "pack/stage/Puppet.h"

namespace pembrin::pack {
namespace {

// A tappable look reaches at least half of this from its centre each way, so one of 200 x 30 gets
// an area of 200 x 72.
constexpr double SmallestTarget = 72;
constexpr double ShadowOpacity = 0.3;
constexpr int DeepestLikeness = 16;

Look Plain(Symbol symbol) { return {.symbol = symbol, .bounds = symbol.bounds, .extent = symbol.bounds}; }

void Fit(Look& look, Point size) {
  // The smaller factor keeps the proportions and stays within `size` both ways. Bounds of 200 x
  // 100 at the origin, fitted to 100 x 100, are halved and centred: they become -50, -25, 100, 50,
  // and the offset -50, -25.
  const double factor = std::min(size.x / look.bounds.width, size.y / look.bounds.height);
  const Point centre = Centre(look.bounds);
  look.offset = {(look.offset.x - centre.x) * factor, (look.offset.y - centre.y) * factor};
  look.scale *= factor;
  // Comes last, since the offset above is worked out from the old bounds.
  look.bounds = Matrix::Of({-centre.x * factor, -centre.y * factor}, {factor, factor}, 0).Apply(look.bounds);
}

format::Align AlignOf(const Data& align) {
  if (!align || align.Is("centre") || align.Is("center")) return format::Align::Centre;
  if (!align.Is("left") && !align.Is("right")) align.Fail("align is left, centre or right");
  return align.Is("left") ? format::Align::Left : format::Align::Right;
}

Data Resolved(const Content& content, const Data& clip, const Data& with, int depth) {
  // The count goes up by one for each `like`, so a chain of more than 16 is taken for a circle.
  if (depth > DeepestLikeness) clip.Fail("clips are like one another in a circle");
  Data definition = clip.IsMap() ? clip : content.clips.Get(clip);
  const Data defaults = definition["params"];
  Data::Parameters parameters;
  // The defaults go in unfilled first, so that the names in `with` can be checked against them.
  for (const auto& [name, value] : defaults.Entries()) parameters[name.Text()] = value;
  // What every template may know of the episode whose folder uses it, counted from its settings and tables.
  const Data episode = content.EpisodeAt(clip.place);
  if (const Data code = episode["code"]) {
    // `try_emplace` lets a clip's own parameter of this name win over the count.
    parameters.try_emplace("episodeFails", clip.Made(double(content.TableRows(code.Text() + "-fails").size())));
    parameters.try_emplace("episodeEndings", clip.Made(double(episode["endings"].Entries().size())));
  }
  for (const auto& [name, value] : with.Entries()) {
    if (!parameters.contains(name.Text())) name.Fail("the clip has no parameter '" + name.Text() + "'");
    // A parameter that is named but given no value keeps its default.
    if (value) parameters[name.Text()] = value;
  }
  // A default may be made of the parameters before it.
  for (const auto& [name, value] : defaults.Entries()) {
    // Each filled default goes back into `parameters`, where the next one finds it. What `with`
    // gave is left as it is.
    if (!with[name.Text()]) parameters[name.Text()] = value.Substituted(parameters);
  }
  definition = definition.Without("params").Substituted(parameters);
  if (!definition["like"]) return definition;

  // `like` and `with` are read after the substitution, so a clip can hand its own parameters on to
  // its parent.
  const Data parent = Resolved(content, definition["like"], definition["with"], depth + 1);
  const Data parentBeats = parent["beats"], ownBeats = definition["beats"];
  // The beats are joined, the parent's first, while the other keys are merged. That is why they
  // are taken out of both maps and put back at the end.
  auto beats = parentBeats.Entries();
  beats.insert(beats.end(), ownBeats.Entries().begin(), ownBeats.Entries().end());
  return parent.Without("beats")
      .Merged(definition.Without("like").Without("with").Without("beats"))
      .Merged(definition.MadeMap({{"beats", definition.MadeEntries(beats)}}));
}

}  // namespace

Rect BoxOf(const Data& box) {
  // A fourth number tells the two forms apart: [200, 100] becomes -100, -50, 200, 100.
  if (box.At(3)) return {box.At(0).Number(), box.At(1).Number(), box.At(2).Number(), box.At(3).Number()};
  const Point size = box.Pair();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Data Workshop::Definition(const Data& clip, const Data& with) const { return Resolved(content, clip, with, 0); }

Workshop::LookPtr Workshop::ClipLook(const Data& clip, const Data& with) {
  // The parameters are part of the key, so a template is compiled once for each set of them.
  const std::string key = "clip " + (clip.IsMap() ? clip.Fingerprint() : clip.Text()) + with.Fingerprint();
  const std::string name = clip.IsMap() ? "" : clip.Text();
  // Comes before the cache is asked, since a clip that is already compiled must still be noted as
  // a child of the one now placing it.
  graph.Placed(name);
  if (const auto found = looks_.find(key); found != looks_.end()) return found->second;
  // A key that is still in the set belongs to a clip whose compiling led back to itself. Without
  // this check it would recurse without end.
  if (!inTheMaking_.insert(key).second) clip.Fail("the clip holds itself");
  // Begin and End enclose the compiling, so that clips asked for meanwhile count as this one's
  // children.
  graph.Begin(name);
  const auto look = std::make_shared<Look>(CompileClip(*this, name, Definition(clip, with)));
  graph.End();
  inTheMaking_.erase(key);
  return looks_[key] = look;
}

Workshop::LookPtr Workshop::LookOf(const Data& description) {
  const std::string key = description.Fingerprint();
  if (const auto found = looks_.find(key); found != looks_.end()) return found->second;
  Look look = Make(description);
  // Fitting comes before the tap area, which is therefore measured on the size that is shown.
  if (description["fit"]) Fit(look, description["fit"].Pair());
  if (description["tap"].Truth()) {
    if (look.puppet) description.Fail("a person cannot be tapped as such: put a `hit` with `tap: true` on them");
    const Point centre = Centre(look.bounds);
    const Rect area = look.bounds.Union(Rect{centre.x, centre.y}.Grown(SmallestTarget / 2));
    Look shown = std::move(look);
    // The clip already holds the offset and scale of what it shows. Plain starts the new look
    // without them, so they aren't applied twice.
    look = Plain(HitClip({}, area, &shown));
    // What it shows is still what can be read on it, and what must not be mirrored.
    std::tie(look.bounds, look.lettered, look.words, look.letterSize) =
        std::tie(shown.bounds, shown.lettered, shown.words, shown.letterSize);
    look.control = true;
  }
  return looks_[key] = std::make_shared<Look>(std::move(look));
}

Look Workshop::Make(const Data& description) {
  // `text` is asked for before `box`, because a text may have a box too, as its frame.
  if (description["text"]) return TextLook(description);
  if (description["box"]) return BoxLook(description);
  if (description["hit"]) {
    // A panel of no opacity: it can't be seen but gives the look its area.
    Look look = Plain(library.AddPanel(BoxOf(description["hit"]), 0, 0, 0));
    look.control = true;
    return look;
  }
  if (const Data id = description["portrait"]) {
    const Wardrobe wardrobe(content, content.Person(id).Merged(description["dress"]), TintOf(description));
    return Plain(library.AddDrawing(wardrobe.Portrait(), {}, id.place));
  }
  return NamedLook(description);
}

void Workshop::CheckReach(const Place& place, const Data& name) const {
  const std::string entry = content.EntryOf(library.Name());
  if (entry.empty()) return;  // a contact sheet may show anything
  const std::string owner = content.OwnerOf(place.Folder());
  // Folders without an owner are open to each package.
  if (!owner.empty() && owner != entry) {
    name.Fail(fmt::format("'{}' belongs to the package {}, not to {}", name.Text(), owner, entry));
  }
}

Look Workshop::NamedLook(const Data& description) {
  const Data is = description.Required("is");
  // The look is copied out of the cache, so LookOf can fit it or make it tappable without changing
  // the clip's own.
  if (is.IsMap()) return *ClipLook(is, description["with"]);
  const Data* clip = content.clips.Find(is.Text());
  const bool isClip = clip != nullptr, isPerson = content.people.Find(is.Text()) != nullptr;
  // Parameters rule out a drawing. Without them a drawing comes before a clip of the same name,
  // and a clip before a person.
  const auto* drawing = description["with"] ? nullptr : content.sheets.Find(is.Text(), is.place, isClip || isPerson);
  if (drawing) {
    CheckReach(drawing->place, is);
    return DrawingLook(*drawing, description);
  }
  if (isClip) {
    CheckReach(clip->place, is);
    return *ClipLook(is, description["with"]);
  }
  if (!isPerson) is.Fail("unknown drawing, clip or cast member '" + is.Text() + "'");
  return PersonLook(description);
}

Look Workshop::DrawingLook(const Sheets::Drawing& drawing, const Data& description) {
  Picture picture = content.sheets.Flatten(drawing);
  if (picture.svg.find("currentColor") != std::string::npos) {
    // The group's colour is what `currentColor` in the drawing resolves to; without a `color` it
    // is Paper.
    const uint32_t color = description["color"] ? content.Color(description["color"]) : Paper;
    picture.svg = fmt::format(R"(<g color="{}">{}</g>)", Hex(color), picture.svg);
  }
  Look look = Plain(library.AddDrawing(TintOf(description).Applied(picture.svg), picture.extent, drawing.place));
  look.lettered = picture.lettered;
  look.words = picture.words;
  look.letterSize = picture.letterSize;
  // An extent that comes with the picture replaces the drawn bounds, which Plain had put there.
  if (!picture.extent.Empty()) look.extent = picture.extent;
  return look;
}

Look Workshop::PersonLook(const Data& description) {
  const Data id = description["is"];
  Look look;
  // The look gets a puppet in place of a symbol of its own, so its bounds come from the fixed
  // outline, whatever the pose or dress.
  look.puppet =
      std::make_shared<Puppet>(*this, id.Text(), content.Person(id).Merged(description["dress"]), TintOf(description));
  look.scale = look.puppet->wardrobe.row["size"].Number(1);
  look.lettered = look.puppet->Lettered();
  look.bounds = Matrix::Of({}, {look.scale, look.scale}, 0).Apply(Puppet::Outline);
  return look;
}

Look Workshop::TextLook(const Data& description) {
  const Data words = description["text"], given = description["box"];
  format::TextT text;
  text.text = words.Text();
  text.size = float(description["size"].Number(28));
  text.bold = description["bold"].Truth(true);
  text.align = AlignOf(description["align"]);
  text.middle = !description["top"].Truth();
  // Relies on left, centre and right being numbered 0, 1 and 2. The share of the width that lies
  // left of the origin is then 0, a half or all of it.
  const double align = int(text.align) / 2.0;
  format::Lettering::Style style{.size = text.size, .bold = text.bold, .wrap = bool(given)};
  if (given) style.width = BoxOf(given).width;
  text.font = style.font;
  const auto set = format::Lettering::Set(text.text, style);
  // Without a box it gets room to spare, since code may give it a longer text.
  const double room = set.width + 4 * text.size;
  const Rect box = given ? BoxOf(given) : Rect{-room * align, -set.height / 2, room, set.height};
  // Half a unit of width and a fifth of the letter size in height are let pass, 5.6 at size 28.
  // Without a given box this can't fail, as the box is made from the measured text.
  if (set.width > box.width + 0.5 || set.height > box.height + text.size * 0.2) {
    words.Fail(fmt::format("the text overflows its box of {} x {}: \"{}\" takes {:.0f} x {:.0f}", box.width, box.height,
                           text.text, set.width, set.height));
  }
  // Called once for the text and once more for its shadow, each time with a fresh copy because the
  // library takes it over. Both have the same box and style, so they line up.
  const auto add = [&](uint32_t color) {
    format::TextT copy;
    std::tie(copy.text, copy.font, copy.size, copy.bold, copy.align, copy.middle, copy.color) =
        std::tie(text.text, text.font, text.size, text.bold, text.align, text.middle, color);
    copy.box = ToBox(box);
    return library.AddText(std::move(copy));
  };
  Look look = Plain(add(description["color"] ? content.Color(description["color"]) : Ink));
  // The bounds leave out the spare room, which stays in the extent. They are at least 1 wide, so
  // that fitting an empty text doesn't divide by zero.
  if (!given) look.bounds = {-set.width * align, box.y, std::max(set.width, 1.0), box.height};
  if (description["shadow"].Truth()) look.shadow = add(Ink);
  // Grows with the letters but is at least 2 each way: size 28 gives 2 and 2, size 72 gives 4 and
  // 4.8.
  look.shadowOffset = {std::max(2.0, text.size / 18.0), std::max(2.0, text.size / 15.0)};
  look.lettered = true;
  look.words = text.text;
  look.letterSize = text.size;
  return look;
}

Look Workshop::BoxLook(const Data& description) {
  const Rect box = BoxOf(description["box"]);
  const double radius = description["round"].Number(0);
  const uint32_t color = description["color"] ? content.Color(description["color"]) : Paper;
  Look look = Plain(library.AddPanel(box, radius, color, description["opacity"].Number(1)));
  // The same box and corners in Ink, at its own opacity whatever the panel's is.
  if (description["shadow"].Truth()) look.shadow = library.AddPanel(box, radius, Ink, ShadowOpacity);
  return look;
}

Tint Workshop::TintOf(const Data& description) const {
  const Data tint = description["tint"];
  // A tint is a colour and a strength, which is 1 if left out.
  return tint.Truth() ? Tint{content.Color(tint.At(0)), tint.At(1).Number(1)} : Tint{};
}

Symbol Workshop::HitClip(format::ClipT clip, Rect area, const Look* shown) {
  Recorder recorder;
  // What is shown goes in beneath the hit panel, with its offset and scale, so the panel covers
  // it.
  if (shown) recorder.Put(1, {0, 0}, {shown->symbol}, {shown->offset, {shown->scale, shown->scale}});
  recorder.Put(1, {0, 1}, {library.AddPanel(area, 0, 0, 0)}, {});
  recorder.WriteTo(clip);
  return library.AddClip(std::move(clip), area);
}

std::shared_ptr<const Pose> Workshop::PoseOf(const Data& pose) {
  // A pose written in place is made anew at each call; named ones are kept and shared.
  if (pose.IsMap()) return std::make_shared<Pose>(pose);
  // The first request leaves a null entry here, which the next lines fill through the reference.
  auto& known = poses_[pose.Text()];
  if (!known) known = std::make_shared<Pose>(content.poses.Get(pose));
  return known;
}

}  // namespace pembrin::pack
