// The file logic of tabbedforms: encodings and line breaks found and kept, the refusals of files
// that cannot be read, and the save that replaces a file only when the new one is complete.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <string>
#include <vector>
#include "demos/tabbedforms/document.h"
#include "tests/demos/samplefiles.h"

using namespace tabbedforms;

namespace {

// A fresh folder under the temporary directory, removed with its files at the end.
class TTempFolder {
  public:
    // The process id keeps test programs running side by side apart, and the tick count separates
    // runs that reuse an id. GetTempPathW returns a path that ends in a backslash, so none is
    // added before the name.
    TTempFolder() {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        FPath = std::wstring(base) + L"zkdoc" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                std::to_wstring(GetTickCount64());
        CreateDirectoryW(FPath.c_str(), nullptr);
    }
    // Deletes the files and then the folder, because RemoveDirectoryW takes only an empty one. A
    // subfolder is not removed here, so a test that creates one has to remove it itself.
    ~TTempFolder() {
        for (const std::wstring& name : Files()) {
            // DeleteFileW refuses a read-only file, and the failed save test leaves one behind, so
            // the attribute is cleared first.
            SetFileAttributesW((FPath + L"\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW((FPath + L"\\" + name).c_str());
        }
        RemoveDirectoryW(FPath.c_str());
    }
    // An empty name gives the folder's path with a backslash at the end, which one test uses to
    // try reading the folder itself.
    std::wstring operator/(const std::wstring& Name) const { return FPath + L"\\" + Name; }
    // Names of all entries, subfolders included, in whatever order the file system reports them;
    // sort before comparing more than one. A folder that cannot be searched gives an empty list.
    std::vector<std::wstring> Files() const {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW((FPath + L"\\*").c_str(), &data);
        if (find == INVALID_HANDLE_VALUE)
            return names;
        // FindFirstFileW has already delivered the first entry, so the body runs once before the
        // next one is asked for.
        do {
            std::wstring name = data.cFileName;
            if (name != L"." && name != L"..")
                names.push_back(name);
        } while (FindNextFileW(find, &data));
        FindClose(find);
        return names;
    }

  private:
    std::wstring FPath;
};

// Prepares files with plain Windows calls, so the setup does not rest on the save routine being
// tested. It must return void because ASSERT_NE leaves by a bare return; that ends only this
// helper, and the calling test goes on with the failure recorded.
void WriteBytes(const std::wstring& Name, const std::string& Bytes) {
    HANDLE f = CreateFileW(Name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD put = 0;
    WriteFile(f, Bytes.data(), static_cast<DWORD>(Bytes.size()), &put, nullptr);
    // Opened with no sharing, the file has to be closed before anything else can read it.
    CloseHandle(f);
}

// Reads through the tested routine itself. The check is an EXPECT because an ASSERT cannot be used
// in a function that returns a value.
std::string ReadBytes(const std::wstring& Name) {
    TReadResult r = ReadFileBytes(Name);
    EXPECT_EQ(r.Status, rsOk);
    return r.Bytes;
}

} // namespace

TEST(DocumentNames, NewDocumentsCountOn) {
    EXPECT_EQ(NewDocumentName(1), L"NoName 1");
    EXPECT_EQ(NewDocumentName(12), L"NoName 12");
}

// One input and what decoding should make of it. Text is always given with CR LF breaks, whatever
// the bytes used; LineBreak records the kind found in the file.
struct TDecodeCase {
    const char* Name;
    std::string Bytes;
    TTextEncoding Encoding;
    TLineBreak LineBreak;
    std::wstring Text;
};

TEST(DocumentText, DecodesEncodingsAndLineBreaks) {
    // Inputs with zero bytes carry an explicit length, since a plain literal would end at the
    // first zero: the UTF-16 LE row is a 2 byte mark and three 2 byte units, 8 in all. Its literal
    // is split after the mark because the following letter a would be read as part of the hex
    // escape. The teAnsi rows expect the Windows-1252 characters, such as 0x82 for U+201A. One
    // malformed UTF-8 sequence moves the whole file to the code page, and a file with no break
    // counts as CR LF.
    const TDecodeCase cases[] = {
        {"ascii, CR LF", "a\r\nb", teUtf8, lbCRLF, L"a\r\nb"},
        {"utf-8 without mark, LF", "gr\xC3\xBC\xC3\x9F\nx\n", teUtf8, lbLF, L"gr\u00FC\u00DF\r\nx\r\n"},
        {"utf-8 with mark, CR", "\xEF\xBB\xBFz\rq", teUtf8Bom, lbCR, L"z\r\nq"},
        {"utf-16 LE",
         std::string("\xFF\xFE"
                     "a\0\n\0\xAC\x20",
                     8),
         teUtf16LE, lbLF, L"a\r\n\u20AC"},
        {"utf-16 BE", std::string("\xFE\xFF\0a\0\r\0\n", 8), teUtf16BE, lbCRLF, L"a\r\n"},
        {"invalid utf-8 is the code page", "caf\xE9", teAnsi, lbCRLF, L"caf\u00E9"},
        {"cut sequence at the end", "ab\xE2\x82", teAnsi, lbCRLF, L"ab\u00E2\u201A"},
        {"overlong form", "\xC0\xAF", teAnsi, lbCRLF, L"\u00C0\u00AF"},
        {"mixed breaks: the first decides", "a\nb\r\nc\rd", teUtf8, lbLF, L"a\r\nb\r\nc\r\nd"},
        {"NUL bytes stay visible", std::string("a\0b", 3), teUtf8, lbCRLF, L"a\u2400b"},
        {"empty", "", teUtf8, lbCRLF, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDecodedText d = DecodeText(c.Bytes);
        EXPECT_EQ(d.Encoding, c.Encoding);
        EXPECT_EQ(d.LineBreak, c.LineBreak);
        EXPECT_EQ(d.Text, c.Text);
    }
}

// Encoding, mark and line break found by DecodeText are passed straight to EncodeText, which must
// rebuild the exact bytes. Each sample keeps to one kind of line break, as a single LineBreak
// value could not restore a mixture.
TEST(DocumentText, WritesBackTheBytesItRead) {
    const std::string files[] = {
        "plain\r\ntext\r\n",
        "line\nfeeds\n\u00e4",
        "\xEF\xBB\xBFmarked\rwith CR",
        std::string("\xFF\xFEh\0i\0\r\0\n\0", 10),
        std::string("\xFE\xFF\0h\0i\0\n", 8),
        "code page \xE9\xE8\r\n",
        "no break at all",
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes);
        TDecodedText d = DecodeText(bytes);
        // Starts false, so the check below passes only if EncodeText sets it.
        bool lossless = false;
        EXPECT_EQ(EncodeText(d.Text, d.Encoding, d.LineBreak, &lossless), bytes);
        EXPECT_TRUE(lossless);
    }
}

TEST(DocumentText, FilesTheTextCannotGiveBackAreToldAndOthersComeBackByteForByte) {
    // Each file decoded and encoded again as a save of the unchanged text would: identical bytes
    // exactly when nothing is reported lost.
    const std::string binary = zktest::BinaryFileBytes();
    // The rows with a Loss show why bytes cannot return. In "a\nb\r\nc" the first break decides,
    // so all are written as LF and 6 bytes become 5. Where UTF-16 has no mark, the encoding has
    // its own value, so that a save does not add one.
    struct TCase {
        const char* Name;
        std::string Bytes;
        TTextEncoding Encoding;
        const wchar_t* Loss; // a part of the words for what is lost; nullptr: nothing
    } cases[] = {
        {"utf-8, LF", "one\ntwo\n", teUtf8, nullptr},
        {"utf-8 with mark", "\xEF\xBB\xBFmarked\r\n", teUtf8Bom, nullptr},
        {"utf-16 LE with mark", std::string("\xFF\xFEh\0i\0", 6), teUtf16LE, nullptr},
        {"utf-16 LE without mark", std::string("h\0e\0l\0l\0o\0\r\0\n\0", 14), teUtf16LENoBom, nullptr},
        {"utf-16 BE without mark", std::string("\0h\0e\0l\0l\0o\0\n", 12), teUtf16BENoBom, nullptr},
        {"utf-16 LE without mark, a NUL", std::string("a\0\0\0b\0c\0d\0e\0f\0g\0h\0i\0j\0k\0", 24),
         teUtf16LENoBom, L"NUL characters"},
        {"code page", "caf\xE9\r\n", teAnsi, nullptr},
        {"NUL bytes", std::string("a\0b\nc", 5), teUtf8, L"NUL characters"},
        {"binary", binary, teAnsi, L"NUL characters"},
        {"mixed line breaks", "a\nb\r\nc", teUtf8, L"mixed line breaks"},
        {"trailing lone CR", "a\nb\r", teUtf8, L"mixed line breaks"},
        {"empty", "", teUtf8, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TDecodedText d = DecodeText(c.Bytes);
        EXPECT_EQ(d.Encoding, c.Encoding);
        // The two results are tied together: a reported loss must go with different bytes, and an
        // empty Loss with equal ones. A false alarm fails as surely as a silent change.
        const bool same = EncodeText(d.Text, d.Encoding, d.LineBreak) == c.Bytes;
        if (c.Loss) {
            EXPECT_NE(d.Loss.find(c.Loss), std::wstring::npos) << std::string(d.Loss.begin(), d.Loss.end());
            EXPECT_FALSE(same);
        } else {
            EXPECT_EQ(d.Loss, L"");
            EXPECT_TRUE(same);
        }
    }
}

TEST(DocumentText, CodePageReportsCharactersItCannotHold) {
    // Starts true, so only a report from EncodeText can make it false.
    bool lossless = true;
    EncodeText(L"\u4E2D\u6587", teAnsi, lbCRLF, &lossless);
    EXPECT_FALSE(lossless);
    // Letters with a look-alike in the code page are not written as it.
    lossless = true;
    // The usual Windows conversion may replace these letters by a plain o and l, which would look
    // like success; the test demands that they count as lost.
    EncodeText(L"\u0151 \u0142", teAnsi, lbCRLF, &lossless);
    EXPECT_FALSE(lossless);
    // The flag is still false from the call before, so this also checks that a successful encoding
    // sets it back to true.
    EXPECT_EQ(EncodeText(L"\u4E2D", teUtf8, lbCRLF, &lossless), "\xE4\xB8\xAD");
    EXPECT_TRUE(lossless);
}

TEST(DocumentText, LargeTextKeepsEverySequenceAcrossConversionPieces) {
    // Long enough to be converted in several pieces; a multi-byte character straddles each border.
    std::string bytes;
    // Each repeat is 8 bytes, 3 of them one character, so the loop stops at exactly 17 MiB after
    // 2,228,224 repeats.
    while (bytes.size() < 17u * 1024 * 1024)
        bytes += "\xE2\x82\xAC abc\n";
    TDecodedText d = DecodeText(bytes);
    // A character cut at a border and judged by halves would look like invalid UTF-8 and turn the
    // file into code page text, so the encoding is checked before the bytes.
    ASSERT_EQ(d.Encoding, teUtf8);
    EXPECT_EQ(EncodeText(d.Text, d.Encoding, d.LineBreak), bytes);
}

TEST(DocumentText, PiecesEndAfterALineBreakAndNeverSplitAPair) {
    // Start, Chars and End count UTF-16 units, and End is a position in the text, not a length. In
    // the first row the 7 units stop between the CR at 6 and the LF at 7, so the piece falls back
    // to the break that ends at 4. In the last row a size of 0 still gives 2 units, from 1 to 3,
    // enough to hold a CR LF or a surrogate pair.
    struct TCase {
        const wchar_t* Text;
        std::size_t Start, Chars, End;
    } cases[] = {
        {L"ab\r\ncd\r\nef", 0, 7, 4},  // after the last line break inside the piece
        {L"ab\r\ncd\r\nef", 4, 4, 8},  // the next piece, exactly up to its line break
        {L"ab\r\ncd\r\nef", 8, 4, 10}, // the rest is shorter than a piece
        {L"abcdefgh", 2, 3, 5},        // one long line: cut where the size says
        {L"abc\r\ndef", 0, 4, 3},      // never between CR and LF
        {L"ab\U0001F600cd", 0, 3, 2},  // nor inside a surrogate pair
        {L"abc", 3, 4, 3},             // nothing left
        {L"abcdef", 1, 0, 3},          // a piece always holds something
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.Start << " chars " << c.Chars);
        EXPECT_EQ(PieceEnd(c.Text, c.Start, c.Chars), c.End);
    }
    // Pieces laid end to end give back the text.
    const std::wstring text = L"one\r\ntwo\r\n\U0001F600three four five\r\nsix";
    std::wstring joined;
    for (std::size_t start = 0, end; start < text.size(); start = end) {
        end = PieceEnd(text, start, 5);
        // Without progress the loop would never end, so this has to stop the test and not merely
        // record a failure.
        ASSERT_GT(end, start);
        joined += text.substr(start, end - start);
    }
    EXPECT_EQ(joined, text);
}

TEST(DocumentFiles, ReadRefusesWhatItCannotOpen) {
    TTempFolder dir;
    WriteBytes(dir / L"small.txt", "12345");
    // A missing file and a missing folder on the way to it give the same status.
    EXPECT_EQ(ReadFileBytes(dir / L"gone.txt").Status, rsMissing);
    EXPECT_EQ(ReadFileBytes(dir / L"no folder\\gone.txt").Status, rsMissing);

    // A folder exists but cannot be read as a file, so it counts as failed, with a reason, and not
    // as missing.
    TReadResult folder = ReadFileBytes(dir / L"");
    EXPECT_EQ(folder.Status, rsFailed);
    EXPECT_FALSE(folder.Reason.empty());

    // The limit is inclusive: the 5 byte file is refused at 4 and read at 5.
    TReadResult large = ReadFileBytes(dir / L"small.txt", 4);
    EXPECT_EQ(large.Status, rsTooLarge);
    EXPECT_NE(large.Reason.find(L"larger"), std::wstring::npos);
    EXPECT_EQ(ReadFileBytes(dir / L"small.txt", 5).Bytes, "12345");

    // Held open by someone who shares nothing.
    HANDLE locked = CreateFileW((dir / L"small.txt").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    TReadResult r = ReadFileBytes(dir / L"small.txt");
    // Closed before the checks and before the folder's destructor, which could not delete the file
    // while this handle is open.
    CloseHandle(locked);
    EXPECT_EQ(r.Status, rsFailed);
    EXPECT_FALSE(r.Reason.empty());
}

// The contents go from short to longer to empty, so bytes left over from an earlier save would
// show. The final listing proves that the temporary files of all three saves are gone.
TEST(DocumentFiles, SaveCreatesAndReplacesLeavingNoTemporaryFile) {
    TTempFolder dir;
    ASSERT_TRUE(WriteFileAtomic(dir / L"a.txt", "first").Ok);
    EXPECT_EQ(ReadBytes(dir / L"a.txt"), "first");
    ASSERT_TRUE(WriteFileAtomic(dir / L"a.txt", "second, longer").Ok);
    EXPECT_EQ(ReadBytes(dir / L"a.txt"), "second, longer");
    ASSERT_TRUE(WriteFileAtomic(dir / L"a.txt", "").Ok);
    EXPECT_EQ(ReadBytes(dir / L"a.txt"), "");
    EXPECT_EQ(dir.Files(), std::vector<std::wstring>{L"a.txt"});
}

// Four targets that cannot be written: a read-only file, a path in a folder that does not exist, a
// name taken by a folder, and a file held open. Where an old file exists, its content must
// survive.
TEST(DocumentFiles, FailedSaveKeepsTheOldFileAndSaysWhy) {
    TTempFolder dir;
    WriteBytes(dir / L"ro.txt", "keep me");
    SetFileAttributesW((dir / L"ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    TWriteResult readOnly = WriteFileAtomic(dir / L"ro.txt", "lost");
    EXPECT_FALSE(readOnly.Ok);
    EXPECT_NE(readOnly.Reason.find(L"read-only"), std::wstring::npos);
    EXPECT_EQ(ReadBytes(dir / L"ro.txt"), "keep me");

    TWriteResult vanished = WriteFileAtomic(dir / L"gone\\x.txt", "text");
    EXPECT_FALSE(vanished.Ok);
    EXPECT_FALSE(vanished.Reason.empty());

    CreateDirectoryW((dir / L"sub").c_str(), nullptr);
    EXPECT_FALSE(WriteFileAtomic(dir / L"sub", "text").Ok);
    // Removed at once, since the folder would otherwise appear in the final listing and keep the
    // destructor from removing the temporary folder.
    RemoveDirectoryW((dir / L"sub").c_str());

    WriteBytes(dir / L"locked.txt", "old");
    HANDLE locked =
        CreateFileW((dir / L"locked.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    // The open handle shares nothing, so the old file can be neither opened nor replaced while the
    // save runs.
    TWriteResult busy = WriteFileAtomic(dir / L"locked.txt", "new");
    // Released before the content is checked, because ReadBytes would be shut out by the same
    // handle.
    CloseHandle(locked);
    EXPECT_FALSE(busy.Ok);
    EXPECT_EQ(ReadBytes(dir / L"locked.txt"), "old");

    // Only the files that were there: every temporary file is gone.
    auto files = dir.Files();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::wstring>{L"locked.txt", L"ro.txt"}));
}
