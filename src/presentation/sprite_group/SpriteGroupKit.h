// A figure drawn as stacked sprite layers, built as this object's child from the template "SpriteGroup/<key>". A state
// of the figure is the set of layers that show in it; the states come from "Config/sprite_group.json".
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "framework/Basics.h"
#include "framework/config/SpriteGroupConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Framework {

struct SpriteGroupData {
    std::string configKey;
    std::optional<std::string> curState;
    bool shown = false;

    bool operator==(const SpriteGroupData&) const = default;
};

class SpriteGroupKit final : public Component {
public:
    struct Layer {
        std::string name;
        Ref<Engine::SpriteRenderer> renderer;
    };

    /// Replaces the figure by that of `config.key`, and the configuration by the stored one. Never waits.
    Routine InstantiateByConfigAsync();
    void InstantiateByConfig();
    /// A state that the configuration lacks changes nothing.
    void SwitchState(const std::string& stateName);
    /// Of the figure, not of this object.
    void SetActive(bool active);
    Routine Fade(bool visible, float duration = 0.1f);
    void SetAlpha(float alpha);
    /// In the order of the hierarchy. Of two layers with one name, the later counts.
    const std::vector<Layer>& RendererDict();

    // For preparing a figure's configuration; the game does not call these.
    /// Builds the figure from `spriteGroup`.
    void InstantiateByPsd();
    /// Makes the layers that show now a state of the configuration.
    void SaveState(const std::string& curState);
    /// Writes the configuration to "sprite_group.json".
    void SaveSpriteGroup() const;
    /// Does nothing: templates are written by hand.
    static void SaveAsTemplate(const SceneObject& /*target*/, const std::string& /*localPath*/) {}
    /// Puts the layers, in their present order, on the configuration's sorting layer from its `minLayer` up.
    void Reorder();

    SpriteGroupConfig config;
    std::shared_ptr<Engine::Template> spriteGroup;
    SpriteGroupData data;
    /// After a build, a switch of state, a show or hide, and a fade.
    Signal<SpriteGroupData> ChangeEvent;

private:
    /// False if no figure came of it.
    bool Build();
    void CollectLayers(const SceneObject& figure);
    void TakeStoredConfig();

    std::vector<Layer> _rendererDict;
    float _alpha = 1;
    bool _hasStoredConfig = false; ///< Rather than one that the scene or an author gave it.

    REFLECT(SpriteGroupKit, (), config, spriteGroup, ChangeEvent);
};

} // namespace Orvane::Framework
