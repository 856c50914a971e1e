// The text files behind tabbedforms' documents: reading with the encoding and line breaks found,
// writing them back the same way through a temporary file that replaces the target only once it
// is complete, and the names of new documents. Plain code without windows; the forms that use it
// are in mainform.* and childwin.*.
#pragma once
#include <cstdint>
#include <string>

namespace tabbedforms {

// The UTF-16 kinds without "Bom" carry a byte order mark; the last two are found without one.
enum class TTextEncoding { teUtf8, teUtf8Bom, teUtf16LE, teUtf16BE, teAnsi, teUtf16LENoBom, teUtf16BENoBom };
using enum TTextEncoding;
enum class TLineBreak { lbCRLF, lbLF, lbCR };
using enum TLineBreak;

// Files above this size are refused: their text, held twice as UTF-16 by the memo and once more
// while it is handed over, would not fit an edit control comfortably.
constexpr std::uint64_t MaxDocumentBytes = 64ull * 1024 * 1024;

// The caption of the Count-th new document.
std::wstring NewDocumentName(int Count);

struct TDecodedText {
    // With CR LF line breaks, as the memo keeps them; NUL characters become U+2400 (the memo
    // would end the text at the first one).
    std::wstring Text;
    TTextEncoding Encoding = teUtf8;
    TLineBreak LineBreak = lbCRLF;
    // What of the file the text cannot give back as it was, in words for the user ("NUL
    // characters, mixed line breaks"); empty when the text, encoded again, is the file byte for byte.
    std::wstring Loss;
};

// A byte order mark decides; else UTF-16 whose every other byte is mostly zero (and the other
// ones not) is UTF-16 without a mark, valid UTF-8 is UTF-8, anything else is the system code page.
// The first line break found decides the document's kind (none found: CR LF).
TDecodedText DecodeText(const std::string& Bytes);

// The memo's text in the document's encoding and line breaks. Lossless is cleared when the system
// code page cannot hold every character (they come out as its default character, never as a
// look-alike).
std::string EncodeText(const std::wstring& Text, TTextEncoding Encoding, TLineBreak LineBreak,
                       bool* Lossless = nullptr);

// Where a piece of Text that starts at Start and holds at most about Chars characters ends: just
// after the last line break in it, so that an edit control taking the text piece by piece measures
// each line once; in a piece without one, never between CR and LF or inside a surrogate pair.
// Always past Start while Start is inside the text.
std::size_t PieceEnd(const std::wstring& Text, std::size_t Start, std::size_t Chars);

enum class TReadStatus { rsOk, rsMissing, rsFailed, rsTooLarge };
using enum TReadStatus;

struct TReadResult {
    TReadStatus Status = rsOk;
    std::string Bytes;
    // For rsFailed and rsTooLarge: why, in words for the user.
    std::wstring Reason;
};

// Reads a whole file of at most Limit bytes. A name that does not exist is rsMissing; a folder, a
// file that cannot be opened or read is rsFailed with the system's reason.
TReadResult ReadFileBytes(const std::wstring& FileName, std::uint64_t Limit = MaxDocumentBytes);

struct TWriteResult {
    bool Ok = true;
    std::wstring Reason;
};

// Writes Bytes to a temporary file beside FileName, then puts it in FileName's place. On any
// failure FileName is left as it was, the temporary file is removed and Reason says why.
TWriteResult WriteFileAtomic(const std::wstring& FileName, const std::string& Bytes);

// The system's words for an error code, without the trailing line break.
std::wstring SystemErrorText(unsigned long Code);

} // namespace tabbedforms
