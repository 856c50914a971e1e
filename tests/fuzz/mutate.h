// Mutations of files for the fuzz suites: a seeded generator and the ways a file goes wrong
// (truncation, flipped bytes, replaced tokens, other encodings). The seed and the number of mutants
// come from the environment so that CI runs a fixed set and a longer run is one variable away:
//   ZK_FUZZ_SEED=N ZK_FUZZ_ITERATIONS=M tools/test -R Fuzz
#pragma once
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

inline unsigned long EnvNumber(const char* Name, unsigned long Default) {
    const char* v = std::getenv(Name);
    if (!v || !*v)
        return Default;
    char* end = nullptr;
    const unsigned long n = std::strtoul(v, &end, 10);
    return end && *end == 0 ? n : Default;
}

inline unsigned long Seed() { return EnvNumber("ZK_FUZZ_SEED", 20270103); }
inline unsigned long Iterations(unsigned long Default) { return EnvNumber("ZK_FUZZ_ITERATIONS", Default); }

class TMutator {
  public:
    explicit TMutator(unsigned long Seed) : FRandom(Seed) {}

    std::size_t Below(std::size_t N) { return N ? std::uniform_int_distribution<std::size_t>(0, N - 1)(FRandom) : 0; }

    std::string Truncated(const std::string& S) { return S.substr(0, Below(S.size() + 1)); }

    std::string Flipped(std::string S, int Flips) {
        for (int i = 0; i < Flips && !S.empty(); ++i)
            S[Below(S.size())] = static_cast<char>(Below(256));
        return S;
    }

    // A run of bytes copied over another place of the same file (chunks and tokens moved about).
    std::string Spliced(std::string S) {
        if (S.size() < 4)
            return S;
        const std::size_t from = Below(S.size()), to = Below(S.size()), n = 1 + Below(std::min<std::size_t>(64, S.size() - from));
        const std::string run = S.substr(from, n);
        S.replace(to, std::min(n, S.size() - to), run);
        return S;
    }

    // Each occurrence of a token starting at a place where Starts says so, replaced by one of With.
    std::string ReplaceTokens(std::string S, bool (*Starts)(char), std::size_t (*Length)(const std::string&, std::size_t),
                              const std::vector<std::string>& With) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < S.size(); ++i)
            if (Starts(S[i]) && (i == 0 || !Starts(S[i - 1])))
                at.push_back(i);
        if (at.empty())
            return S;
        const std::size_t i = at[Below(at.size())];
        S.replace(i, Length(S, i), With[Below(With.size())]);
        return S;
    }

  private:
    std::mt19937 FRandom;
};

// UTF-16 of an ASCII/UTF-8 text byte by byte (what a file saved in another encoding looks like).
inline std::string AsUtf16(const std::string& S, bool BigEndian, bool Bom) {
    std::string out;
    if (Bom)
        out += BigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
    for (char c : S) {
        if (BigEndian)
            out += '\0';
        out += c;
        if (!BigEndian)
            out += '\0';
    }
    return out;
}

// A PNG with every chunk's CRC computed anew, so that a mutant gets past the decoder's checksums and
// reaches what the chunks say. Chunks that run past the end are left as they are.
inline std::string WithPngCrcs(std::string S) {
    auto crc = [](const char* P, std::size_t N) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < N; ++i) {
            c ^= static_cast<unsigned char>(P[i]);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    std::size_t at = 8;
    while (at + 12 <= S.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(S.data() + at);
        const std::size_t length = (std::size_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        if (length > S.size() - at - 12)
            break;
        const std::uint32_t c = crc(S.data() + at + 4, length + 4);
        for (int i = 0; i < 4; ++i)
            S[at + 8 + length + i] = static_cast<char>(c >> (24 - 8 * i));
        at += 12 + length;
    }
    return S;
}

} // namespace fuzz
