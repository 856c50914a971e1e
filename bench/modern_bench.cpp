// The modern controls' costs: the frames of one toggle slide and what each frame paints, the GDI+
// nine-slice wallpaper against the GDI one, and a GDI+ panel's repaint against a panel's.
#include <windows.h>
#include <cstdint>
#include "bench/benchmark.h"
#include "kit/controls/panel.h"
#include "kit/gpcontrols/gppanel.h"
#include "kit/images/gpimagecollection.h"
#include "kit/kit.h"
#include "kit/moderncontrols/gptoggleswitch.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

// Counts what a control draws and the paints it is sent.
template <class Base> class TCounting : public Base {
  public:
    using Base::Base;
    int Draws = 0;
    int Paints = 0;
    void DrawControl(TCanvas* Canvas, TzksCtrlState CtrlState) override {
        ++Draws;
        Base::DrawControl(Canvas, CtrlState);
    }
    // Counts WM_PAINT as it arrives, whether or not it leads to a DrawControl. Paints and Draws
    // can therefore differ, and comparing them shows drawing done outside a paint message or
    // skipped within one.
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_PAINT)
            ++Paints;
        Base::Dispatch(Message);
    }
};

void ToggleSlide() {
    THostForm host(400, 200);
    auto* parent = new TCounting<TzkPanel>(host.Form());
    parent->SetBounds(0, 0, 380, 180);
    parent->SetParent(host.Form());
    auto* toggle = new TCounting<TzkGPToggleSwitch>(host.Form());
    toggle->SetBounds(20, 20, 200, 40);
    toggle->SetSwitchWidth(60);
    toggle->SetSwitchHeight(24);
    toggle->SetParent(parent);
    host.Show();
    PumpMessages();

    const int rounds = 6;
    int frames = 0, draws = 0, paints = 0, parentPaints = 0, parentDraws = 0;
    for (int i = 0; i < rounds; ++i) {
        toggle->Draws = toggle->Paints = parent->Paints = parent->Draws = 0;
        // The click lands at the middle of the 200 x 40 control. MK_LBUTTON goes with the press
        // only, as the button is no longer held at the release.
        SendMouse(toggle, WM_LBUTTONDOWN, 100, 20, MK_LBUTTON);
        SendMouse(toggle, WM_LBUTTONUP, 100, 20);
        toggle->Draws = toggle->Paints = parent->Paints = parent->Draws = 0; // the press and release
        int ticks = 0;
        // The limit of 400 pumps of 5 ms ends the wait after about two seconds, so a slide that
        // never finishes cannot hang the benchmark.
        while (toggle->Sliding() && ticks < 400) {
            PumpFor(5);
            ++ticks;
        }
        // Delivers paints still queued when the slide ends, so that its last frame is counted too.
        PumpMessages();
        frames += toggle->Paints;
        draws += toggle->Draws;
        paints += toggle->Paints;
        parentPaints += parent->Paints;
        parentDraws += parent->Draws;
    }
    Report("toggle_slide_frames", double(frames) / rounds, "frames/slide");
    // Reports 0 when no frame was painted, which avoids a division by zero.
    Report("toggle_slide_drawcontrol_per_frame", frames ? double(draws) / frames : 0, "calls/frame");
    Report("toggle_slide_parent_wm_paint", double(parentPaints) / rounds, "paints/slide");
    Report("toggle_slide_parent_drawcontrol", double(parentDraws) / rounds, "calls/slide");
}

// A 48 x 48 opaque frame image with 12-pixel slices.
TBitmap* FrameImage() {
    // Built on the first call and returned again on later ones, so both image collections get the
    // same picture. The bitmap stays owned by this function, and callers must not delete it.
    static TBitmap bmp;
    if (!bmp.Empty())
        return &bmp;
    bmp.SetPixelFormat(pf32bit);
    bmp.SetSize(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool edge = x < 12 || y < 12 || x >= 36 || y >= 36;
            const std::uint32_t c = edge ? 0x30 : 0xC0;
            // The grey level is repeated in all three colour bytes: the frame becomes 0xFF303030
            // and the centre 0xFFC0C0C0.
            static_cast<std::uint32_t*>(bmp.ScanLine(y))[x] = 0xFF000000u | (c << 16) | (c << 8) | c;
        }
    // Alpha is 255 everywhere, so premultiplied and plain colours are the same numbers and the
    // pixels need no scaling.
    bmp.SetAlphaFormat(afPremultiplied);
    return &bmp;
}

void NineSlice() {
    TzkImageCollection gdi(nullptr);
    TzkImageCollectionItem* g = gdi.Images()->Add();
    g->SetBitmap(FrameImage());
    TzkBitmapOptions* go = g->BitmapOptions();
    // The margins must match the 12-pixel frame in the image. They leave a centre of 24 x 24,
    // which has to cover 376 x 276 of the 400 x 300 target.
    go->SetLeftMargin(12);
    go->SetTopMargin(12);
    go->SetRightMargin(12);
    go->SetBottomMargin(12);
    TzkGPImageCollection gp(nullptr);
    TzkGPImageCollectionItem* p = gp.Images()->Add();
    p->SetBitmap(FrameImage());
    // Set to the same margins as the GDI item, so that both collections slice the image alike and
    // the ratio compares only how they draw.
    TzkGPBitmapOptions* po = p->Options();
    po->SetLeftMargin(12);
    po->SetTopMargin(12);
    po->SetRightMargin(12);
    po->SetBottomMargin(12);

    TBitmap target;
    target.SetPixelFormat(pf32bit);
    target.SetSize(400, 300);
    const TRect r(0, 0, 400, 300);
    const double gdiUs = MicrosecondsPerRun([&] { gdi.Draw(target.Canvas(), r, 0, 1.0); }, 500);
    const double gpUs = MicrosecondsPerRun([&] { gp.Draw(target.Canvas(), r, 0, 1.0); }, 500);
    Report("nineslice_gdi_400x300", gdiUs, "us");
    Report("nineslice_gdiplus_400x300", gpUs, "us");
    // Above 1 the GDI+ collection is slower: 600 us against 400 us gives 1.5.
    Report("nineslice_gdiplus_vs_gdi", gpUs / gdiUs, "ratio");
}

void PanelRepaint() {
    THostForm host(500, 400);
    auto* panel = new TzkPanel(host.Form());
    panel->SetBounds(0, 0, 400, 300);
    panel->SetBorderStyle(zkpbsRaised);
    panel->SetCaption(L"Panel");
    panel->SetShowCaption(true);
    panel->SetParent(host.Form());
    auto* gppanel = new TzkGPPanel(host.Form());
    // The same bounds, parent and caption as the other panel, so both repaints cover 400 x 300
    // pixels. The borders differ: a raised one there, a frame with a radius of 8 here.
    gppanel->SetBounds(0, 0, 400, 300);
    gppanel->SetFrameRadius(8);
    gppanel->SetCaption(L"Panel");
    gppanel->SetShowCaption(true);
    gppanel->SetParent(host.Form());
    host.Show();
    PumpMessages();
    // No messages are pumped between runs, so the figure covers what RePaintControl does before it
    // returns and leaves out anything it queues.
    const double panelUs = MicrosecondsPerRun([&] { panel->RePaintControl(); }, 300);
    const double gpUs = MicrosecondsPerRun([&] { gppanel->RePaintControl(); }, 300);
    Report("panel_repaint_400x300", panelUs, "us");
    Report("gppanel_repaint_400x300", gpUs, "us");
    Report("gppanel_vs_panel_repaint", gpUs / panelUs, "ratio");
}

} // namespace

int main() {
    // Constructed before the application and therefore destroyed after it, since locals are
    // destroyed in reverse order.
    TzkKit kit;
    TApplication application;
    ToggleSlide();
    NineSlice();
    PanelRepaint();
    return 0;
}
