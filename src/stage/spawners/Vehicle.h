// On the root of a template that a moving object carries: takes that object's sorting, and spins every child whose name
// begins with "轮子" (wheel). Draw a vehicle heading left; its wheels then roll the right way, flipped or not.
#pragma once

#include "engine/tween/Tween.h"
#include "stage/spawners/MobileObjectData.h"

namespace Orvane {

class Vehicle final : public Component {
public:
    float speed = 0; ///< Turns of a wheel to a second; the sign does not matter.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Spin(const SceneObject& wheel);
    void Sort(const SceneObject& part, int aboveBody) const;

    Vec3 _target{0}; ///< One turn, as the player sees it.
    std::vector<Engine::Tween> _tweenList;
    Engine::SortingLayer _sortingLayerId = Engine::SortingLayer::Default;
    int _sortingLayerOrder = 0;

    REFLECT(Vehicle, (), speed);
};

} // namespace Orvane
