/*
 * Lists the font families of the screen, the default printer or both, and ties a picker's
 * selection to a family name instead of an index. EnumerateFontFamilies runs the GDI enumeration,
 * whose callback filters through FontFamilyPasses and drops names already seen.
 * TzkFontFamilyChooser puts the result into the control's items with the type flags in the object
 * slot, and DrawFontItem takes those flags to decide on the TrueType mark. Until Build has run, a
 * name is just kept as pending; GetIndex and SetIndex must be assigned before that.
 */
#include "kit/extcontrols/fontlists.h"
#include <commdlg.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwctype>
#include <unordered_set>
#include "kit/controls/controlhelpers.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"

namespace zk {

namespace {

// Upper-cases character by character, so that names differing in case alone share one key in the
// seen set and count as equal when selections are compared.
std::wstring Folded(const std::wstring& S) {
    std::wstring f = S;
    std::transform(f.begin(), f.end(), f.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return f;
}

struct TEnumState {
    TzkFontListOptions Options;
    std::vector<TzkFontFamily>* Out;
    std::unordered_set<std::wstring>* Seen;
};

// Returning 1 keeps the enumeration going, also for a family that is skipped. The filter runs
// before the name enters the seen set, so a family first reported with a character set that fails
// can still be added by a later one that passes.
int CALLBACK AddFamily(const LOGFONTW* Font, const TEXTMETRICW*, DWORD FontType, LPARAM Data) {
    auto* state = reinterpret_cast<TEnumState*>(Data);
    if (!FontFamilyPasses(*Font, FontType, state->Options))
        return 1;
    std::wstring name = Font->lfFaceName;
    if (name.empty() || !state->Seen->insert(Folded(name)).second)
        return 1;
    // A TrueType family with the ANSI character set gets 0x4 | 0x100 = 0x104; a TrueType symbol
    // font keeps 0x4.
    const DWORD flags = FontType | (Font->lfCharSet != SYMBOL_CHARSET ? FontFlagNotSymbol : 0);
    state->Out->push_back({std::move(name), flags});
    return 1;
}

void EnumerateDC(HDC DC, TEnumState& State) {
    // An empty face name with DEFAULT_CHARSET makes GDI report a family once per character set,
    // which is why names repeat in the callback.
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(DC, &lf, AddFamily, reinterpret_cast<LPARAM>(&State), 0);
}

// The default printer's DC through the common dialogs; null when there is no printer.
HDC DefaultPrinterDC() {
    PRINTDLGW pd{sizeof(pd)};
    // PD_RETURNDEFAULT fills the structure without showing a dialog. It requires hDevMode and
    // hDevNames to be null on entry, which the initialisation above provides.
    pd.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!PrintDlgW(&pd))
        return nullptr;
    if (pd.hDevMode)
        GlobalFree(pd.hDevMode);
    if (pd.hDevNames)
        GlobalFree(pd.hDevNames);
    return pd.hDC;
}

// Paints one T of the TrueType mark with its top-left corner at (X, Y).
void DrawTrueTypeT(HDC DC, int X, int Y, double Scale, TColor Color) {
    TBrushHandle brush(CreateSolidBrush(ColorToRGB(Color)));
    auto fill = [&](int L, int T, int R, int B) {
        RECT r{L, T, R, B};
        FillRect(DC, &r, brush);
    };
    // The width is kept odd: at scale 1.5, 7 * 1.5 = 10.5 rounds to the even 10 and is cut to 9,
    // which puts the stem at X + 4.
    int width = static_cast<int>(std::nearbyint(7 * Scale));
    if (width % 2 == 0)
        --width;
    const int stem = static_cast<int>(std::nearbyint(8 * Scale));
    const int middle = X + width / 2;
    fill(X, Y, X + width, Y + 1); // the bar
    fill(X, Y, X + 1, Y + 3);     // its serifs, down at both ends
    fill(X + width - 1, Y, X + width, Y + 3);
    fill(middle, Y, middle + 2, Y + stem);                // the stem
    fill(middle - 1, Y + stem - 1, middle + 3, Y + stem); // its foot
}

} // namespace

// An option can only reject, so several combine as "and": foOEMFontsOnly together with
// foNoOEMFonts lets nothing through, and an empty set passes everything.
bool FontFamilyPasses(const LOGFONTW& Font, DWORD FontType, TzkFontListOptions Options) {
    bool passes = true;
    if (Options.Contains(foAnsiOnly) && Font.lfCharSet != ANSI_CHARSET)
        passes = false;
    if (Options.Contains(foTrueTypeOnly) && !(FontType & TRUETYPE_FONTTYPE))
        passes = false;
    // The pitch is the logical font's (the text metric's pitch bit is set for variable pitch).
    if (Options.Contains(foFixedPitchOnly) && (Font.lfPitchAndFamily & 0x3) != FIXED_PITCH)
        passes = false;
    if (Options.Contains(foOEMFontsOnly) && Font.lfCharSet != OEM_CHARSET)
        passes = false;
    if (Options.Contains(foNoOEMFonts) && Font.lfCharSet >= OEM_CHARSET)
        passes = false;
    if (Options.Contains(foNoSymbolFonts) && Font.lfCharSet == SYMBOL_CHARSET)
        passes = false;
    if (Options.Contains(foScalableOnly) && (FontType & RASTER_FONTTYPE))
        passes = false;
    return passes;
}

// With fdBoth the screen goes first and both runs share one seen set, so a family found on both
// devices keeps the flags the screen reported.
std::vector<TzkFontFamily> EnumerateFontFamilies(TzkFontDevice Device, TzkFontListOptions Options) {
    std::vector<TzkFontFamily> families;
    std::unordered_set<std::wstring> seen;
    TEnumState state{Options, &families, &seen};
    if (Device == fdScreen || Device == fdBoth) {
        if (TWindowDC screen(nullptr); screen)
            EnumerateDC(screen, state);
    }
    if (Device == fdPrinter || Device == fdBoth) {
        // A printer that cannot be asked adds nothing.
        if (HDC printer = DefaultPrinterDC()) {
            EnumerateDC(printer, state);
            DeleteDC(printer);
        }
    }
    return families;
}

// Room for the mark is kept for families without one too, so that the names line up. At scale 1
// the mark takes 15 pixels and the name starts 17 pixels into R, or ends 17 pixels before its
// right edge when reading right to left.
void DrawFontItem(TCanvas* Canvas, const TRect& R, const std::wstring& Name, DWORD Flags,
                  TWinControl* Control) {
    const double s = Control->ScaleFactor();
    const bool rtl = Control->UseRightToLeftReading();
    const int markWidth = static_cast<int>(std::nearbyint(15 * s));
    if (Flags & TRUETYPE_FONTTYPE) {
        const int x = rtl ? R.Right - markWidth : R.Left + 2;
        const int y = R.Top + R.Height() / 2 - static_cast<int>(std::nearbyint(6 * s));
        const int step = static_cast<int>(std::nearbyint(4 * s));
        const TColor text = GetStyleSystemColor(clWindowText, Control);
        DrawTrueTypeT(Canvas->Handle(), x, y, s, MixColors(GetStyleSystemColor(clWindow, Control), text));
        DrawTrueTypeT(Canvas->Handle(), x + step, y + step, s, text);
    }
    TRect text = R;
    if (rtl)
        text.Right -= markWidth + 2;
    else
        text.Left += markWidth + 2;
    Canvas->Font()->SetName(Name);
    Canvas->Font()->SetStyle(TFontStyles{});
    DrawSingleLineText(Canvas, Name, text, rtl, true);
}

// ---------------------------------------------------------------- TzkFontFamilyChooser

TzkFontFamilyChooser::TzkFontFamilyChooser(TWinControl* Control, TStrings* Items)
    : FControl(Control), FItems(Items) {}

bool TzkFontFamilyChooser::Reading() const {
    return FControl->ComponentState().Contains(csLoading) || FControl->ComponentState().Contains(csReading);
}

void TzkFontFamilyChooser::SetDevice(TzkFontDevice Value) {
    if (Value == FDevice)
        return;
    FDevice = Value;
    Reset();
}

void TzkFontFamilyChooser::SetOptions(TzkFontListOptions Value) {
    if (Value == FOptions)
        return;
    FOptions = Value;
    Reset();
}

int TzkFontFamilyChooser::IndexOfName(const std::wstring& Name) const {
    return Name.empty() ? -1 : FItems->IndexOf(Name);
}

std::wstring TzkFontFamilyChooser::FontName() const {
    if (!FBuilt)
        return FPendingName;
    const int index = GetIndex();
    return index >= 0 && index < FItems->Count() ? FItems->Strings(index) : std::wstring();
}

void TzkFontFamilyChooser::SetFontName(const std::wstring& Value) {
    if (!FBuilt || Reading()) {
        FPendingName = Value;
        return;
    }
    if (Folded(Value) == Folded(FontName()))
        return;
    const int index = IndexOfName(Value);
    if (index < 0)
        return; // nothing of that name: the selection stays, and nothing was chosen
    SetIndex(index);
    if (!FRebuilding)
        FControl->Click();
}

void TzkFontFamilyChooser::Fill() {
    TFlagScope rebuilding(FRebuilding);
    TRedrawOffGuard redrawOff(FControl->HandleAllocated() ? FControl->Handle() : nullptr);
    FItems->BeginUpdate();
    // Declared after the two guards and so destroyed before them: EndUpdate runs while redrawOff
    // and FRebuilding are still in force, on an exception too.
    struct TEnd {
        TStrings* Items;
        ~TEnd() { Items->EndUpdate(); }
    } end{FItems};
    FItems->Clear();
    for (const TzkFontFamily& family : EnumerateFontFamilies(FDevice, FOptions))
        FItems->AddObject(family.Name, reinterpret_cast<TObject*>(static_cast<std::uintptr_t>(family.Flags)));
}

// FBuilt turns true after the fill, so a FontName call made during it still answers with the
// pending name.
void TzkFontFamilyChooser::Build() {
    Fill();
    FBuilt = true;
    SetIndex(IndexOfName(FPendingName));
    FPendingName.clear();
    FControl->Invalidate();
}

void TzkFontFamilyChooser::Reset() {
    if (!FBuilt)
        return;
    // Read before Fill clears the items, since the name comes from the selected item.
    const std::wstring old = FontName();
    Fill();
    // By name: the old index may now name another family, or none.
    SetIndex(IndexOfName(old));
    FControl->Invalidate();
    if (Folded(FontName()) != Folded(old) && !Reading())
        FControl->Click();
}

// Has to run before the base class destroys the window, while the selected item can still be read.
// A second call finds FBuilt false and leaves the pending name alone.
void TzkFontFamilyChooser::WindowGoing() {
    if (!FBuilt)
        return;
    FPendingName = FontName();
    FBuilt = false;
}

// Needed when the window was built during loading, as names set then were kept as pending. If the
// window comes later, Build selects the name instead.
void TzkFontFamilyChooser::Loaded() {
    if (!FBuilt || FPendingName.empty())
        return;
    SetIndex(IndexOfName(FPendingName));
    FPendingName.clear();
}

// ---------------------------------------------------------------- the pickers

void TzkFontListBox::DrawItemContentTo(TCanvas* Canvas, const TRect& R, int Index, TOwnerDrawState) {
    DrawFontItem(Canvas, R, Items()->Strings(Index), FontFlags(Index), this);
}

TzkFontComboBox::TzkFontComboBox(TComponent* AOwner) : TzkFontPicker(AOwner) {
    SetStyle(csDropDownList);
}

void TzkFontComboBox::DrawComboItem(TCanvas* Canvas, const TRect& R, bool, TOwnerDrawState, int Index) {
    if (Index >= 0 && Index < Items()->Count())
        DrawFontItem(Canvas, R, Items()->Strings(Index), FontFlags(Index), this);
}

} // namespace zk
