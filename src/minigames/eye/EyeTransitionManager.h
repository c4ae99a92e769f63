// Zooms between the main view and the deep views (eye, UF, memory) behind a black fade, and swaps the views' panels
// while the screen is black. It moves the virtual camera that is live, so that the camera brain follows it rather
// than pulling the camera back. Scene wiring calls it; it owns nothing but its sequence.
#pragma once

#include "engine/tween/TweenSequence.h"
#include "framework/Basics.h"

#include <map>
#include <vector>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Orvane {

class EyeTransitionManager : public Component {
public:
    enum class ViewState : std::uint8_t { MainView, EyeView, UFView, MemoryView };
    REFLECT_NESTED_ENUM(ViewState, MainView, EyeView, UFView, MemoryView);

    struct ViewConfig {
        ViewState viewState = ViewState::MainView;
        Ref<Component> manager; ///< For the scene's own use.
        Ref<SceneObject> viewPanel;
        float cameraSize = 5;
        Vec2 cameraPos{0};

        REFLECT(ViewConfig, (), viewState, manager, viewPanel, cameraSize, cameraPos);
    };

    void RequestViewChange(ViewState target) { StartTransition(target); }
    void InitializeView() { SetView(ViewState::MainView); }
    bool IsTransitioning() const { return isTransitioning; }
    ViewState CurrentViewState() const { return currentViewState; }

    float zoomDuration = 1.5f;
    Ref<Engine::Image> blackScreenImage;
    std::vector<ViewConfig> viewConfigs;
    Ref<SceneObject> projector; ///< Drops into sight for the memory view.
    Signal<> OnGetMainView;
    Signal<> OnGetDeepView;

private:
    void OnStart() override;

    void SetView(ViewState state);
    void ExitView(ViewState state);
    void StartTransition(ViewState target);
    void ToDeepView(ViewState target, const ViewConfig& config);
    void ToMainView();
    void FadeFromBlack(std::function<void()> onComplete);
    Engine::TweenSequence Zoom(float size, Vec2 position, Engine::Ease ease);

    std::map<ViewState, ViewConfig> viewConfigDictionary;
    bool isTransitioning = false;
    ViewState currentViewState = ViewState::MainView;

    REFLECT(EyeTransitionManager, (), zoomDuration, blackScreenImage, viewConfigs, projector, OnGetMainView,
            OnGetDeepView);
};

} // namespace Orvane
