// The saved favourites: the punched tapes in the drawer, in the order they were added. A save holds each tape's fields
// and its two derived names, which are only written; a restored tape is a new PunchTape with the saved fields.
#pragma once

#include "engine/core/Codec.h"
#include "framework/Basics.h"
#include "framework/data/IData.h"
#include "repair/tape/Clue.h"

#include <memory>
#include <vector>

namespace Engine {

template <>
struct Codec<std::shared_ptr<Orvane::PunchTape>> {
    static void Read(const DataNode& node, std::shared_ptr<Orvane::PunchTape>& tape);
    static void Write(DataWriter out, const std::shared_ptr<Orvane::PunchTape>& tape);
};

} // namespace Engine

namespace Orvane {

struct ClueData final : Framework::IData {
    std::vector<std::shared_ptr<PunchTape>> punchTapeFavorites;
    Signal<ClueData&> LoadEvent; ///< Once for each restore.

    Routine Load() override;

    REFLECT(ClueData, (), punchTapeFavorites);
};

} // namespace Orvane
