// TzkAccessibleObject: the IAccessible of a kit control. It holds only the window handle and finds
// the control again on every call, so a reader that keeps the object after the control went gets
// "disconnected" instead of a dangling control. What the control does not describe (the parent,
// navigation, child windows, hit tests outside its items) comes from the system's standard object.
#include "kit/controls/accessible.h"
#include <algorithm>

namespace zk {

const IID IID_zkIAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

namespace {

const IID IID_zkIUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_zkIDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Hands a text to COM: the BSTR is newly allocated and belongs to the caller, who frees it. An
// empty text is no error but S_FALSE with a null string, which tells a reader that there is no
// content here.
HRESULT ReturnString(const std::wstring& Text, BSTR* Out) {
    if (!Out)
        return E_INVALIDARG;
    *Out = nullptr;
    if (Text.empty())
        return S_FALSE;
    *Out = SysAllocStringLen(Text.data(), static_cast<UINT>(Text.size()));
    return *Out ? S_OK : E_OUTOFMEMORY;
}

// Out is treated as uninitialised memory: VariantInit overwrites it without freeing what it may
// have held. Child ids, roles and states leave through here as VT_I4.
HRESULT ReturnLong(LONG Value, VARIANT* Out) {
    if (!Out)
        return E_POINTER;
    VariantInit(Out);
    Out->vt = VT_I4;
    Out->lVal = Value;
    return S_OK;
}

// The object is bound to a window and an object id, not to a control. Source() finds the control
// for each call, and FStd serves where the control has nothing to say. It deletes itself in
// Release, so it must be created with new.
class TzkAccessibleObject final : public IAccessible {
  public:
    TzkAccessibleObject(HWND Wnd, LONG ObjectId, TzkAccessibleResolver Resolve)
        : FWnd(Wnd), FObjectId(ObjectId), FResolve(Resolve) {
        // FStd stays null when the system gives no standard object, so each method that falls back
        // on it tests it first and has an answer of its own.
        CreateStdAccessibleObject(Wnd, ObjectId, IID_zkIAccessible, reinterpret_cast<void**>(&FStd));
    }
    ~TzkAccessibleObject() {
        if (FStd)
            FStd->Release();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv)
            return E_POINTER;
        if (IsEqualIID(riid, IID_zkIUnknown) || IsEqualIID(riid, IID_zkIDispatch) ||
            IsEqualIID(riid, IID_zkIAccessible)) {
            *ppv = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&FRefs); }
    ULONG STDMETHODCALLTYPE Release() override {
        LONG refs = InterlockedDecrement(&FRefs);
        if (refs == 0)
            delete this;
        return refs;
    }

    // IDispatch: readers call through the vtable; no type information is offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override {
        if (Count)
            *Count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override {
        if (!Source())
            return CO_E_OBJNOTCONNECTED;
        return FStd ? FStd->get_accParent(Parent) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        if (!Count)
            return E_POINTER;
        // A control with items counts only those; one without lets the standard object count its
        // child windows. get_accChild makes the same split, so the numbers a reader gets here fit
        // the calls it makes next.
        if (int items = source->AccessibleItemCount(); items > 0) {
            *Count = items;
            return S_OK;
        }
        return FStd ? FStd->get_accChildCount(Count) : (*Count = 0, S_OK);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Out) override {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        if (!Out)
            return E_POINTER;
        *Out = nullptr;
        // With three items, ids 1 to 3 give S_FALSE and a null object, which sends the reader back
        // to this object with the child id. Id 0 is the control itself and no child of its own, so
        // it is E_INVALIDARG like id 4.
        if (source->AccessibleItemCount() > 0)
            return ItemIndex(source, Child) > 0 ? S_FALSE : E_INVALIDARG; // items are simple elements
        return FStd ? FStd->get_accChild(Child, Out) : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override {
        return Describe(Child, [&](const TzkAccessibleItem& Item) { return ReturnString(Item.Name, Name); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override {
        return Describe(Child, [&](const TzkAccessibleItem& Item) {
            if (Value)
                *Value = nullptr;
            // Having no value and having an empty one are told apart. A button answers
            // DISP_E_MEMBERNOTFOUND, while a combo box without text answers S_OK with a null
            // string, where ReturnString alone would have said S_FALSE.
            if (!Item.HasValue)
                return DISP_E_MEMBERNOTFOUND;
            return Item.Value.empty() ? (Value ? S_OK : E_INVALIDARG) : ReturnString(Item.Value, Value);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* Out) override { return NoString(Out); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* Out) override { return NoString(Out); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT, LONG* Topic) override {
        if (File)
            *File = nullptr;
        if (Topic)
            *Topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* Out) override { return NoString(Out); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override {
        return Describe(Child, [&](const TzkAccessibleItem& Item) { return ReturnLong(Item.Role, Role); });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override {
        return Describe(Child, [&](const TzkAccessibleItem& Item) { return ReturnLong(Item.State, State); });
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focus) override {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        if (!Focus)
            return E_POINTER;
        VariantInit(Focus);
        if (!IsClient()) {
            // A part of the frame has no keyboard focus of its own: its focused item, if any.
            const int item = source->FocusedAccessibleItem();
            return item > 0 ? ReturnLong(item, Focus) : S_FALSE;
        }
        // Only focus on this very window counts; when a child window holds it the answer is
        // S_FALSE. Otherwise the focused item's id is returned, and 0 from FocusedAccessibleItem
        // is CHILDID_SELF, the control itself.
        if (GetFocus() != FWnd)
            return S_FALSE;
        return ReturnLong(source->FocusedAccessibleItem(), Focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selection) override {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        if (!Selection)
            return E_POINTER;
        VariantInit(Selection);
        for (int i = 1; i <= source->AccessibleItemCount(); ++i) {
            // A fresh item for each round matters: DescribeAccessible may set only some fields, so
            // a reused one could carry the selected state of an earlier item along. The search
            // ends at the first selected item.
            TzkAccessibleItem item;
            source->DescribeAccessible(i, item);
            if (item.State & STATE_SYSTEM_SELECTED)
                return ReturnLong(i, Selection);
        }
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override {
        return Describe(Child,
                        [&](const TzkAccessibleItem& Item) { return ReturnString(Item.DefaultAction, Action); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(long Flags, VARIANT Child) override {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        int index = ItemIndex(source, Child);
        if (index < 0)
            return E_INVALIDARG;
        // Focus goes to the window as a whole, whichever child was named, and before the selection
        // is tried. Selecting needs a real item: child 0 or a refusal by SelectAccessibleItem
        // gives S_FALSE.
        if (Flags & SELFLAG_TAKEFOCUS)
            SetFocus(FWnd);
        if (Flags & (SELFLAG_TAKESELECTION | SELFLAG_ADDSELECTION))
            return index > 0 && source->SelectAccessibleItem(index) ? S_OK : S_FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* Left, long* Top, long* Width, long* Height,
                                          VARIANT Child) override {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        if (!Left || !Top || !Width || !Height)
            return E_POINTER;
        int index = ItemIndex(source, Child);
        if (index < 0)
            return E_INVALIDARG;
        RECT r{};
        // The client object itself fills the client rectangle. An item, and also child 0 of a
        // frame part, takes its bounds from DescribeAccessible, since GetClientRect says nothing
        // about the frame.
        if (index == 0 && IsClient()) {
            GetClientRect(FWnd, &r);
        } else {
            TzkAccessibleItem item;
            source->DescribeAccessible(index, item);
            r = {item.Bounds.Left, item.Bounds.Top, item.Bounds.Right, item.Bounds.Bottom};
        }
        // A RECT lies in memory as two POINTs, so both corners are moved to the screen in one
        // call. Width and height are taken afterwards: corners at x 110 and 190 give a width of
        // 80.
        ToScreen(reinterpret_cast<POINT*>(&r), 2);
        *Left = r.left;
        *Top = r.top;
        *Width = r.right - r.left;
        *Height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long Dir, VARIANT Start, VARIANT* End) override {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        if (!End)
            return E_POINTER;
        VariantInit(End);
        int count = source->AccessibleItemCount();
        int index = ItemIndex(source, Start);
        if (count == 0 || index < 0)
            return FStd ? FStd->accNavigate(Dir, Start, End) : S_FALSE;
        // Target 0 means nowhere to go and ends in S_FALSE. With three items, NEXT from 2 gives 3
        // and from 3 gives 0; PREVIOUS from 1 gives 0. From the control itself only first and last
        // child are answered here; other directions go to the standard object.
        int target = 0;
        if (index == 0 && Dir == NAVDIR_FIRSTCHILD)
            target = 1;
        else if (index == 0 && Dir == NAVDIR_LASTCHILD)
            target = count;
        else if (index > 0 && (Dir == NAVDIR_NEXT || Dir == NAVDIR_RIGHT || Dir == NAVDIR_DOWN))
            target = index < count ? index + 1 : 0;
        else if (index > 0 && (Dir == NAVDIR_PREVIOUS || Dir == NAVDIR_LEFT || Dir == NAVDIR_UP))
            target = index - 1;
        else if (index == 0)
            return FStd ? FStd->accNavigate(Dir, Start, End) : S_FALSE;
        return target > 0 ? ReturnLong(target, End) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long X, long Y, VARIANT* Child) override {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        if (!Child)
            return E_POINTER;
        VariantInit(Child);
        POINT p{X, Y};
        FromScreen(p);
        for (int i = 1; i <= source->AccessibleItemCount(); ++i) {
            TzkAccessibleItem item;
            source->DescribeAccessible(i, item);
            if (item.Bounds.Contains(TPoint(p.x, p.y)))
                return ReturnLong(i, Child);
        }
        // The standard object is asked only when there are no items, so that it can find child
        // windows. Otherwise a point beside the items but inside the element is the control
        // itself, and one outside is S_FALSE.
        if (source->AccessibleItemCount() == 0 && FStd)
            return FStd->accHitTest(X, Y, Child);
        RECT self{};
        if (IsClient()) {
            GetClientRect(FWnd, &self);
        } else {
            TzkAccessibleItem item;
            source->DescribeAccessible(0, item);
            self = {item.Bounds.Left, item.Bounds.Top, item.Bounds.Right, item.Bounds.Bottom};
        }
        return PtInRect(&self, p) ? ReturnLong(CHILDID_SELF, Child) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        int index = ItemIndex(source, Child);
        if (index < 0)
            return E_INVALIDARG;
        TzkAccessibleItem item;
        source->DescribeAccessible(index, item);
        if (item.DefaultAction.empty() || (item.State & STATE_SYSTEM_UNAVAILABLE))
            return DISP_E_MEMBERNOTFOUND;
        // S_OK says that the action was queued, not that it ran. The control or item may change
        // before the message arrives, which is why RunAccessibleAction checks the index and the
        // state again.
        PostMessageW(FWnd, WM_ZKACCESSIBLEACTION, static_cast<WPARAM>(index), IsClient() ? 0 : FObjectId);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    IzkAccessible* Source() const {
        // The pointer found is good for the current call only and must not be stored. IsWindow
        // comes first, so that a destroyed window answers null and the callers report
        // CO_E_OBJNOTCONNECTED. Without a resolver the window's own control has to implement
        // IzkAccessible, else the result is null as well.
        if (!IsWindow(FWnd))
            return nullptr;
        return FResolve ? FResolve(FWnd) : dynamic_cast<IzkAccessible*>(FindControl(FWnd));
    }
    bool IsClient() const { return FObjectId == OBJID_CLIENT; }
    // The client's elements are in client coordinates, a frame part's in window coordinates.
    void ToScreen(POINT* Points, int Count) const {
        if (IsClient()) {
            MapWindowPoints(FWnd, nullptr, Points, Count);
            return;
        }
        RECT wr{};
        GetWindowRect(FWnd, &wr);
        for (int i = 0; i < Count; ++i)
            Points[i].x += wr.left, Points[i].y += wr.top;
    }
    void FromScreen(POINT& P) const {
        if (IsClient()) {
            ScreenToClient(FWnd, &P);
            return;
        }
        RECT wr{};
        GetWindowRect(FWnd, &wr);
        P.x -= wr.left, P.y -= wr.top;
    }
    // The item a VARIANT names: 0 for the control, -1 for none of this control's.
    static int ItemIndex(IzkAccessible* Source, const VARIANT& Child) {
        if (Child.vt != VT_I4)
            return -1;
        LONG id = Child.lVal;
        return id >= 0 && id <= Source->AccessibleItemCount() ? static_cast<int>(id) : -1;
    }
    // The common path of the single properties: find the control, check the child id, let the
    // control fill a new item, then hand it to Answer, which picks out one field. The item is gone
    // once Answer returns.
    template <class F> HRESULT Describe(const VARIANT& Child, F&& Answer) {
        IzkAccessible* source = Source();
        if (!source)
            return CO_E_OBJNOTCONNECTED;
        int index = ItemIndex(source, Child);
        if (index < 0)
            return E_INVALIDARG;
        TzkAccessibleItem item;
        source->DescribeAccessible(index, item);
        return Answer(item);
    }
    HRESULT NoString(BSTR* Out) {
        if (Out)
            *Out = nullptr;
        return Source() ? S_FALSE : CO_E_OBJNOTCONNECTED;
    }

    HWND FWnd;
    LONG FObjectId;
    TzkAccessibleResolver FResolve;
    IAccessible* FStd = nullptr;
    LONG FRefs = 1;
};

} // namespace

// Works before the window exists: such a control counts as invisible, and its enabled state comes
// from Enabled() alone. A disabled control isn't called focusable for its TabStop, but one that
// holds the focus is focusable even without a TabStop.
LONG AccessibleWindowState(TWinControl* Control) {
    LONG state = 0;
    HWND wnd = Control->HandleAllocated() ? Control->Handle() : nullptr;
    if (!wnd || !IsWindowVisible(wnd))
        state |= STATE_SYSTEM_INVISIBLE;
    if (!Control->Enabled() || (wnd && !IsWindowEnabled(wnd)))
        state |= STATE_SYSTEM_UNAVAILABLE;
    else if (Control->TabStop())
        state |= STATE_SYSTEM_FOCUSABLE;
    if (wnd && GetFocus() == wnd)
        state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE;
    return state;
}

// Removes accelerator marks: "&Open" becomes "Open", "R&&D" becomes "R&D", and an ampersand at the
// very end stays since nothing follows it. The hint is used as it stands, and only when nothing is
// left of the caption.
std::wstring AccessibleCaption(const std::wstring& Caption, const std::wstring& Hint) {
    std::wstring name;
    for (size_t i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == L'&' && i + 1 < Caption.size())
            ++i; // "&&" is one ampersand; "&X" is X
        name += Caption[i];
    }
    return name.empty() ? Hint : name;
}

LRESULT AnswerGetObject(TWinControl* Control, IzkAccessible* Source, WPARAM WParam, LPARAM LParam) {
    // OBJID_CLIENT is -4, and lParam may arrive as 0xFFFFFFFC with or without its upper half
    // filled. Cutting it to 32 bits first makes both compare equal.
    if (static_cast<LONG>(static_cast<DWORD>(LParam)) != OBJID_CLIENT || !Source || !Control->HandleAllocated())
        return 0;
    return AnswerGetObject(Control->Handle(), OBJID_CLIENT, nullptr, WParam);
}

LRESULT AnswerGetObject(HWND Wnd, LONG ObjectId, TzkAccessibleResolver Resolve, WPARAM WParam) {
    auto* object = new TzkAccessibleObject(Wnd, ObjectId, Resolve);
    // LresultFromObject takes the references it needs, so the creator's own is released at once;
    // from then on the object lives as long as its readers hold it. An error code is negative and
    // becomes 0, which AnswerAccessibilityMessage takes as unanswered.
    LRESULT result = LresultFromObject(IID_zkIAccessible, WParam, object);
    object->Release();
    return result < 0 ? 0 : result;
}

bool AnswerAccessibilityMessage(TWinControl* Control, IzkAccessible* Source, TMessage& Message) {
    if (Message.Msg == WM_ZKACCESSIBLEACTION) {
        RunAccessibleAction(Source, Message.WParam);
        return true;
    }
    if (Message.Msg != WM_GETOBJECT)
        return false;
    Message.Result = AnswerGetObject(Control, Source, Message.WParam, Message.LParam);
    return Message.Result != 0;
}

void RunAccessibleAction(IzkAccessible* Source, WPARAM WParam) {
    TzkAccessibleItem item;
    int index = static_cast<int>(WParam);
    // The message was posted, so items may have gone since: with two left, a queued 3 is dropped.
    // Child 0 passes, as the control itself can have an action.
    if (index < 0 || index > Source->AccessibleItemCount())
        return;
    Source->DescribeAccessible(index, item);
    if (!(item.State & STATE_SYSTEM_UNAVAILABLE))
        Source->DoAccessibleAction(index);
}

void NotifyAccessible(TWinControl* Control, DWORD Event, LONG Child) {
    if (Control->HandleAllocated())
        NotifyWinEvent(Event, Control->Handle(), OBJID_CLIENT, Child);
}

} // namespace zk
