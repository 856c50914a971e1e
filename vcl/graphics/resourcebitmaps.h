// Bitmaps from BITMAP resources and .bmp files, into 32-bit DIBs that keep their alpha.
#pragma once
#include <windows.h>
#include <cstddef>
#include <string>
#include "vcl/core/sysutils.h"
#include "vcl/graphics/graphics.h"

namespace vcl {

// A resource that the module does not hold.
class EResNotFound : public Exception {
    using Exception::Exception;
};
// Data that is not an image of the expected kind.
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};
// A file that cannot be opened or read.
class EFOpenError : public Exception {
    using Exception::Exception;
};

// A packed DIB (info header, masks, palette, bits) into Bitmap: 32 bits per pixel stay pf32bit with
// every byte kept, alpha included; other depths become pf24bit. The alpha format is afIgnored.
// Bitmap is left untouched when the data is invalid (EInvalidGraphic).
void LoadBitmapFromDIB(TBitmap* Bitmap, const void* Data, std::size_t Size);
// A BITMAP resource of the module, by name.
void LoadBitmapFromResourceName(TBitmap* Bitmap, HMODULE Instance, const std::wstring& ResName);
void LoadBitmapFromFile(TBitmap* Bitmap, const std::wstring& FileName);

// The whole content of a file (EFOpenError when it cannot be read).
std::string ReadFileBytes(const std::wstring& FileName);

} // namespace vcl
