// A save record: a plain class with a parameterless constructor, whose REFLECTed fields go into every save file.
// Its owner makes it with make_shared and registers it with StorageSystem.
//
//     struct ChipData final : IData {
//         bool isChipRemoved = false;
//         Routine Load() override;
//         static void Annotate(Engine::TypeInfo& type) { type.Annotate(LoadIndex{2}); }  // optional
//         REFLECT(ChipData, (), isChipRemoved);
//     };
#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/TypeInfo.h"
#include "engine/routine/Routine.h"

namespace Orvane {

/// A record class's annotation: its turn when a save is restored. A turn outside the range never comes.
struct LoadIndex {
    static constexpr int kFirst = 1;
    static constexpr int kDefault = 5;
    static constexpr int kLast = 10;

    static int GetLoadIdx(const Engine::TypeInfo& type) {
        const auto* annotation = type.FindAnnotation<LoadIndex>();
        return annotation ? annotation->idx : kDefault;
    }

    int idx = kDefault;
};

namespace Framework {

class IData {
public:
    virtual ~IData() = default;

    /// Applies the record to the game, after its saved fields have been copied in. Later records wait for it.
    virtual Engine::Routine Load() = 0;
    /// Runs just before the record is written.
    virtual void Save() {}
};

} // namespace Framework
} // namespace Orvane
