// The manager on the dialogue canvas. It feeds the history panel, closes the canvas for a pause, hides all that the
// dialogue shows, and passes the repair room's views on to the line runner.
#pragma once

#include "framework/events/Subscriptions.h"
#include "framework/singleton/Singleton.h"
#include "game/dialogue/ILineView.h"

namespace Orvane {

class LineRunner;
class OptionView;

class DialogUIManager : public Kit::Singleton<DialogUIManager> {
public:
    void CloseCanvas() const { Object().SetActive(false); }
    void OpenCanvas() const { Object().SetActive(true); }
    /// Bubbles and options alike.
    void HideDialog() const;

    /// Throws if the type has a view already.
    void RegisterScreenView(DialogViewType dialogViewType, Ref<ILineView> screenView) const;
    void UnRegisterScreenView(DialogViewType dialogViewType) const;

    Ref<LineRunner> lineView;
    Ref<OptionView> optionView;

private:
    void OnSingletonInit() override;
    void OnSingletonDestroy() override;

    void AddDialogueLine(const LineInfo& line);
    void CleanDialogHistory();

    Framework::Subscriptions _subscriptions;

    REFLECT(DialogUIManager, (), lineView, optionView);
};

} // namespace Orvane
