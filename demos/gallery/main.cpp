// The gallery: a showcase of the kit's controls.
//   gallery [--style NAME] [--page CAPTION] [--style-file PATH]
// --style-file loads a style file, makes it active and loads it again whenever it changes.
#include <windows.h>
#include <shellapi.h>
#include <string>
#include "demos/gallery/galleryform.h"
#include "kit/kit.h"
#include "vcl/themes/stylehooks.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    zk::TzkKit kit;
    vcl::TApplication application;
    application.SetTitle(L"Zelkova Gallery");
    vcl::TStyleManager::RegisterStyleHook<gallery::TScrollList, vcl::TScrollingStyleHook>();
    auto* form = application.CreateForm<gallery::TGalleryForm>();

    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    for (int i = 1; argv && i + 1 < argc; ++i) {
        std::wstring option = argv[i];
        if (option == L"--style")
            form->ChooseStyle(argv[++i]);
        else if (option == L"--page")
            form->ShowPage(argv[++i]);
        else if (option == L"--style-file")
            form->WatchStyleFile(argv[++i]);
    }
    LocalFree(argv);

    application.Run();
    return 0;
}
