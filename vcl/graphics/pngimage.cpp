#include "vcl/graphics/pngimage.h"
#include <gdiplus.h>
#include <shlwapi.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace vcl {

namespace {

struct TStreamRelease {
    void operator()(IStream* s) const {
        if (s)
            s->Release();
    }
};
using TStreamPtr = std::unique_ptr<IStream, TStreamRelease>;

// GDI+ fills one block with the codec array followed by the strings it points to. That is why the
// buffer is sized in bytes rather than by count, and why it must live until the MIME comparison is
// over.
bool PngEncoder(CLSID& Clsid) {
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    std::vector<std::uint8_t> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (codecs[i].MimeType && std::wcscmp(codecs[i].MimeType, L"image/png") == 0) {
            Clsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

// Needs 32-bit rows, as it reads alpha from the top byte. The scan ends at the first pixel below
// 255; Indexed then decides which mode is reported, whatever that alpha value is.
TPngTransparencyMode ModeOf(TBitmap* Bitmap, bool Indexed) {
    for (int y = 0; y < Bitmap->Height(); ++y) {
        auto* row = static_cast<const std::uint32_t*>(Bitmap->ScanLine(y));
        for (int x = 0; x < Bitmap->Width(); ++x)
            if ((row[x] >> 24) != 255)
                return Indexed ? ptmBit : ptmPartial;
    }
    return ptmNone;
}

// The image size a PNG's header gives (the IHDR chunk, which must come first); false without one.
bool PngHeaderSize(const void* Data, std::size_t Size, long long& W, long long& H) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* p = static_cast<const unsigned char*>(Data);
    if (!p || Size < 24 || std::memcmp(p, signature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    auto be = [](const unsigned char* q) {
        return (static_cast<long long>(q[0]) << 24) | (q[1] << 16) | (q[2] << 8) | q[3];
    };
    W = be(p + 16);
    H = be(p + 20);
    return true;
}

} // namespace

TPngImage::TPngImage() {
    FBitmap.SetPixelFormat(pf32bit);
    FBitmap.SetAlphaFormat(afPremultiplied);
}

TPngImage::~TPngImage() = default;

bool TPngImage::Assign(const TPersistent* Source) {
    if (auto png = dynamic_cast<const TPngImage*>(Source)) {
        if (png == this)
            return true;
        FBitmap.Assign(&png->FBitmap);
        FTransparencyMode = png->FTransparencyMode;
        return true;
    }
    auto bmp = dynamic_cast<const TBitmap*>(Source);
    if (!bmp)
        return false;
    // Conversions run on a copy because Source is const and must keep its own pixel and alpha
    // format.
    TBitmap copy;
    copy.Assign(bmp);
    if (copy.BitsPerPixel() != 32) {
        copy.SetPixelFormat(pf32bit);
        copy.SetAlphaFormat(afIgnored);
    }
    // With alpha ignored the top byte may hold anything, often 0, which would draw as transparent.
    // Forcing it to 255 turns 0x00123456 into 0xFF123456, and premultiplying by full alpha leaves
    // such colours as they are.
    if (copy.AlphaFormat() == afIgnored) {
        for (int y = 0; y < copy.Height(); ++y) {
            auto* row = static_cast<std::uint32_t*>(copy.ScanLine(y));
            for (int x = 0; x < copy.Width(); ++x)
                row[x] |= 0xFF000000u;
        }
    }
    copy.SetAlphaFormat(afPremultiplied); // multiplies afDefined pixels, marks the rest
    FBitmap.Assign(&copy);
    FTransparencyMode = FBitmap.Empty() ? ptmNone : ModeOf(&FBitmap, false);
    return true;
}

void TPngImage::Draw(TCanvas* ACanvas, const TRect& Rect) {
    if (!Empty() && ACanvas)
        FBitmap.Draw(ACanvas, Rect);
}

void TPngImage::LoadFromStream(IStream* Stream) {
    if (!Stream)
        throw EInvalidGraphic(L"PNG image is not valid");
    std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromStream(Stream));
    if (!image || image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0 || image->GetHeight() == 0)
        throw EInvalidGraphic(L"PNG image is not valid");
    // GDI+ also decodes BMP, JPEG, GIF and other formats, so a successful decode alone does not
    // prove that the data was PNG.
    GUID format{};
    if (image->GetRawFormat(&format) != Gdiplus::Ok || format != Gdiplus::ImageFormatPNG)
        throw EInvalidGraphic(L"PNG image is not valid");
    const int w = static_cast<int>(image->GetWidth()), h = static_cast<int>(image->GetHeight());
    // Read from the source image, since the 32-bit copy no longer shows whether there was a
    // palette.
    const bool indexed = (image->GetPixelFormat() & PixelFormatIndexed) != 0;
    Gdiplus::Rect area(0, 0, w, h);
    Gdiplus::BitmapData data{};
    if (image->LockBits(&area, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
        throw EInvalidGraphic(L"PNG image is not valid");
    // Marked premultiplied while empty, so the flag is set without converting the pixels written next.
    TBitmap decoded;
    try {
        decoded.SetPixelFormat(pf32bit);
        decoded.SetAlphaFormat(afPremultiplied);
        decoded.SetSize(w, h);
        // Rows are copied one at a time because the two layouts differ: ScanLine maps row 0 to the
        // highest address, while the locked data advances by Stride, which may exceed w * 4.
        for (int y = 0; y < h; ++y)
            std::memcpy(decoded.ScanLine(y),
                        static_cast<const std::uint8_t*>(data.Scan0) + std::ptrdiff_t(y) * data.Stride,
                        static_cast<std::size_t>(w) * 4);
    } catch (...) {
        // The lock has to be released before the image is destroyed, on the failure path too.
        image->UnlockBits(&data);
        throw;
    }
    image->UnlockBits(&data);
    FTransparencyMode = ModeOf(&decoded, indexed);
    FBitmap.Assign(&decoded);
}

void TPngImage::LoadFromMemory(const void* Data, std::size_t Size) {
    long long w = 0, h = 0;
    if (!Data || Size == 0)
        throw EInvalidGraphic(L"The image is empty (0 bytes)");
    if (Size > 0x7FFFFFFF || !PngHeaderSize(Data, Size, w, h))
        throw EInvalidGraphic(L"The data is not a PNG image");
    if (w < 1 || h < 1 || w > MaxSide || h > MaxSide || w * h > MaxPixels)
        throw EInvalidGraphic(L"The PNG image is too large or has no size (" + std::to_wstring(w) + L" x " +
                              std::to_wstring(h) + L" pixels)");
    TStreamPtr stream(SHCreateMemStream(static_cast<const BYTE*>(Data), static_cast<UINT>(Size)));
    if (!stream)
        throw EOutOfResources(L"Out of memory (stream)");
    try {
        LoadFromStream(stream.get());
    } catch (const EInvalidGraphic&) {
        throw EInvalidGraphic(L"The PNG image is damaged or truncated and cannot be decoded");
    }
}

void TPngImage::LoadFromFile(const std::wstring& FileName) {
    std::string content = ReadFileBytes(FileName);
    try {
        LoadFromMemory(content.data(), content.size());
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic(L"Cannot load \"" + FileName + L"\": " + e.Message());
    }
}

void TPngImage::LoadFromResourceName(HMODULE Instance, const std::wstring& ResName) {
    HRSRC res = FindResourceW(Instance, ResName.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!res)
        res = FindResourceW(Instance, ResName.c_str(), L"PNG");
    HGLOBAL data = res ? LoadResource(Instance, res) : nullptr;
    const void* p = data ? LockResource(data) : nullptr;
    if (!p)
        throw EResNotFound(L"Resource " + ResName + L" not found");
    LoadFromMemory(p, SizeofResource(Instance, res));
}

std::string TPngImage::SaveToMemory() const {
    if (Empty())
        throw EInvalidGraphic(L"Cannot save an empty image");
    CLSID clsid;
    if (!PngEncoder(clsid))
        throw EInvalidGraphic(L"No PNG encoder");
    // Straight alpha for the encoder: undo the premultiplication row by row, top row first.
    const int w = Width(), h = Height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    auto* self = const_cast<TBitmap*>(&FBitmap);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<const std::uint32_t*>(self->ScanLine(y));
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = row[x], a = v >> 24;
            // Alpha 255 needs no division and alpha 0 cannot be divided by. Adding a / 2 rounds to
            // nearest: alpha 128 with channel 64 gives (16320 + 64) / 128 = 128. The cap handles a
            // channel larger than its alpha, such as 101 at alpha 100, which would give 258 and
            // spill into the next byte.
            if (a != 0 && a != 255) {
                auto un = [a](std::uint32_t c) {
                    return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
                };
                v = (a << 24) | (un((v >> 16) & 0xFF) << 16) | (un((v >> 8) & 0xFF) << 8) | un(v & 0xFF);
            }
            pixels[static_cast<std::size_t>(y) * w + x] = v;
        }
    }
    // This constructor uses the pixel buffer in place, so the vector must outlive the image.
    Gdiplus::Bitmap image(w, h, w * 4, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels.data()));
    IStream* raw = nullptr;
    // TRUE makes the final Release of the stream free its global memory as well.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &raw)) || !raw)
        throw EOutOfResources(L"Out of memory (stream)");
    TStreamPtr stream(raw);
    if (image.Save(stream.get(), &clsid, nullptr) != Gdiplus::Ok)
        throw EInvalidGraphic(L"PNG encoding failed");
    STATSTG stat{};
    stream->Stat(&stat, STATFLAG_NONAME);
    std::string result(static_cast<std::size_t>(stat.cbSize.QuadPart), '\0');
    // Reading starts at the current position, which the encoder has moved, so the stream is
    // rewound first. The string is then trimmed to the count actually read.
    LARGE_INTEGER zero{};
    stream->Seek(zero, STREAM_SEEK_SET, nullptr);
    ULONG read = 0;
    if (!result.empty())
        stream->Read(result.data(), static_cast<ULONG>(result.size()), &read);
    result.resize(read);
    return result;
}

void TPngImage::SaveToFile(const std::wstring& FileName) const {
    // Encoding comes before CREATE_ALWAYS, which truncates an existing file, so an empty image or
    // encoder failure leaves that file untouched.
    std::string content = SaveToMemory();
    HANDLE f = CreateFileW(FileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (f == INVALID_HANDLE_VALUE)
        throw EFOpenError(L"Cannot create file \"" + FileName + L"\"");
    DWORD written = 0;
    BOOL ok = WriteFile(f, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(f);
    if (!ok || written != content.size())
        throw EFOpenError(L"Cannot write file \"" + FileName + L"\"");
}

} // namespace vcl
