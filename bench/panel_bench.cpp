// The panel's costs: nine-slice drawing of a wallpaper through an image collection, and what a
// hovered child button makes the panel around it paint.
#include <windows.h>
#include <cstdint>
#include "bench/benchmark.h"
#include "kit/controls/panel.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/kit.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

// A 48 x 48 frame image with 12-pixel slices: opaque, or with a translucent centre and edges.
void AddNineSlice(TzkImageCollection* Images, bool Translucent) {
    TBitmap bmp;
    bmp.SetPixelFormat(pf32bit);
    bmp.SetSize(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool edge = x < 12 || y < 12 || x >= 36 || y >= 36;
            // In the translucent image only the top-left 12 x 12 corner stays opaque. The other
            // three corners get alpha 0x80, like the edges and the centre.
            std::uint32_t alpha = Translucent && !(x < 12 && y < 12) ? 0x80 : 0xFF;
            std::uint32_t c = edge ? 0x30 : 0xC0;
            // Premultiplies the grey by its alpha, as the format set below expects. At alpha 128
            // the centre goes from 192 to 96 and the frame from 48 to 24; at 255 nothing changes.
            c = c * alpha / 255;
            static_cast<std::uint32_t*>(bmp.ScanLine(y))[x] = (alpha << 24) | (c << 16) | (c << 8) | c;
        }
    bmp.SetAlphaFormat(afPremultiplied);
    TzkImageCollectionItem* item = Images->Images()->Add();
    item->SetBitmap(&bmp);
    TzkBitmapOptions* o = item->BitmapOptions();
    // These must equal the 12-pixel frame drawn above, or the slices would cut through the frame
    // or take in part of the centre.
    o->SetLeftMargin(12);
    o->SetTopMargin(12);
    o->SetRightMargin(12);
    o->SetBottomMargin(12);
}

void NineSlice() {
    TzkImageCollection images(nullptr);
    // The order of the two calls fixes the indices used below: 0 is the opaque image, 1 the
    // translucent one.
    AddNineSlice(&images, false);
    AddNineSlice(&images, true);
    TBitmap target;
    target.SetPixelFormat(pf32bit);
    target.SetSize(400, 300);
    const TRect r(0, 0, 400, 300);
    // The target is not cleared between runs, so the time is that of the draw alone.
    Report("nineslice_draw_400x300_opaque",
           MicrosecondsPerRun([&] { images.Draw(target.Canvas(), r, 0, 1.0); }, 2000), "us");
    Report("nineslice_draw_400x300_alpha",
           MicrosecondsPerRun([&] { images.Draw(target.Canvas(), r, 1, 1.0); }, 2000), "us");
}

// A panel that counts its paints and its drawings.
class TCountingPanel : public TzkPanel {
    VCL_CLASS(TCountingPanel, TzkPanel)
  public:
    using TzkPanel::TzkPanel;
    int Draws = 0;
    int Paints = 0;
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override {
        ++Draws;
        TzkPanel::DrawControl(Canvas, CtrlState);
    }
    // Counts paint messages apart from drawings, because the panel can be drawn with no WM_PAINT
    // of its own, as when a child captures it for its background.
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_PAINT)
            ++Paints;
        TzkPanel::Dispatch(Message);
    }
};

void HoverChildButton() {
    THostForm host(500, 400);
    auto* panel = new TCountingPanel(host.Form());
    panel->SetBounds(0, 0, 480, 380);
    panel->SetBorderStyle(zkpbsRaisedBevel);
    panel->SetCaption(L"Panel");
    panel->SetShowCaption(true);
    panel->SetParent(host.Form());
    auto* button = new TzkGPButton(host.Form());
    button->SetBounds(40, 40, 120, 36);
    button->SetCaption(L"Hover me");
    button->SetParent(panel);
    host.Show();
    PumpMessages();

    // The centre of the button in screen coordinates. Computing it once is enough, because the
    // button does not move until both passes are done.
    POINT over = button->ClientToScreen({60, 18});
    for (bool animated : {false, true}) {
        button->SetAnimation(animated);
        const int rounds = 5;
        int draws = 0, paints = 0;
        for (int i = 0; i < rounds; ++i) {
            // Cleared once per round and read after the mouse has left, so each figure covers
            // entering and leaving together.
            panel->Draws = panel->Paints = 0;
            SetCursorPos(over.x, over.y);
            button->Perform(CM_MOUSEENTER);
            MouseMoveTo(button, 60, 18);
            // With animation the wait is longer, to give the fade time to run out before the mouse
            // leaves again.
            PumpFor(animated ? 400 : 100);
            // Moves the real cursor from (100, 58) to (400, 308) in the panel: off the button but
            // still inside the 480 x 380 panel.
            SetCursorPos(over.x + 300, over.y + 250);
            button->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(500, 500));
            PumpFor(animated ? 400 : 200);
            draws += panel->Draws;
            paints += panel->Paints;
        }
        Report(animated ? "panel_child_hover_fade_drawcontrol" : "panel_child_hover_drawcontrol",
               static_cast<double>(draws) / rounds, "calls/hover");
        Report(animated ? "panel_child_hover_fade_wm_paint" : "panel_child_hover_wm_paint",
               static_cast<double>(paints) / rounds, "paints/hover");
    }
    // The counters at work: moving the button uncovers a strip of the panel (one paint) and makes
    // the button capture the panel again (one more drawing, as a copy).
    panel->Draws = panel->Paints = 0;
    // One pixel to the right at the same size, so the uncovered strip is 1 x 36 pixels.
    button->SetBounds(41, 40, 120, 36);
    // The uncovered strip is painted through a queued WM_PAINT, so the counters are complete only
    // after this pump.
    PumpMessages();
    Report("panel_child_move_drawcontrol", panel->Draws, "calls");
    Report("panel_child_move_wm_paint", panel->Paints, "paints");
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    NineSlice();
    HoverChildButton();
    return 0;
}
