// A small set of enumeration values, stored as bits (the class library's "set of").
#pragma once
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace vcl {

// Holds a set of enumerators as one bit each, with + as union, - as difference and * as
// intersection. Changing methods return the set itself, so calls can be chained, and each
// operation is a constexpr bit operation. An enumerator's value must be below the width of Bits,
// 32 by default.
template <class E, class Bits = std::uint32_t> class TSet {
  public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values) {
        for (E v : values)
            Include(v);
    }
    constexpr bool Contains(E v) const { return (FBits & Bit(v)) != 0; }
    constexpr TSet& Include(E v) {
        FBits |= Bit(v);
        return *this;
    }
    constexpr TSet& Exclude(E v) {
        FBits &= ~Bit(v);
        return *this;
    }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr Bits Raw() const { return FBits; }

    constexpr TSet operator+(TSet o) const { return FromBits(FBits | o.FBits); }
    constexpr TSet operator-(TSet o) const { return FromBits(FBits & ~o.FBits); }
    constexpr TSet operator*(TSet o) const { return FromBits(FBits & o.FBits); }
    constexpr TSet& operator+=(TSet o) {
        FBits |= o.FBits;
        return *this;
    }
    constexpr TSet& operator-=(TSet o) {
        FBits &= ~o.FBits;
        return *this;
    }
    friend constexpr bool operator==(TSet, TSet) = default;

    static constexpr TSet FromBits(Bits b) {
        TSet s;
        s.FBits = b;
        return s;
    }

  private:
    // The enumerator's value is the bit position: csDestroying is 3 and gives 8, so together with
    // csLoading, 0, the raw value is 9.
    static constexpr Bits Bit(E v) { return Bits(1) << static_cast<unsigned>(v); }
    Bits FBits = 0;
};

} // namespace vcl
