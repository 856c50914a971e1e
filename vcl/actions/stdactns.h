// The standard edit actions: cut, copy and paste on the edit control that has the focus. Each
// keeps itself enabled only while it has something to work on (Update).
#pragma once
#include "vcl/actions/actions.h"

namespace vcl {

class TCustomEdit;

class TEditAction : public TAction {
    VCL_CLASS(TEditAction, TAction)
  public:
    using TAction::TAction;
    // The focused edit or memo of this program (nil when the focus is elsewhere).
    static TCustomEdit* FocusedEdit();
    bool Execute() override;
    bool Update() override;

  protected:
    virtual bool CanRun(TCustomEdit* Edit) const = 0;
    virtual void Run(TCustomEdit* Edit) = 0;
};

class TEditCut : public TEditAction {
    VCL_CLASS(TEditCut, TEditAction)
  public:
    using TEditAction::TEditAction;

  protected:
    bool CanRun(TCustomEdit* Edit) const override;
    void Run(TCustomEdit* Edit) override;
};

class TEditCopy : public TEditAction {
    VCL_CLASS(TEditCopy, TEditAction)
  public:
    using TEditAction::TEditAction;

  protected:
    bool CanRun(TCustomEdit* Edit) const override;
    void Run(TCustomEdit* Edit) override;
};

class TEditPaste : public TEditAction {
    VCL_CLASS(TEditPaste, TEditAction)
  public:
    using TEditAction::TEditAction;

  protected:
    bool CanRun(TCustomEdit* Edit) const override;
    void Run(TCustomEdit* Edit) override;
};

} // namespace vcl
