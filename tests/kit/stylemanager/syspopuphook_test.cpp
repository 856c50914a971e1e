#include "kit/stylemanager/syspopuphook.h"
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <tuple>
#include <vector>
#include "kit/stylemanager/stylemanager.h"
#include "tests/support/fakestyle.h"
#include "tests/support/pixelcount.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/graphics/windowguards.h"
#include "vcl/imglist/imglist.h"

using namespace zk;
using namespace zktest;

namespace {

// The pixel checks accept a distance of up to 8, so these colours have to stay further apart than
// that.
const TColor FrameFill = RGBColor(0, 0, 160);
const TColor HotFill = RGBColor(0, 160, 0);
const TColor SeparatorFill = RGBColor(160, 160, 0);
const TColor HeaderFill = RGBColor(160, 0, 160);
const TColor NormalText = RGBColor(255, 255, 0);
const TColor HotText = RGBColor(255, 255, 255);
const TColor DisabledText = RGBColor(120, 120, 120);
const TColor Highlight = RGBColor(200, 60, 0);

// A style that fills each menu element with a colour of its own.
class TMenuStyle : public TFakeStyle {
  public:
    // Background and borders share one colour, so the window's corner and the face of an ordinary
    // item are checked against the same value. Headers take theirs from a grid's fixed cell, not
    // from a menu element.
    TMenuStyle() : TFakeStyle(L"Menu test") {
        Fill(tmPopupBackground, FrameFill);
        Fill(tmPopupBorders, FrameFill);
        Fill(tmPopupItemHot, HotFill);
        Fill(tmPopupSeparator, SeparatorFill);
        Fill(tgFixedCellNormal, HeaderFill);
        SetTextColor(GetElementDetails(tmPopupItemNormal), NormalText);
        SetTextColor(GetElementDetails(tmPopupItemHot), HotText);
        SetTextColor(GetElementDetails(tmPopupItemDisabled), DisabledText);
        SystemColors[clHighlight] = Highlight;
        SystemColors[clHighlightText] = HotText;
    }
    // Stores the colour under the same element, part and state triple that DrawElement looks up.
    // There is no fallback between states: a state without an entry of its own counts as not
    // filled.
    template <class E> void Fill(E Detail, TColor Color) {
        TThemedElementDetails d = GetElementDetails(Detail);
        Fills[{static_cast<int>(d.Element), d.Part, d.State}] = Color;
    }
    bool DrawElement(HDC DC, const TThemedElementDetails& Details, const TRect& R, const TRect*,
                     int) override {
        auto it = Fills.find({static_cast<int>(Details.Element), Details.Part, Details.State});
        // An element without an entry comes out olive, which no check expects, so painting the
        // wrong element fails a test instead of passing unnoticed.
        TBrushHandle brush(CreateSolidBrush(ColorToRGB(it != Fills.end() ? it->second : clOlive)));
        RECT r = R;
        FillRect(DC, &r, brush);
        return true;
    }
    std::map<std::tuple<int, int, int>, TColor> Fills;
};

struct TMenuStyleScope {
    TMenuStyleScope() {
        TStyleManager::RegisterStyle(std::make_unique<TMenuStyle>());
        TStyleManager::TrySetStyle(L"Menu test");
    }
    ~TMenuStyleScope() {
        // Another style has to be active before this one is unregistered, or the manager would be
        // asked to drop the style in use.
        TStyleManager::TrySetStyle(L"Windows");
        TStyleManager::UnRegisterStyle(L"Menu test");
    }
};

// What the screen shows of a window, its frame included.
std::unique_ptr<TBitmap> CaptureWindow(HWND Wnd) {
    RECT r{};
    GetWindowRect(Wnd, &r);
    auto bmp = std::make_unique<TBitmap>(r.right - r.left, r.bottom - r.top);
    // This device context starts at the window's corner, not at the client area's. The tests use
    // ItemRect values directly as positions in the bitmap, so both must share that origin.
    TWholeWindowDC dc(Wnd);
    BitBlt(bmp->Canvas()->Handle(), 0, 0, bmp->Width(), bmp->Height(), dc, 0, 0, SRCCOPY);
    return bmp;
}

// The visible popup menu windows' hooks, the first opened first.
std::vector<TzkSysPopupStyleHook*> OpenPopups() {
    std::vector<TzkSysPopupStyleHook*> result;
    // Hidden windows are left out, so a size of 1 means that no sub-menu is open, and back() is
    // the innermost open menu.
    for (TzkSysPopupStyleHook* hook : TzkSysPopupStyleHook::Hooks())
        if (IsWindowVisible(hook->Handle()))
            result.push_back(hook);
    return result;
}

// Runs each step inside the menu's modal loop, one per timer tick, then closes the menu.
class TMenuScript {
  public:
    // The steps are kept in static members because a timer callback gets no pointer of the
    // caller's. Only one script can run at a time for that reason.
    static void Run(std::vector<std::function<void()>> Steps, const std::function<void()>& Open) {
        FSteps = std::move(Steps);
        FNext = 0;
        // The interval gives the menu time to handle a posted key and repaint before the next step
        // looks at it. Without a window the timer gets a new id, which is needed to stop it.
        UINT_PTR timer = SetTimer(nullptr, 0, 120, &Tick);
        // Must not return before the menu closes: the menu's own message loop delivers the ticks,
        // and the timer is stopped right afterwards.
        Open();
        KillTimer(nullptr, timer);
        EXPECT_EQ(FNext, FSteps.size()) << "the menu closed before the script ended";
    }

  private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        // FNext moves on before the step runs, so a step is never started twice. With two steps,
        // ticks one and two run them and tick three ends the menu.
        if (FNext < FSteps.size())
            FSteps[FNext++]();
        else
            EndMenu();
    }
    static inline std::vector<std::function<void()>> FSteps;
    static inline size_t FNext = 0;
};

// A key for the open menu. Under Wine the menu manager takes keys out of its own message loop and
// never dispatches them to the menu window, so the hook's own key handling (WM_KEYDOWN, WM_CHAR)
// is not reached here: these tests see Wine move the highlight and the hook repaint on the
// WM_MENUSELECT that follows. The hook's arrow-key rule itself is pinned by
// ArrowKeysWrapAroundAndNeverLandOnSeparators; mouse moves are driven with the real cursor.
void PressKey(WORD Key) {
    std::vector<TzkSysPopupStyleHook*> open = OpenPopups();
    ASSERT_FALSE(open.empty());
    PostMessageW(open.back()->Handle(), WM_KEYDOWN, Key, 0);
}

// Inside an item, before its text (where only a mark or an image would be), away from its edges.
TPoint FacePoint(const TRect& R) {
    return {R.Left + 3, (R.Top + R.Bottom) / 2};
}

struct TPopupFixture : testing::Test {
    // Members are destroyed in reverse order, so the style is switched back and unregistered while
    // the host window still exists.
    THostForm Host{300, 200};
    TMenuStyleScope Style;
    TPopupMenu* Popup = nullptr;
    // Without a parent the item goes to the top level. The item is returned so that the caller can
    // set its state before the menu opens.
    TMenuItem* Add(const std::wstring& Caption, TMenuItem* Parent = nullptr) {
        auto* item = new TMenuItem(Popup);
        item->SetCaption(Caption);
        (Parent ? Parent : Popup->Items())->Add(item);
        return item;
    }
    void SetUp() override {
        Host.Show();
        Popup = new TPopupMenu(Host.Form());
    }
    // The tests change these variables without restoring them. Doing it here also covers a test
    // that leaves early on a failed assertion.
    void TearDown() override {
        KitMenuColorSelection = false;
        KitMenuHeadersSupport = true;
        KitMenuAlphaBlendValue = 255;
    }
    void Run(std::vector<std::function<void()>> Steps) {
        TMenuScript::Run(std::move(Steps), [this] { Popup->Popup(40, 40); });
    }
};

} // namespace

// ---------------------------------------------------------------- pure rules

TEST(TzkSysPopupStyleHook, ArrowKeysWrapAroundAndNeverLandOnSeparators) {
    struct TCase {
        std::vector<bool> Separators;
        int From;
        bool Down;
        int Expected;
    } cases[] = {
        {{false, true, false}, 0, true, 2},  // over a separator
        {{false, true, false}, 2, true, 0},  // last wraps to the first
        {{true, false, false}, 2, true, 1},  // ... and skips a leading separator
        {{false, true, false}, 2, false, 0}, // up over a separator
        {{false, false, true}, 0, false, 1}, // first wraps to the last selectable
        {{false, false}, -1, true, 0},       // nothing hot: the first
        {{false, false}, -1, false, 1},      // nothing hot: the last
        {{true, true}, 0, true, -1},         // nothing selectable
    };
    // In the last row the search has to give up after one full round and return -1, where a plain
    // wrap-around would loop for ever.
    for (const TCase& c : cases)
        EXPECT_EQ(TzkSysPopupStyleHook::NextSelectableIndex(c.Separators, c.From, c.Down), c.Expected)
            << "from " << c.From << (c.Down ? " down" : " up");
}

TEST(TzkSysPopupStyleHook, ModernSubMenuArrowsShrinkAtLargeScales) {
    // Modern arrows grow more slowly than the scale: 1.5 gives 1.2 and 2.0 gives 1.7. The other
    // arrows follow the scale as it is but never go below 1, so 0.75 gives 1.0.
    struct TCase {
        double Scale;
        bool Modern;
        double Expected;
    } cases[] = {{1.0, true, 1.0},  {1.25, true, 1.1},   {1.5, true, 1.2},  {2.0, true, 1.7},
                 {1.5, false, 1.5}, {1.25, false, 1.25}, {0.75, false, 1.0}};
    for (const TCase& c : cases)
        EXPECT_NEAR(SubMenuArrowScale(c.Scale, c.Modern), c.Expected, 1e-9) << c.Scale;
}

TEST(TzkSysPopupStyleHook, FindsTheVisibleVCLItemBehindANativeItem) {
    TPopupMenu popup(nullptr);
    auto* hidden = new TMenuItem(&popup);
    hidden->SetCaption(L"Hidden");
    hidden->SetVisible(false);
    auto* shown = new TMenuItem(&popup);
    shown->SetCaption(L"Shown");
    popup.Items()->Add(hidden);
    popup.Items()->Add(shown);
    HMENU menu = popup.Handle();
    // The hidden item has no native counterpart, so native position 0 belongs to the second VCL
    // item and position 1 does not exist. Using the native position as an index into Items() would
    // return the hidden one.
    EXPECT_EQ(FindVCLMenuItem(menu, 0), shown);
    EXPECT_EQ(FindVCLMenuItem(menu, 1), nullptr);
    // A native menu that belongs to no VCL menu gives null, so callers have to expect that result.
    EXPECT_EQ(FindVCLMenuItem(CreatePopupMenu(), 0), nullptr);
}

// ---------------------------------------------------------------- a real menu

TEST_F(TPopupFixture, PaintsFaceMarksSeparatorHeaderAndTheHotItemThatFollowsTheKeys) {
    // The order of these calls fixes the indexes used below: 0 First, 1 Checked, 2 Radio, 3 the
    // separator, 4 Disabled, 5 Header, 6 More.
    Add(L"First");
    Add(L"Checked")->SetChecked(true);
    TMenuItem* radio = Add(L"Radio");
    radio->SetRadioItem(true);
    radio->SetChecked(true);
    Add(L"-");
    Add(L"Disabled")->SetEnabled(false);
    // A header is a disabled item whose caption starts and ends with a dash. A caption of a single
    // dash is a separator.
    Add(L"-Header-")->SetEnabled(false);
    TMenuItem* more = Add(L"More");
    Add(L"Inner", more);
    // Declared outside the steps because the later ones use the hook that the first one finds. It
    // is valid only while the menu is open.
    TzkSysPopupStyleHook* hook = nullptr;
    Run({[&] {
             std::vector<TzkSysPopupStyleHook*> open = OpenPopups();
             ASSERT_EQ(open.size(), 1u);
             hook = open[0];
             EXPECT_TRUE(hook->ItemsPainted());
             auto bmp = CaptureWindow(hook->Handle());
             // The frame element is under every item without a face of its own.
             TRect first = hook->Items(0).ItemRect();
             EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), FacePoint(first).X, FacePoint(first).Y), FrameFill), 8);
             EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), 1, 1), FrameFill), 8);
             // Check mark and bullet in the normal text colour at the leading edge.
             for (int i : {1, 2}) {
                 TRect r = hook->Items(i).ItemRect();
                 // The search covers a square at the leading edge, as wide as the item is high,
                 // because the caption is drawn in the same colour as the mark.
                 EXPECT_GT(
                     CountNear(bmp.get(), TRect(r.Left, r.Top, r.Left + r.Height(), r.Bottom), NormalText), 4)
                     << "mark of item " << i;
             }
             TRect sep = hook->Items(3).ItemRect();
             EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), (sep.Left + sep.Right) / 2, (sep.Top + sep.Bottom) / 2),
                                SeparatorFill),
                       8);
             TRect disabled = hook->Items(4).ItemRect();
             EXPECT_GT(CountNear(bmp.get(), disabled, DisabledText), 4);
             TRect header = hook->Items(5).ItemRect();
             EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), FacePoint(header).X, FacePoint(header).Y), HeaderFill), 8);
             // The sub-menu arrow at the trailing edge.
             TRect sub = hook->Items(6).ItemRect();
             EXPECT_GT(CountNear(bmp.get(), TRect(sub.Right - sub.Height(), sub.Top, sub.Right, sub.Bottom),
                                 NormalText),
                       2);
             // Nothing is hot yet, so the first Down goes to item 0. The next step checks it.
             PressKey(VK_DOWN);
         },
         [&] {
             auto bmp = CaptureWindow(hook->Handle());
             TRect first = hook->Items(0).ItemRect();
             EXPECT_EQ(hook->PaintedHotIndex(), 0);
             EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), FacePoint(first).X, FacePoint(first).Y), HotFill), 8);
             EXPECT_GT(CountNear(bmp.get(), first, HotText), 4) << "hot text colour";
             PressKey(VK_DOWN);
         },
         [&] {
             auto bmp = CaptureWindow(hook->Handle());
             TRect first = hook->Items(0).ItemRect(), second = hook->Items(1).ItemRect();
             // The item that was left has to be repainted as well, or two items would look hot at
             // once.
             EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), FacePoint(first).X, FacePoint(first).Y), FrameFill), 8);
             EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), FacePoint(second).X, FacePoint(second).Y), HotFill), 8);
         }});
}

// The mouse crosses a separator from one item to the next. Over the separator no item is hot, and
// the menu manager draws the separator (and the item it leaves) in its own colours: every step
// shows the style's faces, with the hot face only on the item under the mouse.
TEST_F(TPopupFixture, TheMouseCrossingASeparatorLeavesEveryItemStyled) {
    Add(L"First");
    Add(L"-");
    Add(L"Second");
    Add(L"Third");
    TzkSysPopupStyleHook* hook = nullptr;
    auto moveTo = [&](int Index) {
        RECT w{};
        GetWindowRect(hook->Handle(), &w);
        const TRect r = hook->Items(Index).ItemRect();
        SetCursorPos(w.left + (r.Left + r.Right) / 2, w.top + (r.Top + r.Bottom) / 2);
    };
    // What each item shows, at a point of its face away from the text.
    auto expectFaces = [&](int Hot) {
        auto bmp = CaptureWindow(hook->Handle());
        for (int i = 0; i < 4; ++i) {
            const TRect r = hook->Items(i).ItemRect();
            const TPoint p = i == 1 ? TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2} : FacePoint(r);
            const TColor expected = i == 1 ? SeparatorFill : i == Hot ? HotFill : FrameFill;
            EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), p.X, p.Y), expected), 8) << "item " << i;
        }
    };
    Run({[&] {
             hook = OpenPopups().at(0);
             moveTo(0);
         },
         [&] {
             SCOPED_TRACE("on the first item");
             expectFaces(0);
             moveTo(1);
         },
         [&] {
             SCOPED_TRACE("on the separator");
             expectFaces(-1);
             moveTo(2);
         },
         [&] {
             SCOPED_TRACE("on the item after it");
             expectFaces(2);
             moveTo(1);
         },
         [&] {
             SCOPED_TRACE("back on the separator");
             expectFaces(-1);
             moveTo(0);
         },
         [&] {
             SCOPED_TRACE("back on the first item");
             expectFaces(0);
             SetCursorPos(700, 700);
         }});
}

TEST_F(TPopupFixture, OpensAStyledSubMenuWhoseParentItemStaysHot) {
    TMenuItem* more = Add(L"More");
    Add(L"Inner one", more);
    Add(L"Inner two", more);
    Add(L"Last");
    // Down makes More hot and Right opens its sub-menu with the first entry hot. Item 0 is then
    // the hot one in both windows, so one check serves for both.
    Run({[&] { PressKey(VK_DOWN); }, [&] { PressKey(VK_RIGHT); },
         [&] {
             std::vector<TzkSysPopupStyleHook*> open = OpenPopups();
             ASSERT_EQ(open.size(), 2u);
             for (TzkSysPopupStyleHook* hook : open) {
                 auto bmp = CaptureWindow(hook->Handle());
                 TRect r = hook->Items(0).ItemRect();
                 EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), FacePoint(r).X, FacePoint(r).Y), HotFill), 8)
                     << (hook == open[0] ? "parent item" : "first sub-menu item");
             }
         }});
}

TEST_F(TPopupFixture, HeadersNeedTheHeadersSetting) {
    Add(L"Plain");
    Add(L"-Header-")->SetEnabled(false);
    for (bool headers : {true, false}) {
        // Set before the menu opens. The same items are shown twice, and only this variable
        // differs between the two runs.
        KitMenuHeadersSupport = headers;
        Run({[&] {
            TzkSysPopupStyleHook* hook = OpenPopups().at(0);
            auto bmp = CaptureWindow(hook->Handle());
            TRect r = hook->Items(1).ItemRect();
            EXPECT_EQ(ChannelDistance(PixelAt(bmp.get(), FacePoint(r).X, FacePoint(r).Y), HeaderFill) <= 8, headers);
            // Without headers the whole caption shows as an ordinary disabled item.
            EXPECT_EQ(CountNear(bmp.get(), r, DisabledText) > 4, !headers);
        }});
    }
}

TEST_F(TPopupFixture, ColourSelectionFillsTheHotItemWithTheHighlight) {
    KitMenuColorSelection = true;
    Add(L"First");
    Add(L"Second");
    Run({[&] { PressKey(VK_DOWN); },
         [&] {
             TzkSysPopupStyleHook* hook = OpenPopups().at(0);
             auto bmp = CaptureWindow(hook->Handle());
             TRect r = hook->Items(0).ItemRect();
             // The highlight is a system colour of the style, while HotFill belongs to the hot
             // item element, so this pixel tells the two ways of painting apart.
             EXPECT_LE(ChannelDistance(PixelAt(bmp.get(), FacePoint(r).X, FacePoint(r).Y), Highlight), 8);
             EXPECT_GT(CountNear(bmp.get(), r, HotText), 4);
         }});
}

TEST_F(TPopupFixture, MenusBecomeLayeredOnlyBelowFullAlpha) {
    Add(L"First");
    for (std::uint8_t alpha : {std::uint8_t(255), std::uint8_t(200)}) {
        KitMenuAlphaBlendValue = alpha;
        Run({[] {},
             [&] {
                 TzkSysPopupStyleHook* hook = OpenPopups().at(0);
                 bool layered = GetWindowLongPtrW(hook->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED;
                 EXPECT_EQ(layered, alpha != 255) << int(alpha);
                 EXPECT_EQ(hook->AlphaBlended(), alpha != 255);
                 BYTE value = 0;
                 DWORD flags = 0;
                 if (layered) {
                     ASSERT_TRUE(GetLayeredWindowAttributes(hook->Handle(), nullptr, &value, &flags));
                     EXPECT_EQ(value, alpha);
                     EXPECT_TRUE(flags & LWA_ALPHA);
                 }
             }});
    }
}

// Images at the leading edge: the menu's image list, the item's own bitmap and a native bitmap
// handle (a program's bitmap, not an icon).
TEST_F(TPopupFixture, DrawsItemImagesFromEverySource) {
    TBitmap red(16, 16);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect({0, 0, 16, 16});
    auto* images = new TCustomImageList(Host.Form(), 16, 16);
    images->Add(&red);
    Popup->SetImages(images);
    Add(L"From the list")->SetImageIndex(0);
    TMenuItem* own = Add(L"Own bitmap");
    own->Bitmap()->SetSize(16, 16);
    own->Bitmap()->Canvas()->Brush()->SetColor(clRed);
    own->Bitmap()->Canvas()->FillRect({0, 0, 16, 16});
    // The native item: a device bitmap handle (no alpha).
    TBitmapHandle native(CreateBitmap(16, 16, 1, 32, nullptr));
    {
        // The inner block ends the selection before the menu uses the bitmap, since a bitmap can
        // be selected into only one device context at a time.
        TMemoryDC dc;
        TSelectGuard select(dc, native);
        TBrushHandle brush(CreateSolidBrush(RGB(255, 0, 0)));
        RECT r{0, 0, 16, 16};
        FillRect(dc, &r, brush);
    }
    Add(L"Native bitmap");
    HMENU menu = Popup->Handle();
    MENUITEMINFOW info{sizeof(info)};
    // Only the bitmap is replaced, so the caption stays. TRUE in the call below makes 2 a
    // position, the third item, and not a command id.
    info.fMask = MIIM_BITMAP;
    info.hbmpItem = native;
    SetMenuItemInfoW(menu, 2, TRUE, &info);
    TMenuScript::Run(
        {[&] {
            TzkSysPopupStyleHook* hook = OpenPopups().at(0);
            auto bmp = CaptureWindow(hook->Handle());
            for (int i = 0; i < 3; ++i) {
                TRect r = hook->Items(i).ItemRect();
                // 4 pixels from the leading edge, vertically centred.
                TRect glyph(r.Left + 6, (r.Top + r.Bottom) / 2 - 4, r.Left + 18, (r.Top + r.Bottom) / 2 + 4);
                EXPECT_EQ(CountNear(bmp.get(), glyph, clRed, 8), glyph.Width() * glyph.Height())
                    << "item " << i;
            }
        }},
        [&] {
            // Opens the very handle that was changed above. The flags return the choice to the
            // caller and send no notifications to the window.
            TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_NONOTIFY, 40, 40, TPopupMenu::PopupWindow(), nullptr);
        });
}

// The hook lays its items out wider than the menu manager does (a wider lead before the text, the
// style's arrow): the window is widened to fit them, so no caption runs under the sub-menu arrow or
// into the shortcut column. The text's width is measured here with the system's menu font, the one
// the hook paints with at this DPI; the fake style's arrow element is 13 pixels at 96 dpi.
TEST_F(TPopupFixture, CaptionsClearTheSubMenuArrowAndTheShortcut) {
    const std::wstring caption = L"Windows Windows";
    TMenuItem* windows = Add(L"&" + caption);
    Add(L"Inner", windows);
    TMenuItem* shortcut = Add(caption);
    shortcut->SetShortCut(scCtrl | 'W');
    NONCLIENTMETRICSW metrics{sizeof(metrics)};
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    TFontHandle font(CreateFontIndirectW(&metrics.lfMenuFont));
    TMemoryDC screen;
    SIZE text{};
    {
        TSelectGuard select(screen, font.Get());
        GetTextExtentPoint32W(screen, caption.c_str(), static_cast<int>(caption.size()), &text);
    }
    const int arrow = MulDiv(13, Screen->PixelsPerInch(), 96);
    Run({[&] {
        TzkSysPopupStyleHook* hook = OpenPopups().at(0);
        auto bmp = CaptureWindow(hook->Handle());
        for (int index : {0, 1}) {
            SCOPED_TRACE(index == 0 ? "the sub-menu item" : "the item with a shortcut");
            const TRect r = hook->Items(index).ItemRect();
            // The yellow columns of the item's middle rows.
            std::vector<bool> yellow(r.Width());
            for (int x = r.Left; x < r.Right; ++x)
                for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
                    if (ChannelDistance(PixelAt(bmp.get(), x, y), NormalText) <= 60)
                        yellow[x - r.Left] = true;
            const auto first = std::find(yellow.begin(), yellow.end(), true);
            ASSERT_NE(first, yellow.end()) << "no text painted";
            const int textEnd = static_cast<int>(first - yellow.begin()) + text.cx;
            if (index == 0) {
                EXPECT_LE(textEnd, r.Width() - arrow) << "the caption runs under the arrow";
            } else {
                // A clear gap between the caption and the shortcut drawn after it.
                ASSERT_LT(textEnd + 4, r.Width());
                for (int x = textEnd; x < textEnd + 4; ++x)
                    EXPECT_FALSE(yellow[x]) << "the shortcut overlaps the caption at " << x;
                EXPECT_NE(std::find(yellow.begin() + textEnd + 4, yellow.end(), true), yellow.end())
                    << "no shortcut painted";
            }
        }
    }});
}
