#include "app/commands/Commands.h"
#include "repair/clinic/ClinicQuindleCommand.h"

namespace Orvane {

void RegisterClinicCommands(CommandTable& table) {
    using namespace ClinicQuindleCommand;
    table.Add("indoor_new", &Indoor);
    table.Add("quit_clinic_new", &QuitClinic);
    table.Add("init_character", &InitCharacter, "默认");
    table.Add("switch_character_state", &SwitchCharacterState);
    table.Add("hide_character", &HideCharacter, 1.0f);
    table.Add("show_character", &ShowCharacter, 1.0f);

    for (const char* name : {"character_init_new", "character_show_new", "character_face_new", "character_pos"})
        table.Add(name, &RetiredExpression<std::string>);
    for (const char* name : {"character_fade_in_new", "character_fade_out_new", "character_auto_blink",
                             "character_stop_auto_blink", "character_add_device", "character_remove_device"})
        table.Add(name, &RetiredExpression<>);
    table.Add("character_eye_new", &RetiredWithWarning<std::string>);
    table.Add("character_crying_new", &RetiredWithWarning<bool>);
}

} // namespace Orvane
