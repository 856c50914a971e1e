/*
 * Decodes packed DIBs into bitmaps, whether they come from a module's resources or from a .bmp
 * file. Both loaders end in LoadBitmapFromDIB: the resource loader passes the locked resource
 * memory straight on, while the file loader reads the whole file and first joins headers and bits
 * into one packed block. The decoder checks the sizes, fills a temporary bitmap and assigns it to
 * the caller's bitmap as its last step.
 */
#include "vcl/graphics/resourcebitmaps.h"
#include <cstring>
#include <memory>

namespace vcl {

void LoadBitmapFromDIB(TBitmap* Bitmap, const void* Data, std::size_t Size) {
    const auto* bytes = static_cast<const std::uint8_t*>(Data);
    if (!Bitmap || !Data || Size < sizeof(BITMAPINFOHEADER))
        throw EInvalidGraphic(L"Bitmap image is not valid");
    BITMAPINFOHEADER h;
    std::memcpy(&h, bytes, sizeof(h));
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > Size || h.biWidth <= 0 || h.biHeight == 0 ||
        h.biPlanes != 1)
        throw EInvalidGraphic(L"Bitmap image is not valid");
    const int w = h.biWidth, rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    const bool bottomUp = h.biHeight > 0;
    // Masks follow a plain info header when the compression says so; later headers hold them.
    std::size_t offset = h.biSize;
    if (h.biSize == sizeof(BITMAPINFOHEADER) && h.biCompression == BI_BITFIELDS)
        offset += 12;
    // Zero colours used at 8 bits or fewer means a full table: 8 bits give 256 entries, 1024 bytes
    // to skip.
    std::size_t colours = h.biClrUsed;
    if (colours == 0 && h.biBitCount <= 8)
        colours = std::size_t(1) << h.biBitCount;
    offset += colours * sizeof(RGBQUAD);
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, so (120 + 31) / 32 = 4 words,
    // 16 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(w) * h.biBitCount + 31) / 32) * 4;
    // Run-length rows have no fixed size, so for them only the start of the bits is checked
    // against Size.
    const bool compressed = h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4;
    if (offset > Size || (!compressed && offset + stride * rows > Size))
        throw EInvalidGraphic(L"Bitmap image is not valid");

    auto result = std::make_unique<TBitmap>();
    if (h.biBitCount == 32 && (h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS)) {
        // Copied byte for byte: drawing it through GDI would lose the alpha bytes.
        result->SetPixelFormat(pf32bit);
        result->SetSize(w, rows);
        for (int y = 0; y < rows; ++y) {
            const std::uint8_t* src = bytes + offset + stride * (bottomUp ? rows - 1 - y : y);
            std::memcpy(result->ScanLine(y), src, static_cast<std::size_t>(w) * 4);
        }
    } else {
        result->SetPixelFormat(pf24bit);
        result->SetSize(w, rows);
        HDC dc = result->Canvas()->Handle();
        if (!SetDIBitsToDevice(dc, 0, 0, w, rows, 0, 0, 0, rows, bytes + offset,
                               reinterpret_cast<const BITMAPINFO*>(bytes), DIB_RGB_COLORS))
            throw EInvalidGraphic(L"Bitmap image is not valid");
        // GDI may still hold the drawing in its batch; the flush finishes it before the pixels are
        // read from memory.
        GdiFlush();
    }
    result->SetAlphaFormat(afIgnored);
    Bitmap->Assign(result.get());
}

void LoadBitmapFromResourceName(TBitmap* Bitmap, HMODULE Instance, const std::wstring& ResName) {
    HRSRC res = FindResourceW(Instance, ResName.c_str(), MAKEINTRESOURCEW(2) /* RT_BITMAP */);
    HGLOBAL data = res ? LoadResource(Instance, res) : nullptr;
    // A null from the find or the load is passed down, so the one test below covers all three
    // calls.
    const void* p = data ? LockResource(data) : nullptr;
    if (!p)
        throw EResNotFound(L"Resource " + ResName + L" not found");
    LoadBitmapFromDIB(Bitmap, p, SizeofResource(Instance, res));
}

std::string ReadFileBytes(const std::wstring& FileName) {
    HANDLE f = CreateFileW(FileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        throw EFOpenError(L"Cannot open file \"" + FileName + L"\"");
    std::string content;
    LARGE_INTEGER size{};
    // Below 2 GB the size fits the DWORD that ReadFile takes, so a single call reads the file.
    bool ok = GetFileSizeEx(f, &size) && size.QuadPart < 0x7FFFFFFF;
    if (ok) {
        content.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        // An empty file succeeds without a read; a read shorter than the size counts as a failure.
        ok = content.empty() ||
             (ReadFile(f, content.data(), static_cast<DWORD>(content.size()), &read, nullptr) &&
              read == content.size());
    }
    CloseHandle(f);
    if (!ok)
        throw EFOpenError(L"Cannot read file \"" + FileName + L"\"");
    return content;
}

void LoadBitmapFromFile(TBitmap* Bitmap, const std::wstring& FileName) {
    std::string content = ReadFileBytes(FileName);
    BITMAPFILEHEADER fh;
    if (content.size() < sizeof(fh))
        throw EInvalidGraphic(L"Bitmap image is not valid");
    std::memcpy(&fh, content.data(), sizeof(fh));
    if (fh.bfType != 0x4D42)
        throw EInvalidGraphic(L"Bitmap image is not valid");
    std::size_t header = sizeof(fh);
    // The file header's offset may leave a gap before the bits; rebuild a packed DIB when it does.
    BITMAPINFOHEADER ih;
    if (content.size() < header + sizeof(ih))
        throw EInvalidGraphic(L"Bitmap image is not valid");
    std::memcpy(&ih, content.data() + header, sizeof(ih));
    // This sum must match the one in LoadBitmapFromDIB, which works out again where the bits start
    // in the packed block.
    std::size_t packedOffset = ih.biSize;
    if (ih.biSize == sizeof(BITMAPINFOHEADER) && ih.biCompression == BI_BITFIELDS)
        packedOffset += 12;
    std::size_t colours = ih.biClrUsed;
    if (colours == 0 && ih.biBitCount <= 8)
        colours = std::size_t(1) << ih.biBitCount;
    packedOffset += colours * sizeof(RGBQUAD);
    if (fh.bfOffBits < header + packedOffset || fh.bfOffBits > content.size())
        throw EInvalidGraphic(L"Bitmap image is not valid");
    // With 24 bits, no palette, a 40-byte header and bfOffBits 70, bytes 14 to 53 are joined to
    // those from 70 on; the 16 between are dropped.
    std::string packed = content.substr(header, packedOffset) + content.substr(fh.bfOffBits);
    LoadBitmapFromDIB(Bitmap, packed.data(), packed.size());
}

} // namespace vcl
