// Changes the sprite of the renderer on its object by the time of day and the weather.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "stage/environment/TableScenePart.h"

namespace Orvane {

struct SpritePartAsset {
    TimesOfDay time = TimesOfDay::Day;
    Weather weather = Weather::Sunny;
    std::shared_ptr<Engine::Sprite> sprite;

    REFLECT(SpritePartAsset, (), time, weather, sprite);
};

class SpriteScenePart final : public TableScenePart<SpritePartAsset> {
public:
    void Init(TimesOfDay time, Weather weather) override {
        _spriteRenderer = Object().Get<Engine::SpriteRenderer>();
        TableScenePart::Init(time, weather);
    }

    std::vector<SpritePartAsset> spritePartAssets;

private:
    const std::vector<SpritePartAsset>& Rows() const override { return spritePartAssets; }
    void Apply(const SpritePartAsset& row) override { _spriteRenderer->sprite = row.sprite; }

    Ref<Engine::SpriteRenderer> _spriteRenderer;

    REFLECT(SpriteScenePart, (), spritePartAssets);
};

} // namespace Orvane
