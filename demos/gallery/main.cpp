// The gallery: a showcase of the kit's controls.
//   gallery [--style NAME] [--page CAPTION] [--page-only] [--style-file PATH] [--high-contrast]
// --page-only hides the chooser, the page list and the status line (for screenshots of a page).
// --high-contrast shows the kit as under a high-contrast theme, whatever the system's setting.
// --style-file loads a style file, makes it active and loads it again whenever it changes.
// An unknown style or page ends the program with status 2 and a line on the standard error.
#include <windows.h>
#include <shellapi.h>
#include <optional>
#include <string>
#include "demos/gallery/galleryform.h"
#include "kit/kit.h"
#include "vcl/themes/highcontrast.h"
#include "vcl/themes/stylehooks.h"

namespace {

int Refuse(const std::wstring& Message) {
    const std::wstring line = L"gallery: " + Message + L"\n";
    const int length = static_cast<int>(line.size());
    std::string text(WideCharToMultiByte(CP_UTF8, 0, line.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), length, text.data(), static_cast<int>(text.size()), nullptr,
                        nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return 2;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::optional<vcl::THighContrastOverride> highContrast; // outlives every window
    zk::TzkKit kit;
    vcl::TApplication application;
    application.SetTitle(L"Zelkova Gallery");
    vcl::TStyleManager::RegisterStyleHook<gallery::TScrollList, vcl::TScrollingStyleHook>();
    auto* form = application.CreateForm<gallery::TGalleryForm>();

    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring refused;
    for (int i = 1; argv && i < argc && refused.empty(); ++i) {
        const std::wstring option = argv[i];
        if (option == L"--page-only") {
            form->ShowPageOnly();
        } else if (option == L"--high-contrast") {
            highContrast.emplace(true);
            vcl::CheckSystemLook();
        } else if (i + 1 < argc) {
            const std::wstring value = argv[i + 1];
            if (option == L"--style") {
                if (!form->ChooseStyle(value))
                    refused = L"no style named \"" + value + L"\"";
                ++i;
            } else if (option == L"--page") {
                if (!form->ShowPage(value))
                    refused = L"no page named \"" + value + L"\"";
                ++i;
            } else if (option == L"--style-file") {
                form->WatchStyleFile(value);
                ++i;
            }
        }
    }
    LocalFree(argv);
    if (!refused.empty())
        return Refuse(refused);

    application.Run();
    return 0;
}
