// A ring of segments that light up clockwise, from green through yellow to red, with the revolutions as a number. It
// makes its segments when it starts, as children of `background` and `foreground`.
#pragma once

#include "framework/Basics.h"

#include <memory>
#include <vector>

namespace Engine {
class Template;
class Text;
} // namespace Engine

namespace Orvane {

class ProgressBarGridCircular : public Component {
public:
    static constexpr int kDefaultMaxValue = 10;

    /// How many segments are lit.
    int CurrentValue() const { return currentValue; }
    void SetCurrentValue(int value);
    int MaxValue() const { return maxValue; }
    bool HasText() const { return hasText; }
    void SetHasText(bool value);

    /// Brings the value and its maximum into range.
    void OnValueChanged();
    void UpdateGUI();

private:
    using Segments = std::vector<Ref<SceneObject>>;

    void OnStart() override;

    Segments MakeRing(const std::shared_ptr<Engine::Template>& segment, SceneObject& parent) const;
    void UpdateText() const;

    int currentValue = 0;
    int maxValue = kDefaultMaxValue;
    bool hasText = true;
    Ref<Engine::Text> text;
    Ref<SceneObject> background;
    Ref<SceneObject> foreground;
    // One segment each, drawn above its origin. A lit one takes its colour on the image of its first child.
    std::shared_ptr<Engine::Template> bgTemplate;
    std::shared_ptr<Engine::Template> fgTemplate;
    Segments bgList;
    Segments fgList;

    REFLECT(ProgressBarGridCircular, (), currentValue, maxValue, hasText, text, background, foreground, bgTemplate,
            fgTemplate, SetCurrentValue);
};

} // namespace Orvane
