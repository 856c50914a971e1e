// A canvas pointed at another DC for a scope gets its own DC back on every way out, and the label
// that measures itself on the screen's DC leaves its canvas on the DC it was painting on.
#include <stdexcept>
#include "tests/support/testsupport.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/stdctrls/labels.h"

using namespace vcl;
using namespace zktest;

TEST(CanvasHandleGuard, GivesTheCanvasBackItsDCOnReturnAndOnException) {
    TMemoryDC own, other;
    TCanvas canvas;
    canvas.SetHandle(own);
    {
        TCanvasDCGuard guard(canvas, other);
        EXPECT_EQ(canvas.CurrentHandle(), other.Get());
    }
    EXPECT_EQ(canvas.CurrentHandle(), own.Get());
    try {
        TCanvasDCGuard guard(canvas, other);
        throw std::runtime_error("thrown while drawing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(canvas.CurrentHandle(), own.Get());
    canvas.SetHandle(nullptr);
}

TEST(CanvasHandleGuard, ALabelSizingItselfDuringAPaintKeepsThePaintsDC) {
    THostForm host;
    auto* label = new TLabel(host.Form());
    label->SetParent(host.Form());
    TMemoryDC painting;
    label->Canvas()->SetHandle(painting);
    label->SetCaption(L"A longer caption than before");
    EXPECT_GT(label->Width(), 60); // it measured itself
    EXPECT_EQ(label->Canvas()->CurrentHandle(), painting.Get());
    label->Canvas()->SetHandle(nullptr);
}
