// Events: a callable that can be tested for "assigned" and compared for identity.
// An event bound to an object's method remembers the object and the method, so two
// events made from the same object and method compare equal, as handlers do in the
// class library.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace vcl {

class TObject;

template <class... Args> class TEvent {
  public:
    TEvent() = default;
    TEvent(std::nullptr_t) {}

    // A free callable; its identity is its own (it only equals copies of itself).
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                                std::is_invocable_v<F&, Args...>>>
    TEvent(F f) : FFunc(std::move(f)), FIdentity(NextIdentity()) {}

    // An object's method.
    template <class C, class M> static TEvent Bind(C* object, M method) {
        TEvent e;
        e.FFunc = [object, method](Args... a) { (object->*method)(std::forward<Args>(a)...); };
        e.FObject = object;
        e.FMethod = MethodBytes(method);
        return e;
    }

    explicit operator bool() const { return static_cast<bool>(FFunc); }
    bool Assigned() const { return static_cast<bool>(FFunc); }
    void operator()(Args... a) const {
        if (FFunc)
            FFunc(std::forward<Args>(a)...);
    }
    friend bool operator==(const TEvent& a, const TEvent& b) {
        return a.FObject == b.FObject && a.FIdentity == b.FIdentity && a.FMethod == b.FMethod;
    }

  private:
    static std::uintptr_t NextIdentity() {
        static std::uintptr_t counter = 0;
        return ++counter | (std::uintptr_t(1) << (sizeof(std::uintptr_t) * 8 - 1));
    }
    template <class M> static std::array<unsigned char, 32> MethodBytes(M method) {
        static_assert(sizeof(M) <= 32, "member function pointer too large");
        std::array<unsigned char, 32> bytes{};
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    std::function<void(Args...)> FFunc;
    const void* FObject = nullptr;
    std::uintptr_t FIdentity = 0;
    std::array<unsigned char, 32> FMethod{};
};

} // namespace vcl
