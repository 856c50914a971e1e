/*
 * Puts two frame bars side by side, filled from one table of captions, heights and texts but set
 * up differently. AddItems gives the items of a bar a handler that calls MakeFrame when the bar
 * asks for a frame, so opening the page builds none of the unopened ones. MakeFrame fills a frame
 * from the top down until the next control would not fit. The check box and buttons under the left
 * bar act on that bar alone.
 */
#include "demos/gallery/framebarpage.h"
#include <string>
#include "demos/gallery/showcase.h"
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/label.h"
#include "kit/extcontrols/framebar.h"

namespace gallery {

namespace {

const TPageHeading Headings[] = {
    {8, L"Frame bar: five items whose frames are made when they first open, each of its own height"}};

// Items of a bar: caption, frame height (96 dpi) and what the frame holds.
struct TItemSpec {
    const wchar_t* Caption;
    int FrameHeight;
    const wchar_t* Text;
};
const TItemSpec ItemSpecs[] = {
    {L"General", 96, L"A short frame: a line of text and a check box."},
    {L"Appearance", 150, L"Three buttons in the frame's own layout."},
    {L"Network", 64, L"The shortest frame."},
    {L"Advanced", 220, L"The tallest frame: four check boxes and a button."},
    {L"About", 120, L"Frames are the application's: the bar places, clips, shows and hides them."},
};
// The colours of the marked frames' swatches: a red violet and a yellow green, colours no style uses.
constexpr TColor MarkColors[] = {RGBColor(200, 0, 120), RGBColor(120, 220, 0)};

// A block of one colour.
class TSwatch : public TGraphicControl {
    // Paints its client area in a fixed colour, independent of the active style, so that the
    // colour can be recognised on the screen.
    VCL_CLASS(TSwatch, TGraphicControl)
  public:
    TSwatch(TComponent* AOwner, TColor Color) : TGraphicControl(AOwner), FFill(Color) {}

  protected:
    void Paint() override {
        Canvas()->Brush()->SetStyle(bsSolid);
        Canvas()->Brush()->SetColor(FFill);
        Canvas()->FillRect(ClientRect());
    }

  private:
    TColor FFill;
};

// The frame of item Index: its text, then controls down to its height.
TFrame* MakeFrame(TComponent* Owner, int Index, bool Marked) {
    const TItemSpec& spec = ItemSpecs[Index];
    auto* frame = new TFrame(Owner);
    // The frame keeps the height from the table and shows no scroll bars of its own; scrolling is
    // left to the bar.
    frame->SetAutoScroll(false);
    frame->SetBounds(0, 0, 320, spec.FrameHeight);
    auto* text = new TzkLabel(frame);
    text->SetBounds(10, 8, 290, 36);
    text->SetAutoSize(false);
    text->SetWordWrap(true);
    text->SetCaption(spec.Text);
    text->SetParent(frame);
    // The stack starts at 48, below the label, which ends at 8 + 36 = 44.
    int y = 48;
    auto add = [&](TControl* Control, int Height) {
        // Refuses a control that would come closer than 4 pixels to the frame's lower edge. With
        // 26-pixel controls a frame of 96 takes one (48 + 26 = 74, limit 92) and refuses the
        // second (80 + 26 = 106); a frame of 64 takes none, as 74 is past 60.
        if (y + Height > spec.FrameHeight - 4)
            return false;
        Control->SetBounds(10, y, 200, Height);
        Control->SetParent(frame);
        y += Height + 6;
        return true;
    };
    // MarkColors has two entries, so the test on Index also keeps the lookup inside the array. The
    // swatch stands right of the stacked controls, which end at x = 210.
    if (Marked && Index < 2) {
        auto* swatch = new TSwatch(frame, MarkColors[Index]);
        swatch->SetBounds(240, 48, 40, 20);
        swatch->SetParent(frame);
    }
    for (int i = 0; i < 4; ++i) {
        TControl* control;
        // Item 1 holds buttons throughout; item 3 gets one as its fourth control, after three
        // check boxes.
        if (Index == 1 || (Index == 3 && i == 3)) {
            auto* button = new TzkButton(frame);
            button->SetCaption(L"Button " + std::to_wstring(i + 1));
            control = button;
        } else {
            auto* check = new TzkCheckBox(frame);
            check->SetCaption(L"Option " + std::to_wstring(i + 1));
            check->SetChecked(i % 2 == 0);
            control = check;
        }
        if (!add(control, 26)) {
            // The refused control has no parent but is already owned by the frame. Deleting it
            // here keeps an invisible leftover from living as long as the frame does.
            delete control;
            break;
        }
    }
    return frame;
}

} // namespace

void TFrameBarPage::AddItems(TzkFrameBar* Bar, bool Marked) {
    for (int i = 0; i < 5; ++i) {
        TzkFrameBarItem* item = Bar->Items()->Add();
        item->SetCaption(ItemSpecs[i].Caption);
        // The handler runs long after this loop has ended, so i and Marked are captured by value.
        // The page owns the frame made here, not the item.
        item->OnFrameCreate = [this, i, Marked](TzkFrameBarItem*, TFrame*& Frame) {
            Frame = MakeFrame(this, i, Marked);
        };
    }
}

TFrameBarPage::TFrameBarPage(TComponent* AOwner) : TzkCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTransparentBackground(false);

    auto caption = [&](int X, const wchar_t* Text) {
        auto* label = new TzkLabel(this);
        label->SetBounds(X, 36, 340, 22);
        label->SetCaption(Text);
        label->SetParent(this);
    };

    // Left: sliding, several open; the first item starts open.
    caption(12, L"Sliding, several open at a time");
    auto* sliding = new TzkFrameBar(this);
    sliding->SetBounds(12, 62, 340, 560);
    sliding->SetMouseWheelSupport(true);
    sliding->VertScrollBar()->SetIncrement(24);
    AddItems(sliding, true);
    sliding->SetParent(this);
    // Follows AddItems because index 0 has to exist before it can be opened; this is what makes
    // the first frame.
    sliding->SetActiveFrameIndex(0);

    auto* animation = new TzkCheckBox(this);
    animation->SetBounds(12, 630, 120, 26);
    animation->SetCaption(L"Animation");
    animation->SetChecked(true);
    // The locals are captured as pointer values; the page owns both controls, so they outlive this
    // constructor.
    animation->OnClick = [sliding, animation](TObject*) { sliding->SetAnimation(animation->Checked()); };
    animation->SetParent(this);
    auto* openAll = new TzkButton(this);
    openAll->SetBounds(140, 628, 100, 30);
    openAll->SetCaption(L"Open all");
    openAll->OnClick = [sliding](TObject*) { sliding->OpenAllFrames(); };
    openAll->SetParent(this);
    auto* closeAll = new TzkButton(this);
    closeAll->SetBounds(252, 628, 100, 30);
    closeAll->SetCaption(L"Close all");
    closeAll->OnClick = [sliding](TObject*) { sliding->CloseAllFrames(); };
    closeAll->SetParent(this);

    // Right: header sections, no animation, one open item at a time.
    caption(380, L"Header sections, no animation, one open at a time");
    auto* single = new TzkFrameBar(this);
    single->SetBounds(380, 62, 340, 560);
    single->SetButtonStyle(zkbbHeaderSection);
    single->SetAnimation(false);
    // With this off, opening an item is meant to leave it the one open item, in contrast to the
    // left bar.
    single->SetCanOpenAll(false);
    single->SetMouseWheelSupport(true);
    AddItems(single, false);
    single->SetParent(this);
}

void TFrameBarPage::DrawControl(TCanvas* Canvas, TzksCtrlState) {
    DrawPageWithHeadings(this, Canvas, Headings);
}

} // namespace gallery
