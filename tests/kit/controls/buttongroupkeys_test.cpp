// Groups of radio-like buttons on the keyboard, keys posted to the focused window and routed by the
// application's message loop as a user's keys are: Tab enters a group once, on its down button (else
// its first), and the arrows move the focus and the choice within the group, wrapping and passing
// over what cannot take the focus, as the dialog manager does with a group of auto radio buttons.
#include <functional>
#include "kit/controls/button.h"
#include "kit/gpcontrols/gpbutton.h"
#include "kit/gpcontrols/gpcharglyphbutton.h"
#include "kit/gpcontrols/gpglyphbutton.h"
#include "tests/support/testsupport.h"

using namespace zk;
using namespace zktest;

namespace {

struct TFamily {
    const char* Name;
    std::function<TzkCustomButtonControl*(TComponent*)> Make;
};
std::ostream& operator<<(std::ostream& os, const TFamily& f) {
    return os << f.Name;
}

const TFamily Families[] = {
    {"StyledButton", [](TComponent* O) -> TzkCustomButtonControl* { return new TzkButton(O); }},
    {"GPButton", [](TComponent* O) -> TzkCustomButtonControl* { return new TzkGPButton(O); }},
    {"GPGlyphButton", [](TComponent* O) -> TzkCustomButtonControl* { return new TzkGPGlyphButton(O); }},
    {"IconFontButton",
     [](TComponent* O) -> TzkCustomButtonControl* { return new TzkGPThemedCharGlyphButton(O); }},
};

// A push button, a group of four (the third disabled), a push button: in that Tab order.
struct TButtonGroupKeys : testing::TestWithParam<TFamily> {
    THostForm Host{600, 200};
    TzkCustomButtonControl* Before = nullptr;
    TzkCustomButtonControl* After = nullptr;
    std::vector<TzkCustomButtonControl*> Group;
    int Clicks[4] = {};

    TzkCustomButtonControl* Add(int Left) {
        TzkCustomButtonControl* b = GetParam().Make(Host.Form());
        b->SetBounds(Left, 20, 90, 30);
        b->SetParent(Host.Form());
        return b;
    }
    void SetUp() override {
        Before = Add(10);
        for (int i = 0; i < 4; ++i) {
            TzkCustomButtonControl* b = Add(110 + 100 * i);
            b->SetGroupIndex(1);
            b->OnClick = [this, i](TObject*) { ++Clicks[i]; };
            Group.push_back(b);
        }
        Group[2]->SetEnabled(false);
        After = Add(10);
        After->SetTop(80);
        Host.Show();
        PumpMessages();
    }
    int Focused() const {
        for (int i = 0; i < 4; ++i)
            if (Group[i]->Focused())
                return i;
        return Before->Focused() ? -1 : After->Focused() ? 4 : -2;
    }
    int DownOne() const {
        for (int i = 0; i < 4; ++i)
            if (Group[i]->Down())
                return i;
        return -1;
    }
};

TEST_P(TButtonGroupKeys, TabStopsOnceInAGroupOnItsDownButtonElseItsFirst) {
    // None down: the first button holds the group's stop.
    Before->SetFocus();
    PumpMessages();
    TypeKey(VK_TAB);
    EXPECT_EQ(Focused(), 0);
    TypeKey(VK_TAB);
    EXPECT_EQ(Focused(), 4) << "Tab leaves the group after one stop";
    TypeKey(VK_TAB, true);
    EXPECT_EQ(Focused(), 0);

    // A down button holds it, from either side; a disabled down button hands it back to the first.
    Group[3]->SetDown(true);
    PumpMessages();
    Before->SetFocus();
    TypeKey(VK_TAB);
    EXPECT_EQ(Focused(), 3);
    TypeKey(VK_TAB);
    EXPECT_EQ(Focused(), 4);
    TypeKey(VK_TAB, true);
    EXPECT_EQ(Focused(), 3);
    TypeKey(VK_TAB, true);
    EXPECT_EQ(Focused(), -1);
    Group[3]->SetEnabled(false);
    TypeKey(VK_TAB);
    EXPECT_EQ(Focused(), 0);
}

TEST_P(TButtonGroupKeys, ArrowsMoveFocusAndChoiceWithinTheGroupWrappingPastWhatCannotBeFocused) {
    Group[0]->SetFocus();
    PumpMessages();
    struct TStep {
        WORD Key;
        int Expected;
    };
    // 0 -> 1 -> (2 disabled) 3 -> wraps to 0; back: 0 -> 3 -> 1.
    const TStep steps[] = {{VK_RIGHT, 1}, {VK_DOWN, 3}, {VK_RIGHT, 0}, {VK_LEFT, 3}, {VK_UP, 1}};
    for (const TStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.Key << " to " << step.Expected);
        TypeKey(step.Key);
        EXPECT_EQ(Focused(), step.Expected);
        EXPECT_EQ(DownOne(), step.Expected) << "the focused button goes down";
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Group[i]->Down(), i == step.Expected);
    }
    // Each arrival clicked once (1 twice, 3 twice, 0 once); the disabled one never.
    EXPECT_EQ(Clicks[0], 1);
    EXPECT_EQ(Clicks[1], 2);
    EXPECT_EQ(Clicks[2], 0);
    EXPECT_EQ(Clicks[3], 2);
    // Tab then leaves the group from the button the arrows reached.
    TypeKey(VK_TAB);
    EXPECT_EQ(Focused(), 4);
}

TEST_P(TButtonGroupKeys, ArrowsStayInTheirGroupAndLeaveOtherButtonsAlone) {
    // A second group on the same parent, and buttons of another kind sharing the group number.
    TzkCustomButtonControl* other[2];
    for (int i = 0; i < 2; ++i) {
        other[i] = Add(110 + 100 * i);
        other[i]->SetTop(80);
        other[i]->SetGroupIndex(2);
    }
    TzkGPButton* stranger = nullptr;
    if (!dynamic_cast<TzkGPButton*>(Group[0])) {
        stranger = new TzkGPButton(Host.Form());
        stranger->SetBounds(310, 80, 90, 30);
        stranger->SetGroupIndex(1);
        stranger->SetParent(Host.Form());
    }
    PumpMessages();
    other[1]->SetFocus();
    TypeKey(VK_RIGHT);
    EXPECT_TRUE(other[0]->Focused());
    EXPECT_TRUE(other[0]->Down());
    EXPECT_EQ(DownOne(), -1);
    Group[3]->SetFocus();
    TypeKey(VK_RIGHT);
    EXPECT_EQ(Focused(), 0);
    EXPECT_TRUE(other[0]->Down()) << "another group keeps its choice";
    if (stranger)
        EXPECT_FALSE(stranger->Down() || stranger->Focused());

    // A button outside any group keeps the arrows as before: the focus stays.
    Before->SetFocus();
    TypeKey(VK_RIGHT);
    EXPECT_EQ(Focused(), -1);
}

INSTANTIATE_TEST_SUITE_P(Families, TButtonGroupKeys, testing::ValuesIn(Families),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
