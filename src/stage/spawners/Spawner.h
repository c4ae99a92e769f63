// Sends moving objects across the scene at random intervals, each time one of its entries, chosen by weight. Once
// initialised it runs for as long as it is enabled. The objects are its children.
#pragma once

#include "framework/selectors/ISelector.h"
#include "stage/spawners/MobileObjectFactory.h"

namespace Orvane {

/// When the first spawn comes: at once, after a random part of an interval, or after a whole one.
enum class InitMode : std::uint8_t { Immediate, Random, Next };
REFLECT_ENUM(InitMode, Immediate, Random, Next);

class Spawner : public Component {
public:
    /// Also starts the moving objects that the scene placed below it. A second call only rebuilds the selector.
    void Init();
    bool IsInitialised() const { return factory.has_value(); }
    /// Makes changes to `mobileObjectDatas` count from the next spawn on.
    void RebuildSelector();

    /// Those on their way, oldest first.
    const std::vector<Ref<AbsMobileObject>>& MobileObjects() const { return mobileObjects; }

    std::vector<MobileObjectData> mobileObjectDatas;
    bool playOnAwake = false;
    InitMode initMode = InitMode::Immediate;
    bool isDistanceMode = true; ///< Else a journey ends after `existTime`.
    float existTime = 0;
    float existDistance = 0;

protected:
    using Selector = Framework::ISelector<MobileObjectData>;

    virtual std::unique_ptr<Selector> CreateSelector(const std::vector<MobileObjectData>& entries) const;
    virtual void OnUpdate();
    virtual void Spawn();
    void SpawnFirst();
    static float RandomSeconds(Vec2 range);

    Vec2 intervalRange{0}; ///< Least and most seconds between spawns.
    std::unique_ptr<Selector> selector;
    std::optional<MobileObjectFactory> factory;
    float curInterval = 0;
    float targetInterval = 0;
    bool isSpawning = false;

private:
    void OnWake() override;
    void OnFrame() override;
    void StartPlacedObjects();
    void WriteEndRule(MobileObjectData& entry) const;
    /// Leaves out the looks of those on their way, while another look is left, so that no two alike walk together.
    void LeaveOutLooksOnTheWay(MobileObjectData& entry) const;
    void Track(Ref<AbsMobileObject> mobile);

    std::vector<Ref<AbsMobileObject>> mobileObjects;

    REFLECT(Spawner, (), mobileObjectDatas, playOnAwake, initMode, isDistanceMode, existTime, existDistance,
            intervalRange);
};

} // namespace Orvane
