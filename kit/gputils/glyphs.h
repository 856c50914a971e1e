// The kit's vector glyphs: 117 symbols (arrows, media, window buttons, files, office, devices...)
// stroked or filled with GDI+ at any size, thickness and colour, for the GDI+ glyph buttons, the
// GDI+ button's drop-down arrow and the GDI+ page control's scroll buttons.
#pragma once
#include "kit/gputils/gputils.h"

namespace zk {

enum class TzkGPButtonGlyphKind : std::uint8_t {
    zkgpbgkPriorArrow,
    zkgpbgkNextArrow,
    zkgpbgkLeftArrow,
    zkgpbgkRightArrow,
    zkgpbgkUpArrow,
    zkgpbgkDownArrow,
    zkgpbgkMore,
    zkgpbgkDetails,
    zkgpbgkDetailPoints,
    zkgpbgkSearch,
    zkgpbgkPlus,
    zkgpbgkMinus,
    zkgpbgkOptions,
    zkgpbgkOk,
    zkgpbgkCancel,
    zkgpbgkClear,
    zkgpbgkRefresh,
    zkgpbgkEdit,
    zkgpbgkFirst,
    zkgpbgkLast,
    zkgpbgkPlay,
    zkgpbgkPause,
    zkgpbgkStop,
    zkgpbgkRewind,
    zkgpbgkForward,
    zkgpbgkSkipToStart,
    zkgpbgkSkipToEnd,
    zkgpbgkExit,
    zkgpbgkHome,
    zkgpbgkShutDown,
    zkgpbgkCheckOptions,
    zkgpbgkInfo,
    zkgpbgkDownload,
    zkgpbgkUpload,
    zkgpbgkMinimize,
    zkgpbgkMaximize,
    zkgpbgkRestore,
    zkgpbgkClose,
    zkgpbgkFileNew,
    zkgpbgkFileOpen,
    zkgpbgkFileSave,
    zkgpbgkFileSaveAs,
    zkgpbgkFolder,
    zkgpbgkPrint,
    zkgpbgkMic,
    zkgpbgkMicMute,
    zkgpbgkRec,
    zkgpbgkRecOn,
    zkgpbgkPhoto,
    zkgpbgkVideo,
    zkgpbgkLock,
    zkgpbgkUnLock,
    zkgpbgkUser,
    zkgpbgkTrash,
    zkgpbgkInBox,
    zkgpbgkOutBox,
    zkgpbgkPin,
    zkgpbgkVolume,
    zkgpbgkMute,
    zkgpbgkVolumePlus,
    zkgpbgkVolumeMinus,
    zkgpbgkZoomPlus,
    zkgpbgkZoomMinus,
    zkgpbgkView,
    zkgpbgkFlag,
    zkgpbgkFilter,
    zkgpbgkObjects,
    zkgpbgkReply,
    zkgpbgkUndo,
    zkgpbgkRedo,
    zkgpbgkClock,
    zkgpbgkCalendar,
    zkgpbgkChart,
    zkgpbgkFont,
    zkgpbgkFontColorMarker,
    zkgpbgkFontIncSize,
    zkgpbgkFontDecSize,
    zkgpbgkFill,
    zkgpbgkFillColorMarker,
    zkgpbgkMessage,
    zkgpbgkMessageRead,
    zkgpbgkSend,
    zkgpbgkTextAlignLeft,
    zkgpbgkTextAlignRight,
    zkgpbgkTextAlignCenter,
    zkgpbgkTextAlignJustified,
    zkgpbgkCopy,
    zkgpbgkPaste,
    zkgpbgkCut,
    zkgpbgkHelp,
    zkgpbgkReplace,
    zkgpbgkShare,
    zkgpbgkCall,
    zkgpbgkCallEnd,
    zkgpbgkMap,
    zkgpbgkMapMarker,
    zkgpbgkGear,
    zkgpbgkStar,
    zkgpbgkGlobe,
    zkgpbgkNaviLeft,
    zkgpbgkNaviRight,
    zkgpbgkNaviTop,
    zkgpbgkNaviBottom,
    zkgpbgkNaviTopLeft,
    zkgpbgkNaviTopRight,
    zkgpbgkNaviBottomLeft,
    zkgpbgkNaviBottomRight,
    zkgpbgkSizeFull,
    zkgpbgkSizeCompact,
    zkgpbgkShopBasket,
    zkgpbgkShopBasketIn,
    zkgpbgkShopBasketOut,
    zkgpbgkColorMarker,
    zkgpbgkMaximizeRounded,
    zkgpbgkRestoreRounded,
    zkgpbgkMaximizeRect,
    zkgpbgkRestoreRect
};
using enum TzkGPButtonGlyphKind;
constexpr int GPButtonGlyphKindCount = static_cast<int>(zkgpbgkRestoreRect) + 1;

// The look of the GDI+ button's drop-down arrow: its own filled triangle, or a stroked chevron.
enum class TzkGPArrowType { zkgpatDefault, zkgpatModern };
using enum TzkGPArrowType;

// The width of every glyph pen: Trunc(Scale x Thickness), a Thickness of 0 counting as 1.
int GlyphPenWidth(double Scale, std::uint8_t Thickness);

// Turns Src by AngleDegrees (clockwise on screen for a positive angle) around Centre into Dst. Without
// AroundCentre, Dst is the turned offset from Centre (not moved back onto Centre).
void RotateGPPoint(const TGPPointF& Src, const TGPPointF& Centre, bool AroundCentre, TGPPointF& Dst,
                   double AngleDegrees);

// Draws Kind in R with the colour's pen (GlyphPenWidth of Scale and Thickness) or brush. ColorValue
// is the colour the colour-marker kinds show. Maximize and Restore take the rounded look on Windows 11
// and the rectangular one elsewhere.
void DrawGPButtonGlyph(Gdiplus::Graphics* G, const TGPRectF& R, TzkGPButtonGlyphKind Kind, TGPColor Color,
                       double Scale, std::uint8_t Thickness, TColor ColorValue = clNone);

// The modern drop-down arrow pointing down: the lower half of R as an open V, pen at scale 1.
void DrawGPChevronDown(Gdiplus::Graphics* G, const TGPRectF& R, TGPColor Color, std::uint8_t Thickness);

// The kinds that the glyph button draws in a slightly smaller rectangle than the others.
bool IsInsetGlyphKind(TzkGPButtonGlyphKind Kind);

} // namespace zk
