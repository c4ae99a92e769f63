// A slider that moves only by its handle or the arrow keys, never by a press on its track, and that reports when a
// drag of the handle starts and ends. A drag that is interrupted (a panel opens, the window loses the focus) is given
// back: the value returns to where the press found it before the end is reported.
#pragma once

#include "engine/ui/SliderTrack.h"
#include "framework/Basics.h"

namespace Orvane {

class SliderEx : public Engine::Control {
public:
    using Direction = Engine::FillDirection;
    using Axis = Engine::Axis;

    float Value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// From 0 to 1 over the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float value) { SetValue(Engine::Lerp(m_MinValue, m_MaxValue, value)); }

    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);
    void SetFillRect(Ref<Engine::UiRect> value);
    void SetHandleRect(Ref<Engine::UiRect> value);
    /// With `includeRectLayouts`, the slider's rectangles are turned and mirrored to suit the new direction.
    void SetDirection(Direction direction, bool includeRectLayouts = false);

    // Events, not the pointer handlers of nearly the same names.
    Signal<float>& onValueChanged() { return m_OnValueChanged; }
    Signal<>& onStartDrag() { return m_OnStartDrag; }
    /// With the value at the release.
    Signal<float>& onEndDrag() { return m_OnEndDrag; }
    /// Whether the drag that ended last was interrupted rather than let go, so that its end commits nothing.
    bool WasDragInterrupted() const { return _wasInterrupted; }

    bool DragsAtOnce() const override { return true; }
    void OnMove(Engine::MoveDirection move) override;
    Ref<Control> Neighbour(Engine::MoveDirection move) const override;

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& /*event*/) override {}
    void OnDrag(const Engine::PointerEvent& event) override;

    Engine::SliderTrack Track() const;
    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);
    void OnRangeChanged();
    void UpdateVisuals() const { Track().Show(NormalizedValue()); }

    // Scenes set these by name.
    Ref<Engine::UiRect> m_FillRect;
    Ref<Engine::UiRect> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    Signal<float> m_OnValueChanged;
    Signal<> m_OnStartDrag;
    Signal<float> m_OnEndDrag;
    Vec2 m_Offset{0}; ///< Where in the handle the press landed.

    bool _isHolding = false;
    bool _wasInterrupted = false;
    float _valueAtPress = 0;

    REFLECT(SliderEx, (Engine::Control), m_FillRect, m_HandleRect, m_Direction, m_MinValue, m_MaxValue, m_WholeNumbers,
            m_Value, m_OnValueChanged, m_OnStartDrag, m_OnEndDrag);
};

} // namespace Orvane
