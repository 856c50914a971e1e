// Exceptions and small run-time helpers.
#pragma once
#include <windows.h>
#include <stdexcept>
#include <string>

namespace vcl {

class Exception : public std::exception {
  public:
    explicit Exception(std::wstring Message) : FMessage(std::move(Message)) {}
    const std::wstring& Message() const { return FMessage; }
    const char* what() const noexcept override { return "vcl::Exception"; }

  private:
    std::wstring FMessage;
};

class EComponentError : public Exception {
    using Exception::Exception;
};
class EOutOfResources : public Exception {
    using Exception::Exception;
};
class EInvalidOperation : public Exception {
    using Exception::Exception;
};

// Throws EOutOfResources with the last Windows error when Condition is false.
void Win32Check(bool Condition, const wchar_t* What);

// The class library's Format for the one case the kit needs: a format with integer placeholders.
std::wstring FormatInt(const std::wstring& Fmt, int Value);

// The operating-system record of the run-time library: the real version, whatever the manifest.
struct TOSVersion {
    static int Major();
    static int Minor();
    static int Build();
};

} // namespace vcl
