// TzkFontSizeComboBox: the point sizes of one font family in a styled combo box (the standard
// sizes for TrueType, the real ones of a raster family); typing takes digits only, Enter applies
// the typed size. The family pickers are in fontlists.h.
#pragma once
#include <string>
#include "kit/controls/combobox.h"

namespace zk {

class TzkFontSizeComboBox : public TzkCustomComboBox {
    VCL_CLASS(TzkFontSizeComboBox, TzkCustomComboBox)
  public:
    // Larger sizes are refused (the system's own limit for a font's point size).
    static constexpr int MaxFontSize = 1638;

    explicit TzkFontSizeComboBox(TComponent* AOwner);

    // The family whose sizes are listed; setting it lists them again.
    const std::wstring& FontName() const { return FFontName; }
    void SetFontName(const std::wstring& Value);
    // The size shown: the typed or selected size when it is a whole number from 1 to MaxFontSize,
    // else the last such size the box held (0 before any).
    int GetSizeValue() const;

  protected:
    void CreateWnd() override;
    void Loaded() override;
    void KeyPress(wchar_t& Key) override;
    void Change() override;

  private:
    void BuildSizes();
    // The size a text names, or 0 when it names none.
    static int ParseSize(const std::wstring& Text);
    std::wstring CurrentText() const;
    void ApplyTypedSize();
    void RememberSize();

    std::wstring FFontName;
    int FLastValidSize = 0;
    bool FBuilding = false;
};

} // namespace zk
