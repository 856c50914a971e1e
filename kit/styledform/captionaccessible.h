// What a screen reader finds in a styled form's caption: the form window's title bar object
// (OBJID_TITLEBAR), whose children are the caption buttons, the caption tabs and the system buttons
// the form style hook draws, each with its role, name, state, location and default action. The COM
// side is the kit's shared accessible object (kit/controls/accessible.h).
#pragma once
#include <string>
#include <vector>
#include "kit/controls/accessible.h"
#include "kit/styledform/styledform.h"

namespace zk {

class TzkFormStyleHook;

class TzkCaptionAccessible final : public IzkAccessible {
  public:
    explicit TzkCaptionAccessible(TzkStyledForm* AStyledForm) : FStyledForm(AStyledForm) {}

    // Children: 1..buttons the caption buttons, then the caption tabs (both in collection order),
    // then the system buttons minimize, maximize, help and close.
    void DescribeAccessible(int Child, TzkAccessibleItem& Item) override;
    int AccessibleItemCount() override;
    bool DoAccessibleAction(int Child) override;
    bool SelectAccessibleItem(int Child) override;

    // The child id of the caption tab of that index.
    int TabChild(int Index) const;

    // The title bar's WM_GETOBJECT and its posted default actions, for the form's window procedure:
    // true when the message was answered.
    bool HandleMessage(TMessage& Message);
    // Raises the WinEvents for what changed since the last call: a child's state or name, the
    // selected tab, children added or removed.
    void NotifyChanges();

  private:
    enum class TSystemButton { Minimize, Maximize, Help, Close };
    static constexpr int SystemButtonCount = 4;

    // What answers for the title bar of Wnd, found again on every call of a reader.
    static IzkAccessible* Find(HWND Wnd);

    // The hook while it draws the frame, caption included (else the system's own title bar stands).
    TzkFormStyleHook* FrameHook() const;
    int ButtonCount() const;
    int TabCount() const;
    void DescribeTitleBar(TzkFormStyleHook* Hook, TzkAccessibleItem& Item);
    void DescribeButton(int Index, TzkAccessibleItem& Item);
    void DescribeCaptionTab(int Index, TzkAccessibleItem& Item);
    void DescribeSystemButton(TzkFormStyleHook* Hook, TSystemButton Button, TzkAccessibleItem& Item);
    bool ClickObject(int Child);

    TzkStyledForm* FStyledForm;
    // What NotifyChanges last saw: every child's state and name, and the selected tab.
    std::vector<LONG> FStates;
    std::vector<std::wstring> FNames;
    int FTabIndex = -1;
};

} // namespace zk
