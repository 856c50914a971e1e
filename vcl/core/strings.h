// String lists: TStrings (the abstract list a control exposes) and TStringList (kept in memory).
#pragma once
#include <string>
#include <vector>
#include "vcl/core/classes.h"
#include "vcl/core/sysutils.h"

namespace vcl {

class TStrings : public TPersistent {
    VCL_CLASS(TStrings, TPersistent)
  public:
    virtual int Count() const = 0;
    virtual std::wstring Strings(int Index) const = 0;
    virtual void SetStrings(int Index, const std::wstring& Value);
    virtual TObject* Objects(int Index) const { return nullptr; }
    virtual void SetObjects(int Index, TObject* Value) {}
    virtual void Insert(int Index, const std::wstring& S) = 0;
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;

    virtual int Add(const std::wstring& S);
    virtual int AddObject(const std::wstring& S, TObject* Object);
    virtual int IndexOf(const std::wstring& S) const;
    // Lines joined with CR LF (each one ends with it); setting splits at CR LF, LF or CR.
    virtual std::wstring Text() const;
    virtual void SetText(const std::wstring& Value);
    bool Assign(const TPersistent* Source) override;
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }
    TNotifyEvent OnChange;

  protected:
    // Fires OnChange unless an update is in progress.
    void Changed();

  private:
    int FUpdateCount = 0;
    bool FChangedWhileUpdating = false;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };
using enum TDuplicates;

class TStringList : public TStrings {
    VCL_CLASS(TStringList, TStrings)
  public:
    int Count() const override { return static_cast<int>(FItems.size()); }
    std::wstring Strings(int Index) const override;
    void SetStrings(int Index, const std::wstring& Value) override;
    TObject* Objects(int Index) const override;
    void SetObjects(int Index, TObject* Value) override;
    void Insert(int Index, const std::wstring& S) override;
    void Delete(int Index) override;
    void Clear() override;
    int IndexOf(const std::wstring& S) const override;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    void Sort();
    // The index a string would have in a sorted list, and whether it is there.
    bool Find(const std::wstring& S, int& Index) const;

  private:
    int Compare(const std::wstring& A, const std::wstring& B) const;
    void CheckIndex(int Index) const;
    struct TItem {
        std::wstring String;
        TObject* Object = nullptr;
    };
    std::vector<TItem> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = dupIgnore;
};

class EStringListError : public Exception {
    using Exception::Exception;
};

} // namespace vcl
