// Image files that went wrong, loaded into both image collections: every mutant of a few real PNG
// files (flipped bytes, truncation, moved runs, hostile header sizes and chunk lengths, other
// formats) either loads and draws, or is refused with an EInvalidGraphic naming the file; an image
// whose header claims more pixels than the decoder takes is refused before anything is decoded.
#include <windows.h>
#include <psapi.h>
#include <string>
#include <vector>
#include "kit/images/gpimagecollection.h"
#include "kit/images/imagecollection.h"
#include "tests/fuzz/mutate.h"
#include "tests/support/testsupport.h"
#include "vcl/graphics/pngimage.h"

using namespace vcl;
using namespace zk;
using namespace zktest;

namespace {

std::string PngOf(int W, int H, bool Alpha) {
    TBitmap bmp;
    bmp.SetPixelFormat(pf32bit);
    bmp.SetAlphaFormat(afPremultiplied);
    bmp.SetSize(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::uint32_t a = Alpha ? (x * 255 / std::max(1, W - 1)) : 255;
            static_cast<std::uint32_t*>(bmp.ScanLine(y))[x] = (a << 24) | ((a * y / std::max(1, H)) << 8) | a;
        }
    TPngImage png;
    png.Assign(&bmp);
    return png.SaveToMemory();
}

std::vector<std::string> SeedImages() {
    std::vector<std::string> seeds{PngOf(7, 5, true), PngOf(16, 16, false)};
    for (const wchar_t* name : {L"SWITCH_THUMB_MASK", L"SWITCH_FRAME_MASK_ON_150"}) {
        HRSRC res = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10));
        HGLOBAL mem = res ? LoadResource(nullptr, res) : nullptr;
        if (const char* bytes = mem ? static_cast<const char*>(LockResource(mem)) : nullptr)
            seeds.emplace_back(bytes, SizeofResource(nullptr, res));
    }
    return seeds;
}

void PutBE(std::string& S, std::size_t At, std::uint32_t V) {
    if (S.size() < At + 4)
        return;
    for (int i = 0; i < 4; ++i)
        S[At + i] = static_cast<char>(V >> (24 - 8 * i));
}

std::string Mutant(fuzz::TMutator& M, const std::string& Seed, int Kind) {
    static const std::uint32_t sides[] = {0, 1, 16385, 30000, 0x7FFFFFFF, 0xFFFFFFFF};
    std::string s = Seed;
    switch (Kind) {
    case 0:
        return M.Truncated(Seed);
    case 1:
        return M.Flipped(Seed, 1 + static_cast<int>(M.Below(4)));
    case 2:
        return M.Spliced(Seed);
    case 3: // the header's width or height (its CRC left as it was, as a careless writer would)
        PutBE(s, 16 + 4 * M.Below(2), sides[M.Below(std::size(sides))]);
        return s;
    case 4: // both sides within the per-side limit, together past the pixel limit
        PutBE(s, 16, 16384);
        PutBE(s, 20, 16384);
        return s;
    case 5: // the length of the first chunk after the header
        PutBE(s, 33, M.Below(2) ? 0xFFFFFFFFu : 0x7FFFFFF0u);
        return s;
    case 7: { // an unknown ancillary chunk after the header (a decoder skips it), or bytes after the end
        if (M.Below(2) == 0)
            return Seed + M.Flipped(std::string(1 + M.Below(64), '\0'), 64);
        std::string payload = M.Flipped(std::string(M.Below(300), '\0'), 300);
        std::string chunk(4, '\0');
        PutBE(chunk, 0, static_cast<std::uint32_t>(payload.size()));
        chunk += "zfUz" + payload + std::string(4, '\0');
        s.insert(std::min<std::size_t>(33, s.size()), chunk);
        return fuzz::WithPngCrcs(s);
    }
    case 6: // flipped bytes inside the image data only
        if (s.size() > 60)
            for (int i = 0; i < 3; ++i)
                s[41 + M.Below(s.size() - 53)] ^= static_cast<char>(1 + M.Below(255));
        return s;
    default: { // other formats, and nothing at all
        static const char* const others[] = {"BM", "GIF89a", "\xFF\xD8\xFF\xE0", "\x89PNG", ""};
        const std::string head = others[M.Below(std::size(others))];
        return head + (head.empty() ? "" : Seed.substr(std::min<std::size_t>(Seed.size(), 8)));
    }
    }
}

std::wstring TempFile(const std::wstring& Name, const std::string& Bytes) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    const std::wstring path = std::wstring(dir) + Name;
    std::unique_ptr<FILE, int (*)(FILE*)> f(_wfopen(path.c_str(), L"wb"), &std::fclose);
    if (f && !Bytes.empty())
        std::fwrite(Bytes.data(), 1, Bytes.size(), f.get());
    return path;
}

std::string Narrow(const std::wstring& W) { return std::string(W.begin(), W.end()); }

// Loads Path into a new item of Images and draws it at two scales; counts the outcome.
template <class TCollection>
void LoadAndDraw(TCollection& Images, const std::wstring& Path, int& Loaded, int& Refused) {
    auto* item = Images.Images()->Add();
    try {
        item->LoadPngFromFile(Path);
        ++Loaded;
        TBitmap canvas(24, 24);
        for (double scale : {1.0, 1.5})
            Images.Draw(canvas.Canvas(), TRect(0, 0, 24, 24), item->Index(), scale);
    } catch (const EInvalidGraphic& e) {
        ++Refused;
        EXPECT_NE(e.Message().find(Path), std::wstring::npos) << Narrow(e.Message());
    } catch (const Exception& e) {
        ADD_FAILURE() << "not an image error: " << Narrow(e.Message());
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not an image error: " << e.what();
    }
    Images.Images()->Delete(item->Index());
}

} // namespace

TEST(ImageFuzz, MutantsLoadAndDrawOrAreRefusedNamingTheFile) {
    const std::vector<std::string> seeds = SeedImages();
    ASSERT_EQ(seeds.size(), 4u) << "the switch masks are embedded";
    fuzz::TMutator mutator(fuzz::Seed());
    const unsigned long perSeed = fuzz::Iterations(48);
    TzkImageCollection gdi(nullptr);
    TzkGPImageCollection gp(nullptr);
    int loaded[2] = {}, refused[2] = {}, number = 0;
    for (const std::string& seed : seeds)
        for (unsigned long i = 0; i < perSeed; ++i, ++number) {
            SCOPED_TRACE(testing::Message() << "mutant " << number << " (seed " << fuzz::Seed() << ")");
            // Every other mutant gets its checksums mended, so that the decoder reads what it says.
            std::string bytes = Mutant(mutator, seed, static_cast<int>(i % 9));
            if ((i / 9) % 2 == 1)
                bytes = fuzz::WithPngCrcs(bytes);
            const std::wstring path = TempFile(L"zk-fuzz-" + std::to_wstring(number) + L".png", bytes);
            LoadAndDraw(gdi, path, loaded[0], refused[0]);
            LoadAndDraw(gp, path, loaded[1], refused[1]);
            DeleteFileW(path.c_str());
        }
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "image collection" : "GDI+ image collection");
        EXPECT_GT(loaded[c], 12);
        EXPECT_GT(refused[c], 40);
    }
    // The two collections share one decoder: what one takes, the other takes.
    EXPECT_EQ(loaded[0], loaded[1]);
}

TEST(ImageFuzz, AHeaderClaimingTooManyPixelsIsRefusedBeforeDecoding) {
    std::string png = PngOf(4, 4, true);
    PutBE(png, 16, 16384);
    PutBE(png, 20, 16384); // 1 GB of pixels, were it decoded
    const std::wstring path = TempFile(L"zk-fuzz-claims.png", png);
    PROCESS_MEMORY_COUNTERS before{};
    GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
    TzkImageCollection gdi(nullptr);
    TzkGPImageCollection gp(nullptr);
    for (auto load : {+[](TzkImageCollection& G, TzkGPImageCollection&, const std::wstring& P) {
                          G.Images()->Add()->LoadPngFromFile(P);
                      },
                      +[](TzkImageCollection&, TzkGPImageCollection& G, const std::wstring& P) {
                          G.Images()->Add()->LoadPngFromFile(P);
                      }}) {
        try {
            load(gdi, gp, path);
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(L"16384 x 16384"), std::wstring::npos) << Narrow(e.Message());
            EXPECT_NE(e.Message().find(path), std::wstring::npos) << Narrow(e.Message());
        }
    }
    PROCESS_MEMORY_COUNTERS after{};
    GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
    ASSERT_GT(after.PeakWorkingSetSize, 0u);
    EXPECT_LT(after.PeakWorkingSetSize - before.PeakWorkingSetSize, std::size_t(16) << 20);
    DeleteFileW(path.c_str());
}
