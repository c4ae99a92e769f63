// The vocabulary of the dialogue scripts: one file in this folder for each group of commands. docs/dialogue.md lists
// them all, and a test keeps it in step.
#pragma once

#include "engine/script/CommandTable.h"

namespace Orvane {

using Engine::Script::CommandTable;

void RegisterCommands(CommandTable& table);

// The kits.
void RegisterCameraCommands(CommandTable& table);
void RegisterSceneToolCommands(CommandTable& table);
void RegisterAudioCommands(CommandTable& table);

// The story.
void RegisterGeneralCommands(CommandTable& table);

// The stage.
void RegisterStageCommands(CommandTable& table);

// The repair room.
void RegisterRepairFlowCommands(CommandTable& table);
void RegisterScreenCommands(CommandTable& table);
void RegisterClinicCommands(CommandTable& table);
void RegisterBoardCommands(CommandTable& table);
void RegisterLightCommands(CommandTable& table);
void RegisterHeartCommands(CommandTable& table);
void RegisterOpenCommands(CommandTable& table);
void RegisterShockCommands(CommandTable& table);
void RegisterWhackCommands(CommandTable& table);

// The mini-games.
void RegisterEngineCommands(CommandTable& table);
void RegisterGearCommands(CommandTable& table);
void RegisterExpressionCommands(CommandTable& table);
void RegisterClueCommands(CommandTable& table);
void RegisterEyeCommands(CommandTable& table);
void RegisterUFCommands(CommandTable& table);

} // namespace Orvane
