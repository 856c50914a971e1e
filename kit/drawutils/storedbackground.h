// Copying a control's background from a container that keeps the image of its last background
// painting (the kit's scroll box), instead of making the container paint again. The capture that
// falls back to letting the parent paint is PaintParentBackground (parentbackground.h).
#pragma once
#include "kit/drawutils/kitbase.h"

namespace zk {

// A container that keeps the image of its client area's last background painting.
class IzkStoredBackground {
  public:
    // The stored image, or nil when there is none (or the container keeps none).
    virtual TBitmap* StoredBackground() = 0;

  protected:
    ~IzkStoredBackground() = default;
};

// Copies the control's rectangle of its parent's stored background into Canvas at (0, 0); false
// (and nothing drawn) when the parent keeps none or its image no longer matches its client size.
bool CopyStoredParentBackground(TControl* Control, TCanvas* Canvas);

} // namespace zk
