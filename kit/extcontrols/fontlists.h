// The font family pickers: TzkFontListBox (a styled list box) and TzkFontComboBox (a styled combo
// box), both listing the families of the screen and/or the printer through a filter, each family
// drawn in its own face with a mark for TrueType. TzkFontFamilyChooser holds what the two share:
// the enumeration, the selection by name and the rebuild. The size box is in fontsizecombobox.h.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "kit/controls/combobox.h"
#include "kit/extcontrols/listbox.h"
#include "vcl/core/sets.h"

namespace zk {

enum class TzkFontDevice { fdScreen, fdPrinter, fdBoth };
using enum TzkFontDevice;
enum class TzkFontListOption {
    foAnsiOnly,
    foTrueTypeOnly,
    foFixedPitchOnly,
    foNoOEMFonts,
    foOEMFontsOnly,
    foScalableOnly,
    foNoSymbolFonts
};
using enum TzkFontListOption;
using TzkFontListOptions = TSet<TzkFontListOption>;

// An item's object value: the system's font type flags, plus this when the family's character set
// is not the symbol set.
constexpr DWORD FontFlagNotSymbol = 0x100;

struct TzkFontFamily {
    std::wstring Name;
    DWORD Flags; // font type | FontFlagNotSymbol
};

// Whether a family enumerated with Font and FontType passes Options.
bool FontFamilyPasses(const LOGFONTW& Font, DWORD FontType, TzkFontListOptions Options);
// The families of Device that pass Options, each once (the first character set that passes).
std::vector<TzkFontFamily> EnumerateFontFamilies(TzkFontDevice Device, TzkFontListOptions Options);

// Draws a font item: the TrueType mark when Flags say so, then Name in its own face, into R.
void DrawFontItem(TCanvas* Canvas, const TRect& R, const std::wstring& Name, DWORD Flags,
                  TWinControl* Control);

// The shared half of the two family pickers: fills Items, selects by name, and says when the
// selected family changed. The control calls Build once its window exists and Reset on changes.
class TzkFontFamilyChooser {
  public:
    TzkFontFamilyChooser(TWinControl* Control, TStrings* Items);

    TzkFontDevice Device() const { return FDevice; }
    void SetDevice(TzkFontDevice Value);
    TzkFontListOptions Options() const { return FOptions; }
    void SetOptions(TzkFontListOptions Value);
    // The selected family; before the list is built, the name that will be selected then.
    std::wstring FontName() const;
    // Selects the first family of that name (without case) and clicks when the name changed; a
    // name set before the list exists, or while loading, is kept and selected once it does.
    void SetFontName(const std::wstring& Value);

    // Fills the list (the window exists now) and selects the kept name.
    void Build();
    // Fills the list again and selects the same family by name; clicks when that family is gone.
    void Reset();
    // Loading ended: select the kept name.
    void Loaded();
    // The window goes: the next one lists the families again and selects the same one.
    void WindowGoing();

    // How the control reads and sets its selection.
    std::function<int()> GetIndex;
    std::function<void(int)> SetIndex;

  private:
    void Fill();
    int IndexOfName(const std::wstring& Name) const;
    bool Reading() const;

    TWinControl* FControl;
    TStrings* FItems;
    TzkFontDevice FDevice = fdScreen;
    TzkFontListOptions FOptions;
    std::wstring FPendingName;
    bool FBuilt = false;
    bool FRebuilding = false;
};

// A family picker made of a list or combo box: the chooser fills the items once the window exists,
// keeps the family over a new window and rebuilds on a system font change.
template <class TBase> class TzkFontPicker : public TBase {
  public:
    explicit TzkFontPicker(TComponent* AOwner) : TBase(AOwner), FChooser(this, this->Items()) {
        this->SetSorted(true);
        FChooser.GetIndex = [this] { return this->ItemIndex(); };
        FChooser.SetIndex = [this](int Index) { this->SetItemIndex(Index); };
    }

    TzkFontDevice Device() const { return FChooser.Device(); }
    void SetDevice(TzkFontDevice Value) { FChooser.SetDevice(Value); }
    TzkFontListOptions Options() const { return FChooser.Options(); }
    void SetOptions(TzkFontListOptions Value) { FChooser.SetOptions(Value); }
    // Reads and writes foTrueTypeOnly in Options.
    bool TrueTypeOnly() const { return Options().Contains(foTrueTypeOnly); }
    void SetTrueTypeOnly(bool Value) {
        TzkFontListOptions options = Options();
        if (Value)
            options.Include(foTrueTypeOnly);
        else
            options.Exclude(foTrueTypeOnly);
        SetOptions(options);
    }
    std::wstring FontName() const { return FChooser.FontName(); }
    void SetFontName(const std::wstring& Value) { FChooser.SetFontName(Value); }

    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_FONTCHANGE)
            FChooser.Reset();
        TBase::Dispatch(Message);
    }

  protected:
    void CreateWnd() override {
        TBase::CreateWnd();
        FChooser.Build();
    }
    void DestroyWnd() override {
        FChooser.WindowGoing();
        TBase::DestroyWnd();
    }
    void Loaded() override {
        TBase::Loaded();
        FChooser.Loaded();
    }
    // The font type flags kept with item Index.
    DWORD FontFlags(int Index) {
        return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(this->Items()->Objects(Index)));
    }

    TzkFontFamilyChooser FChooser;
};

class TzkFontListBox : public TzkFontPicker<TzkCustomListBox> {
    VCL_CLASS(TzkFontListBox, TzkFontPicker<TzkCustomListBox>)
  public:
    using TzkFontPicker::TzkFontPicker;

  protected:
    void DrawItemContentTo(TCanvas* Canvas, const TRect& R, int Index, TOwnerDrawState State) override;
};

// A drop-down list of the families (the push-button look by default).
class TzkFontComboBox : public TzkFontPicker<TzkCustomComboBox> {
    VCL_CLASS(TzkFontComboBox, TzkFontPicker<TzkCustomComboBox>)
  public:
    explicit TzkFontComboBox(TComponent* AOwner);

    void DrawComboItem(TCanvas* Canvas, const TRect& R, bool InEditPart, TOwnerDrawState State,
                       int Index) override;
};

} // namespace zk
