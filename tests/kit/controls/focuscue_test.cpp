// Every kit control that takes the keyboard focus shows that it has it: painted into a memory
// bitmap without and with the focus, the two images differ, at 96 and 144 dpi, in the system style
// and in a custom one. The focus goes
// elsewhere first, to a control of another kind, so that nothing but the focus changes.
#include <functional>
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/combobox.h"
#include "kit/extcontrols/listbox.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gpcharglyphbutton.h"
#include "kit/gpcontrols/gpglyphbutton.h"
#include "kit/gppagers/gppagecontrol.h"
#include "kit/moderncontrols/gptoggleswitch.h"
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/edits.h"

using namespace zk;
using namespace zktest;

namespace {

// Make builds a new control on every call. The test calls it once for each pair of style and
// resolution, four times per case, so no control carries state from one round to the next.
struct TCueCase {
    const char* Kind;
    std::function<TWinControl*(TComponent*)> Make;
};
// GoogleTest prints the parameter with this operator when a case fails; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const TCueCase& c) {
    return os << c.Kind;
}

template <class T> TWinControl* Captioned(TComponent* Owner, const wchar_t* Caption) {
    auto* c = new T(Owner);
    c->SetCaption(Caption);
    return c;
}

TWinControl* StyledButton(TComponent* Owner, TzkButtonStyleKind Kind) {
    auto* b = new TzkButton(Owner);
    b->SetCaption(L"Save");
    b->SetStyleKind(Kind);
    return b;
}

// Kind also becomes the last part of the test's name, so each must be unique and hold only
// letters, digits or underscores.
const TCueCase CueCases[] = {
    {"PushButton", [](TComponent* O) { return StyledButton(O, zkbsPushButton); }},
    {"ToolButton", [](TComponent* O) { return StyledButton(O, zkbsToolButton); }},
    {"TransparentButton", [](TComponent* O) { return StyledButton(O, zkbsTransparent); }},
    {"PushButtonTransparent", [](TComponent* O) { return StyledButton(O, zkbsPushButtonTransparent); }},
    {"ToolButtonTransparent", [](TComponent* O) { return StyledButton(O, zkbsToolButtonTransparent); }},
    {"LinkButton", [](TComponent* O) { return StyledButton(O, zkbsLink); }},
    {"TabButton", [](TComponent* O) { return StyledButton(O, zkbsTab); }},
    {"SegmentedButton", [](TComponent* O) { return StyledButton(O, zkbsSegmentedMiddle); }},
    {"SegmentedToolButton", [](TComponent* O) { return StyledButton(O, zkbsSegmentedToolMiddle); }},
    {"HeaderButton", [](TComponent* O) { return StyledButton(O, zkbsHeaderSection); }},
    {"DropDownComboButton", [](TComponent* O) { return StyledButton(O, zkbsDropDownCombo); }},
    {"GPButton", [](TComponent* O) { return Captioned<TzkGPButton>(O, L"Save"); }},
    {"GPGlyphButton", [](TComponent* O) { return Captioned<TzkGPGlyphButton>(O, L"Save"); }},
    {"IconFontButton", [](TComponent* O) { return Captioned<TzkGPThemedCharGlyphButton>(O, L"Save"); }},
    {"CheckBox", [](TComponent* O) { return Captioned<TzkCheckBox>(O, L"Wrap"); }},
    {"ToggleSwitch", [](TComponent* O) { return Captioned<TzkGPToggleSwitch>(O, L"Wi-Fi"); }},
    {"PageControl",
     [](TComponent* O) -> TWinControl* {
         auto* p = new TzkGPPageControl(O);
         p->CreatePage();
         p->CreatePage();
         return p;
     }},
    {"ComboBoxList",
     [](TComponent* O) -> TWinControl* {
         auto* c = new TzkComboBox(O);
         c->SetStyle(csDropDownList);
         return c;
     }},
    {"ListBox",
     [](TComponent* O) -> TWinControl* {
         auto* l = new TzkListBox(O);
         // With no item selected, a selection colour cannot be mistaken for the focus cue. The
         // list is still empty here; the test adds its items later.
         l->SetItemIndex(-1);
         return l;
     }},
};

struct TFocusCue : testing::TestWithParam<TCueCase> {};

TEST_P(TFocusCue, TheFocusedControlPaintsDifferentlyFromTheUnfocusedOne) {
    for (const wchar_t* style : {L"Windows", L"Windows10 Dark"})
        for (int ppi : {96, 144}) {
            // Copying character by character narrows the name correctly only because both style
            // names are plain ASCII.
            const std::wstring name = style;
            SCOPED_TRACE(testing::Message()
                         << ppi << " dpi, style " << std::string(name.begin(), name.end()));
            ASSERT_TRUE(TStyleManager::TrySetStyle(style));
            // Puts the system style back on every way out of the round, a failed ASSERT included.
            // It is declared before the host, so it is destroyed after it, and the style changes
            // back only once the form is gone.
            struct TBackToWindows {
                ~TBackToWindows() { TStyleManager::TrySetStyle(L"Windows"); }
            } back;
            THostForm host(500, 300);
            TWinControl* control = GetParam().Make(host.Form());
            control->SetBounds(20, 20, 160, 60);
            control->SetParent(host.Form());
            if (auto* list = dynamic_cast<TzkListBox*>(control)) {
                for (const wchar_t* s : {L"Apple", L"Pear"})
                    list->Items()->Add(s);
            }
            if (auto* combo = dynamic_cast<TzkComboBox*>(control)) {
                combo->Items()->Add(L"Apple");
                combo->SetItemIndex(0);
            }
            // The edit starts at y = 200, well below the control, which ends at 20 + 60 = 80.
            auto* elsewhere = new TEdit(host.Form());
            elsewhere->SetBounds(20, 200, 100, 24);
            elsewhere->SetParent(host.Form());
            if (ppi != 96)
                host.Form()->ScaleForPPI(ppi);
            host.Show();
            elsewhere->SetFocus();
            PumpMessages();
            // If the control already had the focus, both images would show the cue and the
            // comparison would prove nothing.
            ASSERT_FALSE(control->Focused());
            auto plain = PaintToBitmap(control);
            control->SetFocus();
            PumpMessages();
            ASSERT_TRUE(control->Focused());
            // Let a focus animation end before the image is taken.
            PumpFor(400);
            auto focused = PaintToBitmap(control);
            // A list shows the focus on the item with the caret (the first, none being selected) only.
            auto* list = dynamic_cast<TzkListBox*>(control);
            // For a list the cue must stay within the row of item 0; for any other control the
            // whole client area is allowed.
            const TRect place = list ? list->ItemRect(0) : control->ClientRect();
            int differ = 0, outside = 0;
            // Each differing pixel adds one to exactly one of the two counters, depending on
            // whether it lies in place. The size is read from the control, so the loops also fit
            // after scaling.
            for (int y = 0; y < control->Height(); ++y)
                for (int x = 0; x < control->Width(); ++x)
                    if (PixelAt(plain.get(), x, y) != PixelAt(focused.get(), x, y))
                        ++(place.Contains({x, y}) ? differ : outside);
            // A few stray pixels are not enough: 19 fail, while a frame one pixel wide around 160
            // x 60 would change 2 * 160 + 2 * 58 = 436. EXPECT lets the remaining styles and
            // resolutions run after a failure.
            EXPECT_GE(differ, 20) << "no focus cue";
            EXPECT_EQ(outside, 0) << "the cue is out of its place";
        }
}

// Each kind becomes a test of its own, named like Kinds/TFocusCue.<test>/PushButton, so that one
// control can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Kinds, TFocusCue, testing::ValuesIn(CueCases),
                         [](const auto& Info) { return std::string(Info.param.Kind); });

} // namespace
