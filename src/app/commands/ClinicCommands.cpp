/*
 * Binds the clinic and character command names to their functions, with defaults after the pointer
 * where there are any. Many names differ from the function's, so search for the text when tracing
 * a script's command.
 */
#include "app/commands/Commands.h"
#include "repair/clinic/ClinicQuindleCommand.h"

namespace Orvane {

void RegisterClinicCommands(CommandTable& table) {
    using namespace ClinicQuindleCommand;
    table.Add("indoor_new", &Indoor);
    table.Add("quit_clinic_new", &Quit);
    table.Add("init_character", &InitCharacter, "默认");
    table.Add("switch_character_state", &SwitchCharacterState);
    table.Add("hide_character", &HideCharacter, 1.0f);
    table.Add("show_character", &ShowCharacter, 1.0f);

    // The suffix belongs to the command's name alone: character_init_new calls CharacterInit,
    // while init_character above calls InitCharacter, a different function.
    table.Add("character_init_new", &CharacterInit);
    table.Add("character_fade_in_new", &CharacterFadeIn);
    table.Add("character_fade_out_new", &CharacterFadeOut);
    table.Add("character_show_new", &CharacterShow);
    table.Add("character_face_new", &CharacterFace);
    table.Add("character_eye_new", &CharacterEye);
    table.Add("character_crying_new", &CharacterCrying);
    table.Add("character_pos", &SwitchPos);
    table.Add("character_auto_blink", &AutoBlink);
    table.Add("character_stop_auto_blink", &StopAutoBlink);
    table.Add("character_add_device", &AddLinkDevice);
    table.Add("character_remove_device", &RemoveLinkDevice);
}

} // namespace Orvane
