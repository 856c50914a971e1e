/*
 * Keeps one privately owned graphic and replaces it as a whole. Assign routes everything it
 * accepts into SetGraphic, which stores a duplicate made by CopyGraphic, while LoadFromFile
 * decodes a new object and moves it in without copying. Both finish the replacement before
 * touching FGraphic, so an exception leaves the old graphic in place and sends no notification.
 */
#include "vcl/graphics/picture.h"
#include <cwctype>

namespace vcl {

std::unique_ptr<TGraphic> CopyGraphic(const TGraphic* Source) {
    if (!Source)
        return nullptr;
    std::unique_ptr<TGraphic> copy;
    if (dynamic_cast<const TPngImage*>(Source))
        copy = std::make_unique<TPngImage>();
    else if (dynamic_cast<const TBitmap*>(Source))
        copy = std::make_unique<TBitmap>();
    else
        throw EInvalidGraphic(L"Cannot copy a graphic of class " + std::wstring(Source->ClassName()));
    copy->Assign(Source);
    return copy;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

bool TPicture::Assign(const TPersistent* Source) {
    if (!Source) {
        SetGraphic(nullptr);
        return true;
    }
    if (auto picture = dynamic_cast<const TPicture*>(Source)) {
        if (picture != this)
            SetGraphic(picture->Graphic());
        return true;
    }
    if (auto graphic = dynamic_cast<const TGraphic*>(Source)) {
        SetGraphic(graphic);
        return true;
    }
    return false;
}

void TPicture::SetGraphic(const TGraphic* Value) {
    // Setting the held graphic again would only cost a copy and a notification. Null is let
    // through, so clearing an already empty picture still notifies.
    if (Value == FGraphic.get() && Value)
        return;
    FGraphic = CopyGraphic(Value);
    Changed();
}

void TPicture::LoadFromFile(const std::wstring& FileName) {
    std::wstring ext;
    auto dot = FileName.find_last_of(L'.');
    auto slash = FileName.find_last_of(L"\\/");
    // A dot counts only after the last separator: in C:\a.b\file the dot is at 4 and the slash at
    // 6, so the extension stays empty.
    if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash))
        ext = FileName.substr(dot + 1);
    for (auto& c : ext)
        c = static_cast<wchar_t>(std::towlower(c));
    std::unique_ptr<TGraphic> graphic;
    if (ext == L"png") {
        auto png = std::make_unique<TPngImage>();
        png->LoadFromFile(FileName);
        graphic = std::move(png);
    } else if (ext == L"bmp" || ext == L"dib") {
        auto bmp = std::make_unique<TBitmap>();
        LoadBitmapFromFile(bmp.get(), FileName);
        graphic = std::move(bmp);
    } else {
        throw EInvalidGraphic(L"Unknown picture file extension (." + ext + L")");
    }
    FGraphic = std::move(graphic);
    Changed();
}

void TPicture::Changed() {
    OnChange(this);
}

} // namespace vcl
