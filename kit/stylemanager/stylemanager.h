// TzkStyleManager: a non-visual component whose properties are the kit-wide settings (arrow look,
// popup menu look, form-border scaling), and the kit's start-up registration of its hooks for the
// windows the system creates on its own. The hooks themselves are in syspopuphook.h (popup menus)
// and syswindowhooks.h (tooltips and static controls).
#pragma once
#include "kit/drawutils/kitbase.h"
#include "kit/drawutils/systemchecks.h"

namespace zk {

class TzkCustomImageCollection;

// Popup menu settings, read by the popup menu hook at each paint (see systemchecks.h for the rest).
extern bool KitMenuHeadersSupport;
extern std::uint8_t KitMenuAlphaBlendValue;
extern TzkCustomImageCollection* KitMenuImages;
extern int KitMenuWallpaperIndex;
extern int KitMenuBackgroundIndex;
extern int KitMenuBackgroundOverContentIndex;

enum class TzkStyleArrowType { zksatDefault, zksatModern };
using enum TzkStyleArrowType;
enum class TzkMenuSelectionStyle { zkmssStyled, zkmssColor };
using enum TzkMenuSelectionStyle;

// Writes the kit-wide settings. The arrow and scale properties are the settings themselves; the menu
// properties are kept by the component and copied to the settings outside design time. Destroying
// a manager at run time gives the menu images, their indexes and the headers switch their start
// values back.
class TzkStyleManager : public TComponent {
    VCL_CLASS(TzkStyleManager, TComponent)
  public:
    explicit TzkStyleManager(TComponent* AOwner);
    ~TzkStyleManager() override;

    TzkStyleArrowType ArrowsType() const { return KitModernArrows ? zksatModern : zksatDefault; }
    void SetArrowsType(TzkStyleArrowType Value) { KitModernArrows = Value == zksatModern; }
    bool MenuHookEnabled() const { return FMenuHookEnabled; }
    void SetMenuHookEnabled(bool Value) { FMenuHookEnabled = Value; }
    std::uint8_t MenuAlphaBlendValue() const { return FMenuAlphaBlendValue; }
    void SetMenuAlphaBlendValue(std::uint8_t Value);
    TzkCustomImageCollection* MenuImages() const { return FMenuImages; }
    void SetMenuImages(TzkCustomImageCollection* Value);
    int MenuWallpaperIndex() const { return FMenuWallpaperIndex; }
    void SetMenuWallpaperIndex(int Value);
    int MenuBackgroundIndex() const { return FMenuBackgroundIndex; }
    void SetMenuBackgroundIndex(int Value);
    int MenuBackgroundOverContentIndex() const { return FMenuBackgroundOverContentIndex; }
    void SetMenuBackgroundOverContentIndex(int Value);
    bool MenuHeadersSupport() const { return FMenuHeadersSupport; }
    void SetMenuHeadersSupport(bool Value);
    TzkMenuSelectionStyle MenuSelectionStyle() const { return FMenuSelectionStyle; }
    void SetMenuSelectionStyle(TzkMenuSelectionStyle Value);

    bool ScaleStyles() const { return KitScaleStyles; }
    void SetScaleStyles(bool Value) { KitScaleStyles = Value; }
    bool ScaleThemes() const { return KitScaleThemes; }
    void SetScaleThemes(bool Value) { KitScaleThemes = Value; }
    bool ScaleResources() const { return KitScaleResources; }
    void SetScaleResources(bool Value) { KitScaleResources = Value; }
    bool ScaleFormBorder() const { return KitScaleFormBorder; }
    void SetScaleFormBorder(bool Value) { KitScaleFormBorder = Value; }
    bool RTLMode() const { return KitRTLMode; }
    void SetRTLMode(bool Value) { KitRTLMode = Value; }
    bool SystemShellDialogs() const { return KitSystemShellDialogs; }
    void SetSystemShellDialogs(bool Value) { KitSystemShellDialogs = Value; }

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    // The settings follow the component except at design time.
    bool RunTime() const { return !ComponentState().Contains(csDesigning); }

    bool FMenuHookEnabled = true;
    std::uint8_t FMenuAlphaBlendValue = 255;
    TzkCustomImageCollection* FMenuImages = nullptr;
    int FMenuWallpaperIndex = -1;
    int FMenuBackgroundIndex = -1;
    int FMenuBackgroundOverContentIndex = -1;
    bool FMenuHeadersSupport = true;
    TzkMenuSelectionStyle FMenuSelectionStyle = zkmssStyled;
};

// Unit start-up: the kit's hooks for popup menus ("#32768"), tooltips ("tooltips_class32") and
// static controls ("Static") take the place of the class library's. Shut-down gives the class
// library its hooks back. Each runs once, however often it is called.
void InitStyleManager();
void DoneStyleManager();

} // namespace zk
