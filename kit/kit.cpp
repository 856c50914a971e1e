#include "kit/kit.h"
#include <windows.h>
#include <gdiplus.h>
#include "kit/controls/comboboxstylehook.h"
#include "kit/controls/scrollinghooks.h"
#include "kit/controls/statusbar.h"
#include "kit/drawutils/systemchecks.h"
#include "kit/extcontrols/extcontrols.h"
#include "kit/gpcontrols/gpfontawesome.h"
#include "kit/gppagers/gppagecontrol.h"
#include "kit/styledform/styledform.h"
#include "vcl/themes/stdhooks.h"
#include "kit/stylemanager/stylemanager.h"

namespace zk {

namespace {
// The kit keeps GDI+ objects of its own (the icon font) for its whole life, so it holds its own
// GDI+ start-up: GDI+ counts them, and the kit's objects then outlive the application's.
ULONG_PTR KitGdiplusToken = 0;
} // namespace

// Each unit of the kit starts here in dependency order and stops in reverse order.
void InitializeKit() {
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&KitGdiplusToken, &input, nullptr) != Gdiplus::Ok)
        KitGdiplusToken = 0;
    InitDrawUtils();
    RegisterStandardStyleHooks();
    RegisterComboBoxStyleHooks();
    RegisterScrollingStyleHooks();
    RegisterStatusBarStyleHooks();
    RegisterGPPagersStyleHooks();
    InitStyledForm();
    InitExtControls();
    InitStyleManager();
    InitGPFontControls();
}

void FinalizeKit() {
    DoneGPFontControls();
    DoneStyleManager();
    DoneExtControls();
    DoneStyledForm();
    UnRegisterGPPagersStyleHooks();
    UnRegisterStatusBarStyleHooks();
    UnRegisterScrollingStyleHooks();
    UnRegisterComboBoxStyleHooks();
    UnRegisterStandardStyleHooks();
    DoneDrawUtils();
    if (KitGdiplusToken)
        Gdiplus::GdiplusShutdown(KitGdiplusToken);
    KitGdiplusToken = 0;
}

} // namespace zk
