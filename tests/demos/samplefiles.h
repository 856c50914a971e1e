// Contents of files a user of tabbedforms may open, shared by its file and window tests.
#pragma once
#include <string>

namespace zktest {

// 1024 bytes of no text: every value below 251, NUL among them, in a scattered order.
inline std::string BinaryFileBytes() {
    std::string bytes(1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919u + 13u) % 251u);
    return bytes;
}

} // namespace zktest
