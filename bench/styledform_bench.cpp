// The styled form's frame: repainting the non-client area of a 1000 x 700 form with 4 caption
// buttons and 3 tabs against the class layer's plain form style hook painting its frame, and how
// many frame paints one hover of a caption button costs.
#include <windows.h>
#include "bench/benchmark.h"
#include "kit/kit.h"
#include "kit/styledform/formstylehook.h"
#include "kit/styledform/ncobjects.h"
#include "tests/support/testsupport.h"
#include "vcl/themes/stylehooks.h"

using namespace zk;
using namespace zkbench;
using namespace zktest;

namespace {

// A class of its own, so that the styled hook is registered for it and a plain TForm keeps the
// class layer's hook.
class TStyledBenchForm : public TForm {
    VCL_CLASS(TStyledBenchForm, TForm)
  public:
    using TForm::TForm;
};

TForm* MakeForm(TForm* Form) {
    Form->SetPosition(poDesigned);
    Form->SetBounds(10, 10, 1000, 700);
    Form->SetCaption(L"A form with a styled frame");
    return Form;
}

double NCPaintMicroseconds(TForm* Form) {
    HWND h = Form->Handle();
    return MicrosecondsPerRun([&] { SendMessageW(h, WM_NCPAINT, 1, 0); }, 300);
}

void Run() {
    TStyleManager::TrySetStyle(L"Windows10 Dark");
    TForm* plain = MakeForm(new TForm(Application));
    plain->Show();
    PumpMessages();
    const double plainUs = NCPaintMicroseconds(plain);
    delete plain;

    TForm* form = MakeForm(new TStyledBenchForm(Application));
    auto* styled = new TzkStyledForm(form);
    const TzkNCButtonStyle styles[] = {zkncToolButtonTransparent, zkncPushButton, zkncToolButton, zkncLink};
    for (int i = 0; i < 4; ++i) {
        TzkNCButtonItem* b = styled->Buttons()->Add();
        b->SetCaption(L"Button " + std::to_wstring(i + 1));
        b->SetStyle(styles[i]);
        b->SetPosition(i < 2 ? zkbpLeft : zkbpRight);
    }
    for (const wchar_t* t : {L"Home", L"Edit", L"View"})
        styled->Tabs()->Add()->SetCaption(t);
    form->Show();
    PumpMessages();
    const double styledUs = NCPaintMicroseconds(form);
    Report("styledform_ncpaint_1000x700", styledUs, "us");
    Report("plainform_ncpaint_1000x700", plainUs, "us");
    Report("styledform_ncpaint_ratio", styledUs / plainUs, "x");

    auto* hook = dynamic_cast<TzkFormStyleHook*>(TStyleEngine::HookOf(form));
    TzkNCObject* button = styled->Buttons()->Items(0)->NCObject();
    if (!hook || button->ObjectRect.IsEmpty())
        return;
    RECT wr;
    GetWindowRect(form->Handle(), &wr);
    auto move = [&](int X, int Y) {
        const LPARAM p = MAKELPARAM(wr.left + X, wr.top + Y);
        const WPARAM code = SendMessageW(form->Handle(), WM_NCHITTEST, 0, p);
        SendMessageW(form->Handle(), WM_NCMOUSEMOVE, code, p);
        PumpMessages();
    };
    const TRect r = button->ObjectRect;
    const int rounds = 10;
    int enter = 0, leave = 0;
    for (int i = 0; i < rounds; ++i) {
        move(600, r.Top + 2); // caption, no object
        int before = hook->PaintNCCount;
        move(r.Left + 3, r.Top + 3);
        move(r.Left + 5, r.Top + 4); // moving inside the button repaints nothing
        enter += hook->PaintNCCount - before;
        before = hook->PaintNCCount;
        move(600, r.Top + 2);
        leave += hook->PaintNCCount - before;
    }
    Report("styledform_hover_enter_frame_paints", static_cast<double>(enter) / rounds, "paints/hover");
    Report("styledform_hover_leave_frame_paints", static_cast<double>(leave) / rounds, "paints/hover");
    delete form;
}

} // namespace

int main() {
    TzkKit kit;
    TApplication application;
    Run();
    return 0;
}
