// A custom style: paints every element from its style data, procedurally, scaled for the DPI.
#pragma once
#include "vcl/themes/styledata.h"
#include "vcl/themes/stylecatalog.h"

namespace vcl {

// The queries and DrawElement start from the same lookup and Resolve, so the colours, margins and
// regions reported to a control agree with what is painted. It always reports itself enabled and
// not the system style, which are the two conditions the hook code checks before it gives a
// control a hook.
class TStyleEngineServices : public TCustomStyleServices {
  public:
    explicit TStyleEngineServices(TStyleData Data);
    std::wstring Name() const override { return FData.Name; }
    bool Enabled() const override { return true; }
    bool IsSystemStyle() const override { return false; }
    TColor GetSystemColor(TColor Color) const override;
    TColor GetStyleColor(TStyleColor Color) const override;
    TColor GetStyleFontColor(TStyleFont Font) const override;
    bool GetElementColor(const TThemedElementDetails& Details, TElementColor ElementColor,
                         TColor& Color) override;
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R, const TRect* ClipRect,
                     int DPI) override;
    bool GetElementSize(HDC DC, const TThemedElementDetails& Details, TElementSize ElementSize, TSize& Size,
                        int DPI) override;
    bool GetElementContentRect(HDC DC, const TThemedElementDetails& Details, const TRect& Bounds,
                               TRect& ContentRect, int DPI) override;
    bool GetElementMargins(HDC DC, const TThemedElementDetails& Details, TElementMargin Margin,
                           TElementMargins& Margins, int DPI) override;
    bool GetElementRegion(HDC DC, const TThemedElementDetails& Details, const TRect& R, HRGN& Region,
                          int DPI) override;

    // The reference points into this object and is valid as long as the style lives.
    const TStyleData& Data() const { return FData; }
    // The recipe of a state, resolved along its chain and the part's fallback key.
    TStyleRecipe Resolve(const TPartInfo& Info, int State) const;

  private:
    // Set by the constructor and not changed by the methods here, so results depend on the
    // arguments and on Windows' own colours and metrics alone.
    TStyleData FData;
};

} // namespace vcl
