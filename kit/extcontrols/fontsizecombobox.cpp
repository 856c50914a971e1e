/*
 * Offers the point sizes of the family given to SetFontName and turns what the box shows into a
 * size number. BuildSizes asks GDI about the family and refills the items, with the fixed list for
 * TrueType or the collected sizes otherwise, keeping the shown text. Change and CreateWnd record a
 * valid shown size in FLastValidSize, which GetSizeValue and ApplyTypedSize fall back on when
 * ParseSize rejects the text.
 */
#include "kit/extcontrols/fontsizecombobox.h"
#include <cmath>
#include <cwctype>
#include <set>
#include "kit/controls/controlhelpers.h"

namespace zk {

namespace {

constexpr const wchar_t* TrueTypeSizes[] = {L"8",  L"9",  L"10", L"11", L"12", L"14", L"16", L"18",
                                            L"20", L"22", L"24", L"26", L"28", L"36", L"48", L"72"};

struct TSizeEnum {
    int PixelsPerInch;
    bool TrueType = false;
    std::set<int> Sizes;
};

int CALLBACK AddSize(const LOGFONTW*, const TEXTMETRICW* Metric, DWORD FontType, LPARAM Data) {
    auto* state = reinterpret_cast<TSizeEnum*>(Data);
    if (FontType & TRUETYPE_FONTTYPE) {
        state->TrueType = true;
        return 0; // the standard list; no need to look further
    }
    // Height without internal leading is the size in pixels: at 96 pixels per inch, (13 - 3) * 72
    // / 96 = 7.5, which rounds to the even 8. The set sorts the sizes and drops repeats.
    const double points = (Metric->tmHeight - Metric->tmInternalLeading) * 72.0 / state->PixelsPerInch;
    if (const int size = static_cast<int>(std::nearbyint(points)); size > 0)
        state->Sizes.insert(size);
    return 1;
}

} // namespace

TzkFontSizeComboBox::TzkFontSizeComboBox(TComponent* AOwner) : TzkCustomComboBox(AOwner) {
    TControlStyle style = ControlStyle();
    // With csSetCaption the component's name would be put into the edit part as its text.
    style.Exclude(csSetCaption);
    SetControlStyle(style);
    SetStyle(csDropDown);
}

void TzkFontSizeComboBox::SetFontName(const std::wstring& Value) {
    if (Value == FFontName)
        return;
    FFontName = Value;
    // During loading the name is just stored; Loaded then builds the list once.
    if (!ComponentState().Contains(csLoading))
        BuildSizes();
}

void TzkFontSizeComboBox::CreateWnd() {
    TzkCustomComboBox::CreateWnd();
    RememberSize();
}

void TzkFontSizeComboBox::BuildSizes() {
    TFlagScope building(FBuilding);
    // Taken before the items are cleared, because in a drop-down list this text comes from the
    // selected item.
    const std::wstring text = CurrentText();
    TSizeEnum state{96};
    if (TWindowDC screen(nullptr); screen) {
        state.PixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
        LOGFONTW lf{};
        lf.lfCharSet = DEFAULT_CHARSET;
        FFontName.copy(lf.lfFaceName, LF_FACESIZE - 1);
        // An empty face name would make GDI report all families, so the enumeration is skipped and
        // the list ends up empty.
        if (!FFontName.empty())
            EnumFontFamiliesExW(screen, &lf, AddSize, reinterpret_cast<LPARAM>(&state), 0);
    }
    Items()->BeginUpdate();
    struct TEnd {
        TStrings* Items;
        ~TEnd() { Items->EndUpdate(); }
    } end{Items()};
    Items()->Clear();
    if (state.TrueType) {
        for (const wchar_t* size : TrueTypeSizes)
            Items()->Add(size);
    } else {
        for (int size : state.Sizes)
            Items()->Add(std::to_wstring(size));
    }
    // The size shown stays; it is selected when the new list has it.
    if (const int index = Items()->IndexOf(text); index >= 0)
        SetItemIndex(index);
    else if (Style() == csDropDown)
        SetText(text);
    Click();
}

std::wstring TzkFontSizeComboBox::CurrentText() const {
    if (Style() == csDropDown || Style() == csSimple)
        return Text();
    const int index = ItemIndex();
    return index >= 0 && index < const_cast<TzkFontSizeComboBox*>(this)->Items()->Count()
               ? const_cast<TzkFontSizeComboBox*>(this)->Items()->Strings(index)
               : std::wstring();
}

// "012" gives 12 and "1638" gives 1638, while "1639", "10.5" and "0" give 0.
int TzkFontSizeComboBox::ParseSize(const std::wstring& Text) {
    // Digits only, and few enough that the value cannot overflow before the bound is checked.
    if (Text.empty() || Text.size() > 6)
        return 0;
    int value = 0;
    for (wchar_t c : Text) {
        if (c < L'0' || c > L'9')
            return 0;
        value = value * 10 + (c - L'0');
    }
    return value >= 1 && value <= MaxFontSize ? value : 0;
}

int TzkFontSizeComboBox::GetSizeValue() const {
    const int size = ParseSize(CurrentText());
    return size ? size : FLastValidSize;
}

void TzkFontSizeComboBox::RememberSize() {
    if (const int size = ParseSize(CurrentText()))
        FLastValidSize = size;
}

void TzkFontSizeComboBox::Change() {
    RememberSize();
    TzkCustomComboBox::Change();
}

void TzkFontSizeComboBox::ApplyTypedSize() {
    const int size = ParseSize(CurrentText());
    if (!size) {
        // A text that names no size gives way to the last size the box held.
        if (FLastValidSize)
            SetText(std::to_wstring(FLastValidSize));
        return;
    }
    FLastValidSize = size;
    // Brings the text into its plain form: a typed "012" becomes "12", and the item "12" is
    // selected if the list has one. A size that is not listed, such as 13, stays as text, and
    // Select still runs.
    const std::wstring text = std::to_wstring(size);
    if (const int index = Items()->IndexOf(text); index >= 0 && index != ItemIndex())
        SetItemIndex(index);
    if (CurrentText() != text)
        SetText(text);
    Select();
}

void TzkFontSizeComboBox::KeyPress(wchar_t& Key) {
    TzkCustomComboBox::KeyPress(Key);
    // The base class has seen the key first and may have taken it by setting it to 0.
    if (Key == 0)
        return;
    if (Key == L'\r') {
        ApplyTypedSize();
        Key = 0; // taken: the edit part would only beep
        return;
    }
    const bool digit = Key >= L'0' && Key <= L'9';
    const bool control = Key < L' ';
    // A 0 is refused just while the box is empty, as no size starts with it. Characters below the
    // space, such as backspace, go through so that editing keeps working.
    if ((digit && (Key != L'0' || !Text().empty())) || control)
        return;
    MessageBeep(MB_OK);
    Key = 0;
}

void TzkFontSizeComboBox::Loaded() {
    TzkCustomComboBox::Loaded();
    if (!FFontName.empty())
        BuildSizes();
}

} // namespace zk
