// The default and cancel button rule, run over each button family: the styled buttons (TzkButton and
// the icon-font glyph button) and the GDI+ buttons. Enter clicks the active default button with or
// without shift keys, Escape clicks a cancel button only without Shift, Ctrl or Alt; the default look
// (hot) follows the focus as it moves between buttons and other controls.
#include <functional>
#include "kit/controls/button.h"
#include "kit/controls/panel.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gpcharglyphbutton.h"
#include "kit/gpcontrols/gpglyphbutton.h"
#include "tests/kit/controls/statestyle.h"
#include "tests/support/testsupport.h"
#include "vcl/stdctrls/edits.h"

using namespace zk;
using namespace zktest;

namespace {

// A button family as the tests see it: how to make its buttons and set their roles.
struct TFamily {
    const char* Name;
    std::function<TzkCustomButtonControl*(TComponent*)> Make;
    // Another button of the family: focusing it takes the default role away.
    std::function<TzkCustomButtonControl*(TComponent*)> MakePeer;
    // A button of another kind: focusing it leaves the default button active.
    std::function<TzkCustomButtonControl*(TComponent*)> MakeOutsider;
    std::function<void(TzkCustomButtonControl*, bool)> SetDefault;
    std::function<void(TzkCustomButtonControl*, bool)> SetCancel;
    std::function<bool(TzkCustomButtonControl*)> Active;
    // The face colours of the normal and the hot state at the button's centre.
    TColor NormalFace, HotFace;
};

void PrintTo(const TFamily& F, std::ostream* Out) {
    *Out << F.Name;
}

template <class T> std::function<TzkCustomButtonControl*(TComponent*)> Maker() {
    return [](TComponent* Owner) -> TzkCustomButtonControl* { return new T(Owner); };
}

template <class T>
TFamily FamilyOf(const char* Name, std::function<TzkCustomButtonControl*(TComponent*)> Make,
                 std::function<TzkCustomButtonControl*(TComponent*)> Peer,
                 std::function<TzkCustomButtonControl*(TComponent*)> Outsider, TColor Normal, TColor Hot) {
    return {Name,
            std::move(Make),
            std::move(Peer),
            std::move(Outsider),
            [](TzkCustomButtonControl* B, bool V) { dynamic_cast<T*>(B)->SetDefault(V); },
            [](TzkCustomButtonControl* B, bool V) { dynamic_cast<T*>(B)->SetCancel(V); },
            [](TzkCustomButtonControl* B) { return dynamic_cast<T*>(B)->Active(); },
            Normal,
            Hot};
}

// The styled faces come from the state style (normal and hot push-button states); the GDI+ faces
// from the colours the fixture gives them.
const TFamily Families[] = {
    FamilyOf<TzkCustomStyledButton>("Button", Maker<TzkButton>(), Maker<TzkButton>(), Maker<TzkGPButton>(),
                                    StateFill[1], StateFill[2]),
    FamilyOf<TzkCustomStyledButton>("IconFontButton", Maker<TzkGPThemedCharGlyphButton>(), Maker<TzkButton>(),
                                    Maker<TzkGPButton>(), StateFill[1], StateFill[2]),
    FamilyOf<TzkGPCustomButton>("GPButton", Maker<TzkGPButton>(), Maker<TzkGPButton>(),
                                Maker<TzkGPGlyphButton>(), clRed, clLime),
};

bool SameColor(TColor A, TColor B) {
    A = ColorToRGB(A);
    B = ColorToRGB(B);
    for (int s : {0, 8, 16})
        if (std::abs(int((A >> s) & 0xFF) - int((B >> s) & 0xFF)) > 8)
            return false;
    return true;
}

struct TDefaultButtonRule : testing::TestWithParam<TFamily> {
    TStateStyleGuard Style;
    THostForm Host{460, 200};
    // Holds the default button, so that hiding the page hides it.
    TzkPanel* Page = nullptr;
    TzkCustomButtonControl* B = nullptr;
    TEdit* Edit = nullptr;
    int Clicks = 0;

    void SetUp() override {
        Page = new TzkPanel(Host.Form());
        Page->SetBounds(0, 0, 140, 70);
        Page->SetParent(Host.Form());
        B = Place(GetParam().Make, 10, Page);
        B->OnClick = [this](TObject*) { ++Clicks; };
        Edit = new TEdit(Host.Form());
        Edit->SetBounds(10, 150, 100, 24);
        Edit->SetParent(Host.Form());
    }
    TzkCustomButtonControl* Place(const std::function<TzkCustomButtonControl*(TComponent*)>& Make, int Left,
                                  TWinControl* Parent) {
        TzkCustomButtonControl* b = Make(Host.Form());
        b->SetBounds(Left, 10, 100, 40);
        b->SetParent(Parent);
        b->SetCaption(L"");
        if (auto* gp = dynamic_cast<TzkGPCustomButton*>(b)) {
            TzkGPButtonOptions* o = gp->Options();
            o->SetStyleColors(false);
            o->SetNormalColor(clRed);
            o->SetHotColor(clLime);
            o->SetFocusedColor(clBlue);
            o->SetPressedColor(clBlue);
        }
        return b;
    }
    TColor Face() { return PixelAt(PaintToBitmap(B).get(), 50, 20); }
    // The answer to a dialog key with one key held (0: none); AltInKeyData sets the context code.
    LRESULT DialogKey(WORD Key, int Held, bool AltInKeyData = false) {
        BYTE keys[256], held[256];
        GetKeyboardState(keys);
        std::copy(std::begin(keys), std::end(keys), held);
        if (Held)
            held[Held] = 0x80;
        SetKeyboardState(held);
        LRESULT r = B->Perform(CM_DIALOGKEY, Key, AltInKeyData ? (1 << 29) : 0);
        SetKeyboardState(keys);
        return r;
    }
};

TEST_P(TDefaultButtonRule, EnterAndEscapeFollowTheRolesAndTheShiftKeys) {
    const TFamily& f = GetParam();
    enum TSetup { Plain, Disabled, Hidden, NotFocusable };
    struct TCase {
        bool Default, Cancel;
        WORD Key;
        int Held;
        bool AltInKeyData;
        TSetup Setup;
        bool Clicks;
    } cases[] = {
        // Enter: the default button answers it whatever shift keys are held, as a dialog's does.
        {true, false, VK_RETURN, 0, false, Plain, true},
        {true, false, VK_RETURN, VK_SHIFT, false, Plain, true},
        {true, false, VK_RETURN, VK_CONTROL, false, Plain, true},
        {false, true, VK_RETURN, 0, false, Plain, false},
        {true, false, VK_RETURN, 0, false, Disabled, false},
        {true, false, VK_RETURN, 0, false, Hidden, false},
        {true, false, VK_RETURN, 0, false, NotFocusable, false},
        // Escape: the cancel button answers it only with no shift key held.
        {false, true, VK_ESCAPE, 0, false, Plain, true},
        {false, true, VK_ESCAPE, VK_SHIFT, false, Plain, false},
        {false, true, VK_ESCAPE, VK_CONTROL, false, Plain, false},
        {false, true, VK_ESCAPE, VK_MENU, false, Plain, false},
        {false, true, VK_ESCAPE, 0, true, Plain, false},
        {true, false, VK_ESCAPE, 0, false, Plain, false},
        {false, true, VK_ESCAPE, 0, false, Disabled, false},
        {false, true, VK_ESCAPE, 0, false, Hidden, false},
        {false, true, VK_ESCAPE, 0, false, NotFocusable, false},
        // Both roles on one button.
        {true, true, VK_RETURN, VK_SHIFT, false, Plain, true},
        {true, true, VK_ESCAPE, VK_SHIFT, false, Plain, false},
    };
    Host.Show();
    Edit->SetFocus();
    PumpMessages();
    for (const TCase& c : cases) {
        f.SetDefault(B, c.Default);
        f.SetCancel(B, c.Cancel);
        B->SetEnabled(c.Setup != Disabled);
        Page->SetVisible(c.Setup != Hidden);
        B->SetCanFocused(c.Setup != NotFocusable);
        Clicks = 0;
        const LRESULT r = DialogKey(c.Key, c.Held, c.AltInKeyData);
        const auto where = testing::Message()
                           << (c.Key == VK_RETURN ? "Enter" : "Escape") << " held " << c.Held
                           << (c.AltInKeyData ? " alt in key data" : "") << " default " << c.Default
                           << " cancel " << c.Cancel << " setup " << c.Setup;
        EXPECT_EQ(Clicks, c.Clicks ? 1 : 0) << where;
        EXPECT_EQ(r, c.Clicks ? 1 : 0) << where;
        f.SetDefault(B, false);
        f.SetCancel(B, false);
    }
}

TEST_P(TDefaultButtonRule, TheDefaultLookFollowsTheFocus) {
    const TFamily& f = GetParam();
    TzkCustomButtonControl* peer = Place(f.MakePeer, 160, Host.Form());
    TzkCustomButtonControl* outsider = Place(f.MakeOutsider, 300, Host.Form());
    f.SetDefault(B, true);
    Host.Show();
    PumpMessages();
    struct TStep {
        const char* Name;
        TWinControl* Focus;
        bool Active;
    } steps[] = {
        {"edit", Edit, true},
        {"another button of the family", peer, false},
        {"the button itself", B, true},
        {"a button of another kind", outsider, true},
        {"the peer again", peer, false},
        {"the edit again", Edit, true},
    };
    for (const TStep& s : steps) {
        s.Focus->SetFocus();
        PumpMessages();
        EXPECT_EQ(f.Active(B), s.Active) << s.Name;
        EXPECT_EQ(B->GetCtrlState(), s.Active ? zksHot : zksNormal) << s.Name;
        EXPECT_TRUE(SameColor(Face(), s.Active ? f.HotFace : f.NormalFace))
            << s.Name << std::hex << " $" << Face();
    }
    // Enter typed into the edit reaches the default button through the form's dialog keys.
    PostMessageW(Edit->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    Application->ProcessMessages();
    EXPECT_EQ(Clicks, 1);
    // No longer default: the look goes back to normal and Enter is left to the focused control.
    f.SetDefault(B, false);
    EXPECT_FALSE(f.Active(B));
    EXPECT_TRUE(SameColor(Face(), f.NormalFace));
    EXPECT_EQ(B->Perform(CM_DIALOGKEY, VK_RETURN, 0), 0);
    // Made default while a peer has the focus: not active until the focus leaves the family.
    peer->SetFocus();
    PumpMessages();
    f.SetDefault(B, true);
    EXPECT_FALSE(f.Active(B));
    Edit->SetFocus();
    PumpMessages();
    EXPECT_TRUE(f.Active(B));
}

INSTANTIATE_TEST_SUITE_P(Families, TDefaultButtonRule, testing::ValuesIn(Families),
                         [](const testing::TestParamInfo<TFamily>& I) { return std::string(I.param.Name); });

} // namespace
