/*
 * Checks single words of script commands against what the game really has: scenes, pictures,
 * sounds, actors, enumeration values and more. A table maps each command to a row of rule
 * functions, one per word position, and CheckArgument picks the rule by command and index and
 * calls it. A rule returns quietly if the word is fine and throws a Mistake through Require if
 * not. Rules see the whole step, the project and the catalogue, so some judge a word by its
 * neighbour or by the rest of the script.
 */
#include "content/check/ArgumentCheck.h"

#include "content/check/SoundCheck.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "framework/config/ConfigUtil.h"
#include "game/FixState.h"
#include "game/audio/AmbState.h"
#include "minigames/expression/ExpressionManager.h"
#include "presentation/camera/CameraEnum.h"
#include "repair/board/BodyModule.h"
#include "repair/lights/FixLightSystem.h"
#include "stage/actors/ActorData.h"
#include "stage/actors/ActorSlot.h"
#include "stage/environment/AbsScenePart.h"
#include "stage/places/SubwayCenter.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace Engine::Assets;
using Lights = FixSystem::FixLightSystem;

// Gives RequireEnum the signature of a rule, so that the table can hold one instance per
// enumeration.
template <class Enum>
void IsEnum(const CommandWord& word) {
    RequireEnum<Enum>(word.Text());
}

// Compares names only, so unlike IsEnum it refuses a number: "ON" would match a value named On,
// but "1" would not.
template <class Enum>
void IsEnumInAnyCase(const CommandWord& word) {
    const auto matches = [&](Enum value) { return Engine::EqualsIgnoringCase(Engine::EnumName(value), word.Text()); };
    Require(std::ranges::any_of(Engine::EnumValues<Enum>(), matches), Engine::ShortNameOf(typeid(Enum)), word.Text());
}

void IsScene(const CommandWord& word) {
    Require(Engine::Scenes::Exists(word.Text()), "scene", word.Text());
}

// Scripts give the address relative to Art/Obj, so the folder is put in front before the lookup.
void IsPicture(const CommandWord& word) {
    Require(Find<Engine::Sprite>("Art/Obj/" + word.Text()) != nullptr, "picture in Art/Obj", word.Text());
}

void IsSound(const CommandWord& word) {
    RequireSoundEvent(word.Text());
}

void IsTranslated(const CommandWord& word) {
    RequireParamText(word.Text());
}

// Looks only in the script's own project; an ID from another project does not count.
void IsLineId(const CommandWord& word) {
    Require(word.project.lines.contains(word.Text()), "line with the ID", word.Text());
}

void IsTimeline(const CommandWord& word) {
    // The slash in front of both sides makes the match start at a whole path part: "Cut" matches
    // "Cut" and "Stage/Cut", but not "Stage/DeepCut".
    const auto matches = [&](const std::string& address) { return ('/' + address).ends_with('/' + word.Text()); };
    Require(std::ranges::any_of(List(Engine::Timeline::kAssetKind, ""), matches), "timeline", word.Text());
}

void IsRhythm(const CommandWord& word) {
    Require(word.Text() == "normal" || word.Text() == "quick" || word.Text() == "slow", "rhythm", word.Text());
}

// Either an animator controller or a sprite sheet of that name makes an actor. Locate is enough
// here, as nothing in the asset is needed.
bool ActorExists(const std::string& name) {
    return Locate(Engine::AnimatorController::kAssetKind, "Animation/" + name) ||
           Locate(Engine::Sprite::kAssetKind, "Sprite/" + name);
}

// Searches every scene and template in the catalogue, so a slot counts even if it belongs to a
// scene other than the one the script plays in.
bool SlotExists(const CommandWord& word) {
    return word.catalogue.Has<ActorSlot>([&](const ActorSlot& slot) { return slot.slotName == word.Text(); });
}

void IsActor(const CommandWord& word) {
    Require(ActorExists(word.Text()), "actor", word.Text());
}

void IsSlot(const CommandWord& word) {
    Require(SlotExists(word), "actor slot", word.Text());
}

void IsActorOrSlot(const CommandWord& word) {
    Require(ActorExists(word.Text()) || SlotExists(word), "actor or slot", word.Text());
}

/// Only where the command names the actor itself: who stands in a slot is not known until the script runs.
void IsStateOfActor(const CommandWord& word) {
    // The state is the first word and the actor the second, so this rule reads ahead and has to
    // allow for a command that ends after the state.
    const std::string actor = word.step.words.size() > 1 ? word.step.words[1].pattern : "";
    // A slot ends the check here. So does a name that is neither actor nor slot, which
    // IsActorOrSlot reports for the second word.
    if (!ActorExists(actor))
        return;
    const auto controller = Find<Engine::AnimatorController>("Animation/" + actor);
    const auto sheet = Find<Engine::SpriteSheet>("Sprite/" + actor);
    // An actor may have a controller, a sheet or both, and the state may come from either, so each
    // is tested for null before it is searched.
    const bool isAnimated = controller && controller->FindState(Engine::AnimatorController::HashOf(word.Text()));
    Require(isAnimated || (sheet && sheet->Find(word.Text())), actor + " state", word.Text());
}

void IsFigure(const CommandWord& word) {
    Require(Kit::ConfigUtil::Instance().TryGetSpriteConfig(word.Text()).has_value(), "figure", word.Text());
}

// Accepts a state that at least one figure has, whichever that is. switch_character_state starts
// with the state, so there is no earlier word to tell the figure.
void IsStateOfAFigure(const CommandWord& word) {
    const auto hasState = [&](const std::string& address) {
        // The last part of a template's address is tried as a figure's name, "Figures/Pell" as
        // "Pell". With no slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
        // address. Templates that are not figures yield no config and are passed over.
        const auto figure = Kit::ConfigUtil::Instance().TryGetSpriteConfig(address.substr(address.rfind('/') + 1));
        return figure && figure->stateDict.contains(word.Text());
    };
    Require(std::ranges::any_of(List({".template.json", ""}, ""), hasState), "figure with the state", word.Text());
}

void IsModule(const CommandWord& word) {
    const auto matches = [&](const FixSystem::BodyModule& module) { return module.data.moduleName == word.Text(); };
    Require(word.catalogue.Has<FixSystem::BodyModule>(matches), "module", word.Text());
}

// The braces make an asset kind on the spot: a .json file in LevelData/GearSystem.
void IsGearLevel(const CommandWord& word) {
    Require(Locate({".json", "LevelData/GearSystem"}, word.Text()).has_value(), "gear level", word.Text());
}

/// A test of a driver only logs a node that the project lacks, so the check asks for each driver's node.
void HasDriverNodes(const Engine::Script::Project& project, const std::string& user) {
    DriverDatabase drivers;
    drivers.LoadFromCSV(Engine::Application::Current().ContentFolder() / DriverDatabase::kFileName);
    // Require throws at the first driver without a node, so one word leads to one finding at most.
    // The comma after the driver's name is part of the message, which reads: there is no node for
    // the driver HX-21, "Nobody_HX-21".
    for (const DriverProfile& driver : drivers.Drivers)
        Require(project.nodes.contains(user + "_" + driver.Name), "node for the driver " + driver.Name + ",",
                user + "_" + driver.Name);
}

void IsUserWithDriverNodes(const CommandWord& word) {
    HasDriverNodes(word.project, word.Text());
}

// Looks at the steps of every node and ignores their order, so a setUser anywhere in the project
// counts, even after the view is opened.
bool SetsUser(const Engine::Script::Project& project) {
    return std::ranges::any_of(project.nodes, [](const auto& node) {
        return std::ranges::any_of(node.second.steps, [](const Engine::Script::Step& step) {
            const auto* command = std::get_if<Engine::Script::Steps::Do>(&step.action);
            return command && command->command == "setUser";
        });
    });
}

/// A project that opens the expression view without naming a user tests the drivers of the default one.
void IsFixState(const CommandWord& word) {
    RequireEnum<FixSystem::FixState>(word.Text());
    if (word.Text() == "Expression" && !SetsUser(word.project))
        HasDriverNodes(word.project, ExpressionManager::kDefaultUser);
}

// Stands second in its row, so the first word is sure to exist. Only Gear has an argument with a
// rule; after other states the word may be anything.
void IsArgumentOfFixState(const CommandWord& word) {
    if (word.step.words[0].pattern == "Gear")
        IsGearLevel(word);
}

using Rule = void (*)(const CommandWord&);

/// For each command, the rules for its first words; null for a word that may be anything.
const std::map<std::string, std::vector<Rule>>& Rules() {
    // Built once, on the first call. A rule's position is the index of the word it judges, so a
    // word without a rule needs nullptr if a later one has a rule; trailing ones can be left out.
    static const std::map<std::string, std::vector<Rule>> rules{
        {"load_scene", {IsScene}},
        {"show_obj", {IsPicture}},
        {"show_full_screen", {IsPicture}},
        {"open_progress_window", {IsTranslated, IsTranslated}},
        {"OpenProgressWindow", {nullptr, IsTranslated, IsTranslated}},
        {"open_warning_window", {IsTranslated}},
        {"play_timeline", {nullptr, IsTimeline}},
        {"switch_camera", {IsEnum<Framework::CameraEnum>}},

        {"play_music", {IsSound}},
        {"play_sfx", {IsSound}},
        {"change_amb", {IsEnum<Kit::AmbState>}},

        {"init_actor", {IsActor, IsSlot, IsEnum<ActorType>}},
        {"change_actor_state", {IsStateOfActor, IsActorOrSlot}},
        {"change_actor_state_async", {IsStateOfActor, IsActorOrSlot}},
        {"change_actor_slot", {IsActorOrSlot, IsSlot}},
        {"fade_in_actor", {IsActorOrSlot}},
        {"fade_out_actor", {IsActorOrSlot}},
        {"show_actor", {IsActorOrSlot}},
        {"hide_actor", {IsActorOrSlot}},
        {"init_environment", {IsEnum<TimesOfDay>, IsEnum<Weather>}},
        {"set_time_of_day", {IsEnum<TimesOfDay>}},
        {"set_weather", {IsEnum<Weather>}},
        {"switch_outside_to", {IsEnum<OutSideState>}},

        {"switch_fix_system_to", {IsFixState, IsArgumentOfFixState}},
        {"init_character", {IsFigure, IsStateOfAFigure}},
        {"switch_character_state", {IsStateOfAFigure}},
        {"set_light_state", {IsEnumInAnyCase<Lights::LightState>}},
        {"set_small_light_state", {IsEnumInAnyCase<Lights::SmallLightState>}},
        {"set_small_light_status", {IsEnumInAnyCase<Lights::SmallLightStatus>}},
        {"heart", {nullptr, IsRhythm}},
        {"complete_task", {IsLineId}},
        {"SetSocketAvailable", {IsModule}},
        {"ModuleHightLight", {IsModule}},
        {"ModuleAlarm", {IsModule}},
        {"load_gear_panel", {IsGearLevel}},
        {"setUser", {nullptr, IsUserWithDriverNodes}},
    };
    return rules;
}

} // namespace

void CheckArgument(const CommandWord& word) {
    // Rules() returns a reference to the same map each time, which is what makes it valid to
    // compare this iterator with end() from a second call.
    const auto rules = Rules().find(word.step.command);
    // The order of the tests matters: the row must exist before its size is read, and the index
    // must be in range before the entry is used. A command without a row, or a word past its end,
    // passes unchecked.
    if (rules != Rules().end() && word.index < rules->second.size() && rules->second[word.index])
        rules->second[word.index](word);
}

} // namespace Testing
