// The whole game, playing a script in a scene that has nothing but bubble slots.
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "game/dialogue/DialogController.h"
#include "game/dialogue/TypedBubble.h"
#include "support/game/GameTest.h"

namespace Orvane {

/// Shows each line at once, as the task list does.
class InstantView : public Component, public ILineView {
public:
    void RunLine(std::shared_ptr<LineSyncToken> token) override {
        token->TextStart();
        token->TextShown();
        token->ForceAdvance();
    }
};

class DialogueTest : public Testing::GameTest {
protected:
    /// Has a bubble for Pell and one for the mechanic. The script's node "Start" is the fixture's own.
    void Load(std::string_view script) {
        content.Write("Scenes/Slots.scene.json", R"({"objects": [
          {"name": "Slots", "components": {"BubbleSlotGroup": {}}, "children": [
            {"name": "Patient", "position": [-2, 1], "components": {"BubbleSlot": {"data": {"actorRole": "MainActor",
              "minWidth": 200, "maxWidth": 400, "pivotType": "BottomLeft", "bubbleStyle": "Patient"}}}},
            {"name": "Mechanic", "position": [8, -4], "components": {"BubbleSlot": {"data": {"actorRole": "Player",
              "maxWidth": 400, "pivotType": "BottomRight", "bubbleStyle": "Mechanic"}}}}]}]})");
        Play("Slots", std::string("node Start\n    do fade_out 0\n").append(script));
        ASSERT_TRUE(ReadToEnd());
        LoadBubbles();
    }

    static void LoadBubbles() {
        BubbleGroup::Instance()->LoadBubbles(Engine::Scenes::Get<BubbleSlotGroup>()->CollectData());
    }

    static DialogController& Dialog() { return *DialogController::Instance(); }
    static LineSyncState State() { return Dialog().GetDialogState(); }
    bool RunUntilState(LineSyncState state) {
        return RunUntil([state] { return State() == state; }, 10);
    }

    /// The bubbles that show, the centre one included.
    static std::vector<Ref<TypedBubble>> Showing() { return Engine::Scenes::GetAll<TypedBubble>(); }

    /// The texts that show on an object and below it.
    static std::vector<std::string> TextsOf(const SceneObject& object) {
        std::vector<std::string> texts;
        for (const Ref<Engine::Text>& text : object.GetAllInChildren<Engine::Text>()) {
            if (text->IsLive())
                texts.push_back(text->GetText());
        }
        return texts;
    }
};

} // namespace Orvane
