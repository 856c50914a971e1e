// The class library's text alignment and button glyph layout, which the caption routines take.
// They belong with the class library's classes and buttons; they live here until it has them.
#pragma once

namespace vcl {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
using enum TButtonLayout;

}  // namespace vcl
