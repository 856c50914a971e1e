// tabbedforms: documents as tabs in a custom title bar.
//   tabbedforms [--style NAME] [FILE...]   (files open as documents, a style is chosen at start)
#include <windows.h>
#include <shellapi.h>
#include <string>
#include "demos/tabbedforms/mainform.h"
#include "kit/kit.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    zk::TzkKit kit;
    vcl::TApplication application;
    application.SetTitle(L"TzkFormTabsBar - Demo");
    auto* form = application.CreateForm<tabbedforms::TMainForm>();
    form->Show();

    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    for (int i = 1; argv && i < argc; ++i) {
        std::wstring argument = argv[i];
        if (argument == L"--style" && i + 1 < argc)
            form->ChooseStyle(argv[++i]);
        else
            form->CreateChildForm(form->ClientPanel, argument);
    }
    LocalFree(argv);

    application.Run();
    return 0;
}
