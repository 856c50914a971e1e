/*
 * Checks a component whose properties drive process-wide Kit variables. The arrow, scale and
 * similar setters act on those variables directly, while the menu setters keep a value in the
 * component and copy it to the variable only outside design mode. Destroying a manager puts back
 * some of the menu variables and leaves the others as last written. Since the variables outlive a
 * manager, inner blocks end its life at a chosen point and the checks follow.
 */
#include "kit/stylemanager/stylemanager.h"
#include "kit/images/imagecollection.h"
#include "tests/support/testsupport.h"

using namespace zk;

namespace {

// Every setting at a value other than its start value.
void WriteAllMenuProperties(TzkStyleManager* M, TzkCustomImageCollection* Images) {
    M->SetMenuAlphaBlendValue(200);
    M->SetMenuImages(Images);
    M->SetMenuWallpaperIndex(1);
    M->SetMenuBackgroundIndex(2);
    M->SetMenuBackgroundOverContentIndex(3);
    M->SetMenuHeadersSupport(false);
    M->SetMenuSelectionStyle(zkmssColor);
}

} // namespace

TEST(TzkStyleManager, StartsWithTheDocumentedValuesAndReadsTheSharedSettings) {
    // Set before construction, so the checks below fail if the constructor overwrites them instead
    // of reading them.
    KitModernArrows = true;
    KitScaleFormBorder = false;
    TzkStyleManager m(nullptr);
    EXPECT_EQ(m.ArrowsType(), zksatModern);
    EXPECT_FALSE(m.ScaleFormBorder());
    EXPECT_TRUE(m.MenuHookEnabled());
    EXPECT_EQ(m.MenuAlphaBlendValue(), 255);
    EXPECT_EQ(m.MenuImages(), nullptr);
    EXPECT_EQ(m.MenuWallpaperIndex(), -1);
    EXPECT_EQ(m.MenuBackgroundIndex(), -1);
    EXPECT_EQ(m.MenuBackgroundOverContentIndex(), -1);
    EXPECT_TRUE(m.MenuHeadersSupport());
    EXPECT_EQ(m.MenuSelectionStyle(), zkmssStyled);
    // The arrow and scale properties are the settings themselves.
    m.SetArrowsType(zksatDefault);
    m.SetScaleStyles(false);
    m.SetScaleThemes(true);
    m.SetScaleResources(false);
    m.SetRTLMode(true);
    m.SetSystemShellDialogs(true);
    EXPECT_FALSE(KitModernArrows);
    EXPECT_FALSE(KitScaleStyles);
    EXPECT_TRUE(KitScaleThemes);
    EXPECT_FALSE(KitScaleResources);
    EXPECT_TRUE(KitRTLMode);
    EXPECT_TRUE(KitSystemShellDialogs);
}

TEST(TzkStyleManager, CopiesTheMenuPropertiesAtRunTimeOnly) {
    TzkImageCollection images(nullptr);
    {
        TzkStyleManager designing(nullptr);
        // Has to come before the property writes, because each menu setter copies at the moment it
        // is called.
        designing.SetDesigning(true);
        WriteAllMenuProperties(&designing, &images);
        // The component remembers 1 while the variable stays at -1: design mode blocks only the
        // copy.
        EXPECT_EQ(designing.MenuWallpaperIndex(), 1);
        EXPECT_EQ(KitMenuAlphaBlendValue, 255);
        EXPECT_EQ(KitMenuImages, nullptr);
        EXPECT_EQ(KitMenuWallpaperIndex, -1);
        EXPECT_TRUE(KitMenuHeadersSupport);
        EXPECT_FALSE(KitMenuColorSelection);
    }
    TzkStyleManager m(nullptr);
    WriteAllMenuProperties(&m, &images);
    EXPECT_EQ(KitMenuAlphaBlendValue, 200);
    EXPECT_EQ(KitMenuImages, &images);
    EXPECT_EQ(KitMenuWallpaperIndex, 1);
    EXPECT_EQ(KitMenuBackgroundIndex, 2);
    EXPECT_EQ(KitMenuBackgroundOverContentIndex, 3);
    EXPECT_FALSE(KitMenuHeadersSupport);
    EXPECT_TRUE(KitMenuColorSelection);
    // The variable is a bool made from the style: zkmssColor gives true, zkmssStyled gives false.
    // Switching back shows that it is written in both directions.
    m.SetMenuSelectionStyle(zkmssStyled);
    EXPECT_FALSE(KitMenuColorSelection);
}

TEST(TzkStyleManager, DestructionResetsTheMenuImagesAndHeadersOnly) {
    // Outlives the manager, so the null checked after the block comes from the manager's
    // destruction and not from the collection's.
    TzkImageCollection images(nullptr);
    // The opposite of what the manager writes, so true at the end proves that the write survived.
    KitModernArrows = false;
    {
        TzkStyleManager m(nullptr);
        WriteAllMenuProperties(&m, &images);
        m.SetArrowsType(zksatModern);
        m.SetScaleFormBorder(false);
    }
    EXPECT_EQ(KitMenuImages, nullptr);
    EXPECT_EQ(KitMenuWallpaperIndex, -1);
    EXPECT_EQ(KitMenuBackgroundIndex, -1);
    EXPECT_EQ(KitMenuBackgroundOverContentIndex, -1);
    EXPECT_TRUE(KitMenuHeadersSupport);
    // Alpha, the selection colour, the arrows and the scale flags stay.
    EXPECT_EQ(KitMenuAlphaBlendValue, 200);
    EXPECT_TRUE(KitMenuColorSelection);
    EXPECT_TRUE(KitModernArrows);
    EXPECT_FALSE(KitScaleFormBorder);
}

TEST(TzkStyleManager, ForgetsAnImageCollectionThatIsDestroyed) {
    TzkStyleManager m(nullptr);
    auto* images = new TzkImageCollection(nullptr);
    m.SetMenuImages(images);
    ASSERT_EQ(KitMenuImages, images);
    // Both the property and the variable have to let go here, or each would keep a dangling
    // pointer. The assertion above makes sure that null is a change.
    delete images;
    EXPECT_EQ(m.MenuImages(), nullptr);
    EXPECT_EQ(KitMenuImages, nullptr);
}
