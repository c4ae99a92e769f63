/*
 * Works out which gears of the box mesh and spreads the driver's speed through them. The edge
 * table holds the speed ratios; a changed gear has its own row and column measured again, after
 * which all speeds are computed afresh from the driver. The same table then guides the alignment
 * of the teeth, and at the end the shafts pass their new speeds to their gears. Shafts of the tray
 * take part in the search for a near shaft but never in the table.
 */
#include "minigames/gear/ShaftGraph.h"

#include "minigames/gear/Gear.h"
#include "minigames/gear/Shaft.h"

#include <algorithm>

namespace Orvane {
namespace {

constexpr float kSlowestRunning = 0.01f;

template <class Predicate>
std::optional<std::size_t> IndexOfFirst(const ShaftGraph::Shafts& shafts, Predicate matches) {
    const auto found = std::ranges::find_if(shafts, matches);
    return found == shafts.end() ? std::nullopt : std::optional<std::size_t>(found - shafts.begin());
}

} // namespace

// The size and the driver's index are read from _vertexArray, so the header has to declare it
// before them. The gears must exist before GeneEdgeTable, because without them all radii are 0 and
// nothing would mesh.
ShaftGraph::ShaftGraph(Shafts boxShafts, Shafts panelShafts)
    : _vertexArray(std::move(boxShafts)), _vertexSize(_vertexArray.size()), _rootIdx(FindDriverIdx()) {
    for (const Ref<Shaft>& shaft : _vertexArray)
        shaft->InitShaft();
    UpdatePanel(std::move(panelShafts));
    GeneEdgeTable();
    UpdateSpeed();
}

void ShaftGraph::StartRotate(float initSpeed) {
    if (_rootIdx)
        _vertexArray[*_rootIdx]->speed = initSpeed;
    UpdateSpeed();
}

// The scale goes to the shafts apart from their speeds, so neither the table nor the speeds need
// computing again.
void ShaftGraph::Accelerate(float /*originSpeed*/, float speed) {
    for (const Ref<Shaft>& shaft : _vertexArray)
        if (shaft->HasChildGear())
            shaft->UpdateSpeedScale(speed);
}

void ShaftGraph::ChangeVertex(int instanceID) {
    if (const auto vertex = TranInstanceIDToIdx(instanceID)) {
        UpdateEdgesOf(*vertex);
        UpdateSpeed();
    }
}

void ShaftGraph::UpdatePanel(Shafts panelShafts) {
    _panelShafts = std::move(panelShafts);
    for (const Ref<Shaft>& shaft : _panelShafts)
        shaft->InitShaft();
}

// The search starts with gearRadius as the distance to beat, so a shaft at exactly that distance
// is not covered. On a tie the earlier shaft stays, and the box is searched before the tray. With
// an empty box the tray is not searched either.
Ref<Shaft> ShaftGraph::NearestShaft(Vec3 pos, float gearRadius, bool hasGear) const {
    if (_vertexArray.empty())
        return {};
    Ref<Shaft> nearest;
    float nearestDistance = gearRadius;
    for (const Shafts* shafts : {&_vertexArray, &_panelShafts}) {
        for (const Ref<Shaft>& shaft : *shafts) {
            const float distance = glm::distance(shaft->Transform().Position(), pos);
            // A gear put on a tray that is shut away would be lost to the player.
            if (distance < nearestDistance && shaft->HasChildGear() == hasGear && shaft->Object().IsActive()) {
                nearest = shaft;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

// With a neighbour 2 away that carries a gear of radius 1, the free distance is 1. A gear of
// radius 1.1 is tested against 0.9 and fits; one of 1.3 is tested against 1.1 and is crowded. A
// bare neighbour counts with its full distance.
Ref<Shaft> ShaftGraph::FindCrowdedShaft(const Shaft& sourceShaft, float gearRadius) const {
    const Vec3 position = sourceShaft.Transform().Position();
    const auto crowded = std::ranges::find_if(_vertexArray, [&](const Ref<Shaft>& other) {
        return other.Get() != &sourceShaft &&
               Shaft::CalcShaftAvailableDis(position, *other) < gearRadius - kMeshAllowance;
    });
    return crowded == _vertexArray.end() ? nullptr : *crowded;
}

// The shaft itself is left out, since at distance 0 it would count as meshing with its own gear.
bool ShaftGraph::MeshesWithAny(const Ref<Shaft>& shaft) const {
    return std::ranges::any_of(
        _vertexArray, [&](const Ref<Shaft>& other) { return other != shaft && Shaft::IsShaftConnected(shaft, other); });
}

// Bare shafts have speed 0 after an update, so one of them is enough to make this false. The
// engine's scale plays no part, and an empty box gives true.
bool ShaftGraph::AllRunning() const {
    return std::ranges::all_of(_vertexArray,
                               [](const Ref<Shaft>& shaft) { return std::abs(shaft->speed) > kSlowestRunning; });
}

bool ShaftGraph::AllNewGear() const {
    return std::ranges::all_of(_vertexArray, [](const Ref<Shaft>& shaft) {
        return shaft->shaftType == ShaftType::Driver ||
               (shaft->childGear && shaft->childGear->gearProp == Gear::kNewGear);
    });
}

std::optional<std::size_t> ShaftGraph::FindDriverIdx() const {
    return IndexOfFirst(_vertexArray, [](const Ref<Shaft>& shaft) { return shaft->shaftType == ShaftType::Driver; });
}

std::optional<std::size_t> ShaftGraph::TranInstanceIDToIdx(int instanceID) const {
    return IndexOfFirst(_vertexArray, [&](const Ref<Shaft>& shaft) { return shaft->InstanceId() == instanceID; });
}

void ShaftGraph::GeneEdgeTable() {
    _edgeTable.assign(_vertexSize, std::vector<float>(_vertexSize));
    for (std::size_t vertex = 0; vertex < _vertexSize; ++vertex)
        UpdateEdgesOf(vertex);
}

// Both directions are written, so one call is enough after a change. If this shaft's gear has
// radius 2 and the neighbour's radius 1, the neighbour's entry in this row is 2 and the opposite
// entry is 0.5.
void ShaftGraph::UpdateEdgesOf(std::size_t vertex) {
    const Ref<Shaft>& shaft = _vertexArray[vertex];
    for (std::size_t other = 0; other < _vertexSize; ++other) {
        const Ref<Shaft>& neighbour = _vertexArray[other];
        const bool meshes = other != vertex && Shaft::IsShaftConnected(shaft, neighbour);
        _edgeTable[vertex][other] = meshes ? Shaft::CalcAngularVelocityRatio(*shaft, *neighbour) : 0;
        _edgeTable[other][vertex] = meshes ? Shaft::CalcAngularVelocityRatio(*neighbour, *shaft) : 0;
    }
}

void ShaftGraph::UpdateSpeed() {
    _vertexRecordArray.assign(_vertexSize, false);
    if (_rootIdx) {
        // The driver is marked before the walk, so that a ring of gears leading back to it cannot
        // overwrite its speed.
        _vertexRecordArray[*_rootIdx] = true;
        UpdateShaftSpeedByIdx(*_rootIdx);
    }
    UpdateUnreachableShafts();
    AlignTeeth();
    // Comes last, because a target shaft judges its speed here and must not see one from before
    // the update.
    for (const Ref<Shaft>& shaft : _vertexArray)
        shaft->ChangeRotateState();
}

/// In a ring of gears the first way found decides.
void ShaftGraph::UpdateShaftSpeedByIdx(std::size_t vertex) {
    const float speed = _vertexArray[vertex]->speed;
    for (std::size_t other = 0; other < _vertexSize; ++other) {
        if (_edgeTable[vertex][other] <= 0 || _vertexRecordArray[other])
            continue;
        // The minus sign reverses the turn at each mesh. From a driver of radius 2 at speed 1, a
        // gear of radius 1 gets -2, and a gear of radius 4 behind that gets 0.5.
        _vertexArray[other]->speed = -_edgeTable[vertex][other] * speed;
        _vertexRecordArray[other] = true;
        // A broken gear turns but drives nothing: shafts that can be reached through it alone stay
        // unmarked and end at speed 0.
        if (!_vertexArray[other]->IsBroken())
            UpdateShaftSpeedByIdx(other);
    }
}

void ShaftGraph::UpdateUnreachableShafts() {
    for (std::size_t vertex = 0; vertex < _vertexSize; ++vertex)
        if (!_vertexRecordArray[vertex])
            _vertexArray[vertex]->speed = 0;
}

/// Gears that stand still must look meshed too. The driver comes first, so that it is never the one to give way.
void ShaftGraph::AlignTeeth() const {
    // The marks of the speed walk cannot serve here, as teeth are also aligned beyond broken gears
    // and in groups without a driver.
    std::vector<bool> isAligned(_vertexSize);
    if (_rootIdx)
        AlignTeethFrom(*_rootIdx, isAligned);
    // Vertices already aligned are harmless to visit again: their whole group was finished by the
    // earlier walk, so no neighbour is left to move.
    for (std::size_t vertex = 0; vertex < _vertexSize; ++vertex)
        AlignTeethFrom(vertex, isAligned);
}

void ShaftGraph::AlignTeethFrom(std::size_t vertex, std::vector<bool>& isAligned) const {
    isAligned[vertex] = true;
    for (std::size_t other = 0; other < _vertexSize; ++other) {
        if (_edgeTable[vertex][other] > 0 && !isAligned[other]) {
            // An edge above 0 is written only when both shafts carry a gear, which is why
            // childGear is used without a test.
            _vertexArray[other]->childGear->MeshWith(*_vertexArray[vertex]->childGear);
            AlignTeethFrom(other, isAligned);
        }
    }
}

} // namespace Orvane
