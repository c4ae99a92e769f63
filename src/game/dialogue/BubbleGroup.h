// The view for spoken lines. It keeps one bubble for each slot of the current view, as children of its object, and
// sends each line to the one for the speaker's role and index.
#pragma once

#include "framework/singleton/Singleton.h"
#include "game/dialogue/BubbleFactory.h"
#include "game/dialogue/ILineView.h"

#include <map>

namespace Engine {
class Text;
}

namespace Orvane {

class CenterBubble;
class IBubble;

class BubbleGroup : public Kit::Singleton<BubbleGroup>, public ILineView {
public:
    /// Replaces the bubbles. They stay where the slots are now, however the camera moves.
    /// A line that still waits to be read moves, whole, to its new bubble.
    void LoadBubbles(const BubbleSlotGroupData& groupData);

    /// A line that has no bubble is shown in the centre, after a warning.
    void RunLine(std::shared_ptr<LineSyncToken> syncToken) override;
    void HideDialog();

    float EstimateTextWidth(const std::string& text, float fontSize) const;

    Ref<Engine::Text> widthEstimation; ///< Hidden: it only measures.
    Ref<CenterBubble> centerBubble;

private:
    void OnSingletonInit() override { _bubbleFactory.emplace(Object()); }

    IBubble& BubbleFor(const Kit::CharacterVo& speaker);
    void ShowAgain(const LineInfo& line);
    void HideAllBut(const IBubble* kept);
    void HideSoon();

    std::map<ActorRole, std::vector<Ref<Bubble>>> _bubbleDict;
    std::optional<BubbleFactory> _bubbleFactory;
    RoutineHandle _autoHideToken;
    Ref<LineSyncToken> _unreadLine;

    REFLECT(BubbleGroup, (), widthEstimation, centerBubble);
};

} // namespace Orvane
