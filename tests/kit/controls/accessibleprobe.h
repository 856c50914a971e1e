// Reading a window's IAccessible as a screen reader does (AccessibleObjectFromWindow), for tests.
#pragma once
#include <string>
#include <oleacc.h>
#include "kit/controls/accessible.h"

namespace zktest {

// An IAccessible reference released on every path.
class TAcc {
  public:
    // The window's client object, or another of its objects (OBJID_MENU...).
    explicit TAcc(HWND Wnd, LONG ObjectId = OBJID_CLIENT) {
        // The result code is not kept: when the call fails FAcc stays null, and operator bool is
        // the way to tell. Test that first, since the other methods go through FAcc without a
        // check.
        AccessibleObjectFromWindow(Wnd, static_cast<DWORD>(ObjectId), zk::IID_zkIAccessible,
                                   reinterpret_cast<void**>(&FAcc));
    }
    ~TAcc() {
        if (FAcc)
            FAcc->Release();
    }
    // A copy would hold the same pointer without a reference of its own, and the second destructor
    // would release it again.
    TAcc(const TAcc&) = delete;
    TAcc& operator=(const TAcc&) = delete;
    IAccessible* operator->() const { return FAcc; }
    explicit operator bool() const { return FAcc != nullptr; }

    // IAccessible takes a child as a VARIANT holding a VT_I4 id; CHILDID_SELF (0) means the object
    // itself.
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
    // The count starts at -1, so a call that writes nothing is not mistaken for an object with 0
    // children.
    LONG ChildCount() const {
        LONG n = -1;
        FAcc->get_accChildCount(&n);
        return n;
    }
    HRESULT DoDefault(LONG Id = CHILDID_SELF) const { return FAcc->accDoDefaultAction(Child(Id)); }

  private:
    // Shared by Role and State, which pass the getter as a member pointer. A failed call and an
    // answer of another type, such as a role given as a string, both come back as -1.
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
        // A getter may leave the BSTR null when there is no text; that reads as an empty string,
        // as does a failure. SysFreeString accepts the null.
        std::wstring text = s ? std::wstring(s, SysStringLen(s)) : L"";
        SysFreeString(s);
        return text;
    }
    IAccessible* FAcc = nullptr;
};

} // namespace zktest
