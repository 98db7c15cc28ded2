/*
 * Holds the SVG reader to librsvg: what Figure reads it must paint as librsvg does, and what it
 * can't read it must refuse outright rather than hand back in part. Document wraps snippets of
 * shapes in one root element, and the pictures are then compared by pixels and by total ink. The
 * refused documents are written out in full, because some of them are broken at the root itself.
 */
#include <gtest/gtest.h>

#include "runtime/package/Figure.h"
#include "support/Pixels.h"

namespace pembrin {
namespace {

// The same box as the viewBox in Document. Change both together, for Read refuses a drawing whose
// viewBox is not the box it is given.
const Rect Box{-50, -50, 100, 100};

std::string Document(const std::string& shapes) {
  return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">)svg" + shapes + "</svg>";
}

// The figure's paint held to librsvg's, turned and scaled: as much ink, and no pixel further than Cairo may stray.
void ExpectPaintedAsLibrsvgPaints(const std::string& shapes) {
  const std::string svg = Document(shapes);
  const auto figure = Figure::Read(svg, Box);
  ASSERT_TRUE(figure) << shapes;
  const Comparison comparison = CompareWithLibrsvg(svg, Box, Matrix::Of({100.4, 99.7}, {1.6, 1.5}, 17), 200, 0.1,
                                                   [&](cairo_t* cr) { figure->Paint(cr); });
  // Two blank pictures would agree, so something must have been painted first.
  EXPECT_GT(comparison.painted, 50) << shapes;
  // The total catches a faint loss spread over many pixels, each of which would pass the allowance
  // below.
  EXPECT_NEAR(comparison.ink / comparison.theirInk, 1, 0.01) << shapes;
  EXPECT_EQ(comparison.straying, 0) << "worst " << comparison.worst << ": " << shapes;
}

// Paths may run numbers together. In the arcs the two flags are one digit each, so "011 1" reads
// as flags 0 and 1 and the point 1, 1, and "1040 0" as flags 1 and 0 and the point 40, 0; "30.5.5"
// is 30.5 and .5. The lone ry of 30 serves as rx too, and is itself cut to 25, half the height.
TEST(Figure, PaintsTheShapesAndPathsOfTheGamesDrawingsAsLibrsvgDoes) {
  // The ways of writing a path, and the attributes, that the packer hands on.
  for (
      const char* shapes : {
          R"svg(<path d="M-40-40L40-40 40 40z" fill="#3a6"/>)svg",  // pairs after a move are lines
          R"svg(<path d="M-40 0a20 20 0 011 1 20 20 0 1040 0" fill="none" stroke="#123" stroke-width="4"/>)svg",
          R"svg(<path d="m-40-40h30v30H-40zm50 0q20-30 30 0t20 20" fill="#e2503c"/>)svg",  // after a close, from its
                                                                                           // start
          R"svg(<path d="M-40 30C-40-40 0-40 0 0S40 40 40-30" fill="none" stroke="#000" stroke-width="3"/>)svg",
          R"svg(<path d="M-30-30L30 30M-30-10L10 30.5.5 40" stroke="#345" stroke-width="6" stroke-linecap="round"/>)svg",
          R"svg(<path d="M-40-40H40V40H-40ZM-20-20H20V20H-20Z" fill="#963" fill-rule="evenodd"/>)svg",
          R"svg(<rect x="-40" y="-30" width="80" height="50" rx="12" fill="#5f9466" stroke="#222" stroke-width="2"
              stroke-linejoin="round"/>)svg",
          R"svg(<rect x="-40" y="-30" width="80" height="50" ry="30" fill="#5f9466"/>)svg",  // ry alone, clamped
          R"svg(<ellipse cx="5" cy="-4" rx="30" ry="18" fill="#f4b63f" fill-opacity="0.5"/>)svg",
          R"svg(<circle r="30" fill="none" stroke="#8d5b3c" stroke-width="5" stroke-dasharray="9" stroke-opacity="0.7"/>)svg",
          R"svg(<g color="#a06" transform="translate(5 -3) rotate(30 10 10) scale(1.2 .8)"><rect width="30" height="20"
              fill="currentColor"/><line x1="-30" y1="0" x2="30" y2="0" stroke="currentColor" stroke-width="3"/></g>)svg",
          R"svg(<g fill="#28a" stroke="#014" stroke-width="2"><circle r="20"/><circle cx="20" r="10" fill="none"/></g>)svg",
          R"svg(<g transform="translate(3 4)"><clipPath id="body"><path d="M-30-30H30V30z"/></clipPath></g>
              <g transform="translate(-5 0)" clip-path="url(#body)"><circle r="35" fill="#c33"/></g>)svg",
          R"svg(<rect width="0" height="20" fill="#000"/><circle r="20" fill="#fa0"/>)svg",  // nothing of no size
      }) {
    ExpectPaintedAsLibrsvgPaints(shapes);
  }
}

// Among the refused are a colour given by name, opacity on a shape, a path that does not start
// with a move, a line short of a number, a clip that names nothing and a scale of 0, which
// flattens the drawing and can't be undone.
TEST(Figure, LeavesToLibrsvgWhatItDoesNotRead) {
  for (
      const char* svg : {
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><circle r="9" fill="teal"/></svg>)svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><rect width="9" height="9"
              opacity="0.5"/></svg>)svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><text>Hi</text></svg>)svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><path d="L9 9"/></svg>)svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><path d="M0 0L9"/></svg>)svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><g clip-path="url(#none)"/></svg>)svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><path d="M0 0" fill="&#34;"/></svg>)svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle r="9"/></svg>)svg",  // elsewhere
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><circle r="9"/>)svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><g transform="spin(3)"/></svg>)svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><g transform="scale(0)"/></svg>)svg",
      }) {
    EXPECT_FALSE(Figure::Read(svg, Box)) << svg;
  }
  // A bare circle in a whole document with the right box is read, so it is the foreign viewBox and
  // the missing end tag that are refused above.
  EXPECT_TRUE(Figure::Read(Document(R"svg(<circle r="9"/>)svg"), Box));
}

}  // namespace
}  // namespace pembrin
