/*
 * Sets up a bubble from its slot's data, fits it to each line and keeps it off the marked areas of
 * the view. LoadConfig must come first, as it finds the parts that the other methods use.
 * AdjustLayout then puts the bubble at its slot for a line, and KeepClear, called from there and
 * on each frame, shifts it or brings it back. Both positions are kept in screen coordinates and
 * converted for the dialogue UI when applied.
 */
#include "game/dialogue/Bubble.h"

#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/BubbleKeepClear.h"
#include "game/panels/UIManager.h"
#include "presentation/resources/ResourceKit.h"

namespace Orvane {

void Bubble::LoadConfig(const BubbleSlotData& data) {
    FindParts();
    _role = data.actorRole;
    _idx = data.idx;
    _maxWidth = static_cast<float>(data.maxWidth);
    _minWidth = static_cast<float>(data.minWidth);
    _slotPosition = data.slotPosition;
    _screenPosition = data.slotPosition;
    Transform().SetLocalPosition(UIManager::GetDialogUIPos(_screenPosition));
    ApplyStyle(*data.bubbleStyle, data.pivotType);

    // A bubble is set up again for each slot it serves. Without clearing, the connections would
    // add up and one finished line would send LineShown several times.
    _typewriter->shown.Clear();
    _typewriter->shown.Connect(*this, [] { Framework::EnumEventSystem::Global().Send(DialogEventEnum::LineShown); });
    Attach(_typewriter);
}

void Bubble::Dispose() {
    Hide();
    _typewriter->shown.Clear();
    // Listeners are dropped after the call, so whoever takes the bubble next must connect again.
    OnDisposed.Emit(this);
    OnDisposed.Clear();
}

void Bubble::ShowActorName(const Kit::CharacterVo& characterVo) {
    if (_actorName)
        _actorName->SetText(characterVo.GetActorName());
}

void Bubble::FindParts() {
    _typewriter = Object().GetInChildren<Engine::Typewriter>(Engine::Inactive::Include);
    _lineText = _typewriter->Object().Get<Engine::Text>();
    _layoutElement = _typewriter->Object().Get<Engine::LayoutElement>();
    _layoutGroup = Object().Get<Engine::LayoutGroup>();
    _bubbleImage = Object().Get<Engine::Image>();
    _rect = Object().Get<Engine::UiRect>();
    // The name label is optional, which is why its uses test _actorName first; the other parts are
    // used without a test and must exist in the template.
    if (const Ref<SceneObject> name = Object().Find("名称"))
        _actorName = name->Get<Engine::Text>();
}

void Bubble::ApplyStyle(const BubbleStyle& style, Utility::PivotType pivotType) const {
    // The style gives left, right, top, bottom. A padding of (10, 20, 5, 8) is therefore passed on
    // as 10, 5, 20, 8.
    const glm::ivec4 padding = style.BubblePadding();
    _layoutGroup->SetPadding({padding.x, padding.z, padding.y, padding.w}); // It wants left, top, right, bottom.
    _lineText->SetMargin(style.linePadding);
    _lineText->SetFontSize(style.lineFontSize);
    if (_actorName) {
        _actorName->SetMargin(style.actorPadding);
        _actorName->SetFontSize(style.actorFontSize);
        _actorName->Object().SetActive(style.hasActorName);
    }
    _rect->pivot = Utility::CommonUtil::GetPivotByType(pivotType);
    _bubbleImage->color = style.imageColor;
    _bubbleImage->SetSprite(Framework::ResourceKit::LoadAssetSync<Engine::Sprite>(style.SpriteAddressFor(pivotType)));
}

void Bubble::AdjustLayout(const std::string& line) {
    // Tags are not visible, so counting them would make the line seem wider than it is.
    const std::string plain = Utility::CommonUtil::RemoveRichTextTags(line);
    const float width = BubbleGroup::Instance()->EstimateTextWidth(plain, _lineText->FontSize());
    // With a maximum of 400, a line estimated at 520 gets a preferred width of 400, while one at
    // 250 leaves it unset and the bubble takes its width from its content.
    _layoutElement->SetPreferredWidth(width > _maxWidth ? _maxWidth : Engine::LayoutElement::kUnset);
    _layoutElement->SetMinWidth(_minWidth);
    // The layout must be up to date before KeepClear measures the bubble, or it would work with
    // the box of the previous line.
    _rect->UpdateLayout();
    _screenPosition = _slotPosition;
    Transform().SetLocalPosition(UIManager::GetDialogUIPos(_screenPosition));
    KeepClear();
}

void Bubble::KeepClear() {
    const std::span<const KeptClear> areas = BubbleKeepClear::ActiveAreas();
    // With no marked areas a bubble at its slot has nothing to do, but one that stands aside must
    // go on, to find its way back.
    if (areas.empty() && _screenPosition == _slotPosition)
        return;
    const bool isMoved = _placement.Update(Object(), Vec2(0));
    const Vec2 screenSize = Engine::Screen::Size();
    const std::pair clearedOf(BubbleKeepClear::Measurings(), screenSize);
    // _clearedOf is empty at first and then equals no pair, so the first pass goes through.
    if (!isMoved && clearedOf == _clearedOf)
        return;
    _clearedOf = clearedOf;
    const std::optional<Engine::Rect>& box = _placement.Box();
    if (!box)
        return;
    const Engine::Rect screen{Vec2(0), screenSize};
    // A bubble that was moved aside goes back to its slot as soon as it may stand there again, so that it does not
    // stay over the view after the hint that pushed it has gone.
    if (_screenPosition != _slotPosition) {
        // Tests the box as it would lie at the slot. With the slot at x 100 and the bubble at 160,
        // the shift is -60, and a box from 160 to 260 is tried at 100 to 200.
        const Vec2 back(_slotPosition - _screenPosition);
        if (MoveClear({box->min + back, box->max + back}, areas, screen) == Vec2(0)) {
            MoveTo(_slotPosition);
            return;
        }
    }
    // Starts from the present position, so a bubble already standing aside stays there while it is
    // clear.
    if (const Vec2 move = MoveClear(*box, areas, screen); move != Vec2(0))
        MoveTo(_screenPosition + Vec3(move, 0));
}

void Bubble::MoveTo(Vec3 screenPosition) {
    _screenPosition = screenPosition;
    Transform().SetLocalPosition(UIManager::GetDialogUIPos(_screenPosition));
}

} // namespace Orvane
