/*
 * Adds up frame time to a random target, then sends one entry through the factory and lists the
 * object until it is disposed. Init has to come first, as it creates the selector and factory that
 * Spawn uses. The selector is built from a copy of the entries with the end rule written in, so a
 * later change to either needs RebuildSelector.
 */
#include "stage/spawners/Spawner.h"

#include "engine/core/Random.h"
#include "framework/selectors/SingleSelector.h"

namespace Orvane {

void Spawner::Init() {
    RebuildSelector();
    if (IsInitialised())
        return;
    factory.emplace(Object());
    // Comes before the first spawn, which may add a child: a search made afterwards would find
    // that one too, and initialise and track it twice.
    StartPlacedObjects();
    // SpawnFirst draws its random start from this: with a target of 8 and a start of 5, the first
    // spawn comes after 3 seconds.
    targetInterval = RandomSeconds(intervalRange);
    SpawnFirst();
    isSpawning = true;
}

void Spawner::RebuildSelector() {
    std::vector<MobileObjectData> entries = mobileObjectDatas;
    for (MobileObjectData& entry : entries)
        WriteEndRule(entry);
    selector = CreateSelector(entries);
}

std::unique_ptr<Spawner::Selector> Spawner::CreateSelector(const std::vector<MobileObjectData>& entries) const {
    return std::make_unique<Framework::SingleSelector<MobileObjectData>>(entries, &MobileObjectData::weight);
}

void Spawner::OnUpdate() {
    curInterval += Time::Delta();
    if (curInterval < targetInterval)
        return;
    // Before the spawn, so that one that fails is tried again after an interval and not in every frame.
    curInterval = 0;
    targetInterval = RandomSeconds(intervalRange);
    Spawn();
}

void Spawner::Spawn() {
    MobileObjectData entry = selector->Select();
    LeaveOutLooksOnTheWay(entry);
    Track(factory->CreateMobileObject(std::move(entry)));
}

void Spawner::LeaveOutLooksOnTheWay(MobileObjectData& entry) const {
    // With looks a and b and an a on its way, b is left. With both on their way nothing is left,
    // and the entry keeps its full list.
    std::vector<std::string> unseen = entry.assetAddressArray;
    for (const Ref<AbsMobileObject>& mobile : mobileObjects)
        std::erase(unseen, mobile->Look());
    if (!unseen.empty())
        entry.assetAddressArray = std::move(unseen);
}

void Spawner::SpawnFirst() {
    curInterval = 0;
    if (initMode == InitMode::Immediate)
        Spawn();
    else if (initMode == InitMode::Random)
        curInterval = RandomSeconds({0, targetInterval});
    else if (initMode != InitMode::Next)
        throw std::out_of_range("initMode");
}

float Spawner::RandomSeconds(Vec2 range) {
    return Engine::Random::Range(range.x, range.y);
}

void Spawner::OnWake() {
    if (playOnAwake)
        Init();
}

void Spawner::OnFrame() {
    if (isSpawning)
        OnUpdate();
}

void Spawner::StartPlacedObjects() {
    const std::vector<Ref<AbsMobileObject>> placed = Object().GetAllInChildren<AbsMobileObject>();
    factory->AddRecycleMobiles(placed);
    for (const Ref<AbsMobileObject>& mobile : placed) {
        // Placed objects bring their own data, which has not passed through RebuildSelector.
        WriteEndRule(mobile->mobileObjectData);
        mobile->Init();
        Track(mobile);
    }
}

void Spawner::WriteEndRule(MobileObjectData& entry) const {
    entry.isDistanceMode = isDistanceMode;
    entry.existTime = existTime;
    entry.existDistance = existDistance;
}

void Spawner::Track(Ref<AbsMobileObject> mobile) {
    mobileObjects.push_back(mobile);
    mobile->OnDisposed.Connect(*this, [this](AbsMobileObject& ended) { std::erase(mobileObjects, Ref(&ended)); });
}

} // namespace Orvane
