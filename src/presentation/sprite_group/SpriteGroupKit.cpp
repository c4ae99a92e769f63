/*
 * Builds a layered figure from a template and then shows, hides, fades or restacks its layers.
 * Both ways in, by configuration and by a template already set, go through Build, which replaces
 * the child object and collects its renderers, and then through TakeStoredConfig. Later calls
 * reach the layers through RendererDict, which discards dead entries and collects again when none
 * is left. SwitchState, SetActive and Fade update data before they emit it, so listeners receive
 * the new values.
 */
#include "presentation/sprite_group/SpriteGroupKit.h"

#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "framework/config/ConfigUtil.h"
#include "framework/utility/CommonUtil.h"
#include "presentation/sprite_group/LayerComparer.h"

#include <algorithm>
#include <set>

namespace Orvane::Framework {

// An invalid configuration leaves everything as it was. If Build fails, the old figure is already
// on its way out, but config and data stay and no event is sent.
Routine SpriteGroupKit::InstantiateByConfigAsync() {
    if (!config.Validate())
        co_return;
    spriteGroup = Engine::Assets::Load<Engine::Template>(config.TemplateResourcePath());
    if (!Build())
        co_return;
    // TakeStoredConfig keeps the present config when the key has no entry, so stored states are
    // dropped first; otherwise they would pass to a figure they do not belong to.
    if (_hasStoredConfig) // Its states are those of the figure before.
        config = {.key = config.key};
    TakeStoredConfig();
    data = {.configKey = config.key};
    ChangeEvent.Emit(data);
}

void SpriteGroupKit::InstantiateByConfig() {
    StartRoutine(InstantiateByConfigAsync());
}

void SpriteGroupKit::SwitchState(const std::string& stateName) {
    const auto state = config.stateDict.find(stateName);
    if (state == config.stateDict.end())
        return;
    // Sets every layer, not only the named ones: with layers a, b and c, a state of a and c turns
    // b off. A name without a layer has no effect.
    for (const Layer& layer : RendererDict())
        layer.renderer->Object().SetActive(std::ranges::find(state->second, layer.name) != state->second.end());
    data.curState = stateName;
    ChangeEvent.Emit(data);
}

void SpriteGroupKit::SetActive(bool active) {
    if (Object().ChildCount() == 0)
        return;
    // Child 0 is the figure, because Build moves it there.
    Object().Child(0).SetActive(active);
    data.shown = active;
    ChangeEvent.Emit(data);
}

Routine SpriteGroupKit::Fade(bool visible, float duration) {
    if (Object().ChildCount() == 0)
        co_return;
    // Starts from the present _alpha, which Build resets to 1, and passes each step on to the
    // layers. What follows the await runs after the tween, so listeners hear of a fade at its end.
    co_await Engine::Tweens::To(*this, &SpriteGroupKit::_alpha, visible ? 1 : 0, duration).WhenUpdated(*this, [this] {
        SetAlpha(_alpha);
    });
    data.shown = visible;
    ChangeEvent.Emit(data);
}

void SpriteGroupKit::SetAlpha(float alpha) {
    for (const Layer& layer : RendererDict())
        Utility::CommonUtil::SetAlpha(*layer.renderer, alpha);
}

// The reference is to the member itself, and a later call or a build may change the list behind
// it.
const std::vector<SpriteGroupKit::Layer>& SpriteGroupKit::RendererDict() {
    std::erase_if(_rendererDict, [](const Layer& layer) { return !layer.renderer; });
    if (_rendererDict.empty() && Object().ChildCount() > 0)
        CollectLayers(Object().Child(0));
    return _rendererDict;
}

void SpriteGroupKit::InstantiateByPsd() {
    if (!spriteGroup) {
        Log::Info("请先设置要加载的图集");
        return;
    }
    Build();
    TakeStoredConfig();
    // With no entry for the old key, the configuration starts anew under the template's name.
    if (!_hasStoredConfig)
        config = {.key = spriteGroup->Name()};
}

void SpriteGroupKit::SaveState(const std::string& curState) {
    auto& names = config.stateDict[curState];
    // Saving a state again replaces its list instead of adding to it.
    names.clear();
    for (const Layer& layer : RendererDict())
        if (layer.renderer->Object().IsActiveSelf())
            names.push_back(layer.name);
}

void SpriteGroupKit::SaveSpriteGroup() const {
    if (config.Validate())
        Kit::ConfigUtil::Instance().SaveSpriteGroupConfig(config);
    else
        Log::Info("配置项存在空字段");
}

void SpriteGroupKit::Reorder() {
    if (!config.ValidateLayer()) {
        Log::Warning("排序参数错误");
        return;
    }
    if (RendererDict().empty()) {
        Log::Warning("还没有加载图集");
        return;
    }
    std::multiset<Ref<Engine::SpriteRenderer>, LayerComparer> sorted; // Equals stay in the order of insertion.
    for (const Layer& layer : RendererDict())
        sorted.insert(layer.renderer);
    // With minLayer 5, three layers get 5, 6 and 7. The loop changes the very fields the set is
    // sorted by, which works because nothing is inserted or looked up afterwards.
    for (int order = config.minLayer; const auto& renderer : sorted) {
        renderer->sortingLayer = static_cast<Engine::SortingLayer>(config.layerId);
        renderer->sortingOrder = order++;
    }
}

bool SpriteGroupKit::Build() {
    for (SceneObject* child : Object().Children())
        child->Destroy();
    // Must come before CollectLayers, which adds to the list and would keep names of the old
    // figure.
    _rendererDict.clear();
    _alpha = 1;
    const Ref<SceneObject> figure = spriteGroup ? spriteGroup->Instantiate(&Object()) : nullptr;
    if (!figure)
        return false;
    figure->SetSiblingIndex(0); // The old figure stays until the end of the frame, and must not be taken for this one.
    CollectLayers(*figure);
    return true;
}

void SpriteGroupKit::CollectLayers(const SceneObject& figure) {
    // Inactive objects are included, or layers hidden in the template could never be switched on.
    // For the names a, b, a the list is a, b, with a in its first place but holding the last
    // renderer.
    for (const auto& renderer : figure.GetAllInChildren<Engine::SpriteRenderer>(Engine::Inactive::Include)) {
        const std::string& name = renderer->Object().Name();
        if (const auto known = std::ranges::find(_rendererDict, name, &Layer::name); known != _rendererDict.end())
            known->renderer = renderer;
        else
            _rendererDict.push_back({name, renderer});
    }
}

void SpriteGroupKit::TakeStoredConfig() {
    const std::optional<SpriteGroupConfig> stored = Kit::ConfigUtil::Instance().TryGetSpriteConfig(config.key);
    _hasStoredConfig = stored.has_value();
    config = stored.value_or(config);
}

} // namespace Orvane::Framework
