#include "vcl/forms/frames.h"
#include "tests/support/testsupport.h"

using namespace zktest;

// A frame on a green form: with ParentBackground it shows the form under themes and fills with its
// own colour in the classic look; without ParentBackground it always fills with its colour.
TEST(Frame, ShowsItsParentUnderThemesAndItsColourOtherwise) {
    struct TCase {
        bool ParentBackground, Themed;
        TColor Expected;
    } cases[] = {
        {true, true, clGreen},
        {true, false, clBlue},
        {false, true, clBlue},
    };
    THostForm host(300, 200, clGreen);
    auto* frame = new TFrame(host.Form());
    frame->SetBounds(20, 20, 100, 80);
    frame->SetColor(clBlue);
    frame->SetParent(host.Form());
    host.Show();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Themed);
        frame->SetParentBackground(c.ParentBackground);
        TThemesGuard themes(c.Themed);
        auto shot = PaintToBitmap(frame);
        EXPECT_EQ(PixelAt(shot.get(), 50, 40), c.Expected) << c.ParentBackground;
    }
}
