// Actions: commands shared by controls and menu items, with their caption, state and image.
#pragma once
#include <string>
#include <vector>
#include "vcl/core/classes.h"

namespace vcl {

class TCustomActionList;
class TCustomImageList;

// A key with its modifiers: the virtual-key code in the low byte, plus the modifier bits.
using TShortCut = unsigned short;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
// The short cut of a key pressed now, with the modifiers held down.
TShortCut ShortCutFromKey(unsigned Key);
// "Ctrl+Shift+S", "F5", "Del" and the like, as menus show it; empty for 0 or a key without a name.
std::wstring ShortCutToText(TShortCut ShortCut);

class TBasicAction : public TComponent {
    VCL_CLASS(TBasicAction, TComponent)
  public:
    using TComponent::TComponent;
    ~TBasicAction() override;
    // Runs OnExecute; true when a handler ran.
    virtual bool Execute();
    // Asks the action to update itself (OnUpdate); true when a handler ran.
    virtual bool Update();
    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

    // The links of the clients that show this action.
    void RegisterChanges(class TBasicActionLink* Link);
    void UnRegisterChanges(class TBasicActionLink* Link);

  protected:
    // Tells every client that a property changed.
    void Change();

  private:
    std::vector<class TBasicActionLink*> FClients;
};

class TCustomAction : public TBasicAction {
    VCL_CLASS(TCustomAction, TBasicAction)
  public:
    using TBasicAction::TBasicAction;
    ~TCustomAction() override;

    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(const std::wstring& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    // 0: none.
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);
    TCustomActionList* ActionList() const { return FActionList; }
    void SetActionList(TCustomActionList* Value);
    // The image list of the action's list (nil without one).
    TCustomImageList* Images() const;

  private:
    std::wstring FCaption, FHint;
    bool FEnabled = true, FChecked = false, FVisible = true;
    int FImageIndex = -1;
    TShortCut FShortCut = 0;
    TCustomActionList* FActionList = nullptr;
};

class TAction : public TCustomAction {
    VCL_CLASS(TAction, TCustomAction)
  public:
    using TCustomAction::TCustomAction;
};

class TCustomActionList : public TComponent {
    VCL_CLASS(TCustomActionList, TComponent)
  public:
    using TComponent::TComponent;
    ~TCustomActionList() override;
    int ActionCount() const { return static_cast<int>(FActions.size()); }
    TCustomAction* Actions(int Index) const { return FActions.at(Index); }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    // Runs the enabled action with that short cut (after its update); false when none has it.
    bool IsShortCut(TShortCut ShortCut);

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    friend class TCustomAction;
    std::vector<TCustomAction*> FActions;
    TCustomImageList* FImages = nullptr;
};

class TActionList : public TCustomActionList {
    VCL_CLASS(TActionList, TCustomActionList)
  public:
    using TCustomActionList::TCustomActionList;
};

// The connection between an action and a client (a control or a menu item): the action tells the
// link when it changes, the link tells its client.
class TBasicActionLink : public TObject {
    VCL_CLASS(TBasicActionLink, TObject)
  public:
    explicit TBasicActionLink(TObject* AClient) : FClient(AClient) {}
    ~TBasicActionLink() override;
    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* Value);
    bool Execute() { return FAction && FAction->Execute(); }
    bool Update() { return FAction && FAction->Update(); }
    // The action changed (or went away: Action() is then nil).
    TNotifyEvent OnChange;

  private:
    friend class TBasicAction;
    TObject* FClient;
    TBasicAction* FAction = nullptr;
};

} // namespace vcl
