// The opener buttons and the presenting of the gallery's top-level windows (windowopeners.h).
#include "demos/gallery/windowopeners.h"
#include <algorithm>
#include "kit/controls/button.h"

namespace gallery {

void AddWindowOpeners(TzkPanel* Page, const std::vector<TWindowOpener>& Openers, int Top) {
    int y = Top;
    for (const TWindowOpener& opener : Openers) {
        auto* button = new TzkButton(Page);
        button->SetCaption(opener.Caption);
        button->SetBounds(16, y, 220, 30);
        button->SetParent(Page);
        button->OnClick = [Page, build = opener.Build](TObject*) { PresentWindow(build(), Page->CurrentPPI()); };
        y += 40;
    }
}

void PresentWindow(TForm* Form, int PPI) {
    const TRect designed = Form->BoundsRect();
    // A frame's documents are windows of its client, not controls of the frame: each is scaled too.
    if (Form->FormStyle() == fsMDIForm)
        for (int i = 0; i < Form->MDIChildCount(); ++i)
            Form->MDIChildren(i)->ScaleForPPI(PPI);
    Form->ScaleForPPI(PPI);
    // A form keeps its place when it scales: the place too was given in 96-dpi units, and the
    // window stays inside the work area of its monitor as far as it fits.
    const TRect work = Screen->MonitorFromPoint({MulDiv(designed.Left, PPI, 96), MulDiv(designed.Top, PPI, 96)})
                           .WorkareaRect;
    int left = MulDiv(designed.Left, PPI, 96), top = MulDiv(designed.Top, PPI, 96);
    if (!work.IsEmpty()) {
        left = std::max<int>(work.Left, std::min<int>(left, work.Right - Form->Width()));
        top = std::max<int>(work.Top, std::min<int>(top, work.Bottom - Form->Height()));
    }
    Form->SetBounds(left, top, Form->Width(), Form->Height());
    Form->Show();
}

} // namespace gallery
