// The gallery: a showcase of the kit's controls.
#include "demos/gallery/galleryform.h"
#include "kit/kit.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    zk::TzkKit kit;
    vcl::TApplication application;
    application.SetTitle(L"Zelkova Gallery");
    application.CreateForm<gallery::TGalleryForm>();
    application.Run();
    return 0;
}
