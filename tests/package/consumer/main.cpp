// A small program on the installed kit: a form with a styled button, a check box and a combo box
// that chooses the style. `consumer --check` shows the window, checks what it painted and exits
// 0 when all is as expected (the package test runs it so); without it, it runs like any program.
#include <windows.h>
#include <shellapi.h>
#include <cstdio>
#include <string>
#include "kit/controls/button.h"
#include "kit/controls/checkbox.h"
#include "kit/controls/combobox.h"
#include "kit/kit.h"
#include "vcl/forms/forms.h"
#include "vcl/graphics/gdiguards.h"
#include "vcl/themes/themes.h"

using namespace vcl;
using namespace zk;

namespace {

struct TConsumerForm {
    TForm* Form = nullptr;
    TzkButton* Button = nullptr;
    TzkCheckBox* Check = nullptr;
    TzkComboBox* Styles = nullptr;

    explicit TConsumerForm(TApplication* App) {
        Form = App->CreateForm<TForm>();
        Form->SetCaption(L"Zelkova consumer");
        Form->SetPosition(poDesigned);
        Form->SetBounds(40, 40, 360, 200);

        Button = new TzkButton(Form);
        Button->SetCaption(L"Hello");
        Button->SetBounds(16, 16, 120, 32);
        Button->SetParent(Form);

        Check = new TzkCheckBox(Form);
        Check->SetCaption(L"A check box");
        Check->SetBounds(16, 60, 160, 24);
        Check->SetParent(Form);

        Styles = new TzkComboBox(Form);
        Styles->SetStyle(csDropDownList);
        Styles->SetBounds(16, 100, 180, 24);
        Styles->SetParent(Form);
        for (const std::wstring& name : TStyleManager::StyleNames())
            Styles->Items()->Add(name);
        Styles->SetItemIndex(Styles->Items()->IndexOf(TStyleManager::ActiveStyle()->Name()));
        Styles->OnChange = [this](TObject*) {
            if (Styles->ItemIndex() >= 0)
                TStyleManager::TrySetStyle(Styles->Items()->Strings(Styles->ItemIndex()));
        };
    }
};

void Pump(TApplication& App, int Milliseconds) {
    const DWORD end = GetTickCount() + Milliseconds;
    while (static_cast<int>(end - GetTickCount()) > 0) {
        App.ProcessMessages();
        Sleep(5);
    }
}

// The screen colour at a point of a window's client area.
COLORREF ScreenPixel(HWND Wnd, int X, int Y) {
    TWindowDC dc(Wnd);
    return GetPixel(dc, X, Y);
}

int Check(TApplication& App, TConsumerForm& F) {
    int failures = 0;
    auto expect = [&failures](bool Ok, const char* What) {
        std::printf("consumer: %s: %s\n", Ok ? "ok" : "FAILED", What);
        if (!Ok)
            ++failures;
    };
    expect(TStyleManager::StyleNames().size() == 3, "the two embedded styles are registered beside \"Windows\"");
    expect(FindResourceW(nullptr, L"FONTAWESOME", MAKEINTRESOURCEW(10)) != nullptr, "the icon font is embedded");

    Pump(App, 300);
    expect(IsWindowVisible(F.Form->Handle()) != FALSE, "the window shows");
    const COLORREF face = ScreenPixel(F.Button->Handle(), 8, 16);
    const int backX = F.Form->ClientWidth() - 10, backY = F.Form->ClientHeight() - 10;
    const COLORREF formBack = ScreenPixel(F.Form->Handle(), backX, backY);
    expect(face != CLR_INVALID && formBack != CLR_INVALID, "the window can be read back");

    // Choosing the dark style through the chooser repaints the form and the button in it.
    F.Styles->SetItemIndex(F.Styles->Items()->IndexOf(L"Windows10 Dark"));
    F.Styles->OnChange(F.Styles);
    Pump(App, 300);
    expect(TStyleManager::ActiveStyle()->Name() == L"Windows10 Dark", "the chooser switches the style");
    const COLORREF darkBack = ScreenPixel(F.Form->Handle(), backX, backY);
    const COLORREF darkFace = ScreenPixel(F.Button->Handle(), 8, 16);
    auto luminance = [](COLORREF C) { return GetRValue(C) * 3 + GetGValue(C) * 6 + GetBValue(C); };
    expect(luminance(darkBack) < luminance(formBack) / 2, "the form's background turns dark");
    expect(darkFace != face, "the button repaints in the dark style");
    return failures == 0 ? 0 : 1;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    TzkKit kit;
    TApplication application;
    TConsumerForm form(&application);

    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const bool check = argv && argc > 1 && std::wstring(argv[1]) == L"--check";
    LocalFree(argv);

    form.Form->Show();
    if (check)
        return Check(application, form);
    application.Run();
    return 0;
}
