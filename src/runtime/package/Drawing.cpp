#include "runtime/package/Drawing.h"

#include <librsvg/rsvg.h>

#include <unordered_set>

#include "runtime/base/Trace.h"
#include "runtime/package/Figure.h"
#include "runtime/paint/Canvas.h"

namespace pembrin {
namespace {

// A figure or recording not painted in so many paints, a hundred seconds of playing, is dropped; and they are looked
// over once in so many, ten seconds, when a figure that was not painted since the last look drops its outlines.
constexpr uint64_t UnusedPaints = 2400, PaintsBetweenSweeps = 240;

uint64_t lastSerial = 0;
uint64_t paints = 0;
std::unordered_set<const Drawing*> recorded;

std::shared_ptr<void> Parse(std::string_view svg) {
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
  if (handle) return {handle, g_object_unref};
  Trace("couldn't read a drawing");
  return nullptr;
}

}  // namespace

Drawing::Drawing(std::string_view svg, Rect bounds, Rect opaque)
    : bounds(bounds), opaque(opaque), serial(++lastSerial), svg_(svg) {}

Drawing::~Drawing() { recorded.erase(this); }

void Drawing::EndPaint() {
  if (++paints % PaintsBetweenSweeps != 0) return;
  std::erase_if(recorded, [](const Drawing* drawing) {
    if (drawing->figure_ && paints - drawing->lastUse_ > PaintsBetweenSweeps) drawing->figure_->DropOutlines();
    if (paints - drawing->lastUse_ <= UnusedPaints) return false;
    drawing->recording_.reset();
    drawing->figure_.reset();
    return true;
  });
}

size_t Drawing::Recordings() { return recorded.size(); }

const Figure* Drawing::GetFigure() const {
  if (!figure_ && !unfigured_) {
    if (auto figure = Figure::Read(svg_, bounds)) {
      figure_ = std::make_unique<const Figure>(std::move(*figure));
      recorded.insert(this);
    } else {
      unfigured_ = true;
    }
  }
  lastUse_ = paints;
  return figure_.get();
}

bool Drawing::ClipsCleanly() const { return GetFigure() != nullptr; }

bool Drawing::Fill(const Filler::Target& target, const Matrix& matrix, double tolerance) const {
  const Figure* figure = GetFigure();
  if (figure) figure->Fill(target, matrix, tolerance);
  return figure != nullptr;
}

void Drawing::Paint(cairo_t* cr) const {
  if (const Figure* figure = GetFigure()) return figure->Paint(cr);
  // A recording keeps the tolerance that it was drawn with, so a paint that allows another needs another recording.
  if (const double tolerance = cairo_get_tolerance(cr); !recording_ || recordedTolerance_ != tolerance) {
    Record(tolerance);
  }
  if (!recording_) return;
  cairo_save(cr);
  cairo_set_source_surface(cr, recording_.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Drawing::Record(double tolerance) const {
  if (unreadable_) return;
  // Parsed only to be recorded: the tree would take more memory than the recording.
  const std::shared_ptr<void> handle = Parse(svg_);
  unreadable_ = !handle;
  if (!handle) return;
  recording_.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy);
  recordedTolerance_ = tolerance;
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen(cairo_create(recording_.get()), cairo_destroy);
  cairo_set_tolerance(pen.get(), tolerance);
  const RsvgRectangle viewport{bounds.x, bounds.y, bounds.width, bounds.height};
  rsvg_handle_render_document(static_cast<RsvgHandle*>(handle.get()), pen.get(), &viewport, nullptr);
  recorded.insert(this);
}

bool Drawing::Covers(Point point) const {
  if (!bounds.Contains(point)) return false;
  if (opaque.Contains(point)) return true;
  const Canvas pixel(1, 1, Canvas::Transparent);
  const Pen pen(pixel);
  cairo_translate(pen, 0.5 - point.x, 0.5 - point.y);
  if (recording_) cairo_set_tolerance(pen, recordedTolerance_);  // a hit needs no recording of its own
  Paint(pen);
  return *pixel.Row(0) != 0;
}

}  // namespace pembrin
