/*
 * Hands the dialogue's classes to the engine's type registry in one function, grouped roughly as
 * line flow, canvas and bubbles, bubble slots, and option layouts. The classes are named as
 * template arguments, which is why their headers are included here; a class added to a list needs
 * its header as well.
 */
#include "game/dialogue/DialogueTypes.h"

#include "engine/assets/Assets.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "game/dialogue/Bubble.h"
#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "game/dialogue/CenterBubble.h"
#include "game/dialogue/CenterOptions.h"
#include "game/dialogue/DefaultOptions.h"
#include "game/dialogue/DialogController.h"
#include "game/dialogue/DialogUIManager.h"
#include "game/dialogue/LineAdvanceInput.h"
#include "game/dialogue/LineRunner.h"
#include "game/dialogue/LocalisedLineProvider.h"
#include "game/dialogue/LocalizedText.h"
#include "game/dialogue/OptionView.h"

namespace Orvane {

void RegisterDialogueTypes() {
    Engine::RegisterTypes<DialogController, LineAdvanceInput, LocalisedLineProvider, LineRunner, OptionView>();
    Engine::RegisterTypes<DialogUIManager, BubbleGroup, Bubble, CenterBubble, LocalizedText>();
    Engine::RegisterTypes<BubbleSlot, BubbleOptionSlot, BubbleSlotGroup>();
    Engine::RegisterTypes<DefaultOptions, BubbleOption, CenterOptions>();
}

} // namespace Orvane
