// Receives every line of the dialogue, wraps it in a token, and sends that to the view for its speaker's view type and
// to the advance input. It does not own the views.
#pragma once

#include "engine/script/Displays.h"
#include "game/dialogue/ILineView.h"

#include <map>

namespace Orvane {

class BubbleGroup;
class LineAdvanceInput;

class LineRunner : public Engine::Script::LineDisplay {
public:
    void RunLine(const Engine::Script::Line& line, std::function<void()> continuation) override;

    /// Throws if the type has a view already, which stays.
    void RegisterView(DialogViewType type, Ref<ILineView> view);
    void UnRegisterView(DialogViewType type) { _screenViewDict.erase(type); }

    std::vector<DialogViewType> lineViewTypes; ///< A note for whoever reads the scene.
    Ref<LineAdvanceInput> advanceInput;
    Ref<BubbleGroup> bubbleGroup;

private:
    Ref<ILineView> ViewFor(DialogViewType type);

    std::map<DialogViewType, Ref<ILineView>> _screenViewDict;

    REFLECT(LineRunner, (), lineViewTypes, advanceInput, bubbleGroup);
};

} // namespace Orvane
