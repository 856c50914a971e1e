/*
 * Shows the system's file dialogs from the fields of a TOpenDialog. Execute serves both the open
 * and the save dialog, and IsSave picks the call and its flags.
 */
#include "vcl/dialogs/dialogs.h"
#include <windows.h>
#include <commdlg.h>
#include <algorithm>
#include <vector>

namespace vcl {

std::wstring NativeDialogFilter(const std::wstring& Filter) {
    std::wstring native = Filter;
    for (wchar_t& c : native)
        if (c == L'|')
            c = L'\0';
    // The first NUL ends the last pattern and the second ends the list: "A|B" becomes A, NUL, B,
    // NUL, NUL.
    native.push_back(L'\0');
    native.push_back(L'\0');
    return native;
}

bool TOpenDialog::Execute() {
    // Long paths are allowed: the buffer is far larger than MAX_PATH.
    std::vector<wchar_t> name(32768, L'\0');
    // At most 32767 characters are copied, so the last one stays NUL and the name is terminated.
    FFileName.copy(name.data(), std::min(FFileName.size(), name.size() - 1));
    const std::wstring filter = NativeDialogFilter(FFilter);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFilter = FFilter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrTitle = FTitle.empty() ? nullptr : FTitle.c_str();
    ofn.lpstrDefExt = FDefaultExt.empty() ? nullptr : FDefaultExt.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    BOOL ok;
    if (IsSave()) {
        ofn.Flags |= OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
        ok = GetSaveFileNameW(&ofn);
    } else {
        ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
        ok = GetOpenFileNameW(&ofn);
    }
    // Cancelling and failing look the same to the caller, and FFileName keeps its former value.
    if (!ok)
        return false;
    FFileName = name.data();
    return true;
}

} // namespace vcl
