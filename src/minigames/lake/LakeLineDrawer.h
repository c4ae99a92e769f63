// The emotion lake: a dark field of glowing points joined by thin lines, moving under a noise wave, of which a square
// window shows a part that four buttons pan. A click drops a ripple whose ring lifts the points as it runs outwards;
// rings that cross hidden obstacles raise them with a hint of how near the nearest hidden target lies, and rings that
// cross targets find them. The story hears of each find, and of the last, through dialogue nodes.
//
// The lake is drawn through the PerspectiveView that the scene gives it, and a click is met with the lake's level
// through the same view. It owns its ripples, obstacles and collision rings, its floating texts (LakeFloatingTexts) and
// the line of nodes that wait for the dialogue (LakeNodeLine); the scene owns the buttons, templates and canvases that
// it uses, and it owns the target buttons and texts it makes from them.
#pragma once

#include "engine/core/Random.h"
#include "engine/render/PerspectiveView.h"
#include "engine/render/PrimitiveBatch.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "framework/Basics.h"
#include "minigames/lake/LakeFloatingTexts.h"
#include "minigames/lake/LakeNodeLine.h"

#include <deque>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Template;
} // namespace Engine

namespace Orvane {

/// The field's own settings, apart from the finds, so that each list stays within what reflection takes.
struct LakeFieldSettings {
    float fieldSize = 80;         ///< Side of the whole lake.
    Vec2 fieldOffset{0};          ///< The pan (x, z).
    std::int32_t pointCount = 80; ///< Points to a side.
    float pointSize = 0.1f;       ///< Radius of a point at mid height.
    float lineWidth = 0.03f;      ///< At mid height.
    Color edgeDarkColor{0, 0.5f, 1, 1};
    Color edgeLightColor{0.5f, 1, 1, 0.3f};
    float edgeLineLength = 1;
    Ref<Engine::Button> upButton;
    Ref<Engine::Button> downButton;
    Ref<Engine::Button> leftButton;
    Ref<Engine::Button> rightButton;
    float moveStep = 1;
    float visibleAreaSize = 20; ///< Side of the window.
    float noiseScale = 0.3f;
    float waveHeight = 1.5f;
    float waveSpeed = 1;
    float timeScale = 1; ///< Of game time, for the wave clock.
    float rippleStrength = 4;
    float rippleDuration = 0.8f; ///< Seconds.
    float rippleSpreadSpeed = 6; ///< Units a second.
    float rippleSharpness = 3;
    float rippleMaxRadius = 4;        ///< Also the reach of ring collisions.
    float rippleFadeStartTime = 0.3f; ///< Of a ripple's life.
    float rippleFadeCurve = 2;
    float targetTriggerDuration = 1; ///< Of a target's ripple, and the time before it may trigger again.
    float targetTriggerStrength = 3;
    float targetTriggerSpreadSpeed = 6;

    REFLECT(LakeFieldSettings, (), fieldSize, fieldOffset, pointCount, pointSize, lineWidth, edgeDarkColor,
            edgeLightColor, edgeLineLength, upButton, downButton, leftButton, rightButton, moveStep, visibleAreaSize,
            noiseScale, waveHeight, waveSpeed, timeScale, rippleStrength, rippleDuration, rippleSpreadSpeed,
            rippleSharpness, rippleMaxRadius, rippleFadeStartTime, rippleFadeCurve, targetTriggerDuration,
            targetTriggerStrength, targetTriggerSpreadSpeed);
};

class LakeLineDrawer : public Engine::Renderer, public LakeFieldSettings, public LakeTextSettings {
public:
    static constexpr float RIPPLE_DISTANCE_FACTOR = 2;
    static constexpr float RIPPLE_SPREAD_FACTOR = 0.3f;
    static constexpr float RIPPLE_TIME_FACTOR = 0.5f;
    static constexpr float RIPPLE_EASE_FACTOR = 0.5f;
    // The distance bands of the hints.
    static constexpr float VERY_CLOSE_DISTANCE = 2;
    static constexpr float CLOSE_DISTANCE = 4;
    static constexpr float MEDIUM_DISTANCE = 6;
    static constexpr float FAR_DISTANCE = 8;
    static constexpr float VERY_FAR_DISTANCE = 10;

    enum class TargetType : std::int32_t { Sphere, Cube, Torus };
    REFLECT_NESTED_ENUM(TargetType, Sphere, Cube, Torus);

    struct Ripple {
        Vec2 position{0};    ///< Local x and z of the centre.
        float startTime = 0; ///< Game time.
    };

    struct RippleResult {
        float heightOffset = 0;
    };

    struct TargetPoint {
        std::string name = "未命名目标"; ///< A key of the table "UIText".
        Vec2 gridPosition{0};            ///< Column and row.
        TargetType type = TargetType::Sphere;
        Color color;
        float visibility = 0;
        float scale = 1;
        float lastTriggerTime = -1;
        bool isFound = false;
        std::string foundDialogueNode; ///< None when empty.
        // Hint keys by distance band.
        std::vector<std::string> veryCloseTexts;
        std::vector<std::string> closeTexts;
        std::vector<std::string> mediumTexts;
        std::vector<std::string> farTexts;
        std::vector<std::string> veryFarTexts;
        std::vector<std::string> extremelyFarTexts;

        REFLECT(TargetPoint, (), name, gridPosition, type, color, visibility, scale, lastTriggerTime, isFound,
                foundDialogueNode, veryCloseTexts, closeTexts, mediumTexts, farTexts, veryFarTexts, extremelyFarTexts);
    };

    struct Obstacle {
        Vec2 gridPosition{0}; ///< Whole numbers.
        std::string displayText = "空";
        float visibility = 0;
        float lastRippleTime = -1;
        float riseProgress = 0;
        float colorFadeProgress = 0;
        float lastTextTime = -1;

        REFLECT(Obstacle, (), gridPosition, displayText, visibility, lastRippleTime, riseProgress, colorFadeProgress,
                lastTextTime);
    };

    using FloatingText = LakeFloatingText;

    struct CollisionEffect {
        Vec2 position{0}; ///< Local x and z of the obstacle.
        float startTime = 0;
        float targetInfluence = 0;
    };

    // The field.
    float Cell() const;
    float Time() const { return _time; }
    float GetHeight(float x, float z, float currentTime) const;
    RippleResult GetRippleEffect(float x, float z, float currentTime) const;
    /// The height at which a local point of the surface is drawn at game time `now`: the wave and the ripples' lift.
    float DrawnHeight(Vec2 local, float now) const;
    void ProcessRippleEffect(const Ripple& ripple, float x, float z, float currentTime, bool isTargetTrigger,
                             float& rippleOffset) const;
    static float CalculateEase(float t, float fadeCurve);
    float CalculateEffectFactor(float dist, float spread, float t) const;
    static void ApplyRippleEffect(float factor, float strength, float envelope, float& rippleOffset);
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void HandleMouseInput();
    const std::vector<Ripple>& Ripples() const { return ripples; }
    const std::vector<Ripple>& TargetTriggerRipples() const { return targetTriggerRipples; }
    /// Whether a local point lies in the window.
    bool IsInWindow(float x, float z) const;
    /// Local coordinates of a grid position, where it is drawn.
    Vec2 LocalOf(Vec2 gridPosition) const;
    /// The pan as the field is drawn and rung: it glides to `fieldOffset` for a moment after a key or a row has moved
    /// it. A grid that jumped by a step as long as its cell would look as if it had not moved at all.
    Vec2 ShownOffset() const;

    // The finds.
    /// Begins a game: the rocks, and the words of their hints, come from the lake's own stream, started afresh here.
    void GenerateRandomObstacles();
    /// One ring's collisions, swept over the band that it crossed since `previousSpread`.
    void CheckRippleCollisions(Vec2 ripplePos, float previousSpread, float spread, float currentTime);
    void UpdateObstacleVisibility();
    void UpdateTargetVisibility();
    void UpdateFloatingTexts() { _texts.Update(); }
    void CreateFloatingText(Vec3 position, const std::string& text, const Color& color, bool shouldShake) {
        _texts.Create(position, text, color, shouldShake);
    }
    void CreateTargetButton(TargetPoint& target);
    void MoveToTarget(const TargetPoint& target);
    void InitializeTargetButtons();
    void ClearTargetButtons();
    void ClearFloatingTexts() { _texts.Clear(); }
    void ResetGame();
    /// The hint key for a target at this distance, or `fallback`.
    const std::string& ChooseHint(const TargetPoint& target, float distance, const std::string& fallback);
    const std::vector<CollisionEffect>& CollisionEffects() const { return collisionEffects; }
    const std::vector<FloatingText>& FloatingTexts() const { return _texts.All(); }
    /// Found nodes and the completion that wait for the dialogue to end.
    const std::deque<std::string>& PendingNodes() const { return _nodeLine.Waiting(); }

    void Paint(Engine::Painter& painter) override;

    Ref<Engine::PerspectiveView> view; ///< That shows the lake, and meets the pointer with it.

    Ref<SceneObject> targetButtonsParent;
    std::shared_ptr<Engine::Template> targetButtonTemplate;
    /// A row that stands in the list for each target still hidden, so that the list tells how many are left; none
    /// when unset.
    std::shared_ptr<Engine::Template> waitingRowTemplate;
    std::string completionDialogueNode = "EmoComplete";
    std::vector<TargetPoint> targetPoints;
    float targetSize = 0.5f;
    float rotationSpeed = 30; ///< Degrees a second of wave clock.
    float floatAmplitude = 0.2f;
    float floatFrequency = 2; ///< Radians a second of wave clock.
    float targetLineWidth = 0.02f;
    float targetHeightOffset = 0.5f;
    float wireScale = 1.05f;
    std::vector<Obstacle> obstacles;
    float obstacleHeight = 2;
    float obstacleWidth = 0.5f;
    Color obstacleColor;
    float collisionEffectDuration = 0.5f;
    Color collisionEffectColor;
    std::int32_t collisionEffectRingCount = 3;
    std::int32_t maxObstacleCount = 20;
    float collisionEffectLineWidth = 0.02f;
    float targetInfluenceRadius = 5;
    float maxTargetInfluence = 1.5f;
    float minCollisionEffectRadius = 0.5f;
    float maxCollisionEffectRadius = 2;
    float targetFadeInSpeed = 2;
    float targetScaleSpeed = 2;
    float targetMaxScale = 1.5f;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// Checks a player ring over the band it has crossed since the last sweep, up to where it ends.
    void SweepRing(const Ripple& ripple, float now);
    void CheckObstacles(Vec2 ripplePos, float previousSpread, float spread, float now);
    void CheckTargets(Vec2 ripplePos, float previousSpread, float spread, float now);
    /// Whether a ring, swept from `previousSpread` to `spread` since the last frame, meets this hidden feeling.
    bool IsFoundBy(const TargetPoint& target, Vec2 ripplePos, float previousSpread, float spread, float now) const;
    void AddWaitingRows();
    /// Puts a target's new button where its waiting row stood, and takes the row away.
    void ReplaceWaitingRow(std::size_t target, SceneObject& button);
    float LocalHeight(Vec2 local) const;
    float FieldHeight(Vec2 local) const;
    void Pan(float& offset, float step, float bound);
    /// Lets the field glide from where it is drawn now to the pan about to be set.
    void BeginGlide();
    float PanBound(float share) const;
    void DrawSurface(Engine::PrimitiveBatch& batch);
    /// How much light a ring's lift gives, from 0 to 1.
    float GlowOf(float lift) const;
    static Color Glowing(float glow);
    void DrawEdges(Engine::PrimitiveBatch& batch) const;
    void DrawTargetPoints(Engine::PrimitiveBatch& batch) const;
    void DrawWireCube(Engine::PrimitiveBatch& batch, Vec3 position, const glm::quat& rotation, float size,
                      const Color& color) const;
    void DrawObstacles(Engine::PrimitiveBatch& batch) const;
    void DrawCollisionEffects(Engine::PrimitiveBatch& batch) const;

    std::vector<Vec3> points;
    std::vector<bool> validPoints;
    std::vector<float> glows; ///< Of the points in the window, this frame.
    float _time = 0;
    float _lastCheckTime = -1;                                   ///< Game time of the last collision sweep.
    Vec2 _glideFrom{0};                                          ///< The pan drawn when the last glide began.
    float _glideStart = -std::numeric_limits<float>::infinity(); ///< Game time.
    std::vector<Ripple> ripples;
    std::vector<Ripple> targetTriggerRipples;
    std::vector<Ripple> _endedRipples; ///< Player ripples that ended this frame, still to be swept.
    std::map<std::size_t, Ref<Engine::Button>> targetButtons; ///< By the target's place in the list.
    std::map<std::size_t, Ref<SceneObject>> _waitingRows;     ///< Likewise, of the targets still hidden.
    std::vector<CollisionEffect> collisionEffects;
    std::vector<Engine::Connection> _panBindings;
    Engine::PrimitiveBatch _batch;
    Engine::Random::Stream _chance{"emotion lake"};
    LakeFloatingTexts _texts{*this, *this, view};
    LakeNodeLine _nodeLine{*this};

    REFLECT(LakeLineDrawer, (Renderer, LakeFieldSettings, LakeTextSettings), view, targetButtonsParent,
            targetButtonTemplate, waitingRowTemplate, completionDialogueNode, targetPoints, targetSize, rotationSpeed,
            floatAmplitude, floatFrequency, targetLineWidth, targetHeightOffset, wireScale, obstacles, obstacleHeight,
            obstacleWidth, obstacleColor, collisionEffectDuration, collisionEffectColor, collisionEffectRingCount,
            maxObstacleCount, collisionEffectLineWidth, targetInfluenceRadius, maxTargetInfluence,
            minCollisionEffectRadius, maxCollisionEffectRadius, targetFadeInSpeed, targetScaleSpeed, targetMaxScale,
            MoveUp, MoveDown, MoveLeft, MoveRight, ResetGame);
};

} // namespace Orvane
