// The fixture of the tapes, the projector, the drawer, the clue windows and the clue board: the repair room with the
// projector's view, the clue windows and drawer, and the board, in a scene of their own.
#pragma once

#include "engine/text/Text.h"
#include "engine/ui/UiRect.h"
#include "game/RepairRegistry.h"
#include "repair/clue_window/ClueManager.h"
#include "repair/drawer/FavoritesManager.h"
#include "repair/projector/MemoryProcess.h"
#include "repair/tape/ClueItem.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Testing {

class MemoryRoomTest : public GameTest {
protected:
    static constexpr const char* kScene = "ClueTestScene";

    MemoryRoomTest() {
        content.Write(fmt::format("Scenes/{}.scene.json", kScene), R"({"objects": [
  {"name": "Room", "template": "Repair/Room"},
  {"name": "Memory", "template": "Repair/Memory/View", "position": [100, 0]},
  {"name": "Clues", "template": "Repair/Clue/Clues"},
  {"name": "Board", "template": "Repair/Clue/Board"}
]})");
    }

    /// `nodes` are the chapter's other nodes, after `declarations`; the chapter's first node only uncovers the screen.
    void Enter(std::string_view nodes = "", std::string_view declarations = "") {
        Play(kScene, fmt::format("{}node Start\n    do fade_out 0.1\n{}", declarations, nodes));
        ASSERT_TRUE(ReadToEnd());
    }

    /// Puts a tape of that name into the drawer, opens the projector's view and drops the tape into the slot, and
    /// waits until the memory has loaded.
    void InsertTape(const std::string& name, const std::string& memory) {
        RunCommand(fmt::format("generate_PunchTape Clues {} c {} true", name, memory));
        Projector().OnEnter();
        RunSeconds(1);
        const Engine::SceneObject& item = *Favorites().punchTapeContent->Children().back();
        Drag(item.Get<Engine::UiRect>()->WorldBounds().Center(), {770, 452});
        RunSeconds(5.2);
    }

    static Orvane::MemoryProcess& Projector() { return *Orvane::FixSystem::SystemDic().Get<Orvane::MemoryProcess>(); }
    static Orvane::FavoritesManager& Favorites() { return *Orvane::FavoritesManager::Instance(); }
    static Orvane::ClueManager& Clues() { return *Named("Clues").Get<Orvane::ClueManager>(); }

    /// The names of the tapes in the drawer, in order.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& tape : Favorites().Data().punchTapeFavorites)
            names.push_back(tape->clueName);
        return names;
    }

    /// The items in the drawer, in order.
    static std::vector<Engine::Ref<Orvane::ClueItem>> Items() {
        std::vector<Engine::Ref<Orvane::ClueItem>> items;
        for (Engine::SceneObject* child : Favorites().punchTapeContent->Children())
            items.push_back(child->Get<Orvane::ClueItem>());
        return items;
    }

    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text->GetText(); }
};

} // namespace Testing
