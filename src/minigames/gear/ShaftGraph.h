// Which gears of the box mesh, and so how fast each shaft turns. The GearSystem owns it and makes a new one for each
// level; the shafts belong to the scene. Speeds are turns a second, counter-clockwise, before the engine's scale.
#pragma once

#include "framework/Basics.h"

#include <optional>
#include <vector>

namespace Orvane {

class Shaft;

class ShaftGraph : public Engine::Tracked {
public:
    using Shafts = std::vector<Ref<Shaft>>;

    /// How far the teeth of two gears may reach into each other.
    static constexpr float kMeshAllowance = 0.2f;

    /// Has the shafts make their starting gears. With no driver among them, nothing turns.
    ShaftGraph(Shafts boxShafts, Shafts panelShafts);

    void StartRotate(float initSpeed);
    /// Listens to the engine: `speed` is its speed scale.
    void Accelerate(float originSpeed, float speed);
    /// After that shaft's gear has changed. A shaft that is not in the box changes nothing.
    void ChangeVertex(int instanceID);
    void UpdatePanel(Shafts panelShafts);

    /// The nearest free shaft in sight, if a gear held at `pos` covers it.
    Ref<Shaft> QuerySnapShaft(Vec3 pos, float gearRadius) const { return NearestShaft(pos, gearRadius, false); }
    /// The nearest shaft in sight that has a gear on it, if a gear held at `pos` covers it: the gear in the way.
    Ref<Shaft> QueryTakenShaft(Vec3 pos, float gearRadius) const { return NearestShaft(pos, gearRadius, true); }
    /// Whether such a gear on that shaft would leave the box's other gears and bare shafts their room.
    bool CheckGearSuitable(const Shaft& sourceShaft, float gearRadius) const {
        return !FindCrowdedShaft(sourceShaft, gearRadius);
    }
    /// The first shaft of the box whose room such a gear on that shaft would take, if any.
    Ref<Shaft> FindCrowdedShaft(const Shaft& sourceShaft, float gearRadius) const;
    /// Whether the gear on that shaft meshes with a gear on another shaft of the box.
    bool MeshesWithAny(const Ref<Shaft>& shaft) const;

    bool AllRunning() const;
    bool AllNewGear() const;

private:
    Ref<Shaft> NearestShaft(Vec3 pos, float gearRadius, bool hasGear) const;
    std::optional<std::size_t> FindDriverIdx() const;
    std::optional<std::size_t> TranInstanceIDToIdx(int instanceID) const;
    void GeneEdgeTable();
    void UpdateEdgesOf(std::size_t vertex);
    void UpdateSpeed();
    void UpdateShaftSpeedByIdx(std::size_t vertex);
    void UpdateUnreachableShafts();
    void AlignTeeth() const;
    void AlignTeethFrom(std::size_t vertex, std::vector<bool>& isAligned) const;

    Shafts _vertexArray;
    Shafts _panelShafts;
    std::size_t _vertexSize;
    std::vector<std::vector<float>> _edgeTable; // [a][b]: how much faster b turns than a; 0 unless they mesh.
    std::vector<bool> _vertexRecordArray;       ///< Which shafts the drive reached last time.
    std::optional<std::size_t> _rootIdx;
};

} // namespace Orvane
