// A style as data: its palette, system, style and font colours, and the recipes the style engine
// paints each element part from. Read from a style file (JSON, see styles/README.md).
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include "vcl/core/sysutils.h"
#include "vcl/themes/themes.h"

namespace vcl {

// A style file that cannot be used: the message names the file and the field.
class EStyleFileError : public Exception {
    using Exception::Exception;
};
class EStyleNotFound : public Exception {
    using Exception::Exception;
};

// How one state of an element part looks. Unset fields fall back along the state's chain.
struct TStyleRecipe {
    std::optional<TColor> Fill;
    std::optional<TColor> Fill2; // gradient end (top to bottom) when set
    std::optional<TColor> Border;
    std::optional<TColor> Text;
    std::optional<TColor> Glyph;    // marks and arrows drawn on the element
    std::optional<int> Radius;      // corner radius at 96 DPI
    std::optional<int> BorderWidth; // at 96 DPI

    // Fields this recipe lacks are taken from Other.
    void FillFrom(const TStyleRecipe& Other);
};

struct TStylePartData {
    std::map<std::string, TStyleRecipe> States; // by state name ("normal", "hot", "checkedhot" ...)
    std::optional<TSize> Size;                  // the element's size at 96 DPI
};

struct TStyleData {
    std::wstring Name;
    std::string Author;
    std::map<std::string, TColor> Palette;
    std::array<std::optional<TColor>, 31> SystemColors; // by COLOR_* index
    std::map<TStyleColor, TColor> StyleColors;
    std::map<TStyleFont, TColor> FontColors;
    std::map<std::string, TStylePartData> Parts; // by part key ("button.push" ...)
    int Radius = 3;                              // the default corner radius of controls
};

// The largest style file read (the shipped ones hold under 2 KB; a file giving every recipe of
// every element part stays well under 1 MB).
constexpr std::size_t MaxStyleFileSize = 4 * 1024 * 1024;
// A style file's bytes; EStyleFileError naming the file when it cannot be read or is larger than
// MaxStyleFileSize.
std::string ReadStyleFile(const std::wstring& FileName);

// Parses a style file's text. Every field is checked; the first problem throws EStyleFileError
// with Source (the file or resource name) and the field's path. Missing optional fields get their
// documented defaults: colours derived from the palette, recipes from the built-in ones.
TStyleData ParseStyle(std::string_view Text, const std::wstring& Source);

// The names the file uses.
const char* StyleColorName(TStyleColor Color);
const char* StyleFontName(TStyleFont Font);
const char* SystemColorName(int Index);
// The part keys the engine paints ("button.push", "scrollbar.arrow" ...).
bool IsKnownPartKey(const std::string& Key);

} // namespace vcl
