/*
 * Lists the component classes of the game, folder by folder, for the engine's type registration,
 * so that content can name them. It holds no state and does no other work: one function passes the
 * classes as template arguments to RegisterTypes. The includes bring in the class definitions that
 * these lists name, together with the engine's own component headers.
 */
#include "game/GameTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/Bubble.h"
#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/BubbleKeepClear.h"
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
#include "game/loop/ChapterController.h"
#include "game/loop/ChapterData.h"
#include "game/loop/GameManager.h"
#include "game/loop/InitialLoad.h"
#include "game/loop/SceneLoader.h"
#include "game/panels/ChapterItem.h"
#include "game/panels/ChapterPanel.h"
#include "game/panels/CursorManager.h"
#include "game/panels/EndPanel.h"
#include "game/panels/InfoPanel.h"
#include "game/panels/MainPanel.h"
#include "game/panels/PlayToolPanel.h"
#include "game/panels/RecordItem.h"
#include "game/panels/RecordPanel.h"
#include "game/panels/SettingPanel.h"
#include "game/panels/StartPanel.h"
#include "game/panels/StepAsideForCover.h"
#include "game/panels/UIManager.h"
#include "game/panels/WindowManager.h"
#include "game/panels/form/DropdownItem.h"
#include "game/panels/form/SelectItem.h"
#include "game/panels/form/SettingForm.h"
#include "game/panels/form/SliderItem.h"
#include "game/storage/StorageSystem.h"

namespace Orvane {

// A new component class needs its name in one of the lists below and its header among the includes
// above. The split into several calls follows the folders and is for reading.
void RegisterGameTypes() {
    using Engine::RegisterTypes;
    // RegisterGameAudioTypes registers this same class on its own, so a further audio component
    // has to be entered there as well as here if both are to cover it.
    RegisterTypes<Kit::AudioManager>();
    RegisterTypes<DialogController, LineAdvanceInput, LocalisedLineProvider, LineRunner, OptionView>();
    RegisterTypes<DialogUIManager, BubbleGroup, Bubble, CenterBubble, LocalizedText>();
    // BubbleKeepClear is a component too: it marks the parts of the view from which
    // Bubble::KeepClear moves a bubble away.
    RegisterTypes<BubbleSlot, BubbleOptionSlot, BubbleSlotGroup, BubbleKeepClear>();
    RegisterTypes<DefaultOptions, BubbleOption, CenterOptions>();
    RegisterTypes<InitialLoad, StorageSystem, SceneLoader, GameManager, ChapterController, ChapterData>();
    // The panels partly live in the nested namespace UI and partly directly in Orvane, hence the
    // mixed prefixes.
    RegisterTypes<UIManager, CursorManager, UI::ChapterPanel, UI::EndPanel, UI::InfoPanel, UI::MainPanel,
                  UI::PlayToolPanel, UI::RecordPanel, UI::SettingPanel, UI::StartPanel, ChapterItem, UI::RecordItem,
                  SettingForm, DropdownItem, LanguageItem, SelectItem, SliderItem, WindowManager,
                  UI::StepAsideForCover>();
}

} // namespace Orvane
