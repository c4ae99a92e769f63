// A gauge of sprite segments on an arc, lit from green through yellow to red, with a speed in revolutions a minute.
// The segments are made once, at its start, and belong to the two root objects.
#pragma once

#include "framework/Basics.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
class Text;
} // namespace Engine

namespace Orvane {

class CircularProgress : public Component {
public:
    int maxValue = 10; ///< The number of segments.
    float startAngle = 0;
    float endAngle = 0;
    Ref<SceneObject> background;
    Ref<SceneObject> foreground;
    Ref<Engine::SpriteRenderer> bgTemplate;
    Ref<Engine::SpriteRenderer> fgTemplate;
    Ref<Engine::Text> tmpText; ///< Optional.
    Signal<int> onValueChanged;

    /// The number of lit segments.
    int CurrentValue() const { return currentValue; }
    void SetCurrentValue(int value);
    /// Lights that share of the segments, from 0 to 1.
    void OnSpeedChanged(float originSpeed, float speedScale);

private:
    using Segments = std::vector<Ref<Engine::SpriteRenderer>>;

    void OnStart() override;
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Segments BuildSegments(Engine::SpriteRenderer& pattern, SceneObject& root) const;
    void OnValueChanged();
    Color SegmentColor(int index) const;

    int currentValue = 0;

    Segments _bgList;
    Segments _fgList;

    REFLECT(CircularProgress, (), currentValue, maxValue, startAngle, endAngle, background, foreground, bgTemplate,
            fgTemplate, tmpText, onValueChanged, SetCurrentValue);
};

} // namespace Orvane
