// The asset that an Animator plays: named states, each a clip, and the triggers that lead from one to another.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/assets/AssetKind.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine {

class AnimatorController {
public:
    static constexpr AssetKind kAssetKind{".animator.json", "Animation"};
    static std::shared_ptr<AnimatorController> Load(const AssetFile& file);

    /// From a trigger to the index of the state it leads to; none for a trigger that is used up with no change.
    using Transitions = std::map<std::string, std::optional<std::size_t>, std::less<>>;

    struct State {
        std::string name;
        int hash = 0;
        Clip clip;
        bool loops = false;
        std::optional<std::size_t> next; ///< Follows when the clip has ended.
        Transitions transitions;
    };

    /// The same in every run and on every machine, so a save file may hold it.
    static int HashOf(std::string_view stateName);

    const State* FindState(int hash) const;
    bool HasTrigger(std::string_view trigger) const;

    std::vector<State> states; ///< At least one; an animator begins with the first.
    Transitions transitions;   ///< From any state, unless that has its own for the trigger.
};

} // namespace Engine
