/*
 * Turns a themed identifier into its element, part and state, and such a triple back into the
 * identifier's name. Both directions read constant tables expanded from the same lists as the
 * header's enums, so an entry's position in its table equals its enumerator's value.
 */
#include "vcl/themes/elements.h"
#include <cstring>

namespace vcl {

namespace {
struct TEntry {
    int Part;
    int State;
    const char* Name;
};
} // namespace

#define VCL_ENTRY(Name, Part, State) {Part, State, #Name},
// Detail must be a declared enumerator, since its value is the table index: tbPushButtonHot is 3
// and picks BP_PUSHBUTTON with PBS_HOT.
#define VCL_DEFINE_FAMILY(Type, Elem, List)                                                                  \
    namespace {                                                                                              \
    constexpr TEntry Type##Entries[] = {List(VCL_ENTRY)};                                                    \
    }                                                                                                        \
    TThemedElementDetails ThemedDetails(Type Detail) {                                                       \
        const TEntry& e = Type##Entries[static_cast<int>(Detail)];                                           \
        return {Elem, e.Part, e.State};                                                                      \
    }
VCL_ELEMENT_FAMILIES(VCL_DEFINE_FAMILY)
#undef VCL_DEFINE_FAMILY

const char* ThemedElementName(const TThemedElementDetails& Details) {
// DontCare and Root entries share part 0 and state 0; skipping the former makes teButton, 0, 0
// give "tbButtonRoot".
#define VCL_FIND(Type, Elem, List)                                                                           \
    if (Details.Element == Elem)                                                                             \
        for (const TEntry& e : Type##Entries)                                                                \
            if (e.Part == Details.Part && e.State == Details.State &&                                        \
                std::strstr(e.Name, "DontCare") == nullptr)                                                  \
                return e.Name;
    VCL_ELEMENT_FAMILIES(VCL_FIND)
#undef VCL_FIND
    return "";
}

} // namespace vcl
