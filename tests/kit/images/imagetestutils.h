// Helpers of the image collection tests: solid and patterned bitmaps, PNG data made on the fly, temp
// files and a module with resources added.
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "kit/images/imagecollection.h"
#include "tests/support/testsupport.h"

namespace imagetest {

using namespace zk;

inline std::uint32_t& At(TBitmap* Bmp, int X, int Y) {
    return static_cast<std::uint32_t*>(Bmp->ScanLine(Y))[X];
}

// The colour of a pixel of a 24- or 32-bit bitmap ($00BBGGRR).
inline TColor ColorAt(TBitmap* Bmp, int X, int Y) {
    auto* p = static_cast<std::uint8_t*>(Bmp->ScanLine(Y)) + X * (Bmp->BitsPerPixel() / 8);
    return RGBColor(p[2], p[1], p[0]);
}

// $AARRGGBB pixel of an opaque RGB colour.
inline std::uint32_t Opaque(TColor C) {
    return 0xFF000000u | (std::uint32_t(GetRValue(C)) << 16) | (std::uint32_t(GetGValue(C)) << 8) |
           GetBValue(C);
}

// Filled with Pixel ($AARRGGBB); 32-bit bitmaps are marked premultiplied without converting.
inline std::unique_ptr<TBitmap> SolidBitmap(int W, int H, std::uint32_t Pixel, bool Bits32 = true) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(Bits32 ? pf32bit : pf24bit);
    if (Bits32)
        bmp->SetAlphaFormat(afPremultiplied);
    bmp->SetSize(W, H);
    if (Bits32) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                At(bmp.get(), x, y) = Pixel;
    } else {
        bmp->Canvas()->Brush()->SetColor(RGBColor((Pixel >> 16) & 0xFF, (Pixel >> 8) & 0xFF, Pixel & 0xFF));
        bmp->Canvas()->FillRect(Rect(0, 0, W, H));
    }
    return bmp;
}

inline std::unique_ptr<TBitmap> WhiteCanvas(int W, int H) {
    auto bmp = std::make_unique<TBitmap>(W, H);
    bmp->Canvas()->Brush()->SetColor(clWhite);
    bmp->Canvas()->FillRect(Rect(0, 0, W, H));
    return bmp;
}

inline std::string PngBytes(TBitmap* Premultiplied) {
    TPngImage png;
    png.Assign(Premultiplied);
    return png.SaveToMemory();
}

inline std::wstring TempPath(const std::wstring& Name) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    return std::wstring(dir) + L"zkimg_" + std::to_wstring(GetCurrentProcessId()) + L"_" + Name;
}

inline void WriteBytes(const std::wstring& Path, const std::string& Bytes) {
    HANDLE f = CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(f, Bytes.data(), static_cast<DWORD>(Bytes.size()), &written, nullptr);
    CloseHandle(f);
}

// A packed bottom-up DIB of the bitmap's pixels (32-bit keeps alpha; 24-bit as is).
inline std::string PackedDib(TBitmap* Bmp) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(h);
    h.biWidth = Bmp->Width();
    h.biHeight = Bmp->Height();
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(Bmp->BitsPerPixel());
    h.biCompression = BI_RGB;
    std::string s(reinterpret_cast<const char*>(&h), sizeof(h));
    for (int y = Bmp->Height() - 1; y >= 0; --y)
        s.append(static_cast<const char*>(Bmp->ScanLine(y)), Bmp->RowBytes());
    return s;
}

// A copy of this program with the given resources (type, name, data), mapped as data; freed and
// deleted with the object.
class TResourceModule {
  public:
    struct TEntry {
        const wchar_t* Type;
        std::wstring Name;
        std::string Data;
    };
    explicit TResourceModule(const std::vector<TEntry>& Entries) {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        FPath = TempPath(L"res.dll");
        if (!CopyFileW(self, FPath.c_str(), FALSE))
            return;
        HANDLE update = BeginUpdateResourceW(FPath.c_str(), FALSE);
        if (!update)
            return;
        for (auto& e : Entries)
            UpdateResourceW(update, e.Type, e.Name.c_str(), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                            const_cast<char*>(e.Data.data()), static_cast<DWORD>(e.Data.size()));
        if (!EndUpdateResourceW(update, FALSE))
            return;
        FModule = LoadLibraryExW(FPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    ~TResourceModule() {
        if (FModule)
            FreeLibrary(FModule);
        DeleteFileW(FPath.c_str());
    }
    HMODULE Handle() const { return FModule; }

  private:
    std::wstring FPath;
    HMODULE FModule = nullptr;
};

} // namespace imagetest
