/*
 * Binds the script names that belong to no single room or mini-game: scenes, fades, objects,
 * windows and saving. Most handlers come from BaseQuindleCommand; auto_save comes from the game
 * loop and the last two from QuindleUtil. Scene loading and the four fades are added with 1.0f,
 * the red flash with 0.2f.
 */
#include "app/commands/Commands.h"
#include "game/dialogue/BaseQuindleCommand.h"
#include "game/dialogue/QuindleUtil.h"
#include "game/loop/GameLoopQuindleCommand.h"

namespace Orvane {

void RegisterGeneralCommands(CommandTable& table) {
    using namespace BaseQuindleCommand;
    table.Add("NextQuindle", &NextQuindle);
    table.Add("OpenEndMenu", &OpenEndMenu);
    table.Add("switch_tv", &SwitchTV);
    table.Add("show_tv_scene", &ShowTVScene);
    table.Add("load_scene", &LoadScene, 1.0f);
    table.Add("unload_scene", &UnloadScene);
    table.Add("hide_dialog", &HideDialog);
    table.Add("fade_in", &FadeIn, 1.0f);
    table.Add("fade_out", &FadeOut, 1.0f);
    table.Add("fade_in_sync", &FadeInSync, 1.0f);
    table.Add("fade_out_sync", &FadeOutSync, 1.0f);
    table.Add("show_obj", &ShowObj);
    table.Add("hide_obj", &HideObj);
    table.Add("show_full_screen", &ShowFullScreen);
    table.Add("hide_full_screen", &HideFullScreen);
    table.Add("open_progress_window", &OpenProgressWindow);
    table.Add("open_warning_window", &OpenWarningWindow);
    table.Add("flash_red", &FlashRed, 0.2f);

    table.Add("auto_save", &GameLoopQuindleCommand::AutoSave);

    // These two go in through AddFunction, not Add, so they must not be folded into the list
    // above.
    table.AddFunction("set_option_visited", &Utility::QuindleUtil::SetOptionVisited);
    table.AddFunction("check_visited", &Utility::QuindleUtil::CheckVisitedOptionNum);
}

} // namespace Orvane
