// A host form with a button that owns a gallery menu of solid-colour images; items are made from a
// pattern ('n' an image item, 'd' a disabled one, 'b' a button row, 'h' a header row).
#pragma once
#include <string_view>
#include "kit/controls/button.h"
#include "kit/controls/gallerymenupopup.h"
#include "tests/support/testsupport.h"

namespace zktest {

// Image i is filled with Palette[i % 8].
inline const TColor GalleryPalette[8] = {
    RGBColor(220, 30, 30),  RGBColor(30, 160, 40),  RGBColor(30, 60, 220), RGBColor(230, 200, 20),
    RGBColor(200, 40, 200), RGBColor(20, 190, 200), RGBColor(240, 120, 10), RGBColor(90, 60, 30)};

class TGalleryMenuFixture : public testing::Test {
  protected:
    void SetUp() override {
        Host = std::make_unique<THostForm>(400, 300);
        Button = new TzkButton(Host->Form());
        Button->SetParent(Host->Form());
        Button->SetBounds(20, 20, 120, 30);
        Button->SetCaption(L"Gallery");
        Menu = new TzkGalleryMenu(Host->Form());
        SetImageSize(32);
        Host->Show();
        Button->SetFocus();
        PumpMessages();
    }
    void TearDown() override {
        // The handlers see the test's locals: none may run while the form frees the menu.
        if (Menu)
            Menu->OnMenuClose = Menu->OnChange = Menu->OnItemClick = Menu->OnMenuPopup = nullptr;
        Host.reset();
        PumpMessages();
    }

    // A new image list of Size x Size images, one per palette colour.
    void SetImageSize(int Size) {
        Images = new TCustomImageList(Host->Form(), Size, Size);
        for (TColor c : GalleryPalette) {
            TBitmap bmp(Size, Size);
            bmp.SetPixelFormat(pf24bit);
            bmp.Canvas()->Brush()->SetColor(c);
            bmp.Canvas()->FillRect(TRect(0, 0, Size, Size));
            Images->AddMasked(&bmp, clFuchsia);
        }
        Menu->SetImages(Images);
    }
    void Build(std::string_view Pattern, int Columns = 3) {
        Menu->Items()->Clear();
        Menu->SetColumnsCount(Columns);
        int i = 0;
        for (char k : Pattern) {
            TzkGalleryMenuItem* item = Menu->Items()->Add();
            item->SetImageIndex(i % 8);
            item->SetCaption(L"Item " + std::to_wstring(i));
            item->SetHeader(k == 'h');
            item->SetButton(k == 'b');
            item->SetEnabled(k != 'd');
            ++i;
        }
    }
    // Opens under the button, as a click on it does.
    TzkGalleryMenuPopupWindow* Open() {
        TPoint o = Button->ClientToScreen({0, 0});
        Menu->PopupFromRect(TRect(o.X, o.Y, o.X + Button->Width(), o.Y + Button->Height()));
        PumpMessages();
        return Menu->PopupWindow();
    }
    TzkGalleryMenuPopupWindow* Popup() const { return Menu->PopupWindow(); }
    bool IsOpen() const { return Popup() && Popup()->Showing(); }
    // A key as the user types it: posted to the focused window.
    void Key(WORD K) {
        HWND focus = GetFocus() ? GetFocus() : Host->Form()->Handle();
        PostMessageW(focus, WM_KEYDOWN, K, 1);
        PostMessageW(focus, WM_KEYUP, K, 0xC0000001);
        PumpMessages();
    }
    TPoint Centre(int Index) const {
        const TRect& r = Menu->Items()->Items(Index)->ItemRect;
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void Click(TPoint P) {
        TzkGalleryMenuPopupWindow* popup = Popup();
        SendMouse(popup, WM_MOUSEMOVE, P.X, P.Y);
        SendMouse(popup, WM_LBUTTONDOWN, P.X, P.Y, MK_LBUTTON);
        if (Popup() == popup && IsOpen())
            SendMouse(popup, WM_LBUTTONUP, P.X, P.Y);
        PumpMessages();
    }

    std::unique_ptr<THostForm> Host;
    TzkButton* Button = nullptr;
    TzkGalleryMenu* Menu = nullptr;
    TCustomImageList* Images = nullptr;
};

} // namespace zktest
