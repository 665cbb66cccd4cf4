// Buttons, cells, check boxes, radio buttons, fields, drop-downs, dividers,
// sliders and the list and menu rows.
#include <cmath>

#include "skin/tools/SkinArt.h"
#include "skin/tools/SkinSizes.h"
#include "skin/tools/Theme.h"

namespace qm::skin {

using namespace theme;
namespace sz = size;

namespace {

constexpr float kPi = 3.14159265f;

// One image of each skin drawn by the same code at scale 1 and 2.
template <typename Draw>
void BothSkins(SkinOutput& out, const char* smallPath, int smallFrames, const char* vgaPath, int vgaFrames,
               Draw draw) {
  // The small skin is drawn at scale 1 with its own frame count and the VGA skin at scale 2 with
  // its own, so the two may differ (the check box has 2 and 3).
  out.AddToPack(smallPath, Finish(draw(1.0f, smallFrames)), smallFrames);
  out.AddToPack(vgaPath, Finish(draw(2.0f, vgaFrames)), vgaFrames);
}

Canvas ButtonFrame(float s, int w, int h, Look look) {
  // The canvas is the design size times the scale, truncated; the panel spans from s to size − s
  // on each axis, with radius 3s.
  Canvas c(static_cast<int>(w * s), static_cast<int>(h * s));
  Panel(c, s, s, c.Width() - s, c.Height() - s, 3 * s, s, look);
  return c;
}

// Cells are buttons at the shared cell size, so every cell frame in a strip has identical
// dimensions.
Canvas CellFrame(float s, Look look) { return ButtonFrame(s, sz::kCellWidth, sz::kCellHeight, look); }

Canvas CloseFrame(float s, bool pressed) {
  Canvas c = CellFrame(s, pressed ? Look::Pressed : Look::Raised);
  // Centre and cross half-extent in pixels; at s = 2 the cross spans 14 pixels inside a disc of
  // radius 12.
  const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, r = 3.5f * s;
  // The dark disc and the coral cross swap emphasis when pressed: the disc turns deep coral and
  // the cross turns to the ink colour.
  c.Fill(Circle(cx, cy, 6 * s), pressed ? CoralDeep() : Rgb(0x3A2A2E));
  const Color mark = pressed ? Ink() : Coral();
  c.Fill(Line(cx - r, cy - r, cx + r, cy + r, 1.6f * s), mark);
  c.Fill(Line(cx - r, cy + r, cx + r, cy - r, 1.6f * s), mark);
  return c;
}

// State 0 is unchecked, 1 checked and 2 disabled; DrawControls passes the frame index as the
// state, so frame order in the strip follows these numbers.
Canvas CheckFrame(float s, int state) {
  const int n = static_cast<int>(sz::kCheckSize * s);
  Canvas c(n, n);
  if (state == 2) {  // disabled
    c.Fill(Box(0, 0, n, n, 2 * s), Rgb(0x262B33));
    // The inner box is inset by s, leaving a border one scaled pixel wide in the outer colour.
    c.Fill(Box(s, s, n - s, n - s, s), Rgb(0x14171C));
    return c;
  }
  if (state == 1) {
    c.Fill(Box(0, 0, n, n, 2 * s), AccentBright());
    c.Fill(Box(s, s, n - s, n - s, s), VerticalGradient(0, Rgb(0x2AA7C4), n, AccentDeep()));
    // The tick is a three-point polyline in design units times s, so it scales with the box.
    c.Fill(Polyline({{2.8f * s, 6.2f * s}, {5.0f * s, 8.5f * s}, {9.3f * s, 3.3f * s}}, 1.7f * s), Ink());
  } else {
    c.Fill(Box(0, 0, n, n, 2 * s), Edge());
    c.Fill(Box(s, s, n - s, n - s, s), VerticalGradient(0, Rgb(0x0E1116), n, Rgb(0x1B2028)));
  }
  return c;
}

Canvas RadioFrame(float s, bool on) {
  const int n = static_cast<int>(sz::kCheckSize * s);
  Canvas c(n, n);
  const float m = n / 2.0f;
  // Outer disc gives the rim; the inner disc of radius m − s covers all but a ring one scaled
  // pixel wide.
  c.Fill(Circle(m, m, m), on ? AccentBright() : Edge());
  c.Fill(Circle(m, m, m - s), VerticalGradient(0, Rgb(0x0E1116), n, Rgb(0x1B2028)));
  if (on) c.Fill(Circle(m, m, 2.6f * s), Accent());
  // A small highlight offset up and to the left on the centre dot.
  if (on) c.Fill(Circle(m - 0.6f * s, m - 0.6f * s, 1.0f * s), WithAlpha(AccentBright(), 0.8f));
  return c;
}

// Open ends at the small size: on a 480-wide screen the small field is
// drawn twice, side by side, and the two halves must join.
Canvas TextField(float s) {
  Canvas c(static_cast<int>(sz::kScreenWidth * s), static_cast<int>(sz::kTextBoxHeight * s));
  // At scale 2 the field has its own rounded, closed edges.
  if (s > 1)
    Field(c, 0, 0, c.Width(), c.Height(), 2 * s, s);
  else
    Field(c, -s, 0, c.Width() + s, c.Height(), 0, s);
  return c;
}

// A field with a drop button at its right end.
Canvas DropBox(float s, int w, int h, bool open, float leftMark) {
  Canvas c(static_cast<int>(w * s), static_cast<int>(h * s));
  Field(c, 0, 0, c.Width(), c.Height(), 3 * s, s);
  // The drop button is square in pixels of (h − 2)·s; for h = 20 at s = 2 it is 36 wide and starts
  // 37 pixels from the right edge.
  const float bw = (h - 2) * s;
  const float bx = c.Width() - bw - s;
  Panel(c, bx, s, c.Width() - s, c.Height() - s, 2 * s, s, open ? Look::Pressed : Look::Raised);
  // The chevron direction flips (−1) while the list is open and turns to the bright accent.
  Chevron(c, bx + bw / 2, c.Height() / 2.0f, 3.5f * s, open ? -1.0f : 1.0f, 1.6f * s,
          open ? AccentBright() : Ink());
  if (leftMark > 0) {
    // The big box's left inset holds a list mark: three rows of bullets.
    const float h = c.Height();
    for (int i = -1; i <= 1; ++i) {
      // Bullet rows sit 4.5 scaled pixels apart around the vertical middle.
      const float y = h / 2 + i * 4.5f * s;
      c.Fill(Circle(9 * s, y, 1.3f * s), open ? AccentBright() : Accent());
      // Each bar runs from 12s to (leftMark + 8)·s; with leftMark 20 at s = 1 it ends at x = 28.
      c.Fill(Box(12 * s, y - 0.6f * s, leftMark * s + 8 * s, y + 0.6f * s, 0.6f * s), open ? Ink() : InkDim());
    }
  }
  return c;
}

Canvas DividerStrip() {
  // Drawn only at scale 1; DrawControls adds it to the small skin alone.
  Canvas c(sz::kScreenWidth, sz::kDividerHeight);
  // Three one-pixel rows, dark, light, dark, make the sunken line.
  c.Fill(Box(0, 0, c.Width(), 1), Rgb(0x1A1E25));
  c.Fill(Box(0, 1, c.Width(), 2), Rgb(0x3E4756));
  c.Fill(Box(0, 2, c.Width(), 3), Rgb(0x15181D));
  return c;
}

// Tracks have no end caps: the sliders crop them to their length.
Canvas HorizontalTrack(float s) {
  Canvas c(static_cast<int>(sz::kScreenWidth * s), static_cast<int>(sz::kTrackThickness * s));
  const float m = c.Height() / 2.0f;
  // Both boxes reach 4s past each end, so their rounded ends fall outside the canvas and the
  // visible band has square ends.
  c.Fill(Box(-4 * s, m - 2.5f * s, c.Width() + 4 * s, m + 2.5f * s, 2.5f * s), Rgb(0x2E3540));
  c.Fill(Box(-4 * s, m - 1.5f * s, c.Width() + 4 * s, m + 1.5f * s, 1.5f * s), Rgb(0x0F1217));
  return c;
}

Canvas VerticalTrack(float s) {
  Canvas c(static_cast<int>(sz::kVTrackThickness * s), static_cast<int>(sz::kScreenHeight * s));
  // The fills also run 4s past the top and bottom, so the track has no visible ends.
  c.Fill(Box(0, -4 * s, c.Width(), c.Height() + 4 * s), Rgb(0x161A20));
  const float m = c.Width() / 2.0f;
  c.Fill(Box(m - 2 * s, -4 * s, m + 2 * s, c.Height() + 4 * s, 2 * s), Rgb(0x0C0F13));
  // A lighter column s wide along the left edge.
  c.Fill(Box(0, -4 * s, s, c.Height() + 4 * s), Rgb(0x262C35));
  return c;
}

Canvas Thumb(float s, int length, int thickness, bool vertical) {
  const int w = static_cast<int>((vertical ? thickness : length) * s);
  const int h = static_cast<int>((vertical ? length : thickness) * s);
  Canvas c(w, h);
  // A radius of half the shorter side rounds the thumb into a pill.
  const float r = std::fmin(w, h) / 2.0f;
  c.Fill(Box(0, 0, w, h, r), AccentBright());
  // The gradient runs across the thumb's thickness: left to right when vertical, top to bottom
  // when horizontal.
  c.Fill(Box(s, s, w - s, h - s, r - s),
         vertical ? HorizontalGradient(0, Rgb(0x3CC6E2), w, Rgb(0x1B7F98))
                  : VerticalGradient(0, Rgb(0x3CC6E2), h, Rgb(0x1B7F98)));
  // Grip lines across the middle.
  const float cx = w / 2.0f, cy = h / 2.0f;
  // Three grips 3s apart, each laid across the thumb's length axis.
  for (int i = -1; i <= 1; ++i) {
    if (vertical)
      c.Fill(Box(cx - 1.5f * s, cy + i * 3 * s - 0.5f * s, cx + 1.5f * s, cy + i * 3 * s + 0.5f * s),
             WithAlpha(AccentDeeper(), 0.8f));
    else
      c.Fill(Box(cx + i * 3 * s - 0.5f * s, cy - 1.5f * s, cx + i * 3 * s + 0.5f * s, cy + 1.5f * s),
             WithAlpha(AccentDeeper(), 0.8f));
  }
  return c;
}

// Pop-up menu rows overlap by two pixels, so the top two rows of each image
// are the line between items and its bottom two rows hide under the next.
Canvas MenuRow(float s, bool highlighted) {
  Canvas c(static_cast<int>(sz::kMenuRowWidth * s), static_cast<int>(sz::kMenuRowHeight * s));
  const float w = c.Width(), h = c.Height();
  // The lighter fill shows only as a border of width s once the gradient is laid inside it.
  c.Fill(Box(0, 0, w, h), Rgb(0x4A5362));
  c.Fill(Box(s, s, w - s, h - s), VerticalGradient(0, Rgb(0x262C35), h, Rgb(0x1D2129)));
  if (highlighted) {
    // The highlight spans from 3s to h − 3s, so it stays clear of the shared line at the top and
    // of the bottom rows that the next row covers.
    const float top = 3 * s, bottom = h - 2 * s - s;
    c.Fill(Box(2 * s, top, w - 2 * s, bottom, 2 * s), VerticalGradient(top, Rgb(0x2595B0), bottom, AccentDeep()));
    // An accent bar 2s wide marks the left end of the highlighted row.
    c.Fill(Box(2 * s, top, 4 * s, bottom, s), AccentBright());
  }
  return c;
}

// Drawn over the selected list row: an outline only, so the row's text
// stays readable under it. The top rows stay clear: the bar is placed above
// its row.
Canvas ListSelector(float s, int rowHeight) {
  // Width is scaled but height is not: rowHeight is already in pixels for each skin, plus the
  // unscaled lead.
  Canvas c(static_cast<int>(sz::kScreenWidth * s), rowHeight + sz::kSelectorLead);
  const float w = c.Width(), h = c.Height(), top = sz::kSelectorLead;
  // The outline starts below the lead rows, which stay empty.
  c.Fill(Outline(Box(s, top + s * 0.5f, w - s, h - s * 0.5f, 3 * s), 1.0f * s), Accent());
  c.Fill(Box(s, top + 2 * s, 3 * s, h - 2 * s, s), AccentBright());
  return c;
}

Canvas ListHeader(float s) {
  Canvas c(static_cast<int>(sz::kIconWidth * s), static_cast<int>(sz::kIconHeight * s));
  const float h = c.Height();
  // An amber triangle pointing right, with a bar beside it, inside the icon cell.
  c.Fill(Polygon({{4 * s, 3 * s}, {11 * s, h / 2}, {4 * s, h - 3 * s}}), Amber());
  c.Fill(Box(12 * s, 3 * s, 14 * s, h - 3 * s, s), AmberDeep());
  return c;
}

}  // namespace

void DrawControls(SkinOutput& out) {
  BothSkins(out, "/Button.bmp", 2, "/vga/Button.png", 2, [](float s, int) {
    return Strip({ButtonFrame(s, sz::kButtonWidth, sz::kButtonHeight, Look::Raised),
                  ButtonFrame(s, sz::kButtonWidth, sz::kButtonHeight, Look::Pressed)});
  });
  BothSkins(out, "/SmallButton.bmp", 3, "/vga/SmallButton.png", 3, [](float s, int) {
    return Strip({CellFrame(s, Look::Raised), CellFrame(s, Look::Pressed), CellFrame(s, Look::Inactive)});
  });
  BothSkins(out, "/CloseButton.bmp", 2, "/vga/CloseButton.png", 2,
            [](float s, int) { return Strip({CloseFrame(s, false), CloseFrame(s, true)}); });
  // The small check box strip holds only unchecked and checked; the VGA one adds the disabled
  // frame.
  BothSkins(out, "/CheckBox.bmp", 2, "/vga/CheckBox.png", 3, [](float s, int frames) {
    std::vector<Canvas> f;
    for (int i = 0; i < frames; ++i) f.push_back(CheckFrame(s, i));
    return Strip(f);
  });
  BothSkins(out, "/RadioButton.bmp", 2, "/vga/RadioButton.png", 2,
            [](float s, int) { return Strip({RadioFrame(s, false), RadioFrame(s, true)}); });
  BothSkins(out, "/Textbox.bmp", 1, "/vga/TextBox.png", 1, [](float s, int) { return TextField(s); });
  BothSkins(out, "/DropDownBox.bmp", 1, "/vga/DropDownBox.png", 1, [](float s, int) {
    return DropBox(s, sz::kDropDownWidth, sz::kDropDownHeight, false, 0);
  });
  BothSkins(out, "/BigDropDownBox.bmp", 2, "/vga/BigDropDownBox.png", 2, [](float s, int) {
    return Strip({DropBox(s, sz::kScreenWidth, sz::kBigDropDownHeight, false, 20),
                  DropBox(s, sz::kScreenWidth, sz::kBigDropDownHeight, true, 20)});
  });
  // No VGA divider is drawn.
  out.AddToPack("/Divider.bmp", Finish(DividerStrip()), 1);
  // The same track drawing serves under different names in the two skins.
  BothSkins(out, "/SlideBar.bmp", 1, "/vga/ScrollBar.png", 1, [](float s, int) { return HorizontalTrack(s); });
  BothSkins(out, "/Slider.bmp", 1, "/vga/Slider.png", 1,
            [](float s, int) { return Thumb(s, sz::kThumbLength, sz::kThumbThickness, false); });
  BothSkins(out, "/VerticalSlideBar.bmp", 1, "/vga/VerticalScrollBar.png", 1,
            [](float s, int) { return VerticalTrack(s); });
  BothSkins(out, "/VerticalSlider.bmp", 1, "/vga/VerticalSlider.png", 1,
            [](float s, int) { return Thumb(s, sz::kVThumbLength, sz::kVThumbThickness, true); });
  BothSkins(out, "/MenuItem.bmp", 2, "/vga/MenuItem.png", 2,
            [](float s, int) { return Strip({MenuRow(s, false), MenuRow(s, true)}); });
  // Added directly rather than through BothSkins because each skin needs its own row height in
  // pixels.
  out.AddToPack("/MenuSelector.bmp", Finish(ListSelector(1, sz::kListRowHeight)), 1);
  out.AddToPack("/vga/MenuSelector.png", Finish(ListSelector(2, sz::kVgaListRowHeight)), 1);
  BothSkins(out, "/MenuSystemHeader.bmp", 1, "/vga/MenuSystemHeader.png", 1,
            [](float s, int) { return ListHeader(s); });
  (void)kPi;
}

}  // namespace qm::skin
