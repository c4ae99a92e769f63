/*
 * Binds script names for the devices around the repair room: screen, clinic, lights and heart,
 * each in its own register function. Each function pulls in the one handler namespace it needs, so
 * that short handler names do not mix between groups.
 */
#include "app/commands/Commands.h"
#include "repair/clinic/ClinicQuindleCommand.h"
#include "repair/lights/FixLightQuindleCommand.h"
#include "repair/monitor/Oscillogram.h"
#include "repair/screen/ScreenQuindleCommand.h"

namespace Orvane {

void RegisterScreenCommands(CommandTable& table) {
    using namespace ScreenQuindleCommand;
    table.Add("clear_screen", &ClearScreen);
    table.Add("complete_task", &CompleteTask);
    table.Add("clear_tasks", &ClearTasks);
    table.Add("task_moveIn", &TaskMoveIn);
    table.Add("task_moveOut", &TaskMoveOut);
    table.Add("show_task_panel", &ShowTaskPanel);
}

void RegisterClinicCommands(CommandTable& table) {
    using namespace ClinicQuindleCommand;
    // The _new ending belongs to the script's name only; the handlers are plain Indoor and
    // QuitClinic.
    table.Add("indoor_new", &Indoor);
    table.Add("quit_clinic_new", &QuitClinic);
    // The text is not ASCII, so this file has to keep its encoding for the bytes to stay the same.
    table.Add("init_character", &InitCharacter, "默认");
    table.Add("switch_character_state", &SwitchCharacterState);
    table.Add("hide_character", &HideCharacter, 1.0f);
    table.Add("show_character", &ShowCharacter, 1.0f);

    // Four names share one instantiation for a std::string, and the six after them share one
    // without a template argument. The names are string literals, which last as long as the
    // program, so the loop variable leaves no dangling pointer behind.
    for (const char* name : {"character_init_new", "character_show_new", "character_face_new", "character_pos"})
        table.Add(name, &RetiredExpression<std::string>);
    for (const char* name : {"character_fade_in_new", "character_fade_out_new", "character_auto_blink",
                             "character_stop_auto_blink", "character_add_device", "character_remove_device"})
        table.Add(name, &RetiredExpression<>);
    // These two use another template, RetiredWithWarning, and differ in its argument: std::string
    // for the eye, bool for the crying.
    table.Add("character_eye_new", &RetiredWithWarning<std::string>);
    table.Add("character_crying_new", &RetiredWithWarning<bool>);
}

void RegisterLightCommands(CommandTable& table) {
    using namespace FixSystem::FixLightQuindleCommand;
    table.Add("set_light_state", &SetLightState);
    table.Add("set_small_light_state", &SetSmallLightState);
    table.Add("set_small_light_status", &SetSmallLightStatus);
    table.Add("set_environment_light_flickering", &SetEnvironmentLightFlickering);
    table.Add("set_alarm_blink_speed", &SetAlarmBlinkSpeed);
    table.Add("stop_alarm_light", &StopAlarmLight);
    table.Add("start_system", &StartSystem);
}

void RegisterHeartCommand(CommandTable& table) { table.Add("heart", &Oscillogram::ControlHeart); }

} // namespace Orvane
