/*
 * Compares a file's stamp (existence, size, last write time) with the last one seen, every 150 ms
 * on a timer, and raises OnChange when they differ. Watch takes the first stamp, so the state at
 * that moment raises nothing, and starts the timer.
 */
#include "demos/gallery/stylefilewatcher.h"

namespace gallery {

bool TStyleFileWatcher::TStamp::operator==(const TStamp& O) const {
    return Exists == O.Exists && Size == O.Size && CompareFileTime(&Written, &O.Written) == 0;
}

TStyleFileWatcher::TStyleFileWatcher(TComponent* AOwner) : TComponent(AOwner) {
    FTimer = new TTimer(this);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(150);
    FTimer->SetOnTimer([this](TObject* Sender) { Tick(Sender); });
}

TStyleFileWatcher::~TStyleFileWatcher() = default;

TStyleFileWatcher::TStamp TStyleFileWatcher::StampOf(const std::wstring& FileName) {
    TStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetFileAttributesExW(FileName.c_str(), GetFileExInfoStandard, &data)) {
        stamp.Exists = true;
        stamp.Written = data.ftLastWriteTime;
        // Joins the 32-bit halves: high 1 and low 5 give 4294967301.
        stamp.Size = (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
    return stamp;
}

void TStyleFileWatcher::Watch(const std::wstring& FileName) {
    FFileName = FileName;
    FLast = StampOf(FileName);
    const std::size_t slash = FileName.find_last_of(L"\\/");
    // Keeps the separator: C:\x.txt gives C:\, since C: alone would mean the drive's current
    // folder.
    const std::wstring folder = slash == std::wstring::npos ? L"." : FileName.substr(0, slash + 1);
    HANDLE h = FindFirstChangeNotificationW(folder.c_str(), FALSE,
                                            FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_FILE_NAME |
                                                FILE_NOTIFY_CHANGE_SIZE);
    // A failed handle is stored as null, which makes Tick compare stamps on every tick.
    FNotification.reset(h == INVALID_HANDLE_VALUE ? nullptr : h);
    FTimer->SetEnabled(true);
}

void TStyleFileWatcher::Tick(TObject*) {
    // With a notification the stamp is read only when the folder changed; without one (a folder the
    // system cannot watch) on every tick.
    if (FNotification) {
        if (WaitForSingleObject(FNotification.get(), 0) != WAIT_OBJECT_0)
            return;
        // Rearmed before the stamp is read, so a write during the read signals again.
        FindNextChangeNotification(FNotification.get());
    }
    const TStamp now = StampOf(FFileName);
    if (now == FLast)
        return;
    // Stored even for a deletion, which raises nothing; the file's return then differs and does.
    FLast = now;
    if (now.Exists && OnChange)
        OnChange(this);
}

} // namespace gallery
