#include "kit/gpcontrols/gpcharglyphoptions.h"

namespace zk {

bool TzkGPCharGlyphOptions::Assign(const TPersistent* Source) {
    const auto* src = dynamic_cast<const TzkGPCharGlyphOptions*>(Source);
    if (!src)
        return TPersistent::Assign(Source);
    FColors = src->FColors;
    FAlphas = src->FAlphas;
    FStyleColors = src->FStyleColors;
    FIndex = src->FIndex;
    return true;
}

} // namespace zk
