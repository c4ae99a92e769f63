// A light on the sorting layers below Unlit. The lights add up, to twice full brightness at most, and multiply the
// picture. While no global light is enabled the world stands at full brightness, and point lights add to that.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class LightKind : std::uint8_t { Global, Point };
REFLECT_ENUM(LightKind, Global, Point);

class Light2D : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1;
    float radius = 1; ///< Units at which a point light has faded away; the object's scale stretches it.
    float glow = 0;   ///< The share of a point light that is also seen as a halo in the air.

protected:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(Light2D, (), kind, color, intensity, radius, glow);
};

} // namespace Engine
