// The styles submenu TzkStyledForm puts into its form's system menu: one entry per registered style,
// the active one checked; its commands arrive through the form's window procedure
// (styledformwndproc.cpp).

#include "kit/styledform/styledform.h"
#include <algorithm>
#include <vector>

namespace zk {

void TzkStyledForm::CreateStyleMenu(TMenuItem* AMenuItem) {
    if (!AMenuItem)
        return;
    AMenuItem->Clear();
    std::wstring active = TStyleManager::ActiveStyle()->Name();
    for (const std::wstring& name : TStyleManager::StyleNames()) {
        auto* item = new TMenuItem(AMenuItem);
        item->SetCaption(name);
        item->SetRadioItem(true);
        item->SetChecked(SameText(name, active));
        item->OnClick = [name](TObject*) { TStyleManager::TrySetStyle(name); };
        AMenuItem->Add(item);
    }
}

void TzkStyledForm::InsertStylesMenu() {
    if (!FormUsable() || FStylesMenu || Designing() || !FForm->HandleAllocated())
        return;
    HMENU sys = GetSystemMenu(FForm->Handle(), FALSE);
    if (!sys)
        return;
    const int count = GetMenuItemCount(sys);
    if (count < 0)
        return;
    // Before the last two entries (the separator and "Close" of a plain system menu), or at the end.
    const int position = count > 2 ? count - 2 : count;
    if (!InsertMenuW(sys, position, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr))
        return;
    FSubMenuIndex = position;
    FStylesMenu = CreatePopupMenu();
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
    mii.wID = ZK_STYLESMENU_ID;
    mii.hSubMenu = FStylesMenu;
    mii.dwTypeData = const_cast<wchar_t*>(FStylesMenuCaption.c_str());
    InsertMenuItemW(sys, position + 1, TRUE, &mii);

    std::vector<std::wstring> names = TStyleManager::StyleNames();
    std::vector<int> order(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        order[i] = static_cast<int>(i);
    if (FStylesMenuSorted)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, names[a].c_str(), -1,
                                  names[b].c_str(), -1) == CSTR_LESS_THAN;
        });
    std::wstring active = TStyleManager::ActiveStyle()->Name();
    for (int index : order) {
        UINT flags = MF_STRING | (SameText(names[index], active) ? MF_CHECKED : 0u);
        AppendMenuW(FStylesMenu, flags, ZK_STYLESMENU_ID + 1 + index, names[index].c_str());
    }
    FStyleCount = static_cast<int>(names.size());
}

void TzkStyledForm::ClearStylesMenu() {
    if (FStylesMenu)
        while (GetMenuItemCount(FStylesMenu) > 0)
            if (!DeleteMenu(FStylesMenu, 0, MF_BYPOSITION))
                break;
    FStyleCount = 0;
}

// Deletes exactly the two entries InsertStylesMenu added. The recorded positions are checked
// against the menu (the program may have changed it since): the submenu is found by its handle and
// the separator must stand right before it.
void TzkStyledForm::RemoveStylesMenu() {
    if (!FStylesMenu) {
        FSubMenuIndex = -1;
        return;
    }
    ClearStylesMenu();
    if (FormUsable() && FForm->HandleAllocated())
        if (HMENU sys = GetSystemMenu(FForm->Handle(), FALSE)) {
            int at = -1;
            if (FSubMenuIndex >= 0 && GetSubMenu(sys, FSubMenuIndex + 1) == FStylesMenu)
                at = FSubMenuIndex + 1;
            for (int i = 0, n = GetMenuItemCount(sys); at < 0 && i < n; ++i)
                if (GetSubMenu(sys, i) == FStylesMenu)
                    at = i;
            if (at >= 0) {
                // DeleteMenu also destroys the submenu.
                DeleteMenu(sys, at, MF_BYPOSITION);
                if (at > 0 && (GetMenuState(sys, at - 1, MF_BYPOSITION) & MF_SEPARATOR))
                    DeleteMenu(sys, at - 1, MF_BYPOSITION);
                FStylesMenu = nullptr;
            }
        }
    if (FStylesMenu)
        DestroyMenu(FStylesMenu);
    FStylesMenu = nullptr;
    FSubMenuIndex = -1;
}

void TzkStyledForm::SelectStyleByIndex(int Index) {
    std::vector<std::wstring> names = TStyleManager::StyleNames();
    if (Index < 0 || Index >= static_cast<int>(names.size()))
        return;
    TStyleManager::TrySetStyle(names[Index]);
}

bool TzkStyledForm::StylesMenuCommand(UINT Command) {
    if (!FShowStylesMenu || FStyleCount <= 0 || Command < ZK_STYLESMENU_ID ||
        Command > ZK_STYLESMENU_ID + static_cast<UINT>(FStyleCount))
        return false;
    int index =
        std::clamp(static_cast<int>(Command) - static_cast<int>(ZK_STYLESMENU_ID) - 1, 0, FStyleCount - 1);
    SelectStyleByIndex(index);
    return true;
}

} // namespace zk
