/*
 * Keeps equally sized images as straight-alpha pixel arrays and derives what is shown from them.
 * FImages is the master copy; the system image list is made on demand and then changed along with
 * it, image for image, so that indexes agree in both. The two drawing strips are caches that Draw
 * builds through Strip. Whatever alters the images must finish with Changed, which drops the
 * strips and then tells the change links and OnChange, or only notes the change while an update is
 * open.
 */
#include "vcl/imglist/imglist.h"
#include <algorithm>
#include <cstring>
#include <functional>

namespace vcl {

namespace {

constexpr std::uint32_t AlphaOf(std::uint32_t p) {
    return p >> 24;
}

// The pixels of a 24- or 32-bit bitmap as $AARRGGBB, top row first; 24-bit pixels get alpha 255.
// Premultiplied colours are brought back to straight alpha.
std::vector<std::uint32_t> ReadPixels(TBitmap* Bitmap) {
    const int w = Bitmap->Width(), h = Bitmap->Height();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
    const bool wide = Bitmap->BitsPerPixel() == 32;
    const bool premultiplied = wide && Bitmap->AlphaFormat() == afPremultiplied;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<const std::uint8_t*>(Bitmap->ScanLine(y));
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            if (wide) {
                // In memory the bytes run blue, green, red, alpha, which a little-endian load
                // turns into $AARRGGBB.
                std::memcpy(&p, row + x * 4, 4);
                std::uint32_t a = AlphaOf(p);
                // Alpha 0 would divide by zero and alpha 255 needs no change. For example, 64 at
                // alpha 128 becomes 64 * 255 / 128 = 127; a colour above its alpha, such as 200 at
                // 100, is capped at 255.
                if (premultiplied && a != 0 && a != 255) {
                    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, c * 255 / a); };
                    p = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
                }
            } else {
                const std::uint8_t* s = row + x * 3;
                p = 0xFF000000u | (std::uint32_t(s[2]) << 16) | (std::uint32_t(s[1]) << 8) | s[0];
            }
            out[static_cast<std::size_t>(y) * w + x] = p;
        }
    }
    return out;
}

// A greyed pixel for the disabled look: the luminance, half as opaque.
std::uint32_t Greyed(std::uint32_t p) {
    std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // The weights add up to 256, so the shift divides by their sum and 128 rounds. Pure red gives
    // (255 * 77 + 128) >> 8 = 77, and white stays 255.
    std::uint32_t grey = (r * 77 + g * 151 + b * 28 + 128) >> 8;
    return ((AlphaOf(p) / 2) << 24) | (grey << 16) | (grey << 8) | grey;
}

} // namespace

// Handlers receive the list as sender, not the link.
void TChangeLink::Change() {
    OnChange(FSender);
}

TChangeLink::~TChangeLink() {
    // The list holds plain pointers to its links, so a dying link has to take itself out.
    if (FSender)
        FSender->UnRegisterChanges(this);
}

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::TCustomImageList(TComponent* AOwner, int AWidth, int AHeight)
    : TComponent(AOwner), FWidth(std::max(AWidth, 1)), FHeight(std::max(AHeight, 1)) {}

TCustomImageList::~TCustomImageList() {
    // Links may outlive the list; with FSender cleared, their destructors do not call back into
    // it.
    for (TChangeLink* link : FLinks)
        link->FSender = nullptr;
    FLinks.clear();
    FreeHandle();
}

// Copies size, depth and images. The links, the ShareImages setting and the handle stay this
// list's own.
bool TCustomImageList::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TCustomImageList*>(Source);
    if (!src)
        return inherited::Assign(Source);
    if (src == this)
        return true;
    FWidth = src->FWidth;
    FHeight = src->FHeight;
    FColorDepth = src->FColorDepth;
    FImages = src->FImages;
    // An existing handle is refilled instead of replaced, so controls that already hold it keep a
    // valid one.
    if (FHandle) {
        ImageList_SetIconSize(FHandle, FWidth, FHeight); // also removes the images
        for (const TPixels& p : FImages)
            AddToHandle(p);
    }
    Changed();
    return true;
}

void TCustomImageList::SetSize(int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 1);
    AHeight = std::max(AHeight, 1);
    if (AWidth == FWidth && AHeight == FHeight)
        return;
    FWidth = AWidth;
    FHeight = AHeight;
    // The stored arrays are Width x Height of the old size and would be indexed wrongly with the
    // new one.
    FImages.clear();
    if (FHandle)
        ImageList_SetIconSize(FHandle, FWidth, FHeight);
    Changed();
}

void TCustomImageList::SetColorDepth(TColorDepth Value) {
    if (Value == FColorDepth)
        return;
    FColorDepth = Value;
    FImages.clear();
    // Index -1 removes every image from the system list.
    if (FHandle)
        ImageList_Remove(FHandle, -1);
    Changed();
}

namespace {

// Cuts Image into pieces of the list's size; Transparent decides for opaque images which pixels
// stay clear (x, y in Image's coordinates, the pixel as $00RRGGBB).
template <class F>
std::vector<std::vector<std::uint32_t>> CutImages(TBitmap* Image, int W, int H, bool KeepAlpha,
                                                  F&& Transparent) {
    std::vector<std::vector<std::uint32_t>> pieces;
    if (!Image || Image->Empty())
        return pieces;
    // Only whole pieces count: an image 50 wide cut by 16 gives 3, and its last 2 columns are
    // ignored.
    const int n = Image->Width() / W;
    if (n == 0)
        return pieces;
    const std::vector<std::uint32_t> src = ReadPixels(Image);
    // A taller image is cut off at H; a shorter one leaves the lower rows of each piece clear.
    const int iw = Image->Width(), rows = std::min(H, Image->Height());
    // Decided once for the whole bitmap: a single pixel with some alpha makes all pieces use the
    // alpha channel, and Transparent is then not asked.
    bool hasAlpha = false;
    if (KeepAlpha && Image->BitsPerPixel() == 32)
        hasAlpha = std::any_of(src.begin(), src.end(), [](std::uint32_t p) { return AlphaOf(p) != 0; });
    for (int i = 0; i < n; ++i) {
        // Starting from zero means that skipped pixels are already clear, with black as their
        // colour.
        std::vector<std::uint32_t> piece(static_cast<std::size_t>(W) * H, 0);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < W; ++x) {
                const int sx = i * W + x;
                std::uint32_t p = src[static_cast<std::size_t>(y) * iw + sx];
                if (hasAlpha)
                    piece[static_cast<std::size_t>(y) * W + x] = AlphaOf(p) ? p : 0;
                else if (!Transparent(sx, y, p & 0xFFFFFF))
                    piece[static_cast<std::size_t>(y) * W + x] = 0xFF000000u | p;
            }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace

int TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) {
    std::vector<std::uint32_t> mask;
    int mw = 0, mh = 0;
    if (Mask && !Mask->Empty()) {
        mask = ReadPixels(Mask);
        mw = Mask->Width();
        mh = Mask->Height();
    }
    auto pieces = CutImages(Image, FWidth, FHeight, FColorDepth == cd32Bit, [&](int x, int y, std::uint32_t) {
        // The mask is laid over the whole Image, not over each piece. Pixels beyond the mask's
        // edges stay opaque.
        return x < mw && y < mh && (mask[static_cast<std::size_t>(y) * mw + x] & 0xFFFFFF) != 0;
    });
    if (pieces.empty())
        return -1;
    int first = Count();
    // The system list gets its copy first, because the move leaves p without its pixels.
    for (auto& p : pieces) {
        if (FHandle)
            AddToHandle(p);
        FImages.push_back(std::move(p));
    }
    Changed();
    return first;
}

int TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
    const COLORREF key = static_cast<COLORREF>(ColorToRGB(MaskColor));
    // A COLORREF has red in its low byte, while the pixels have blue there: $000000FF for red
    // becomes $00FF0000.
    const std::uint32_t keyPixel = (GetRValue(key) << 16) | (GetGValue(key) << 8) | GetBValue(key);
    auto pieces = CutImages(Image, FWidth, FHeight, FColorDepth == cd32Bit,
                            [&](int, int, std::uint32_t p) { return p == keyPixel; });
    if (pieces.empty())
        return -1;
    int first = Count();
    for (auto& p : pieces) {
        if (FHandle)
            AddToHandle(p);
        FImages.push_back(std::move(p));
    }
    Changed();
    return first;
}

void TCustomImageList::Delete(int Index) {
    if (Index < 0 || Index >= Count())
        return;
    // The same index goes from both lists, which keeps later images matched.
    FImages.erase(FImages.begin() + Index);
    if (FHandle)
        ImageList_Remove(FHandle, Index);
    Changed();
}

void TCustomImageList::Clear() {
    if (FImages.empty())
        return;
    FImages.clear();
    if (FHandle)
        ImageList_Remove(FHandle, -1);
    Changed();
}

bool TCustomImageList::GetBitmap(int Index, TBitmap* Image) const {
    if (!Image || Index < 0 || Index >= Count())
        return false;
    Image->SetAlphaFormat(afDefined);
    Image->SetPixelFormat(pf32bit);
    Image->SetSize(FWidth, FHeight);
    const TPixels& p = FImages[Index];
    for (int y = 0; y < FHeight; ++y)
        std::memcpy(Image->ScanLine(y), p.data() + static_cast<std::size_t>(y) * FWidth, FWidth * 4u);
    return true;
}

// Builds a strip when it is first needed. The list owns the result, which lasts only until the
// next Changed.
TBitmap* TCustomImageList::Strip(bool Enabled) {
    auto& strip = Enabled ? FEnabledStrip : FDisabledStrip;
    if (!strip) {
        strip = std::make_unique<TBitmap>();
        strip->SetPixelFormat(pf32bit);
        strip->SetSize(FWidth * Count(), FHeight);
        for (int y = 0; y < FHeight; ++y) {
            auto* row = static_cast<std::uint32_t*>(strip->ScanLine(y));
            for (int i = 0; i < Count(); ++i)
                for (int x = 0; x < FWidth; ++x) {
                    std::uint32_t p = FImages[i][static_cast<std::size_t>(y) * FWidth + x];
                    // Image 2 of a list 16 wide starts at column 32, the same place Draw reads it
                    // from.
                    row[i * FWidth + x] = Enabled ? p : Greyed(p);
                }
        }
        // The rows above are written with straight alpha, while GdiAlphaBlend expects colours
        // multiplied by it, so the format is switched only after the filling.
        strip->SetAlphaFormat(afPremultiplied);
    }
    return strip.get();
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) {
    if (!Canvas || Index < 0 || Index >= Count())
        return;
    TBitmap* strip = Strip(Enabled);
    // The constant alpha of 255 leaves the blending to the alpha of each pixel.
    BLENDFUNCTION bf{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(Canvas->Handle(), X, Y, FWidth, FHeight, strip->Canvas()->Handle(), Index * FWidth, 0,
                  FWidth, FHeight, bf);
}

// Returns null when creation fails; the next call then tries again.
HIMAGELIST TCustomImageList::Handle() {
    if (!FHandle) {
        FHandle = ImageList_Create(FWidth, FHeight, ILC_COLOR32 | ILC_MASK, Count(), 4);
        if (FHandle)
            for (const TPixels& p : FImages)
                AddToHandle(p);
    }
    return FHandle;
}

// A shared handle is only forgotten, not destroyed.
void TCustomImageList::FreeHandle() {
    if (FHandle && !FShareImages)
        ImageList_Destroy(FHandle);
    FHandle = nullptr;
}

// The image with straight alpha plus a mask of its clear pixels: the system list uses the alpha
// where there is some, the mask otherwise.
void TCustomImageList::AddToHandle(const TPixels& Pixels) {
    TBitmap image;
    image.SetPixelFormat(pf32bit);
    image.SetSize(FWidth, FHeight);
    // CreateBitmap wants rows padded to 16 bits: a width of 20 gives (20 + 15) / 16 = 2 words, 4
    // bytes.
    const int maskRow = ((FWidth + 15) / 16) * 2;
    std::vector<std::uint8_t> maskBits(static_cast<std::size_t>(maskRow) * FHeight, 0);
    for (int y = 0; y < FHeight; ++y) {
        std::memcpy(image.ScanLine(y), Pixels.data() + static_cast<std::size_t>(y) * FWidth, FWidth * 4u);
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1 of its row.
        for (int x = 0; x < FWidth; ++x)
            if (AlphaOf(Pixels[static_cast<std::size_t>(y) * FWidth + x]) == 0)
                maskBits[static_cast<std::size_t>(y) * maskRow + x / 8] |= std::uint8_t(0x80 >> (x % 8));
    }
    TBitmapHandle mask(CreateBitmap(FWidth, FHeight, 1, 1, maskBits.data()));
    // ImageList_Add copies both bitmaps, so the local ones can go at the end of the scope.
    ImageList_Add(FHandle, image.Handle(), mask.Get());
}

void TCustomImageList::BeginUpdate() {
    ++FUpdateCount;
}

void TCustomImageList::EndUpdate() {
    // An EndUpdate without its BeginUpdate is ignored, so the count cannot go below zero.
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0 && FChangedWhileUpdating) {
        // Cleared before the call, so that a handler opening and closing an update of its own does
        // not report the same change again.
        FChangedWhileUpdating = false;
        Change();
    }
}

void TCustomImageList::RegisterChanges(TChangeLink* Link) {
    if (!Link || std::find(FLinks.begin(), FLinks.end(), Link) != FLinks.end())
        return;
    // A link follows one list at a time, so registering it here takes it away from its former
    // list.
    if (Link->FSender && Link->FSender != this)
        Link->FSender->UnRegisterChanges(Link);
    Link->FSender = this;
    FLinks.push_back(Link);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Link) {
    auto it = std::find(FLinks.begin(), FLinks.end(), Link);
    if (it == FLinks.end())
        return;
    FLinks.erase(it);
    Link->FSender = nullptr;
}

void TCustomImageList::Changed() {
    // The strips go even during an update, so a Draw before EndUpdate already shows the new
    // images.
    FEnabledStrip.reset();
    FDisabledStrip.reset();
    if (FUpdateCount > 0) {
        FChangedWhileUpdating = true;
        return;
    }
    Change();
}

void TCustomImageList::Change() {
    // A handler may unregister its link: walk a copy.
    std::vector<TChangeLink*> links = FLinks;
    // A link that an earlier handler removed or destroyed is no longer in FLinks and is skipped
    // without being touched; one added meanwhile waits for the next change.
    for (TChangeLink* link : links)
        if (std::find(FLinks.begin(), FLinks.end(), link) != FLinks.end())
            link->Change();
    OnChange(this);
}

} // namespace vcl
