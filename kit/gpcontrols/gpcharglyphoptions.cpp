/*
 * Copies one set of icon-glyph settings into another, leaving a source of another kind to
 * TPersistent::Assign.
 */
#include "kit/gpcontrols/gpcharglyphoptions.h"

namespace zk {

bool TzkGPCharGlyphOptions::Assign(const TPersistent* Source) {
    const auto* src = dynamic_cast<const TzkGPCharGlyphOptions*>(Source);
    if (!src)
        return TPersistent::Assign(Source);
    AssignColors(*src);
    FIndex = src->FIndex;
    return true;
}

} // namespace zk
