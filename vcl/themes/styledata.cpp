// Reading style files. The only place that includes the JSON library.
#include "vcl/themes/styledata.h"
#include <nlohmann/json.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include "vcl/themes/stylecatalog.h"

namespace vcl {

using json = nlohmann::json;

namespace {

// Indexed by the numeric value of TStyleColor: StyleColorName reads it that way, and ParseStyle
// turns a position found here back into an enumerator. The order must therefore match the enum's,
// with no gaps.
const char* const StyleColorNames[] = {
#define VCL_NAME(Name) #Name,
    VCL_STYLE_COLORS(VCL_NAME)
#undef VCL_NAME
};
// Indexed by TStyleFont in the same way. The spelling matters twice: style files use these names
// as keys, and ParseStyle picks each font's default colour by looking for words such as "Disabled"
// inside them.
const char* const StyleFontNames[] = {
#define VCL_NAME(Name) #Name,
    VCL_STYLE_FONTS(VCL_NAME)
#undef VCL_NAME
};
// Indexed by the Windows COLOR_ constants, so clBtnFace sits at 15 and clMenuBar at 30. Windows
// defines no colour 25; the nullptr keeps the later names at their index, and every search must
// test for it before comparing.
const char* const SystemColorNames[31] = {"clScrollBar",
                                          "clBackground",
                                          "clActiveCaption",
                                          "clInactiveCaption",
                                          "clMenu",
                                          "clWindow",
                                          "clWindowFrame",
                                          "clMenuText",
                                          "clWindowText",
                                          "clCaptionText",
                                          "clActiveBorder",
                                          "clInactiveBorder",
                                          "clAppWorkSpace",
                                          "clHighlight",
                                          "clHighlightText",
                                          "clBtnFace",
                                          "clBtnShadow",
                                          "clGrayText",
                                          "clBtnText",
                                          "clInactiveCaptionText",
                                          "clBtnHighlight",
                                          "cl3DDkShadow",
                                          "cl3DLight",
                                          "clInfoText",
                                          "clInfoBk",
                                          nullptr,
                                          "clHotLight",
                                          "clGradientActiveCaption",
                                          "clGradientInactiveCaption",
                                          "clMenuHighlight",
                                          "clMenuBar"};

// The entries a palette must give itself. Everything in DerivedPalette is computed from these
// alone, so removing a name here would leave derived colours without a source. When several are
// missing, the first in this order is reported.
const char* const RequiredPalette[] = {"background",    "surface",      "control",    "border",
                                       "text",          "textDisabled", "accent",     "selection",
                                       "selectionText", "caption",      "captionText"};

// Palette entries a file may leave out: each is derived from earlier ones (Weight of the second
// colour mixed into the first).
struct TDerivedEntry {
    // The palette name that is filled in when the file has none.
    const char* Name;
    // The colour the mix starts from; at Weight 0 it would come out unchanged.
    const char* From;
    const char* Towards; // nullptr: a copy of From
    // Share of Towards in the result, from 0 to 1. It is not read when Towards is nullptr.
    double Weight;
};
// Worked through from top to bottom, so an entry may name only required colours or entries above
// it. With "control" #000000 and "text" #FFFFFF, controlPressed takes 0.20 of the way: 0 + 255 *
// 0.20 = 51 per channel, which is #333333. Because the tints lean towards "text", they lighten a
// dark style and darken a light one.
const TDerivedEntry DerivedPalette[] = {
    {"controlHot", "control", "text", 0.10},
    {"controlPressed", "control", "text", 0.20},
    {"controlDisabled", "control", "background", 0.5},
    {"control2", "control", nullptr, 0},
    {"borderHot", "accent", nullptr, 0},
    {"borderDisabled", "border", "background", 0.5},
    {"accentText", "selectionText", nullptr, 0},
    {"selectionInactive", "selection", "background", 0.5},
    {"caption2", "caption", nullptr, 0},
    {"captionInactive", "background", nullptr, 0},
    {"captionTextInactive", "textDisabled", nullptr, 0},
    {"captionButtonHot", "caption", "captionText", 0.15},
    {"captionButtonPressed", "caption", "captionText", 0.3},
    {"header", "control", nullptr, 0},
    {"track", "background", "surface", 0.5},
    {"thumb", "control", "text", 0.25},
    {"thumbHot", "control", "text", 0.4},
    {"menu", "surface", nullptr, 0},
    {"menuHot", "selection", nullptr, 0},
    {"menuHotText", "selectionText", nullptr, 0},
    {"hint", "surface", nullptr, 0},
    {"hintText", "text", nullptr, 0},
    {"hintBorder", "border", nullptr, 0},
};
// Fallbacks that do not depend on the file's palette: the close button keeps these colours in
// every style unless the palette defines the same names.
const std::pair<const char*, TColor> FixedPalette[] = {{"closeHot", RGBColor(0xE8, 0x11, 0x23)},
                                                       {"closePressed", RGBColor(0xF1, 0x70, 0x7A)},
                                                       {"closeText", clWhite}};

// The built-in recipes, in terms of the palette; a style file overrides any field of any state.
constexpr const char* BaseRecipes = R"({
  "button.push": {"states": {
    "normal": {"fill": "@control", "fill2": "@control2", "border": "@border", "text": "@text", "glyph": "@text"},
    "hot": {"fill": "@controlHot", "border": "@borderHot"},
    "pressed": {"fill": "@controlPressed", "fill2": "@controlPressed", "border": "@borderHot"},
    "disabled": {"fill": "@controlDisabled", "fill2": "@controlDisabled", "border": "@borderDisabled",
                 "text": "@textDisabled", "glyph": "@textDisabled"},
    "defaulted": {"border": "@accent", "borderWidth": 2}}},
  "button.checkbox": {"states": {
    "normal": {"fill": "@surface", "border": "@border", "glyph": "@text", "text": "@text", "radius": 2},
    "hot": {"border": "@borderHot"},
    "pressed": {"fill": "@controlPressed", "border": "@borderHot"},
    "disabled": {"fill": "@controlDisabled", "border": "@borderDisabled", "glyph": "@textDisabled",
                 "text": "@textDisabled"},
    "checked": {"fill": "@accent", "border": "@accent", "glyph": "@accentText"},
    "checkeddisabled": {"fill": "@controlDisabled", "border": "@borderDisabled", "glyph": "@textDisabled"}}},
  "button.radio": {"states": {
    "normal": {"fill": "@surface", "border": "@border", "glyph": "@accent", "text": "@text"},
    "hot": {"border": "@borderHot"},
    "pressed": {"fill": "@controlPressed", "border": "@borderHot"},
    "disabled": {"fill": "@controlDisabled", "border": "@borderDisabled", "glyph": "@textDisabled",
                 "text": "@textDisabled"},
    "checked": {"border": "@accent"}}},
  "button.groupbox": {"states": {"normal": {"border": "@border", "text": "@text", "radius": 0},
                                 "disabled": {"text": "@textDisabled"}}},
  "combobox.button": {"states": {
    "normal": {"fill": "none", "glyph": "@text", "radius": 0},
    "hot": {"fill": "@controlHot"}, "pressed": {"fill": "@controlPressed"},
    "disabled": {"glyph": "@textDisabled"}}},
  "edit.border": {"states": {
    "normal": {"fill": "@surface", "border": "@border", "text": "@text", "radius": 0},
    "hot": {"border": "@borderHot"}, "focused": {"border": "@accent"},
    "disabled": {"fill": "@background", "border": "@borderDisabled", "text": "@textDisabled"}}},
  "edit.text": {"states": {
    "normal": {"fill": "@surface", "text": "@text", "radius": 0},
    "selected": {"fill": "@selection", "text": "@selectionText"},
    "disabled": {"fill": "@background", "text": "@textDisabled"}}},
  "header.background": {"states": {"normal": {"fill": "@header", "border": "@border", "radius": 0}}},
  "header.item": {"states": {
    "normal": {"fill": "@header", "border": "@border", "text": "@text", "radius": 0},
    "hot": {"fill": "@controlHot"}, "pressed": {"fill": "@controlPressed"}}},
  "header.sortarrow": {"states": {"normal": {"glyph": "@textDisabled"}}},
  "menu.bar": {"states": {"normal": {"fill": "@background", "text": "@text", "radius": 0}}},
  "menu.baritem": {"states": {
    "normal": {"fill": "none", "text": "@text", "radius": 0},
    "hot": {"fill": "@controlHot"}, "pressed": {"fill": "@controlPressed"}, "disabled": {"text": "@textDisabled"}}},
  "menu.popup": {"states": {"normal": {"fill": "@menu", "radius": 0}}},
  "menu.popupborders": {"states": {"normal": {"border": "@border", "radius": 0}}},
  "menu.check": {"states": {"normal": {"glyph": "@text"}, "disabled": {"glyph": "@textDisabled"}}},
  "menu.checkbackground": {"states": {"normal": {"fill": "@controlHot", "radius": 2},
                                      "disabled": {"fill": "none"}}},
  "menu.gutter": {"states": {"normal": {"border": "@border"}}},
  "menu.item": {"states": {
    "normal": {"fill": "none", "text": "@text", "radius": 0},
    "hot": {"fill": "@menuHot", "text": "@menuHotText"}, "disabled": {"text": "@textDisabled"}}},
  "menu.separator": {"states": {"normal": {"border": "@border"}}},
  "menu.submenu": {"states": {"normal": {"glyph": "@text"}, "disabled": {"glyph": "@textDisabled"}}},
  "menu.systembutton": {"states": {"normal": {"glyph": "@text"}, "disabled": {"glyph": "@textDisabled"}}},
  "grid.selection": {"states": {
    "normal": {"fill": "@selection", "text": "@selectionText", "radius": 0},
    "hot": {"fill": "@controlHot", "text": "@text"},
    "notfocused": {"fill": "@selectionInactive", "text": "@text"}}},
  "grid.cell": {"states": {"normal": {"fill": "@surface", "text": "@text", "radius": 0},
                           "selected": {"fill": "@selection", "text": "@selectionText"}}},
  "progress.bar": {"states": {"normal": {"fill": "@track", "border": "@border", "radius": 0}}},
  "progress.chunk": {"states": {"normal": {"fill": "@accent", "radius": 0}}},
  "scrollbar.arrow": {"states": {
    "normal": {"fill": "@track", "glyph": "@textDisabled", "radius": 0},
    "hot": {"fill": "@controlHot", "glyph": "@text"}, "pressed": {"fill": "@controlPressed", "glyph": "@text"},
    "disabled": {"glyph": "@borderDisabled"}}},
  "scrollbar.thumb": {"states": {
    "normal": {"fill": "@thumb", "radius": 0}, "hot": {"fill": "@thumbHot"}, "pressed": {"fill": "@accent"},
    "disabled": {"fill": "@track"}}},
  "scrollbar.track": {"states": {"normal": {"fill": "@track", "radius": 0}}},
  "scrollbar.sizebox": {"states": {"normal": {"fill": "@track", "glyph": "@textDisabled"}}},
  "spin.button": {"states": {
    "normal": {"fill": "@control", "border": "@border", "glyph": "@text", "radius": 0},
    "hot": {"fill": "@controlHot"}, "pressed": {"fill": "@controlPressed"},
    "disabled": {"fill": "@controlDisabled", "glyph": "@textDisabled"}}},
  "status.background": {"states": {"normal": {"fill": "@background", "text": "@text", "radius": 0}}},
  "status.pane": {"states": {"normal": {"fill": "none", "text": "@text", "radius": 0}}},
  "status.gripper": {"states": {"normal": {"glyph": "@textDisabled"}}},
  "tab.item": {"states": {
    "normal": {"fill": "@background", "border": "@border", "text": "@text"},
    "hot": {"fill": "@controlHot"},
    "selected": {"fill": "@surface", "glyph": "@accent"},
    "disabled": {"text": "@textDisabled"}}},
  "tab.pane": {"states": {"normal": {"fill": "@surface", "border": "@border", "radius": 0}}},
  "tab.body": {"states": {"normal": {"fill": "@surface", "radius": 0}}},
  "toolbar.background": {"states": {"normal": {"fill": "@background", "radius": 0}}},
  "toolbar.button": {"states": {
    "normal": {"fill": "none", "text": "@text", "glyph": "@text"},
    "hot": {"fill": "@controlHot", "border": "@border"},
    "pressed": {"fill": "@controlPressed", "border": "@border"},
    "disabled": {"text": "@textDisabled", "glyph": "@textDisabled"},
    "checked": {"fill": "@controlPressed", "border": "@borderHot"}}},
  "toolbar.separator": {"states": {"normal": {"border": "@border"}}},
  "tooltip": {"states": {"normal": {"fill": "@hint", "border": "@hintBorder", "text": "@hintText", "radius": 0}}},
  "treeview.item": {"states": {
    "normal": {"fill": "none", "text": "@text", "radius": 0},
    "hot": {"fill": "@controlHot"}, "selected": {"fill": "@selection", "text": "@selectionText"},
    "notfocused": {"fill": "@selectionInactive", "text": "@text"}, "disabled": {"text": "@textDisabled"}}},
  "treeview.glyph": {"states": {"normal": {"glyph": "@textDisabled"}, "hot": {"glyph": "@text"}}},
  "window.background": {"states": {"normal": {"fill": "@background", "text": "@text", "radius": 0}}},
  "window.caption": {"states": {
    "normal": {"fill": "@caption", "fill2": "@caption2", "text": "@captionText", "radius": 0},
    "inactive": {"fill": "@captionInactive", "fill2": "@captionInactive", "text": "@captionTextInactive"}}},
  "window.frame": {"states": {"normal": {"fill": "@caption2", "radius": 0},
                              "inactive": {"fill": "@captionInactive"}}},
  "window.button": {"states": {
    "normal": {"fill": "none", "glyph": "@captionText", "radius": 0},
    "hot": {"fill": "@captionButtonHot"}, "pressed": {"fill": "@captionButtonPressed"},
    "disabled": {"glyph": "@captionTextInactive"}, "inactive": {"glyph": "@captionTextInactive"}}},
  "window.closebutton": {"states": {
    "hot": {"fill": "@closeHot", "glyph": "@closeText"},
    "pressed": {"fill": "@closePressed", "glyph": "@closeText"}}},
  "panel.background": {"states": {"normal": {"fill": "@background", "text": "@text", "radius": 0}}},
  "panel.bevel": {"states": {"normal": {"border": "@border", "radius": 0}}},
  "toggleswitch.trackoff": {"states": {
    "normal": {"fill": "none", "border": "@text", "borderWidth": 1},
    "disabled": {"border": "@textDisabled"}}},
  "toggleswitch.trackon": {"states": {
    "normal": {"fill": "@accent", "border": "@accent"},
    "disabled": {"fill": "@controlDisabled", "border": "@controlDisabled"}}},
  "toggleswitch.thumb": {"states": {"normal": {"fill": "@text"}, "disabled": {"fill": "@textDisabled"}}}
})";

// Turns JSON values into checked style values. It keeps no parsing state: the palette and the
// target are passed in, and each method also gets Field, the dotted path of the value, so that an
// error names the exact spot, such as "elements.button.push.states.hot.fill". The first problem
// ends the parse by exception.
class TParser {
  public:
    TParser(std::wstring Source) : FSource(std::move(Source)) {}

    // Does not return, so the code after a failed check may rely on the checked condition, and
    // Color can end in a call to it without a return value. An empty Field stands for the document
    // as a whole and drops the "field '...'" part of the message.
    [[noreturn]] void Fail(const std::string& Field, const std::string& Problem) const {
        std::wstring field(Field.begin(), Field.end()), problem(Problem.begin(), Problem.end());
        throw EStyleFileError(FSource + L": " + (field.empty() ? L"" : L"field '" + field + L"': ") +
                              problem);
    }

    // Accepts exactly '#' and six hex digits in either case; short forms such as "#FFF" are
    // refused. It returns nullopt instead of failing because its callers word the error
    // differently: the palette allows only this form, while Color also takes names.
    static std::optional<TColor> ParseHex(const std::string& s) {
        if (s.size() != 7 || s[0] != '#')
            return std::nullopt;
        unsigned value = 0;
        for (std::size_t i = 1; i < 7; ++i) {
            char c = s[i];
            int digit = (c >= '0' && c <= '9')   ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
            if (digit < 0)
                return std::nullopt;
            // Each digit shifts the earlier ones up by four bits, so "#E81123" ends as 0xE81123.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        // The first pair of digits is the top byte: for 0xE81123 this passes red 0xE8, green 0x11
        // and blue 0x23.
        return RGBColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }

    // Resolves a colour to its final value at once, so the result holds no reference to the
    // palette. The palette must be complete, derived entries included, before the first call, or a
    // valid "@name" would be reported as missing.
    TColor Color(const json& v, const std::string& Field,
                 const std::map<std::string, TColor>& Palette) const {
        if (!v.is_string())
            Fail(Field, "a colour must be a string: \"#RRGGBB\", \"@name\" or \"none\"");
        std::string s = v.get<std::string>();
        // "none" is a value in its own right, not the same as leaving the field out: an omitted
        // field is later supplied by FillFrom, while clNone is what the file asked for.
        if (s == "none")
            return clNone;
        if (!s.empty() && s[0] == '@') {
            auto it = Palette.find(s.substr(1));
            if (it == Palette.end())
                Fail(Field, "'" + s + "' is not in the palette");
            return it->second;
        }
        if (auto c = ParseHex(s))
            return *c;
        Fail(Field, "'" + s + "' is not a colour (\"#RRGGBB\", \"@name\" or \"none\")");
    }

    // Min and Max are both allowed values. The JSON library stores a non-negative literal as
    // unsigned, and 18446744073709551615 cast straight to a signed type would turn into -1. Capped
    // at 2^62 first, it stays positive and fails the upper bound. A number written as 5.0 is a
    // floating-point value to the library and is refused too.
    int Integer(const json& v, const std::string& Field, int Min, int Max) const {
        if (!v.is_number_integer())
            Fail(Field, "must be a whole number");
        // Read at full width before the range check: narrowed first, 4294967299 would pass as 3.
        const long long n = v.is_number_unsigned()
                                ? static_cast<long long>(std::min<std::uint64_t>(v.get<std::uint64_t>(), 1ull << 62))
                                : v.get<std::int64_t>();
        if (n < Min || n > Max)
            Fail(Field, "must lie between " + std::to_string(Min) + " and " + std::to_string(Max));
        return static_cast<int>(n);
    }

    // Called before each walk over items(), because the library would also walk an array and hand
    // out its indexes as keys, which would lead to a misleading "unknown field" message.
    void Object(const json& v, const std::string& Field) const {
        if (!v.is_object())
            Fail(Field, "must be an object");
    }

    // Sets only the fields the JSON names and leaves the others unset, which is what lets FillFrom
    // tell "not given" from "given". An unknown field is an error, so a misspelt "boder" is
    // reported and not silently ignored. A new recipe field needs a branch here and a line in
    // FillFrom.
    TStyleRecipe Recipe(const json& v, const std::string& Field,
                        const std::map<std::string, TColor>& Palette) const {
        Object(v, Field);
        TStyleRecipe r;
        for (auto& [key, value] : v.items()) {
            std::string f = Field + "." + key;
            if (key == "fill")
                r.Fill = Color(value, f, Palette);
            else if (key == "fill2")
                r.Fill2 = Color(value, f, Palette);
            else if (key == "border")
                r.Border = Color(value, f, Palette);
            else if (key == "text")
                r.Text = Color(value, f, Palette);
            else if (key == "glyph")
                r.Glyph = Color(value, f, Palette);
            else if (key == "radius")
                r.Radius = Integer(value, f, 0, 64);
            else if (key == "borderWidth")
                r.BorderWidth = Integer(value, f, 0, 16);
            else
                Fail(f, "unknown field (fill, fill2, border, text, glyph, radius, borderWidth)");
        }
        return r;
    }

    // Reads an "elements" object; recipes in it override those already in Parts field by field.
    void Elements(const json& v, const std::string& Field, const std::map<std::string, TColor>& Palette,
                  std::map<std::string, TStylePartData>& Parts) const {
        Object(v, Field);
        // The keys and state names come from the part catalogue, so a new element part must be
        // added there before a style file or the built-in recipes can use it.
        const auto& keys = PartKeys();
        for (auto& [key, part] : v.items()) {
            std::string f = Field + "." + key;
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                Fail(f, "unknown element part");
            Object(part, f);
            // Creates the entry if it is new. A part given as an empty object is accepted and
            // simply adds nothing of its own.
            TStylePartData& target = Parts[key];
            // The states allowed under this key, gathered over all parts that share it; fetched
            // once per part and used for each of its states below.
            auto names = StateNamesOf(key);
            for (auto& [pkey, pvalue] : part.items()) {
                std::string pf = f + "." + pkey;
                if (pkey == "size") {
                    if (!pvalue.is_array() || pvalue.size() != 2)
                        Fail(pf, "must be [width, height]");
                    // Width first, then height, each from 1 to 512. Both numbers report under the
                    // same path, since the array itself is the field.
                    target.Size = TSize{Integer(pvalue[0], pf, 1, 512), Integer(pvalue[1], pf, 1, 512)};
                } else if (pkey == "states") {
                    Object(pvalue, pf);
                    for (auto& [state, recipe] : pvalue.items()) {
                        std::string sf = pf + "." + state;
                        if (std::find(names.begin(), names.end(), state) == names.end())
                            Fail(sf, "unknown state for this element part");
                        // The new recipe is filled from the stored one and then replaces it, which
                        // makes the new fields win. Stored {fill, border} with a new {fill} gives
                        // the new fill and the old border. Filling the stored recipe from the new
                        // one would reverse that. For a state seen for the first time, the stored
                        // recipe is empty and nothing is added.
                        TStyleRecipe r = Recipe(recipe, sf, Palette);
                        r.FillFrom(target.States[state]);
                        target.States[state] = r;
                    }
                } else {
                    Fail(pf, "unknown field (size, states)");
                }
            }
        }
    }

  private:
    // Used only as the prefix of error messages; the parser does not open it as a file.
    std::wstring FSource;
};

// Blends channel by channel, w being the share of b. For w between 0 and 1 each result lies
// between the two inputs and so stays within a byte. Both colours must be real RGB values, which
// holds because the palette accepts nothing but "#RRGGBB".
TColor Mix(TColor a, TColor b, double w) {
    // Rounds to the nearest value, halves away from zero: from 0 to 255 at 0.5 is 127.5 and gives
    // 128.
    auto ch = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * w)); };
    return RGBColor(ch(GetRValue(a), GetRValue(b)), ch(GetGValue(a), GetGValue(b)),
                    ch(GetBValue(a), GetBValue(b)));
}

} // namespace

// Takes from o only what this recipe has not set, so o always has the lower priority and the order
// of calls decides who wins. A field left out here would never pass from the built-in recipes to a
// loaded style.
void TStyleRecipe::FillFrom(const TStyleRecipe& o) {
    if (!Fill)
        Fill = o.Fill;
    if (!Fill2)
        Fill2 = o.Fill2;
    if (!Border)
        Border = o.Border;
    if (!Text)
        Text = o.Text;
    if (!Glyph)
        Glyph = o.Glyph;
    if (!Radius)
        Radius = o.Radius;
    if (!BorderWidth)
        BorderWidth = o.BorderWidth;
}

// Not range-checked: Color must be a real enumerator, not a count or a cast from an unchecked
// number.
const char* StyleColorName(TStyleColor Color) {
    return StyleColorNames[static_cast<int>(Color)];
}
const char* StyleFontName(TStyleFont Font) {
    return StyleFontNames[static_cast<int>(Font)];
}
// Returns nullptr for an index outside 0 to 30 and also for 25, which has no name, so callers that
// loop over the indexes must expect nullptr in the middle.
const char* SystemColorName(int Index) {
    return Index >= 0 && Index < 31 ? SystemColorNames[Index] : nullptr;
}
// An exact, case-sensitive match; states are not part of the key.
bool IsKnownPartKey(const std::string& Key) {
    const auto& keys = PartKeys();
    return std::find(keys.begin(), keys.end(), Key) != keys.end();
}

// Works in a fixed order, since each stage needs the one before: top-level checks, palette,
// derived palette, colour tables, then recipes. Any problem found in the file is thrown as
// EStyleFileError with Source in the message, and the caller never sees a half-filled TStyleData.
// Source only labels errors; the content comes from Text.
TStyleData ParseStyle(std::string_view Text, const std::wstring& Source) {
    TParser p(Source);
    json root;
    // Turns the library's syntax error into the error type callers expect, keeping its description
    // of the position.
    try {
        root = json::parse(Text);
    } catch (const json::parse_error& e) {
        p.Fail("", std::string("not valid JSON: ") + e.what());
    }
    p.Object(root, "");
    // This check runs before the one for "format", so a file of another format that also has new
    // top-level fields is reported for the first unknown field, not for its format.
    static const std::set<std::string> topLevel{"format",      "name",       "author",
                                                "radius",      "palette",    "systemColors",
                                                "styleColors", "fontColors", "elements"};
    for (auto& [key, value] : root.items())
        if (!topLevel.count(key))
            p.Fail(key, "unknown field");

    // contains() comes first because operator[] on this non-const object would insert a null entry
    // for a missing key. A value that is not a string compares unequal and fails the same way.
    if (!root.contains("format") || root["format"] != "zelkova-style/1")
        p.Fail("format", "must be \"zelkova-style/1\"");
    // The order of the tests matters: reading a string from another type would throw the library's
    // own exception, past the error handling used here.
    if (!root.contains("name") || !root["name"].is_string() || root["name"].get<std::string>().empty())
        p.Fail("name", "a style needs a name");

    TStyleData data;
    std::string name = root["name"].get<std::string>();
    // The first call only measures. The length is passed explicitly, so no terminator is counted
    // and Name gets exactly the converted characters. The name is known not to be empty, which
    // matters because the function treats a length of 0 as an error.
    int wide = MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    data.Name.resize(wide);
    MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), data.Name.data(), wide);
    if (root.contains("author")) {
        if (!root["author"].is_string())
            p.Fail("author", "must be a string");
        // Kept in the file's UTF-8, unlike the name, which is widened.
        data.Author = root["author"].get<std::string>();
    }
    // When absent, Radius keeps the value TStyleData starts with. The limit is 32 here, but 64 for
    // the radius of a single recipe.
    if (root.contains("radius"))
        data.Radius = p.Integer(root["radius"], "radius", 0, 32);

    // Palette: the required entries, then the derived ones the file did not give.
    if (!root.contains("palette"))
        p.Fail("palette", "missing");
    p.Object(root["palette"], "palette");
    // Names that are not known are accepted on purpose of use: a file may define "brand" and refer
    // to it as "@brand" further down. Entries cannot refer to each other or be "none", so their
    // order in the file does not matter.
    for (auto& [key, value] : root["palette"].items()) {
        std::string f = "palette." + key;
        if (!value.is_string())
            p.Fail(f, "a palette colour must be \"#RRGGBB\"");
        auto c = TParser::ParseHex(value.get<std::string>());
        if (!c)
            p.Fail(f, "'" + value.get<std::string>() + "' is not a colour (\"#RRGGBB\")");
        data.Palette[key] = *c;
    }
    // Must come before the derived entries are computed: the loop there reads with operator[],
    // which would quietly create a missing source colour.
    for (const char* required : RequiredPalette)
        if (!data.Palette.count(required))
            p.Fail(std::string("palette.") + required, "missing");
    // A colour from the file is kept as it is. One the file changes also carries into what is
    // derived from it: setting only "caption" moves caption2 and both caption button colours
    // along.
    for (const TDerivedEntry& d : DerivedPalette)
        if (!data.Palette.count(d.Name))
            data.Palette[d.Name] = d.Towards ? Mix(data.Palette[d.From], data.Palette[d.Towards], d.Weight)
                                             : data.Palette[d.From];
    for (auto& [fname, color] : FixedPalette)
        if (!data.Palette.count(fname))
            data.Palette[fname] = color;
    // From here on the palette is complete and only read. The lookups below use at(), so each name
    // written in them must exist in one of the three tables above; a misspelt one would throw for
    // every style file.
    const auto& pal = data.Palette;

    // System, style and font colours: derived from the palette, then the file's own.
    auto sys = [&](int index, const char* key) { data.SystemColors[index] = pal.at(key); };
    // Every index from 0 to 30 except 25 gets a colour here, so a file without "systemColors"
    // still yields a full table.
    sys(COLOR_SCROLLBAR, "track");
    sys(COLOR_BACKGROUND, "background");
    sys(COLOR_ACTIVECAPTION, "caption");
    sys(COLOR_INACTIVECAPTION, "captionInactive");
    sys(COLOR_MENU, "menu");
    sys(COLOR_WINDOW, "surface");
    sys(COLOR_WINDOWFRAME, "border");
    sys(COLOR_MENUTEXT, "text");
    sys(COLOR_WINDOWTEXT, "text");
    sys(COLOR_CAPTIONTEXT, "captionText");
    // The window borders follow the caption colours, not "border", so changing "caption" alone
    // also changes the active border.
    sys(COLOR_ACTIVEBORDER, "caption");
    sys(COLOR_INACTIVEBORDER, "captionInactive");
    sys(COLOR_APPWORKSPACE, "background");
    sys(COLOR_HIGHLIGHT, "selection");
    sys(COLOR_HIGHLIGHTTEXT, "selectionText");
    // The button face takes "background", not "control", because Windows also uses this colour for
    // the surface of dialogs; it thus agrees with scWindow and scPanel below.
    sys(COLOR_BTNFACE, "background");
    sys(COLOR_BTNSHADOW, "border");
    sys(COLOR_GRAYTEXT, "textDisabled");
    sys(COLOR_BTNTEXT, "text");
    sys(COLOR_INACTIVECAPTIONTEXT, "captionTextInactive");
    sys(COLOR_BTNHIGHLIGHT, "controlHot");
    sys(COLOR_3DDKSHADOW, "borderDisabled");
    sys(COLOR_3DLIGHT, "control");
    sys(COLOR_INFOTEXT, "hintText");
    sys(COLOR_INFOBK, "hint");
    sys(COLOR_HOTLIGHT, "accent");
    sys(COLOR_GRADIENTACTIVECAPTION, "caption2");
    sys(COLOR_GRADIENTINACTIVECAPTION, "captionInactive");
    sys(COLOR_MENUHILIGHT, "menuHot");
    sys(COLOR_MENUBAR, "background");
    // Applied after the defaults so that the file wins. An override changes this table only: it
    // does not flow back into the palette, the style colours or the recipes.
    if (root.contains("systemColors")) {
        p.Object(root["systemColors"], "systemColors");
        for (auto& [key, value] : root["systemColors"].items()) {
            int index = -1;
            // The null test protects the comparison at index 25. The names are distinct, so at
            // most one index matches, and -1 remains when none does.
            for (int i = 0; i < 31; ++i)
                if (SystemColorNames[i] && key == SystemColorNames[i])
                    index = i;
            if (index < 0)
                p.Fail("systemColors." + key, "not a system colour name (clBtnFace ...)");
            data.SystemColors[index] = p.Color(value, "systemColors." + key, pal);
        }
    }

    // Same pattern as for the system colours. A style colour that is neither set below nor named
    // in the file keeps whatever TStyleData starts with, so a new enumerator needs a default here.
    auto styleColor = [&](TStyleColor c, const char* key) { data.StyleColors[c] = pal.at(key); };
    styleColor(scBorder, "border");
    for (TStyleColor c : {scButtonNormal, scButtonFocused})
        styleColor(c, "control");
    styleColor(scButtonHot, "controlHot");
    styleColor(scButtonPressed, "controlPressed");
    styleColor(scButtonDisabled, "controlDisabled");
    for (TStyleColor c : {scComboBox, scEdit, scGrid, scListBox, scListView, scTreeView})
        styleColor(c, "surface");
    for (TStyleColor c : {scComboBoxDisabled, scEditDisabled, scListBoxDisabled, scPanelDisabled})
        styleColor(c, "background");
    for (TStyleColor c : {scGenericBackground, scGenericGradientBase, scGenericGradientEnd, scPanel,
                          scSplitter, scToolBarGradientBase, scToolBarGradientEnd, scWindow})
        styleColor(c, "background");
    for (TStyleColor c : {scHintGradientBase, scHintGradientEnd})
        styleColor(c, "hint");
    if (root.contains("styleColors")) {
        p.Object(root["styleColors"], "styleColors");
        for (auto& [key, value] : root["styleColors"].items()) {
            auto it = std::find_if(std::begin(StyleColorNames), std::end(StyleColorNames),
                                   [&](const char* n) { return key == n; });
            if (it == std::end(StyleColorNames))
                p.Fail("styleColors." + key, "not a style colour name (scEdit ...)");
            // The position in the name table is the enumerator's value, which is why the table
            // must follow the enum's order.
            data.StyleColors[static_cast<TStyleColor>(it - std::begin(StyleColorNames))] =
                p.Color(value, "styleColors." + key, pal);
        }
    }

    // The tests run in order and the first match decides: a name with both "Disabled" and
    // "Selected" gets textDisabled. "sfButtonTextNormal" matches none and gets "text", while the
    // caption and popup menu fonts are matched by their full name. A new font therefore gets a
    // colour without a change here, though possibly just the plain text colour.
    for (int i = 0; i < static_cast<int>(std::size(StyleFontNames)); ++i) {
        std::string n = StyleFontNames[i];
        const char* key = n.find("Disabled") != std::string::npos   ? "textDisabled"
                          : n.find("Selected") != std::string::npos ? "selectionText"
                          : n == "sfCaptionTextNormal"              ? "captionText"
                          : n == "sfCaptionTextInactive"            ? "captionTextInactive"
                          : n == "sfPopupMenuItemTextHot"           ? "menuHotText"
                                                                    : "text";
        data.FontColors[static_cast<TStyleFont>(i)] = pal.at(key);
    }
    // As with the other tables, the file's values replace the defaults one by one, and fonts it
    // does not name keep theirs.
    if (root.contains("fontColors")) {
        p.Object(root["fontColors"], "fontColors");
        for (auto& [key, value] : root["fontColors"].items()) {
            auto it = std::find_if(std::begin(StyleFontNames), std::end(StyleFontNames),
                                   [&](const char* n) { return key == n; });
            if (it == std::end(StyleFontNames))
                p.Fail("fontColors." + key, "not a font colour name (sfButtonTextNormal ...)");
            data.FontColors[static_cast<TStyleFont>(it - std::begin(StyleFontNames))] =
                p.Color(value, "fontColors." + key, pal);
        }
    }

    // Recipes: the file's, over the built-in ones.
    if (root.contains("elements"))
        p.Elements(root["elements"], "elements", pal, data.Parts);
    // A parser with its own label, so that a mistake in the built-in text is not blamed on the
    // file being read.
    TParser builtIn(L"built-in recipes");
    std::map<std::string, TStylePartData> base;
    // Parsed anew for each style because "@control" and the like must resolve to this file's
    // palette. The text goes through the same checks as a file, so a key or state in it that the
    // catalogue does not know makes every style fail to load.
    builtIn.Elements(json::parse(BaseRecipes), "elements", pal, base);
    // Puts the built-in recipes underneath the file's. If a file gives button.push "hot" only a
    // fill of "#FF0000", the result is that fill with the built-in borderHot border. States are
    // matched by name only: a field missing from "hot" is not taken from "normal" here.
    for (auto& [key, part] : base) {
        TStylePartData& target = data.Parts[key];
        if (!target.Size)
            target.Size = part.Size;
        // operator[] adds the states the file did not mention, which then receive the whole
        // built-in recipe; states that only the file has stay as they are.
        for (auto& [state, recipe] : part.States)
            target.States[state].FillFrom(recipe);
    }
    return data;
}

} // namespace vcl
