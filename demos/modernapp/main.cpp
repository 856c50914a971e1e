// modernapp: a modern navigation window built from the kit.
//   modernapp [--style NAME]   (starts with that style chosen; without it, with "Windows")
#include <windows.h>
#include <shellapi.h>
#include <string>
#include "demos/modernapp/mainform.h"
#include "kit/kit.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    zk::TzkKit kit;
    vcl::TApplication application;
    application.SetTitle(modernapp::MainCaption);
    auto* form = application.CreateForm<modernapp::TForm1>();

    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    for (int i = 1; argv && i + 1 < argc; ++i)
        if (std::wstring(argv[i]) == L"--style")
            form->ChooseStyle(argv[++i]);
    LocalFree(argv);

    form->Show();
    application.Run();
    return 0;
}
