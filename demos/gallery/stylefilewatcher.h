// TStyleFileWatcher: tells when a file on disk changed, for the gallery's live style editing
// (`gallery --style-file PATH`). The file's folder is watched with a change notification, polled
// from a timer on the UI thread; a change counts only when the file's write time or size moved, so
// saves of other files in the folder and editors' temporary files are ignored.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include "vcl/controls/timer.h"

namespace gallery {

using namespace vcl;

class TStyleFileWatcher : public TComponent {
    VCL_CLASS(TStyleFileWatcher, TComponent)
  public:
    explicit TStyleFileWatcher(TComponent* AOwner);
    ~TStyleFileWatcher() override;

    // Starts watching FileName (a full path); OnChange fires on the UI thread after it changed.
    void Watch(const std::wstring& FileName);
    const std::wstring& FileName() const { return FFileName; }
    TNotifyEvent OnChange;

  private:
    struct TStamp {
        FILETIME Written{};
        ULONGLONG Size = 0;
        bool Exists = false;
        bool operator==(const TStamp& O) const;
    };
    struct TCloseNotification {
        void operator()(HANDLE H) const {
            if (H && H != INVALID_HANDLE_VALUE)
                FindCloseChangeNotification(H);
        }
    };
    static TStamp StampOf(const std::wstring& FileName);
    void Tick(TObject*);

    std::wstring FFileName;
    TStamp FLast;
    std::unique_ptr<void, TCloseNotification> FNotification;
    TTimer* FTimer = nullptr;
};

} // namespace gallery
