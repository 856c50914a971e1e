// Reading a window's IAccessible as a screen reader does (AccessibleObjectFromWindow), for tests.
#pragma once
#include <string>
#include <vector>
#include <oleacc.h>
#include "kit/controls/accessible.h"
#include "vcl/menus/menus.h"

namespace zktest {

// An IAccessible reference released on every path.
class TAcc {
  public:
    // The window's client object, or another of its objects (OBJID_MENU...).
    explicit TAcc(HWND Wnd, LONG ObjectId = OBJID_CLIENT) {
        AccessibleObjectFromWindow(Wnd, static_cast<DWORD>(ObjectId), zk::IID_zkIAccessible,
                                   reinterpret_cast<void**>(&FAcc));
    }
    // Takes over a reference a reader got by walking (a child or a parent).
    explicit TAcc(IDispatch* Object) {
        if (Object) {
            Object->QueryInterface(zk::IID_zkIAccessible, reinterpret_cast<void**>(&FAcc));
            Object->Release();
        }
    }
    ~TAcc() {
        if (FAcc)
            FAcc->Release();
    }
    TAcc(const TAcc&) = delete;
    TAcc& operator=(const TAcc&) = delete;
    IAccessible* operator->() const { return FAcc; }
    IAccessible* Get() const { return FAcc; }
    explicit operator bool() const { return FAcc != nullptr; }

    static VARIANT Child(LONG Id) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = Id;
        return v;
    }
    LONG Role(LONG Id = CHILDID_SELF) const { return Long(&IAccessible::get_accRole, Id); }
    LONG State(LONG Id = CHILDID_SELF) const { return Long(&IAccessible::get_accState, Id); }
    std::wstring Name(LONG Id = CHILDID_SELF) const { return Text(&IAccessible::get_accName, Id); }
    std::wstring Action(LONG Id = CHILDID_SELF) const { return Text(&IAccessible::get_accDefaultAction, Id); }
    LONG ChildCount() const {
        LONG n = -1;
        FAcc->get_accChildCount(&n);
        return n;
    }
    HRESULT DoDefault(LONG Id = CHILDID_SELF) const { return FAcc->accDoDefaultAction(Child(Id)); }
    // On the screen (empty when the call fails).
    vcl::TRect Location(LONG Id = CHILDID_SELF) const {
        long x = 0, y = 0, w = 0, h = 0;
        if (FAILED(FAcc->accLocation(&x, &y, &w, &h, Child(Id))))
            return {};
        return {x, y, x + w, y + h};
    }
    // The child at a screen point (CHILDID_SELF for the object itself, -1 for none).
    LONG HitTest(vcl::TPoint P) const {
        VARIANT out;
        VariantInit(&out);
        if (FAcc->accHitTest(P.X, P.Y, &out) != S_OK || out.vt != VT_I4)
            return -1;
        return out.lVal;
    }
    // The selected child (0 for none).
    LONG Selection() const {
        VARIANT out;
        VariantInit(&out);
        if (FAcc->get_accSelection(&out) != S_OK || out.vt != VT_I4)
            return 0;
        return out.lVal;
    }

  private:
    LONG Long(HRESULT (STDMETHODCALLTYPE IAccessible::*Get)(VARIANT, VARIANT*), LONG Id) const {
        VARIANT out;
        VariantInit(&out);
        if (FAILED((FAcc->*Get)(Child(Id), &out)) || out.vt != VT_I4)
            return -1;
        return out.lVal;
    }
    std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*Get)(VARIANT, BSTR*), LONG Id) const {
        BSTR s = nullptr;
        (FAcc->*Get)(Child(Id), &s);
        std::wstring text = s ? std::wstring(s, SysStringLen(s)) : L"";
        SysFreeString(s);
        return text;
    }
    IAccessible* FAcc = nullptr;
};

// A popup menu of one item, for buttons that drop one down.
inline vcl::TPopupMenu* MenuFor(vcl::TComponent* Owner) {
    auto* menu = new vcl::TPopupMenu(Owner);
    auto* item = new vcl::TMenuItem(menu);
    item->SetCaption(L"One");
    menu->Items()->Add(item);
    return menu;
}

// A WinEvent hook for the scope, as a reader sets one (out of context: the events arrive while the
// test pumps messages).
class TEventHook {
  public:
    struct TSeen {
        DWORD Event;
        HWND Wnd;
        LONG Object;
        LONG Child;
    };
    TEventHook() {
        Recorder() = &Seen;
        FHook = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_NAMECHANGE, nullptr, Record,
                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~TEventHook() {
        if (FHook)
            UnhookWinEvent(FHook);
        Recorder() = nullptr;
    }
    TEventHook(const TEventHook&) = delete;
    TEventHook& operator=(const TEventHook&) = delete;
    bool Saw(DWORD Event, HWND Wnd, LONG Child = CHILDID_SELF, LONG Object = OBJID_CLIENT) const {
        for (const TSeen& e : Seen)
            if (e.Event == Event && e.Wnd == Wnd && e.Object == Object && e.Child == Child)
                return true;
        return false;
    }
    std::vector<TSeen> Seen;

  private:
    static std::vector<TSeen>*& Recorder() {
        static std::vector<TSeen>* seen = nullptr;
        return seen;
    }
    static void CALLBACK Record(HWINEVENTHOOK, DWORD Event, HWND Wnd, LONG Object, LONG Child, DWORD, DWORD) {
        if (Recorder())
            Recorder()->push_back({Event, Wnd, Object, Child});
    }
    HWINEVENTHOOK FHook = nullptr;
};

} // namespace zktest
