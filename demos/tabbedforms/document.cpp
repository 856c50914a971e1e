/*
 * Turns the bytes of a text file into text an edit control can show and back again, and reads and
 * writes the file itself. On opening, ReadFileBytes delivers the bytes and DecodeText picks an
 * encoding, notes the first line break's kind and rewrites the breaks to CR LF; it then encodes
 * the result again and records as Loss whatever would not come back the same. On saving,
 * EncodeText reverses the conversion with the remembered encoding and line break, and
 * WriteFileAtomic puts the bytes in place through a temporary file. PieceEnd serves the gradual
 * filling of the memo. The functions share no state; failures come back in the result structures,
 * with SystemErrorText supplying the words.
 */
#include "demos/tabbedforms/document.h"
#include <windows.h>
#include <algorithm>
#include <utility>

namespace tabbedforms {

namespace {

// Closes a file handle on every path.
class TFileHandle {
  public:
    explicit TFileHandle(HANDLE H) : FHandle(H) {}
    ~TFileHandle() { Close(); }
    // A copy would close the same handle a second time, so copying is ruled out.
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    HANDLE Get() const { return FHandle; }
    bool Valid() const { return FHandle != INVALID_HANDLE_VALUE; }
    // Callable more than once: the handle is swapped for the invalid value before closing, so the
    // destructor finds nothing left to do. Calling it directly is the way to learn that closing
    // failed, which the destructor cannot report.
    bool Close() {
        if (!Valid())
            return true;
        return CloseHandle(std::exchange(FHandle, INVALID_HANDLE_VALUE)) != 0;
    }

  private:
    HANDLE FHandle;
};

// Checks from byte From to the end, one sequence per turn. A single malformed or cut-off sequence
// makes the whole text invalid, and DecodeText then falls back to the system code page. Empty
// input is valid.
bool IsValidUtf8(const std::string& S, std::size_t From) {
    const auto* p = reinterpret_cast<const unsigned char*>(S.data());
    const std::size_t n = S.size();
    for (std::size_t i = From; i < n;) {
        unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte's top bits give the number of continuation bytes: 0xE2 is 1110 0010, so
        // two follow. A stray continuation byte such as 0x82 matches no pattern and gives -1.
        int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // C0 and C1 could only start overlong forms, and leads above F4 lie beyond U+10FFFF. The
        // last test rejects a sequence running past the end, and so keeps the reads of p[i + k]
        // below inside the data: E2 82 alone has n = 2, and 0 + 2 >= 2 fails it.
        if (extra < 0 || c == 0xC0 || c == 0xC1 || c > 0xF4 || i + static_cast<std::size_t>(extra) >= n)
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        // Overlong forms and surrogates are not UTF-8.
        if ((c == 0xE0 && p[i + 1] < 0xA0) || (c == 0xED && p[i + 1] >= 0xA0) ||
            (c == 0xF0 && p[i + 1] < 0x90) || (c == 0xF4 && p[i + 1] >= 0x90))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Converts bytes of the given code page to UTF-16. Flags of 0 let malformed UTF-8 through as
// U+FFFD instead of failing the call; DecodeText looks for that character when it names the
// losses.
std::wstring Widen(UINT CodePage, const char* Data, std::size_t Size) {
    std::wstring out;
    if (Size == 0)
        return out;
    // Converted in pieces: the conversion takes an int length.
    const std::size_t chunk = 16u * 1024 * 1024;
    for (std::size_t at = 0; at < Size;) {
        std::size_t n = std::min(chunk, Size - at);
        // Never cut a UTF-8 sequence in two.
        if (CodePage == CP_UTF8 && at + n < Size)
            while (n > 0 && (static_cast<unsigned char>(Data[at + n]) & 0xC0) == 0x80)
                --n;
        // Nor a double-byte character of the system code page.
        if (CodePage == CP_ACP && at + n < Size) {
            // Whether a byte is a lead or a trail byte cannot be told by looking back from the
            // cut, as trail values overlap lead values, so the piece is walked from its start.
            // With n = 4 and characters of 1, 2 and 2 bytes, k goes 1, 3, 5; 5 passes the cut, so
            // n becomes 3, where the last character began.
            std::size_t k = 0, last = 0;
            while (k < n) {
                last = k;
                k += IsDBCSLeadByte(static_cast<BYTE>(Data[at + k])) ? 2 : 1;
            }
            if (k > n)
                n = last;
        }
        // The first call only measures; the second writes into the room just added behind the
        // earlier pieces.
        int len = MultiByteToWideChar(CodePage, 0, Data + at, static_cast<int>(n), nullptr, 0);
        std::size_t old = out.size();
        out.resize(old + static_cast<std::size_t>(len));
        MultiByteToWideChar(CodePage, 0, Data + at, static_cast<int>(n), out.data() + old, len);
        at += n;
    }
    return out;
}

// The reverse of Widen, also in pieces because the call takes an int length. Lossless may be null;
// otherwise it receives false when at least one character had to be replaced by the code page's
// default character.
std::string Narrow(UINT CodePage, const std::wstring& Text, bool* Lossless) {
    std::string out;
    const std::size_t chunk = 8u * 1024 * 1024;
    bool lossless = true;
    for (std::size_t at = 0; at < Text.size();) {
        std::size_t n = std::min(chunk, Text.size() - at);
        // A surrogate pair split between two pieces would be converted as two broken halves, so a
        // high surrogate at the cut waits for the next piece.
        if (at + n < Text.size() && IS_HIGH_SURROGATE(Text[at + n - 1]))
            --n;
        BOOL usedDefault = FALSE;
        // For CP_UTF8 the API demands a null used-default pointer and fails otherwise, so
        // replacement can be reported for the other code pages only.
        BOOL* used = CodePage == CP_UTF8 ? nullptr : &usedDefault;
        // No best fit: a character the code page lacks is reported, not written as a look-alike.
        const DWORD flags = CodePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
        int len = WideCharToMultiByte(CodePage, flags, Text.data() + at, static_cast<int>(n), nullptr, 0,
                                      nullptr, used);
        std::size_t old = out.size();
        out.resize(old + static_cast<std::size_t>(len));
        WideCharToMultiByte(CodePage, flags, Text.data() + at, static_cast<int>(n), out.data() + old, len,
                            nullptr, used);
        if (usedDefault)
            lossless = false;
        at += n;
    }
    if (Lossless)
        *Lossless = lossless;
    return out;
}

// Whether the text breaks its lines in more than one way (a lone CR, a lone LF, CR LF).
bool MixedLineBreaks(const std::wstring& Text) {
    // One bit for each kind: 1 for CR LF, 2 for a lone CR, 4 for a lone LF. At 7 all have been
    // seen and the scan can stop early.
    int kinds = 0;
    for (std::size_t i = 0; i < Text.size() && kinds != 7; ++i) {
        if (Text[i] == L'\r') {
            const bool pair = i + 1 < Text.size() && Text[i + 1] == L'\n';
            kinds |= pair ? 1 : 2;
            i += pair ? 1 : 0;
        } else if (Text[i] == L'\n') {
            kinds |= 4;
        }
    }
    // Clearing the lowest set bit leaves something only if two or more kinds were found: 5 & 4 is
    // 4, so mixed, while 4 & 3 is 0, so uniform.
    return kinds != 0 && (kinds & (kinds - 1)) != 0;
}

// UTF-16 without a byte order mark, when the bytes make it plain: an even count, and of the
// characters most have a zero high byte while few have a zero low byte (text of Latin script).
bool LooksLikeUtf16(const std::string& Bytes, bool& Little) {
    const std::size_t pairs = Bytes.size() / 2;
    if (pairs < 2 || Bytes.size() % 2)
        return false;
    // Even offsets hold the high bytes in big-endian text and the low bytes in little-endian text;
    // odd offsets the reverse.
    std::size_t zeroEven = 0, zeroOdd = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        zeroEven += Bytes[2 * i] == '\0';
        zeroOdd += Bytes[2 * i + 1] == '\0';
    }
    // At least 60% of the high bytes must be zero and at most 10% of the low ones. For 10 pairs
    // that is 6 or more against 1 or none. Little is set only when one of the two byte orders
    // passes.
    auto plain = [&](std::size_t High, std::size_t Low) {
        return High * 10 >= pairs * 6 && Low * 10 <= pairs;
    };
    if (plain(zeroOdd, zeroEven)) {
        Little = true;
        return true;
    }
    if (plain(zeroEven, zeroOdd)) {
        Little = false;
        return true;
    }
    return false;
}

// Builds each unit from its two bytes in the given order, whatever the machine's own order. The
// extra character made from an odd last byte is written back as two bytes, so DecodeText's
// comparison notices it.
std::wstring Utf16Text(const unsigned char* B, std::size_t N, bool Little) {
    std::wstring text(N / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char lo = B[2 * i + (Little ? 0 : 1)], hi = B[2 * i + (Little ? 1 : 0)];
        text[i] = static_cast<wchar_t>(lo | (hi << 8));
    }
    // An odd last byte is kept as a character of its own rather than dropped.
    if (N % 2)
        text += static_cast<wchar_t>(B[N - 1]);
    return text;
}

// Writes two bytes for each UTF-16 unit, after the byte order mark if Mark is set. U+20AC becomes
// AC 20 in little-endian order and 20 AC in big-endian order.
std::string Utf16Bytes(const std::wstring& Text, bool Little, bool Mark) {
    const std::size_t head = Mark ? 2 : 0;
    std::string out(head + 2 * Text.size(), '\0');
    if (Mark) {
        out[0] = static_cast<char>(Little ? 0xFF : 0xFE);
        out[1] = static_cast<char>(Little ? 0xFE : 0xFF);
    }
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto c = static_cast<unsigned>(Text[i]);
        out[head + 2 * i + (Little ? 0 : 1)] = static_cast<char>(c & 0xFF);
        out[head + 2 * i + (Little ? 1 : 0)] = static_cast<char>((c >> 8) & 0xFF);
    }
    return out;
}

// The first break decides for the whole text, so a file with mixed breaks is saved with that one
// kind throughout. Text without a break gets CR LF.
TLineBreak FindLineBreak(const std::wstring& Text) {
    std::size_t i = Text.find_first_of(L"\r\n");
    if (i == std::wstring::npos)
        return lbCRLF;
    if (Text[i] == L'\n')
        return lbLF;
    return i + 1 < Text.size() && Text[i + 1] == L'\n' ? lbCRLF : lbCR;
}

// Every CR LF, lone CR and lone LF becomes CR LF; NUL becomes U+2400.
std::wstring ToMemoText(const std::wstring& Text) {
    std::wstring out;
    // Room for some added CRs, one for every 32 characters; text with shorter lines ending in a
    // single character just makes the string grow.
    out.reserve(Text.size() + Text.size() / 32);
    for (std::size_t i = 0; i < Text.size(); ++i) {
        wchar_t c = Text[i];
        if (c == L'\r') {
            out += L"\r\n";
            if (i + 1 < Text.size() && Text[i + 1] == L'\n')
                ++i;
        } else if (c == L'\n') {
            out += L"\r\n";
        } else {
            // An edit control takes zero-terminated text, so a NUL would cut off everything behind
            // it. The visible substitute is not turned back on saving, which is why DecodeText
            // lists NUL characters as a loss.
            out += c == L'\0' ? L'\x2400' : c;
        }
    }
    return out;
}

// Replaces each CR LF pair by the single character of the file's kind. A CR or LF standing alone
// is copied unchanged, and so is U+2400.
std::wstring FromMemoText(const std::wstring& Text, TLineBreak LineBreak) {
    if (LineBreak == lbCRLF)
        return Text;
    const wchar_t single = LineBreak == lbLF ? L'\n' : L'\r';
    std::wstring out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        wchar_t c = Text[i];
        if (c == L'\r' && i + 1 < Text.size() && Text[i + 1] == L'\n') {
            out += single;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Keeps the trailing separator, so that a file in a drive's root gives "C:\" and not "C:", which
// would mean the drive's current folder. A bare name gives the current folder.
std::wstring FolderOf(const std::wstring& FileName) {
    std::size_t slash = FileName.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : FileName.substr(0, slash + 1);
}

} // namespace

std::wstring NewDocumentName(int Count) {
    return L"NoName " + std::to_wstring(Count);
}

// Returns the index just past the piece beginning at Start, preferably right after the last line
// feed within Chars characters. For "ab\r\ncdef" with Start 0 and Chars 6 the line feed at 3 gives
// 4. The result is greater than Start as long as text remains, so a caller looping over pieces
// comes to the end.
std::size_t PieceEnd(const std::wstring& Text, std::size_t Start, std::size_t Chars) {
    const std::size_t size = Text.size();
    if (Start >= size)
        return size;
    // At least two characters, so that stepping back by one below still leaves a piece of one.
    std::size_t end = Start + std::max<std::size_t>(Chars, 2);
    if (end >= size)
        return size;
    // The search runs backwards and may find a line feed in an earlier piece; the comparison with
    // Start discards that one.
    const std::size_t lineBreak = Text.find_last_of(L'\n', end - 1);
    if (lineBreak != std::wstring::npos && lineBreak >= Start)
        return lineBreak + 1;
    // One long line: cut it where no character pair is split.
    if ((Text[end - 1] == L'\r' && Text[end] == L'\n') || IS_HIGH_SURROGATE(Text[end - 1]))
        --end;
    return end;
}

// The order of the tests matters. Byte order marks are explicit and come first. The UTF-16 guess
// must precede the UTF-8 check, because Latin text in UTF-16 is zero bytes and ASCII, which is
// valid UTF-8 too. The system code page takes what is left. Plain ASCII and an empty file end up
// as teUtf8.
TDecodedText DecodeText(const std::string& Bytes) {
    TDecodedText result;
    std::wstring text;
    const auto* b = reinterpret_cast<const unsigned char*>(Bytes.data());
    const std::size_t n = Bytes.size();
    bool little = true;
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        result.Encoding = teUtf8Bom;
        text = Widen(CP_UTF8, Bytes.data() + 3, n - 3);
    } else if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
        little = b[0] == 0xFF;
        result.Encoding = little ? teUtf16LE : teUtf16BE;
        text = Utf16Text(b + 2, n - 2, little);
    } else if (LooksLikeUtf16(Bytes, little)) {
        result.Encoding = little ? teUtf16LENoBom : teUtf16BENoBom;
        text = Utf16Text(b, n, little);
    } else if (IsValidUtf8(Bytes, 0)) {
        result.Encoding = teUtf8;
        text = Widen(CP_UTF8, Bytes.data(), n);
    } else {
        result.Encoding = teAnsi;
        text = Widen(CP_ACP, Bytes.data(), n);
    }
    result.LineBreak = FindLineBreak(text);
    result.Text = ToMemoText(text);
    // What a save of the unchanged text would not give back.
    if (EncodeText(result.Text, result.Encoding, result.LineBreak) != Bytes) {
        std::wstring loss;
        auto add = [&loss](const wchar_t* What) {
            loss += (loss.empty() ? L"" : L", ") + std::wstring(What);
        };
        // The checks look at the text before ToMemoText, since afterwards the NULs and the
        // differing breaks are gone.
        if (text.find(L'\0') != std::wstring::npos)
            add(L"NUL characters");
        if (MixedLineBreaks(text))
            add(L"mixed line breaks");
        // Also the catch-all: once the bytes differ, Loss must not stay empty, because TSDIChild
        // keeps the file's bytes only when there is a loss to report.
        if (loss.empty() || text.find(L'\xFFFD') != std::wstring::npos)
            add(L"bytes that are no text in its encoding");
        result.Loss = loss;
    }
    return result;
}

std::string EncodeText(const std::wstring& Text, TTextEncoding Encoding, TLineBreak LineBreak,
                       bool* Lossless) {
    // Set first, so that callers get a value for every encoding; only the teAnsi branch passes the
    // pointer on and can change it to false.
    if (Lossless)
        *Lossless = true;
    const std::wstring text = FromMemoText(Text, LineBreak);
    switch (Encoding) {
    case teUtf8:
        return Narrow(CP_UTF8, text, nullptr);
    case teUtf8Bom:
        return "\xEF\xBB\xBF" + Narrow(CP_UTF8, text, nullptr);
    case teUtf16LE:
    case teUtf16BE:
        return Utf16Bytes(text, Encoding == teUtf16LE, true);
    case teUtf16LENoBom:
    case teUtf16BENoBom:
        return Utf16Bytes(text, Encoding == teUtf16LENoBom, false);
    case teAnsi:
        return Narrow(CP_ACP, text, Lossless);
    }
    return {};
}

std::wstring SystemErrorText(unsigned long Code) {
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the
    // pointer, hence the cast and the LocalFree. IGNORE_INSERTS is needed because some messages
    // hold placeholders such as %1 and no arguments are given.
    DWORD len = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                   FORMAT_MESSAGE_IGNORE_INSERTS,
                               nullptr, Code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = len && buffer ? std::wstring(buffer, len) : std::wstring();
    if (buffer)
        LocalFree(buffer);
    // System messages end in a full stop and a line break; they are stripped so that the text can
    // stand inside a sentence of the caller's.
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    if (text.empty())
        text = L"System error " + std::to_wstring(Code);
    return text;
}

TReadResult ReadFileBytes(const std::wstring& FileName, std::uint64_t Limit) {
    TReadResult result;
    const DWORD attributes = GetFileAttributesW(FileName.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        // A file that is not there gets a status of its own, without a reason, so that a caller
        // can tell it from one that exists but cannot be read.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME) {
            result.Status = rsMissing;
            return result;
        }
        result.Status = rsFailed;
        result.Reason = SystemErrorText(error);
        return result;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        result.Status = rsFailed;
        result.Reason = L"It is a folder, not a file";
        return result;
    }
    // Sharing for writing lets a file be opened while another program has it open for writing, so
    // its size can change during the read.
    TFileHandle file(CreateFileW(FileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid()) {
        result.Status = rsFailed;
        result.Reason = SystemErrorText(GetLastError());
        return result;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) {
        result.Status = rsFailed;
        result.Reason = SystemErrorText(GetLastError());
        return result;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<std::uint64_t>(size.QuadPart) > Limit) {
        result.Status = rsTooLarge;
        result.Reason = L"The file is larger than " + std::to_wstring(Limit / (1024 * 1024)) +
                        L" MB, the largest this program opens";
        return result;
    }
    result.Bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < result.Bytes.size()) {
        // ReadFile takes a 32-bit count, so at most 16 MB (1 << 24 bytes) are requested at a time.
        // Bytes added to the file after its size was taken are not read.
        DWORD want = static_cast<DWORD>(std::min<std::size_t>(result.Bytes.size() - done, 1u << 24)), got = 0;
        if (!ReadFile(file.Get(), result.Bytes.data() + done, want, &got, nullptr)) {
            // Replaces the whole result, so the part already read is dropped and cannot be
            // mistaken for the file.
            result = {rsFailed, {}, SystemErrorText(GetLastError())};
            return result;
        }
        if (got == 0)
            break; // the file shrank while it was read
        done += got;
    }
    result.Bytes.resize(done);
    return result;
}

// Writes a complete new file beside the old one and then renames it over the target, so the target
// is untouched until the contents are on disk. Each failure returns the system's reason.
TWriteResult WriteFileAtomic(const std::wstring& FileName, const std::string& Bytes) {
    auto fail = [](DWORD Code) { return TWriteResult{false, SystemErrorText(Code)}; };
    const DWORD attributes = GetFileAttributesW(FileName.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {false, L"It is a folder, not a file"};
    // Replacing would succeed on some systems; the user marked the file as not to be changed.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        return {false, L"The file is read-only"};

    wchar_t temp[MAX_PATH + 1] = {};
    // The temporary file goes into the target's own folder: the final move is then a rename within
    // one volume, as MoveFileExW is not allowed to copy here.
    const std::wstring folder = FolderOf(FileName);
    // With 0 as the number the call picks an unused name and creates the file at once, reserving
    // it; CREATE_ALWAYS below opens that file again.
    if (!GetTempFileNameW(folder.c_str(), L"~tf", 0, temp))
        return fail(GetLastError());
    // From here on every failure removes the temporary file.
    struct TTempFile {
        const wchar_t* Name;
        bool Keep = false;
        ~TTempFile() {
            if (!Keep)
                DeleteFileW(Name);
        }
    } tempFile{temp};

    {
        // The block closes the handle before the move: it is opened without sharing, and the file
        // could not be renamed while it is held. On a failure inside, the handle is also closed
        // before tempFile deletes the file, being the later of the two objects.
        TFileHandle file(
            CreateFileW(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid())
            return fail(GetLastError());
        std::size_t done = 0;
        while (done < Bytes.size()) {
            DWORD want = static_cast<DWORD>(std::min<std::size_t>(Bytes.size() - done, 1u << 24)), put = 0;
            if (!WriteFile(file.Get(), Bytes.data() + done, want, &put, nullptr))
                return fail(GetLastError());
            // A write that succeeds with nothing written would repeat this loop forever. There is
            // no error code to fetch in that case, so a full disk is reported.
            if (put == 0)
                return fail(ERROR_DISK_FULL);
            done += put;
        }
        // Forces the data to disk before the rename; otherwise a power failure could leave the new
        // name on a file whose contents never arrived.
        if (!FlushFileBuffers(file.Get()))
            return fail(GetLastError());
        if (!file.Close())
            return fail(GetLastError());
    }

    // The new file takes the old one's attributes, then its place in one step: a failure leaves the
    // old file as it was.
    if (exists)
        SetFileAttributesW(temp, attributes & ~FILE_ATTRIBUTE_DIRECTORY);
    // Replacement is allowed only if the target was there at the start. If a file of that name has
    // appeared since, the move fails instead of overwriting it.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (exists ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(temp, FileName.c_str(), flags))
        return fail(GetLastError());
    // The temporary name has become the target, so nothing is left to delete.
    tempFile.Keep = true;
    return {};
}

} // namespace tabbedforms
