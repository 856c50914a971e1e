// The gallery page of the form tabs bar: a bar above a host panel tracks small document forms
// parented into the host; tabs activate, close and reorder them, a button adds more.
#pragma once
#include "kit/controls/button.h"
#include "kit/controls/label.h"
#include "kit/controls/panel.h"
#include "kit/formtabsbar/formtabsbar.h"

namespace gallery {

using namespace zk;

class TFormTabsPage : public TzkPanel {
    VCL_CLASS(TFormTabsPage, TzkPanel)
  public:
    explicit TFormTabsPage(TComponent* AOwner);
    TzkFormTabsBar* TabsBar() const { return FBar; }

  protected:
    // The documents are made once the page has a window to hold them.
    void CreateWnd() override;

  private:
    TForm* AddDocument(const std::wstring& Caption);

    TzkFormTabsBar* FBar;
    TzkPanel* FHost;
    bool FDocumentsMade = false;
    int FNextDocument = 1;
};

} // namespace gallery
