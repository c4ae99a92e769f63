/*
 * Registers the components of the panels, their rows and the settings form with the engine in a
 * single call. The engine headers are here because panel headers only declare some of the types
 * their reflected fields refer to, such as Button and Template in ChapterPanel.h.
 */
#include "game/panels/PanelTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/loop/ChapterController.h"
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
#include "game/panels/UIManager.h"
#include "game/panels/WindowManager.h"
#include "game/panels/form/DropdownItem.h"
#include "game/panels/form/SelectItem.h"
#include "game/panels/form/SettingForm.h"
#include "game/panels/form/SliderItem.h"

namespace Orvane {

// A new panel or row class joins this list together with its header. PopupPanel is abstract and is
// not listed; ChapterPanel names it as a base in its own REFLECT.
void RegisterPanelTypes() {
    Engine::RegisterTypes<UIManager, CursorManager, UI::ChapterPanel, UI::EndPanel, UI::InfoPanel, UI::MainPanel,
                          UI::PlayToolPanel, UI::RecordPanel, UI::SettingPanel, UI::StartPanel, ChapterItem,
                          UI::RecordItem, SettingForm, DropdownItem, LanguageItem, SelectItem, SliderItem,
                          WindowManager>();
}

} // namespace Orvane
