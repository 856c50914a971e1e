// A gallery menu's open window as a screen reader sees it: a popup menu whose items are children,
// the hot one focused, and whose default action chooses as Enter does.
#include "tests/kit/controls/accessibleprobe.h"
#include "tests/kit/controls/gallerymenufixture.h"

using namespace zk;
using namespace zktest;

namespace {

using TAccessibleGalleryMenu = TGalleryMenuFixture;

TEST_F(TAccessibleGalleryMenu, ItemsAreChildrenTheHotOneFocusedAndTheActionChoosesLikeEnter) {
    Build("hndb", 3);
    int itemClicks = 0;
    Menu->Items()->Items(1)->OnClick = [&](TObject*) { ++itemClicks; };
    ASSERT_TRUE(Open());
    TAcc acc(Popup()->Handle());
    ASSERT_TRUE(acc);
    EXPECT_EQ(acc.Role(), ROLE_SYSTEM_MENUPOPUP);
    ASSERT_EQ(acc.ChildCount(), 4);
    struct TCase {
        LONG Role;
        LONG Set;
        LONG Clear;
    };
    const TCase cases[] = {
        {ROLE_SYSTEM_STATICTEXT, 0, STATE_SYSTEM_FOCUSABLE},
        {ROLE_SYSTEM_MENUITEM, STATE_SYSTEM_FOCUSABLE, STATE_SYSTEM_UNAVAILABLE},
        {ROLE_SYSTEM_MENUITEM, STATE_SYSTEM_UNAVAILABLE, STATE_SYSTEM_FOCUSABLE},
        {ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE, STATE_SYSTEM_UNAVAILABLE},
    };
    for (LONG i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(acc.Role(i), cases[i - 1].Role);
        EXPECT_EQ(acc.Name(i), L"Item " + std::to_wstring(i - 1));
        const LONG state = acc.State(i);
        EXPECT_EQ(state & cases[i - 1].Set, cases[i - 1].Set) << std::hex << state;
        EXPECT_EQ(state & cases[i - 1].Clear, 0) << std::hex << state;
    }
    // The arrow keys make an item hot: a reader hears it as the focus.
    Key(VK_RIGHT);
    ASSERT_EQ(Popup()->MouseInItem(), 1);
    EXPECT_NE(acc.State(2) & STATE_SYSTEM_FOCUSED, 0);
    VARIANT focus;
    VariantInit(&focus);
    ASSERT_EQ(acc->get_accFocus(&focus), S_FALSE) << "the popup never takes the keyboard focus";

    EXPECT_EQ(acc.DoDefault(3), DISP_E_MEMBERNOTFOUND) << "a disabled item";
    EXPECT_EQ(acc.DoDefault(2), S_OK);
    PumpMessages();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Menu->ItemIndex(), 1);
    EXPECT_EQ(itemClicks, 1);
}

} // namespace
