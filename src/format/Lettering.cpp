/*
 * Lays a text out with Pango and gives it back as a Cairo path with its measures. Set prepares a
 * layout on the thread's shared context, draws the path of one line after another onto a recording
 * surface, and copies the whole path out before it frees its tools. Lines advance by fixed
 * fractions of the font size and not by the font's own metrics, so the height depends on the size
 * and the number of lines alone.
 */
#include "format/Lettering.h"

#include <pango/pangocairo.h>

namespace pembrin::format {
namespace {

constexpr double LineHeight = 1.14;
constexpr double CapitalHeight = 0.68;

// Unhinted, so that a text keeps its shape at any scale. Made once for each thread, since a context serves one at a
// time: finding fonts is the slow part.
PangoContext* SharedContext() {
  static thread_local PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    pango_context_set_language(made, pango_language_from_string("en"));
    return made;
  }();
  return context;
}

void SetFont(PangoLayout* layout, const Lettering::Style& style) {
  PangoFontDescription* font = pango_font_description_new();
  // Liberation Sans has the advance widths of Arial, so lines come out equally long. The family
  // added after the comma serves characters that the first one lacks.
  const std::string family = style.font == "Arial" ? "Liberation Sans" : style.font;
  pango_font_description_set_family(font, (family + ",WenQuanYi Micro Hei").c_str());
  // An absolute size is in device units, not points, so no screen resolution enters into it.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  // League Spartan's regular weight is too thin to read on paper.
  const PangoWeight plain = family == "League Spartan" ? PANGO_WEIGHT_MEDIUM : PANGO_WEIGHT_NORMAL;
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : plain);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

}  // namespace

Lettering Lettering::Set(const std::string& text, const Style& style) {
  PangoLayout* layout = pango_layout_new(SharedContext());
  SetFont(layout, style);
  // Without a width, Pango breaks lines only where the text itself does. The column's width still
  // counts for the alignment below.
  if (style.wrap) pango_layout_set_width(layout, pango_units_from_double(style.width));
  // Pango takes only valid UTF-8. This makes a copy with the bad bytes replaced, which is ours to
  // free.
  gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
  pango_layout_set_text(layout, valid, -1);
  g_free(valid);

  // Boundless, because Cairo drops the glyphs that fall outside a surface.
  cairo_surface_t* nowhere = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* cr = cairo_create(nowhere);
  Lettering result;
  result.baseline = style.size * 0.92;
  for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    auto* line = static_cast<PangoLayoutLine*>(item->data);
    PangoRectangle extent;
    pango_layout_line_get_extents(line, nullptr, &extent);
    const double width = pango_units_to_double(extent.width);
    // In a column of 200, a line of 120 at align 0.5 starts at 40. With the default width of 0 it
    // starts at -60, centred on the origin.
    cairo_move_to(cr, (style.width - width) * style.align, result.height + result.baseline);
    pango_cairo_layout_line_path(cr, line);
    result.width = std::max(result.width, width);
    // An empty text still has one line in Pango, so its height is one line and not zero.
    result.height += style.size * LineHeight;
  }
  // At size 100, one line has its baseline at 92 and a height of 114, which gives 92 + (114 - 182)
  // / 2 = 58: halfway between the capitals' top at 24 and the baseline.
  result.middle = result.baseline + (result.height - style.size * (LineHeight + CapitalHeight)) / 2;
  result.outline.reset(cairo_copy_path(cr), cairo_path_destroy);
  cairo_destroy(cr);
  cairo_surface_destroy(nowhere);
  g_object_unref(layout);
  return result;
}

}  // namespace pembrin::format
