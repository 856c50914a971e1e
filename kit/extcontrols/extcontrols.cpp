/*
 * Maps the extended control classes to the style hook classes the style engine creates for them:
 * the three list box classes share one hook, the two combo boxes another, and the frame bar uses
 * the scroll box's.
 */
#include "kit/extcontrols/extcontrols.h"
#include "kit/controls/comboboxstylehook.h"
#include "kit/controls/scrollinghooks.h"
#include "kit/extcontrols/framebar.h"
#include "kit/extcontrols/fontlists.h"
#include "kit/extcontrols/fontsizecombobox.h"
#include "kit/extcontrols/listbox.h"

namespace zk {

void InitExtControls() {
    TStyleEngine::RegisterStyleHook<TzkCustomListBox, TzkListBoxStyleHook>();
    TStyleEngine::RegisterStyleHook<TzkListBox, TzkListBoxStyleHook>();
    TStyleEngine::RegisterStyleHook<TzkFontListBox, TzkListBoxStyleHook>();
    TStyleEngine::RegisterStyleHook<TzkFontComboBox, TzkComboBoxStyleHook>();
    TStyleEngine::RegisterStyleHook<TzkFontSizeComboBox, TzkComboBoxStyleHook>();
    TStyleEngine::RegisterStyleHook<TzkFrameBar, TzkScrollBoxStyleHook>();
}

// Removal goes by class name, so a class added to InitExtControls needs its own line here as well.
void DoneExtControls() {
    TStyleEngine::UnRegisterStyleHook(TzkFrameBar::StaticClassName());
    TStyleEngine::UnRegisterStyleHook(TzkFontSizeComboBox::StaticClassName());
    TStyleEngine::UnRegisterStyleHook(TzkFontComboBox::StaticClassName());
    TStyleEngine::UnRegisterStyleHook(TzkFontListBox::StaticClassName());
    TStyleEngine::UnRegisterStyleHook(TzkListBox::StaticClassName());
    TStyleEngine::UnRegisterStyleHook(TzkCustomListBox::StaticClassName());
}

} // namespace zk
