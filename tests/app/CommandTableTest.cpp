/*
 * Pins down the registered commands and functions against lists written out by hand. Describe
 * turns a registered parameter list into one line of text, which is compared with the signature in
 * the matching row, so one string covers the order, types, components and defaults of all
 * parameters. Both tests fill a table of their own through RegisterCommands and also look for
 * registrations that have no row. A command that is added, removed or given another parameter,
 * default or wait therefore needs its row changed along with it.
 */
#include "app/commands/Commands.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Orvane {
namespace {

using Engine::Script::Kind;
using Engine::Script::Parameter;

/// A signature as one line: each parameter's type, or the component that its object must carry, and its default.
std::string Describe(const std::vector<Parameter>& parameters) {
    // Object has no word here because Describe prints the component's name for it. Any further
    // type has to be added to this map, or at throws std::out_of_range for the first parameter
    // that uses it and the running test fails.
    static const std::map<Parameter::Type, std::string> kTypes{{Parameter::Type::Text, "text"},
                                                               {Parameter::Type::Integer, "int"},
                                                               {Parameter::Type::Number, "float"},
                                                               {Parameter::Type::Truth, "bool"}};
    // Stays empty for a command without parameters, which is why the rows of such commands have an
    // empty signature.
    std::string line;
    for (const Parameter& parameter : parameters) {
        // The separator goes in front of each part but the first, so the line has no trailing
        // space that would make the comparison fail. Two Text parameters give "text text".
        line += line.empty() ? "" : " ";
        // An object parameter shows which component is asked for, so a method moved to another
        // class fails the comparison even if its other parameters stay the same. The first word
        // for ScrollToNode is thus ClueBaordNew, spelt exactly as it is registered.
        line += parameter.type == Parameter::Type::Object ? parameter.component : kTypes.at(parameter.type);
        // Tests whether a default exists, not whether it has characters. The default is printed as
        // it stands, quotation marks included, so a text default can appear as text="clinic" or as
        // text=none, and the two styles are not interchangeable. Numbers are compared as text too:
        // a default of 1 matches float=1 and would not match float=1.0.
        if (parameter.defaultText)
            line += '=' + *parameter.defaultText;
    }
    return line;
}

// Holds plain pointers to string literals, which live as long as the program, so that the whole
// list can be a constexpr array.
struct Entry {
    const char* name;
    // Has to be exactly what Describe returns, with one space between parameters and none around
    // the equals sign. For set_EyeColor that is the component EyeSystem, then text, then text with
    // a pair of quotation marks as its default.
    const char* signature;
    // Compared apart from the signature, since two commands may take the same parameters and
    // differ in this alone, as fade_in and fade_in_sync do.
    bool waits;
};

// Every command that the scripts may write, with what it takes and whether the dialogue waits for it. A method's
// first parameter is the component of the object that the script names first.
constexpr Entry kCommands[] = {
    {"play_timeline", "TimelineManager text", true},
    {"OpenProgressWindow", "WindowManager text text float", true},
    {"play_music", "text text=none", false},
    {"stop_music", "text text=none", false},
    {"set_music_param", "text text float", false},
    {"play_sfx", "text text=none", false},
    {"stop_sfx", "text text=none", false},
    {"set_sfx_param", "text text float", false},
    {"change_amb", "text", false},
    {"set_global_param", "text float", false},
    {"return_init_camera", "float=1", true},
    {"trans_camera", "float float float float", true},
    {"shake_camera", "float float int=10", true},
    {"switch_camera", "text", true},
    {"NextQuindle", "", false},
    {"OpenEndMenu", "", false},
    {"switch_tv", "text", false},
    {"show_tv_scene", "float", false},
    {"load_scene", "text float=1", true},
    {"unload_scene", "text", true},
    {"hide_dialog", "", false},
    {"fade_in", "float=1", true},
    {"fade_out", "float=1", true},
    {"fade_in_sync", "float=1", false},
    {"fade_out_sync", "float=1", false},
    {"show_obj", "text", true},
    {"hide_obj", "", true},
    {"show_full_screen", "text", true},
    {"hide_full_screen", "", true},
    {"open_progress_window", "text text float", true},
    {"open_warning_window", "text", true},
    {"flash_red", "float=0.2", true},
    {"auto_save", "", false},
    {"init_actor", R"(text text="clinic" text="Anima")", false},
    {"change_actor_state", R"(text text="clinic")", false},
    {"change_actor_state_async", R"(text text="clinic")", true},
    {"fade_in_actor", R"(text="clinic" float=1)", true},
    {"fade_out_actor", R"(text="clinic" float=1)", true},
    {"change_actor_slot", "text text", false},
    {"show_actor", R"(text="clinic")", false},
    {"hide_actor", R"(text="clinic")", false},
    {"init_environment", R"(text text="Sunny")", false},
    {"set_time_of_day", "text", false},
    {"set_weather", "text", false},
    {"switch_outside_to", "text", true},
    {"arrive_at_station", "", true},
    {"outside_play_timeline", "", true},
    {"outside_play_timeline_nowait", "text", false},
    {"enable_cut", "text", false},
    {"Reset_Plug", "", false},
    {"ShowHeatMap", "", false},
    {"HideHeatMap", "", false},
    {"SetHeat", "int", false},
    {"Temp_RemoveUF", "", false},
    {"Temp_RemoveUFCover", "", false},
    {"Temp_InstallUF", "", false},
    {"Temp_InstallUFCover", "", false},
    {"Temp_InstallChip", "", false},
    {"Temp_RemoveChip", "", false},
    {"Temp_InstallUFColor", "", false},
    {"Temp_RemoveUFColor", "", false},
    {"SetSocketAvailable", "text bool", false},
    {"ModuleHightLight", "text bool", false},
    {"ModuleAlarm", "text bool", false},
    {"PrintPunchTapes", "int", true},
    {"DropCable", "", false},
    {"RetractCable", "", false},
    {"StartHeadBreathing", "", false},
    {"StopHeadBreathing", "", false},
    {"TriggerHeadPainShake", "", false},
    {"StartHeadContinuousPain", "", false},
    {"StopHeadContinuousPain", "", false},
    {"indoor_new", "float", false},
    {"quit_clinic_new", "float", true},
    {"init_character", R"(text text="默认")", true},
    {"switch_character_state", "text", false},
    {"hide_character", "float=1", true},
    {"show_character", "float=1", true},
    {"character_init_new", "text", false},
    {"character_fade_in_new", "", false},
    {"character_fade_out_new", "", false},
    {"character_show_new", "text", false},
    {"character_face_new", "text", false},
    {"character_eye_new", "text", false},
    {"character_crying_new", "bool", false},
    {"character_pos", "text", false},
    {"character_auto_blink", "", false},
    {"character_stop_auto_blink", "", false},
    {"character_add_device", "", false},
    {"character_remove_device", "", false},
    {"set_light_state", "text", false},
    {"set_small_light_state", "text", false},
    {"set_small_light_status", "text", false},
    {"set_environment_light_flickering", "bool", false},
    {"set_alarm_blink_speed", "float", false},
    {"stop_alarm_light", "", false},
    {"start_system", "", true},
    {"switch_fix_system_to", R"(text text="")", true},
    {"play_clinic_cut", "", true},
    {"play_open_timeline", "", true},
    {"play_open_timeline_no_wait", "", false},
    {"play_break_timeline", "", true},
    {"play_break_timeline_no_wait", "", false},
    {"play_bubble_timeline", "", true},
    {"play_bubble_timeline_no_wait", "", false},
    {"resume_bubble_timeline", "", true},
    {"pause_timeline", "", false},
    {"dream_fade_in", "float float", false},
    {"dream_disappear", "", false},
    {"play_shock_flash", "", false},
    {"play_shock_flashback", "text", true},
    {"trigger_ending", "text float=3", true},
    {"start_shock", "", true},
    {"stop_shock", "", true},
    {"auto_charge_and_release", "float=1", true},
    {"start_shock_abnormal", "", false},
    {"stop_shock_abnormal", "", false},
    {"clear_screen", "", false},
    {"complete_task", "text", false},
    {"clear_tasks", "", false},
    {"task_moveIn", "", false},
    {"task_moveOut", "", false},
    {"show_task_panel", "", false},
    {"start_whack_game", "text", false},
    {"open_engine_cover", "", true},
    {"close_engine_cover", "", true},
    {"step_on_gas", "float float", true},
    {"active_engine_pull", "", false},
    {"move_needle", "int", true},
    {"open_gear_panel", "", true},
    {"close_gear_panel", "", true},
    {"close_gear_cover", "", true},
    {"open_gear_cover", "", true},
    {"popup_gear", "text", false},
    {"load_gear_panel", "text", false},
    {"ScrollToNode", "ClueBaordNew text", true},
    {"SetNodeState", "ClueBaordNew text bool bool=false", true},
    {"NodeInit", "ClueBaordNew text bool", false},
    {"ClearAllNode", "ClueBaordNew", false},
    {"CreateConnection", "ClueBaordNew text text", false},
    {"SetIsTriggerDialogueWhenConnect", "ClueBaordNew bool", false},
    {"ChangeConnectionVisual", "ClueBaordNew text float text", true},
    {"ConnectionCantBreak", "ClueBaordNew", false},
    {"EnableQuestion", "ClueBaordNew text", false},
    {"wait_for_ClueBoard_close", "ClueBoardManager", true},
    {"OpenClueBoard", "ClueBoardManager", false},
    {"CloseClueBoard", "ClueBoardManager", false},
    {"SkipClueBoard", "ClueBoardManager", false},
    {"generate_PunchTape", "ClueManager text text text bool=false", false},
    {"CollectionClue", "ClueManager text=none", false},
    {"ShowNotification", "ClueManager text text", false},
    {"MemoryFinished", "MemoryProcess", true},
    {"ColorFadeOut", "MemoryProcess", true},
    {"PlayMemory", R"(MemoryProcess bool=false text="")", true},
    {"search_memory", "MemoryProcess ClueItem bool=false", true},
    {"setUser", "ExpressionManager text", false},
    {"play_timeline_cutline", "LineInteraction", false},
    {"set_Eyetarget", "EyeSystem text bool=true", true},
    {"Set_MouseMovementLockState", "EyeSystem bool", false},
    {"EyeEffect_FadeIn", "EyeSystem", true},
    {"EyeEffect_FadeOut", "EyeSystem", true},
    {"EyeEffect_Init", "EyeSystem", false},
    {"EyeEffect_Clean", "EyeSystem", false},
    {"set_EyeColorState", "EyeSystem text", false},
    {"Set_Saturation", "EyeSystem float float", true},
    {"EyeGlitch_in", "EyeSystem", true},
    {"EyeGlitch_out", "EyeSystem float", false},
    {"set_EyeColor", R"(EyeSystem text text="")", true},
    {"EyeGetColor", "EyeSystem", false},
    {"UF_spriteIn", "UFSystem float=1.5", true},
    {"UF_spriteOut", "UFSystem float=1.5", true},
    {"UF_AllspriteIn", "UFSystem float=1.5", true},
    {"UF_AllspriteOut", "UFSystem float=1.5", true},
    {"UF_faceIn", "UFSystem float=1.5", true},
    {"UF_faceOut", "UFSystem float=1.5", true},
    {"UF_ImaginationEffectIn", "UFSystem float=1.5", true},
    {"UF_ImaginationEffectOut", "UFSystem float=1.5", true},
    {"UF_MemoryEffectIn", "UFSystem float=1.5", true},
    {"UF_MemoryEffectOut", "UFSystem float=1.5", true},
    {"UF_EyeTargetAscillIn", "UFSystem float=1.5", true},
    {"UF_EyeTargetAscillOut", "UFSystem float=1.5", true},
    {"UF_SetBorkenValue", "UFSystem int", false},
    {"StartUFEffect_loop", "UFSystem", false},
    {"StopUFEffect_loop", "UFSystem", false},
    {"UF_fightEffect", "UFSystem", false},
    {"UF_StopfightEffect", "UFSystem", false},
    {"UF_SwitchState", "UFSystem text float", true},
    {"heart", "Oscillogram text", false},
};

// Works in two directions. Going through the rows shows that each listed command is registered as
// described, and the set of names left over at the end shows that nothing else is. The order of
// the rows does not matter, because each one is looked up by name.
TEST(CommandTableTest, HoldsEveryCommandWithItsParametersDefaultsAndWait) {
    CommandTable table;
    RegisterCommands(table);
    // Starts with every registered name and loses one for each row that is found. A set is enough,
    // as names are the keys of the table, and it also prints the leftovers in sorted order.
    std::set<std::string> unlisted;
    for (const auto& [name, command] : table.Commands())
        unlisted.insert(name);

    for (const Entry& entry : kCommands) {
        // Adds the command's name to any failure in this pass; the signatures alone would not tell
        // which row is meant, as many rows share one.
        SCOPED_TRACE(entry.name);
        // An assertion and not an expectation, because at would throw for a missing name. It
        // leaves the test at once, so after one missing command the later rows and the leftovers
        // are not looked at until that row is put right.
        ASSERT_TRUE(table.Commands().contains(entry.name));
        const Engine::Script::Command& command = table.Commands().at(entry.name);
        // Compares contents, not addresses, since one side is a std::string. This and the next
        // check let the test go on, so one run reports every row that differs in signature or
        // wait.
        EXPECT_EQ(Describe(command.parameters), entry.signature);
        EXPECT_EQ(command.waits, entry.waits);
        // Erasing a name that is already gone does nothing, so a row written twice is simply
        // checked twice.
        unlisted.erase(entry.name);
    }
    // Prints the names themselves, so that a newly registered command can be given its row
    // straight from the message.
    EXPECT_TRUE(unlisted.empty()) << "Registered, but not meant to be: " << testing::PrintToString(unlisted);
}

// Functions are kept apart from commands in the table and have a result in place of a wait, so
// they get a row type of their own. Their parameters go through the same Describe, and both
// signatures read "int int".
TEST(CommandTableTest, HoldsBothFunctionsWithTheirParametersAndResults) {
    CommandTable table;
    RegisterCommands(table);
    struct FunctionEntry {
        const char* name;
        const char* signature;
        // Checked on its own because the signature covers parameters only: the two functions take
        // the same and differ just in their names and in giving a number or a truth value.
        Kind result;
    };
    const FunctionEntry functions[] = {
        {"set_option_visited", "int int", Kind::Number},
        {"check_visited", "int int", Kind::Truth},
    };
    // Does the work of the leftover set in the test above. If the sizes agree and each of the
    // different names listed is found, there is no room for an unlisted function. With a third one
    // registered, 3 is compared with 2 and the test stops here, without naming it.
    ASSERT_EQ(table.Functions().size(), std::size(functions));
    for (const FunctionEntry& entry : functions) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(table.Functions().contains(entry.name));
        EXPECT_EQ(Describe(table.Functions().at(entry.name).parameters), entry.signature);
        // An expectation, so a wrong result for the first function does not hide the second.
        EXPECT_EQ(table.Functions().at(entry.name).result, entry.result);
    }
}

} // namespace
} // namespace Orvane
