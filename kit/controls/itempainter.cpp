#include "kit/controls/itempainter.h"

namespace zk {

TzkItemColors GetItemColors(TWinControl* Control, bool Selected, const TzkItemSelectionLook& Look) {
    const bool styled = IsCustomStyle(Control);
    if (Selected && Look.Style == zkstColor) {
        if (Look.Color == clNone)
            return {GetStyleSystemColor(clHighlightText, Control), GetStyleSystemColor(clHighlight, Control)};
        return {Look.TextColor, Look.Color};
    }
    if (Control->StyleElements().Contains(seClient) && styled) {
        TColor text = Control->StyleElements().Contains(seFont) ? GetEditTextColor(zksNormal, Control)
                                                                : Control->Font()->Color();
        if (!Control->Enabled())
            text = GetEditTextColor(zksDisabled, Control);
        return {text, GetEditBrushColor(zksNormal, Control)};
    }
    TColor text = Control->Font()->Color();
    if (!Control->Enabled())
        text = styled ? GetEditTextColor(zksDisabled, Control) : clGrayText;
    return {text, Control->Color()};
}

void DrawItemContent(TCanvas* Canvas, TRect R, int Index, std::wstring Text, const TzkItemContent& Content,
                     TWinControl* Control) {
    const bool rtl = Control->UseRightToLeftReading();
    if (TCustomImageList* images = Content.Images) {
        const int y = R.Top + R.Height() / 2 - images->Height() / 2;
        const int x = rtl ? R.Right - images->Width() - 2 : R.Left;
        int imageIndex = Content.ImageIndex;
        if (imageIndex == -1)
            imageIndex = Content.DefaultImageIndex == -1 ? Index : Content.DefaultImageIndex;
        if (imageIndex >= 0 && imageIndex < images->Count())
            images->Draw(Canvas, x, y, imageIndex, Control->Enabled());
        if (rtl)
            R.Right -= images->Width() + 5;
        else
            R.Left += images->Width() + 5;
    }
    if (!Content.TitleDivider.empty()) {
        if (size_t at = Text.find(Content.TitleDivider); at != std::wstring::npos) {
            std::wstring title = Text.substr(0, at);
            // The whole divider goes, also when it is longer than one character.
            Text.erase(0, at + Content.TitleDivider.size());
            TFontStyles old = Canvas->Font()->Style();
            TFontStyles bold = old;
            bold.Include(fsBold);
            Canvas->Font()->SetStyle(bold);
            const int titleBottom = R.Top + 2 + Canvas->TextHeight(L"Wq");
            DrawSingleLineText(Canvas, title, TRect(R.Left, R.Top + 2, R.Right, titleBottom), rtl, true);
            Canvas->Font()->SetStyle(old);
            R.Top = titleBottom;
            R.Left += 2;
        }
    }
    if (Content.TabWidths && Content.TabWidths->Count() > 0) {
        DrawTabbedText(Text, Content.TabWidths, Canvas, R, 0);
        return;
    }
    if (!Content.WordBreak) {
        DrawSingleLineText(Canvas, Text, R, rtl, true);
        return;
    }
    if (Text.empty())
        return;
    RECT calc{0, 0, R.Width(), R.Height()};
    const UINT flags = BiDiDrawTextFlags(DT_WORDBREAK | DT_NOPREFIX, rtl);
    HDC dc = Canvas->Handle();
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, Text.c_str(), static_cast<int>(Text.size()), &calc, flags | DT_CALCRECT);
    const int blockHeight = calc.bottom - calc.top;
    const int top = R.Top + R.Height() / 2 - blockHeight / 2;
    RECT out{R.Left, top, R.Right, top + blockHeight};
    DrawTextW(dc, Text.c_str(), static_cast<int>(Text.size()), &out, flags | DT_NOCLIP);
}

} // namespace zk
