/*
 * Binds the audio command names to their functions. A pointer to a function carries no default
 * arguments, so those are handed to Add after it, here as an empty optional.
 */
#include "app/commands/Commands.h"
#include "game/audio/AudioQuindleCommand.h"

namespace Orvane {

void RegisterAudioCommands(CommandTable& table) {
    using namespace Kit::AudioQuindleCommand;
    table.Add("play_music", &PlayMusic, std::nullopt);
    table.Add("stop_music", &StopMusic, std::nullopt);
    table.Add("set_music_param", &SetMusicParam);
    table.Add("play_sfx", &PlaySfx, std::nullopt);
    table.Add("stop_sfx", &StopSfx, std::nullopt);
    table.Add("set_sfx_param", &SetSfxParam);
    table.Add("change_amb", &ChangeAmb);
    table.Add("set_global_param", &SetGlobalParam);
}

} // namespace Orvane
