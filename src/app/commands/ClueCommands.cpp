/*
 * Binds the commands of four classes, which cover the clue board, its nodes, the clues and the
 * memories, in one table. All the names share that table, so a new one must differ from those of
 * the other groups too.
 */
#include "app/commands/Commands.h"
#include "minigames/clue/ClueBaordNew.h"
#include "minigames/clue/ClueBoardManager.h"
#include "repair/clue_window/ClueManager.h"
#include "repair/projector/MemoryProcess.h"
#include "repair/tape/ClueItem.h"

#include <optional>

namespace Orvane {

void RegisterClueCommands(CommandTable& table) {
    table.Add("ScrollToNode", &ClueBaordNew::ScrollToNode);
    // Here the command and its function have unlike names, as they do for ConnectionCantBreak and
    // CollectionClue below.
    table.Add("SetNodeState", &ClueBaordNew::ActiveNodeToBoard, false);
    table.Add("NodeInit", &ClueBaordNew::NodeInit);
    table.Add("ClearAllNode", &ClueBaordNew::ClearAllNode);
    table.Add("CreateConnection", &ClueBaordNew::CreateConnection);
    table.Add("SetIsTriggerDialogueWhenConnect", &ClueBaordNew::SetIsTriggerDialogueWhenConnect);
    table.Add("ChangeConnectionVisual", &ClueBaordNew::ChangeConnectionVisual);
    table.Add("ConnectionCantBreak", &ClueBaordNew::SetConnectionProperties);
    table.Add("EnableQuestion", &ClueBaordNew::EnableQuestion);

    table.Add("wait_for_ClueBoard_close", &ClueBoardManager::WaitForClose);
    table.Add("OpenClueBoard", &ClueBoardManager::OpenClueBoard);
    table.Add("CloseClueBoard", &ClueBoardManager::CloseClueBoard);
    table.Add("SkipClueBoard", &ClueBoardManager::SkipClueBoard);

    table.Add("generate_PunchTape", &ClueManager::GeneratePunchTapeWindow, false);
    // The default is an optional that holds nothing, which is distinct from one that holds an
    // empty text.
    table.Add("CollectionClue", &ClueManager::EnabeClueInteraction, std::optional<std::string>());
    table.Add("ShowNotification", &ClueManager::ShowNotification);

    table.Add("MemoryFinished", &MemoryProcess::MemoryFinished);
    table.Add("ColorFadeOut", &MemoryProcess::ColorFadeOut);
    // Two defaults, given in the order of the parameters they fill: the flag, then the text.
    table.Add("PlayMemory", &MemoryProcess::PlayMemory, false, std::string());
    table.Add("search_memory", &MemoryProcess::SearchMemoryOf, false);
}

} // namespace Orvane
