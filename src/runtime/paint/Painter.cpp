#include "runtime/paint/Painter.h"

#include "runtime/Player.h"
#include "runtime/package/Drawing.h"
#include "runtime/paint/Filtering.h"

namespace pembrin {
namespace {

constexpr uint32_t StageColor = 0x25203a;
// A backdrop that is still good is extended no more often than this, in case the items above it move again.
constexpr int PaintsBetweenBackdrops = 24;

void ClipTo(cairo_t* cr, const Rect& area) {
  AddRoundedRect(cr, area);
  cairo_clip(cr);
}

// To the parts of the areas that lie within `within`; false if there are none.
bool ClipTo(cairo_t* cr, std::span<const Rect> areas, const Rect& within) {
  bool any = false;
  for (const Rect& area : areas) {
    const Rect part = area.Intersection(within);
    if (part.Empty()) continue;
    AddRoundedRect(cr, part);
    any = true;
  }
  if (any) cairo_clip(cr);
  return any;
}

void Copy(const Canvas& from, const Rect& area, cairo_t* to) {
  cairo_set_source_surface(to, from.Surface(), 0, 0);
  AddRoundedRect(to, area);
  cairo_fill(to);
}

// The index of the topmost item that hides the whole area.
std::optional<size_t> TopmostCover(std::span<const PaintItem> items, const Rect& area) {
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i].Hides(area)) return i;
  }
  return std::nullopt;
}

// The pixels of the target that a part of the canvas covers, where there are any. The target is the canvas moved by
// whole pixels.
std::optional<Filler::Target> Within(const Filler::Straight& straight, const Rect& part) {
  if (part.Empty()) return std::nullopt;
  const Filler::Area& clip = straight.target.area;
  const int x = int(straight.matrix.tx), y = int(straight.matrix.ty);
  Filler::Target target = straight.target;
  target.area = {std::max(clip.left, int(part.x) + x), std::max(clip.top, int(part.y) + y),
                 std::min(clip.right, int(part.Right()) + x), std::min(clip.bottom, int(part.Bottom()) + y)};
  if (target.area.left >= target.area.right || target.area.top >= target.area.bottom) return std::nullopt;
  return target;
}

// Whether the painter fills it, or copies it, straight into the pixels: everything but a layer that Cairo has to mask,
// and artwork that Cairo smooths differently under a clip. Such artwork may still be copied from a bitmap of it.
bool PaintsStraight(const PaintItem& item) {
  return item.IsLayer() ? !item.object->mask : item.object->AsArtwork()->ClipsCleanly();
}

// A bitmap, its corner at `at` on the canvas, over the target.
void CopyOver(const Filler::Straight& straight, const Filler::Target& target, const Canvas& bitmap, Point at,
              double alpha) {
  const Filler::Bitmap pixels{reinterpret_cast<const uint8_t*>(bitmap.Row(0)),
                              cairo_image_surface_get_stride(bitmap.Surface()), bitmap.Width(), bitmap.Height()};
  Filler::Over(target, pixels, int(at.x + straight.matrix.tx), int(at.y + straight.matrix.ty),
               uint32_t(std::lround(alpha * 255)));
}

}  // namespace

std::vector<Rect> Painter::Paint(const Player& player) {
  const Matrix fit = player.stage->FitInto(canvas_.Width(), canvas_.Height());
  const Rect view = fit.Apply(Rect{0, 0, Stage::StageWidth, Stage::StageHeight}).Grown(-1e-3).RoundedOut();
  const double tolerance = player.stage->quality == Stage::Quality::Low ? 0.2 : 0.1;
  if (std::exchange(tolerance_, tolerance) != tolerance) shown_.reset();
  scale_ = std::max(fit.a, fit.d);

  PaintList items;
  CollectPaintItems(*player.stage, fit, view, items);
  CollectPaintItems(*player.overlay, fit, view, items);
  items.erase(items.begin(), items.begin() + ptrdiff_t(TopmostCover(items, view).value_or(0)));

  auto damage = shown_ ? FindDamage(*shown_, items) : std::vector{canvas_.Area()};
  if (damage.empty()) return damage;
  UpdateBackdrop(items);
  // Where all that is to be repainted is filled or copied straight into the pixels, it is painted on the canvas;
  // else on the draft, and the areas copied from it.
  const bool straight = std::ranges::all_of(std::span(items).subspan(inBackdrop_.size()), [&](const PaintItem& item) {
    return PaintsStraight(item) ||
           std::ranges::none_of(damage, [&](const Rect& area) { return item.pixels.Overlaps(area); });
  });
  PaintAreas(straight ? canvas_ : draft_, damage, items, inBackdrop_.size());
  if (!straight) {
    for (const Rect& area : damage) Copy(draft_, area, Pen(canvas_));
  }
  cairo_surface_flush(canvas_.Surface());

  shown_.emplace();
  for (const PaintItem& item : items) shown_->push_back({item.signature, item.pixels});
  DropUnusedBitmaps(items);
  rasters_.EndPaint();
  Drawing::EndPaint();
  return damage;
}

std::optional<Rasters::Placed> Painter::RasterOf(const PaintItem& item) {
  // A faded drawing is faded as a layer already.
  const Artwork& artwork = *item.object->AsArtwork();
  if (!rastersOn_ || !artwork.CostsToFill() || item.alpha != 1) return std::nullopt;
  return rasters_.Find(artwork, item.matrix, tolerance_);
}

void Painter::UpdateBackdrop(const PaintList& items) {
  const auto beneath = [&](const std::vector<uint64_t>& signatures) {
    return std::ranges::mismatch(signatures, items, {}, {}, &PaintItem::signature).in1 == signatures.end();
  };
  if (!shown_) {
    putAway_.reset();
    inBackdrop_.clear();
  } else {
    // A backdrop that is no longer beneath is put away, in case its items come back, as the menu's do when a screen
    // over it closes; and one put away comes back when its items do and it holds more than the one in use.
    const bool stale = !beneath(inBackdrop_);
    const size_t kept = stale ? 0 : inBackdrop_.size();
    const bool back = putAway_ && putAway_->signatures.size() > kept && beneath(putAway_->signatures);
    if (stale || back) {
      std::optional<PutAway> before = std::exchange(putAway_, std::nullopt);
      if (!inBackdrop_.empty()) putAway_ = PutAway{*std::exchange(backdrop_, std::nullopt), std::move(inBackdrop_)};
      inBackdrop_.clear();
      if (back) {
        backdrop_.emplace(std::move(before->canvas));
        inBackdrop_ = std::move(before->signatures);
        paintsSinceBackdrop_ = 0;
        return;
      }
      if (!putAway_) putAway_ = std::move(before);
    }
  }
  if (!shown_ || (!inBackdrop_.empty() && ++paintsSinceBackdrop_ < PaintsBetweenBackdrops)) return;

  // Up to the last large item of those that have not changed: small ones are cheap, and likely to move again.
  const double large = canvas_.Width() * canvas_.Height() / 8.0;
  size_t count = 0;
  for (size_t i = 0; i < std::min(items.size(), shown_->size()); ++i) {
    if (items[i].signature != (*shown_)[i].signature) break;
    if (items[i].pixels.width * items[i].pixels.height >= large) count = i + 1;
  }
  if (count <= inBackdrop_.size()) return;
  if (!backdrop_) backdrop_.emplace(canvas_.Width(), canvas_.Height(), Canvas::Solid);
  PaintAreas(*backdrop_, std::array{canvas_.Area()}, std::span(items).first(count), inBackdrop_.size());
  for (size_t i = inBackdrop_.size(); i < count; ++i) inBackdrop_.push_back(items[i].signature);
  paintsSinceBackdrop_ = 0;
}

void Painter::PaintAreas(const Canvas& canvas, Areas areas, std::span<const PaintItem> items, size_t inBackdrop) {
  const Pen pen(canvas);
  cairo_set_tolerance(pen, tolerance_);
  items = items.subspan(inBackdrop);
  size_t lowest = items.size();
  for (const Rect& area : areas) {
    const auto cover = TopmostCover(items, area);
    lowest = std::min(lowest, cover.value_or(0));
    if (!cover && inBackdrop == 0) {
      SetColor(pen, StageColor);
      AddRoundedRect(pen, area);
      cairo_fill(pen);
    } else if (!cover && canvas.Surface() != backdrop_->Surface()) {
      Copy(*backdrop_, area, pen);
    }
  }
  PaintItems(pen, areas, items.subspan(lowest));
}

void Painter::PaintItems(cairo_t* cr, Areas areas, std::span<const PaintItem> items) {
  const auto straight = Filler::Into(cr);
  // Into pixels that are whole pixels of the areas' own, and not stretched.
  const Matrix& into = straight ? straight->matrix : Matrix{};
  const bool moved = into.a == 1 && into.b == 0 && into.c == 0 && into.d == 1 && into.tx == std::round(into.tx) &&
                     into.ty == std::round(into.ty);
  for (const PaintItem& item : items) {
    if (std::ranges::none_of(areas, [&](const Rect& area) { return item.pixels.Overlaps(area); })) continue;
    const auto raster = item.IsLayer() ? std::nullopt : RasterOf(item);
    if (straight && moved &&
        (item.IsLayer() ? PaintLayerStraight(*straight, areas, item) : PaintStraight(*straight, areas, item, raster))) {
      cairo_surface_mark_dirty(cairo_get_group_target(cr));
      continue;
    }
    cairo_save(cr);
    ClipTo(cr, item.pixels);
    if (item.IsLayer()) {
      PaintLayer(cr, areas, item);
    } else if (raster) {
      // A copy is the same within a clip as without one, so only what is to be repainted is copied.
      ClipTo(cr, areas, item.pixels);
      cairo_set_source_surface(cr, raster->canvas->Surface(), raster->at.x, raster->at.y);
      cairo_paint_with_alpha(cr, item.alpha);
    } else if (const Artwork& artwork = *item.object->AsArtwork(); artwork.ClipsCleanly()) {
      for (const Rect& area : areas) {
        const Rect part = area.Intersection(item.pixels);
        if (part.Empty()) continue;
        cairo_save(cr);
        ClipTo(cr, part);
        Transform(cr, item.matrix);
        artwork.Paint(cr, item.alpha);
        cairo_restore(cr);
      }
    } else {
      Transform(cr, item.matrix);
      artwork.Paint(cr, item.alpha);
    }
    cairo_restore(cr);
  }
}

bool Painter::PaintStraight(const Filler::Straight& straight, Areas areas, const PaintItem& item,
                            const std::optional<Rasters::Placed>& raster) {
  if (!raster && !PaintsStraight(item)) return false;
  const Artwork& artwork = *item.object->AsArtwork();
  bool first = true;
  for (const Rect& area : areas) {
    const auto target = Within(straight, area.Intersection(item.pixels));
    if (!target) continue;
    if (raster) {
      CopyOver(straight, *target, *raster->canvas, raster->at, 1);
    } else if (!artwork.Fill(*target, straight.matrix * item.matrix, item.alpha, tolerance_) && first) {
      return false;
    }
    first = false;
  }
  return true;
}

bool Painter::PaintLayerStraight(const Filler::Straight& straight, Areas areas, const PaintItem& layer) {
  if (!PaintsStraight(layer)) return false;
  const Canvas* bitmap = BitmapOf(layer);
  std::optional<Canvas> group;
  if (!bitmap) bitmap = &group.emplace(MembersApart(layer, areas));
  for (const Rect& area : areas) {
    const auto target = Within(straight, area.Intersection(layer.pixels));
    if (target) CopyOver(straight, *target, *bitmap, {layer.pixels.x, layer.pixels.y}, layer.alpha);
  }
  return true;
}

void Painter::PaintLayer(cairo_t* cr, Areas areas, const PaintItem& layer) {
  if (const Canvas* bitmap = BitmapOf(layer)) {
    cairo_set_source_surface(cr, bitmap->Surface(), layer.pixels.x, layer.pixels.y);
  } else {
    cairo_push_group(cr);
    PaintItems(cr, areas, layer.members);
    cairo_pop_group_to_source(cr);
  }
  if (const auto& mask = layer.object->mask) {
    Transform(cr, layer.matrix);
    AddRoundedRect(cr, mask->box, mask->radius);
    cairo_clip(cr);
  }
  cairo_paint_with_alpha(cr, layer.alpha);
}

// A filtered or cached layer is kept as a bitmap, and so is a faded one whose members stood still since the paint
// before: while it fades in or out, only its alpha changes.
const Canvas* Painter::BitmapOf(const PaintItem& layer) {
  if (const auto found = bitmaps_.find(layer.content); found != bitmaps_.end()) return &found->second.canvas;
  layersNow_.insert(layer.content);
  if (!layer.IsBitmap() && !layersBefore_.contains(layer.content)) return nullptr;
  const Canvas canvas = MembersApart(layer, {&layer.pixels, 1});
  for (const Filter& filter : layer.object->filters) ApplyFilter(filter, canvas, scale_);
  return &bitmaps_.emplace(layer.content, Bitmap{canvas}).first->second.canvas;
}

Canvas Painter::MembersApart(const PaintItem& layer, Areas areas) {
  Canvas canvas(int(layer.pixels.width), int(layer.pixels.height), Canvas::Transparent);
  {
    const Pen pen(canvas);
    cairo_set_tolerance(pen, tolerance_);
    cairo_translate(pen, -layer.pixels.x, -layer.pixels.y);
    PaintItems(pen, areas, layer.members);
  }
  cairo_surface_flush(canvas.Surface());
  return canvas;
}

void Painter::DropUnusedBitmaps(const PaintList& items) {
  const auto mark = [this](const auto& self, const PaintList& list) -> void {
    for (const PaintItem& item : list) {
      if (!item.IsLayer()) continue;
      if (const auto found = bitmaps_.find(item.content); found != bitmaps_.end()) found->second.inUse = true;
      self(self, item.members);
    }
  };
  for (auto& [signature, bitmap] : bitmaps_) bitmap.inUse = false;
  mark(mark, items);
  std::erase_if(bitmaps_, [](const auto& entry) { return !entry.second.inUse; });
  layersBefore_ = std::exchange(layersNow_, {});
}

}  // namespace pembrin
