/*
 * Provides string lists with an object pointer beside each string. TStrings builds whole-list work
 * such as text conversion and assignment from single-item operations, which TStringList carries
 * out on a vector. Changes meet in Changed, which calls OnChange at once or, inside BeginUpdate
 * and EndUpdate, notes that one is due. A sorted TStringList relies on its items being ordered by
 * Compare, because Find searches by halving.
 */
#include "vcl/core/strings.h"
#include <algorithm>

namespace vcl {

void TStrings::SetStrings(int Index, const std::wstring& Value) {
    // Fetched first because Delete drops the object along with the string; the batch turns the
    // three changes into one OnChange.
    TObject* object = Objects(Index);
    BeginUpdate();
    Delete(Index);
    Insert(Index, Value);
    SetObjects(Index, object);
    EndUpdate();
}

int TStrings::Add(const std::wstring& S) {
    int index = Count();
    Insert(index, S);
    return index;
}

int TStrings::AddObject(const std::wstring& S, TObject* Object) {
    int index = Add(S);
    SetObjects(index, Object);
    return index;
}

int TStrings::IndexOf(const std::wstring& S) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Strings(i), S))
            return i;
    return -1;
}

std::wstring TStrings::Text() const {
    std::wstring text;
    // The last line gets a line break too, so a list of "a" and "b" gives "a\r\nb\r\n".
    for (int i = 0; i < Count(); ++i)
        text += Strings(i) + L"\r\n";
    return text;
}

void TStrings::SetText(const std::wstring& Value) {
    BeginUpdate();
    Clear();
    std::size_t start = 0;
    while (start < Value.size()) {
        std::size_t end = Value.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) {
            Add(Value.substr(start));
            break;
        }
        Add(Value.substr(start, end - start));
        // CR LF counts as one break, a lone CR or LF as one each: "a\r\n\nb" gives "a", "" and
        // "b". A break at the very end adds no empty line, so what Text returns reads back with
        // the same number of lines.
        start = end + ((Value[end] == L'\r' && end + 1 < Value.size() && Value[end + 1] == L'\n') ? 2 : 1);
    }
    EndUpdate();
}

bool TStrings::Assign(const TPersistent* Source) {
    auto src = dynamic_cast<const TStrings*>(Source);
    // A source of another kind is refused before anything is cleared, so the list stays as it was.
    if (!src)
        return false;
    BeginUpdate();
    Clear();
    for (int i = 0; i < src->Count(); ++i)
        AddObject(src->Strings(i), src->Objects(i));
    EndUpdate();
    return true;
}

void TStrings::BeginUpdate() {
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FChangedWhileUpdating) {
        // Reset before the call, so a handler that opens a batch of its own starts with a clear
        // flag.
        FChangedWhileUpdating = false;
        OnChange(this);
    }
}

void TStrings::Changed() {
    if (FUpdateCount > 0)
        FChangedWhileUpdating = true;
    else
        OnChange(this);
}

void TStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
}

int TStringList::Compare(const std::wstring& A, const std::wstring& B) const {
    if (FCaseSensitive)
        return A.compare(B);
    int r = CompareStringOrdinal(A.data(), static_cast<int>(A.size()), B.data(), static_cast<int>(B.size()),
                                 TRUE);
    // The system function returns 1, 2 or 3 for less, equal or greater; subtracting CSTR_EQUAL, 2,
    // gives the usual -1, 0 or 1.
    return r - CSTR_EQUAL;
}

std::wstring TStringList::Strings(int Index) const {
    CheckIndex(Index);
    return FItems[Index].String;
}

void TStringList::SetStrings(int Index, const std::wstring& Value) {
    CheckIndex(Index);
    FItems[Index].String = Value;
    Changed();
}

TObject* TStringList::Objects(int Index) const {
    CheckIndex(Index);
    return FItems[Index].Object;
}

void TStringList::SetObjects(int Index, TObject* Value) {
    CheckIndex(Index);
    FItems[Index].Object = Value;
    Changed();
}

void TStringList::Insert(int Index, const std::wstring& S) {
    if (FSorted) {
        // A sorted list decides the place itself.
        int at = 0;
        // The caller's Index is replaced by the place Find gives, and FDuplicates matters only in
        // this sorted case. With dupIgnore the list stays unchanged and OnChange is not called.
        if (Find(S, at)) {
            if (FDuplicates == dupIgnore)
                return;
            if (FDuplicates == dupError)
                throw EStringListError(L"String list does not allow duplicates");
        }
        Index = at;
    }
    // Index equal to Count is valid and appends.
    if (Index < 0 || Index > Count())
        throw EStringListError(L"List index out of bounds (" + std::to_wstring(Index) + L")");
    FItems.insert(FItems.begin() + Index, TItem{S, nullptr});
    Changed();
}

void TStringList::Delete(int Index) {
    CheckIndex(Index);
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TStringList::Clear() {
    if (FItems.empty())
        return;
    FItems.clear();
    Changed();
}

// Binary search that needs the items in Compare order. Without a match, Index is where S belongs:
// looking for "d" in a, c, e moves lo past c to 2, then hi below e, and returns 2.
bool TStringList::Find(const std::wstring& S, int& Index) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = Compare(FItems[mid].String, S);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Without accepted duplicates one match is enough, and lo = mid lies above hi,
                // which ends the loop. With dupAccept the search goes on to the left, so three
                // equal items yield the first one.
                if (FDuplicates != dupAccept)
                    lo = mid;
            }
        }
    }
    Index = lo;
    return found;
}

int TStringList::IndexOf(const std::wstring& S) const {
    if (!FSorted) {
        for (int i = 0; i < Count(); ++i)
            if (Compare(FItems[i].String, S) == 0)
                return i;
        return -1;
    }
    int index = 0;
    return Find(S, index) ? index : -1;
}

void TStringList::Sort() {
    // A stable sort keeps items that compare equal in their present order, and each object moves
    // with its string.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const TItem& a, const TItem& b) { return Compare(a.String, b.String) < 0; });
    Changed();
}

void TStringList::SetSorted(bool Value) {
    if (Value == FSorted)
        return;
    if (Value)
        Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (Value == FCaseSensitive)
        return;
    // Set before sorting because Compare reads it; a sorted list must be reordered or Find would
    // search by a different order than the items have.
    FCaseSensitive = Value;
    if (FSorted)
        Sort();
}

} // namespace vcl
