// A gallery menu's open window as a screen reader sees it: a popup menu whose items are children,
// the hot one focused, and whose default action chooses as Enter does.
#include <oleacc.h>
#include "tests/kit/controls/gallerymenufixture.h"

using namespace zk;
using namespace zktest;

namespace {

struct TAccessibleGalleryMenu : TGalleryMenuFixture {
    IAccessible* Acc = nullptr;
    void TearDown() override {
        if (Acc)
            Acc->Release();
        TGalleryMenuFixture::TearDown();
    }
    static VARIANT Child(LONG Id) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = Id;
        return v;
    }
    LONG Get(HRESULT (STDMETHODCALLTYPE IAccessible::*Getter)(VARIANT, VARIANT*), LONG Id) {
        VARIANT out;
        VariantInit(&out);
        return SUCCEEDED((Acc->*Getter)(Child(Id), &out)) && out.vt == VT_I4 ? out.lVal : -1;
    }
    std::wstring Name(LONG Id) {
        BSTR s = nullptr;
        Acc->get_accName(Child(Id), &s);
        std::wstring text = s ? s : L"";
        SysFreeString(s);
        return text;
    }
};

TEST_F(TAccessibleGalleryMenu, ItemsAreChildrenTheHotOneFocusedAndTheActionChoosesLikeEnter) {
    Build("hndb", 3);
    int itemClicks = 0;
    Menu->Items()->Items(1)->OnClick = [&](TObject*) { ++itemClicks; };
    ASSERT_TRUE(Open());
    ASSERT_EQ(AccessibleObjectFromWindow(Popup()->Handle(), static_cast<DWORD>(OBJID_CLIENT), IID_zkIAccessible,
                                         reinterpret_cast<void**>(&Acc)),
              S_OK);
    EXPECT_EQ(Get(&IAccessible::get_accRole, CHILDID_SELF), ROLE_SYSTEM_MENUPOPUP);
    LONG count = 0;
    Acc->get_accChildCount(&count);
    ASSERT_EQ(count, 4);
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
        EXPECT_EQ(Get(&IAccessible::get_accRole, i), cases[i - 1].Role);
        EXPECT_EQ(Name(i), L"Item " + std::to_wstring(i - 1));
        const LONG state = Get(&IAccessible::get_accState, i);
        EXPECT_EQ(state & cases[i - 1].Set, cases[i - 1].Set) << std::hex << state;
        EXPECT_EQ(state & cases[i - 1].Clear, 0) << std::hex << state;
    }
    // The arrow keys make an item hot: a reader hears it as the focus.
    Key(VK_RIGHT);
    ASSERT_EQ(Popup()->MouseInItem(), 1);
    EXPECT_NE(Get(&IAccessible::get_accState, 2) & STATE_SYSTEM_FOCUSED, 0);
    VARIANT focus;
    VariantInit(&focus);
    ASSERT_EQ(Acc->get_accFocus(&focus), S_FALSE) << "the popup never takes the keyboard focus";

    EXPECT_EQ(Acc->accDoDefaultAction(Child(3)), DISP_E_MEMBERNOTFOUND) << "a disabled item";
    EXPECT_EQ(Acc->accDoDefaultAction(Child(2)), S_OK);
    PumpMessages();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Menu->ItemIndex(), 1);
    EXPECT_EQ(itemClicks, 1);
}

} // namespace
