// The conveyor's inspection panel: it shows the rule in force and the product the player picked, and its two buttons
// judge that product: "right" says it obeys the rule, "wrong" that it breaks it. The scene owns the label, the picture
// and the buttons.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "framework/interaction/SpriteButton.h"
#include "repair/whack/PipelineProduct.h"

#include <optional>

namespace Orvane::FixSystem {

class CheckGameHandler final : public Component {
public:
    void LoadRules(const CheckRule& rule);
    void Handle(PipelineProduct& product);
    void Clear();
    /// Nothing without a product and a rule.
    void Judge(bool obeys);

    Ref<Engine::Text> ruleText;
    Ref<Engine::SpriteRenderer> resultPart;
    Ref<SpriteButton> rightBtn;
    Ref<SpriteButton> errorBtn;

    REFLECT(CheckGameHandler, (), ruleText, resultPart, rightBtn, errorBtn);

private:
    void OnWake() override;

    std::optional<CheckRule> _curRule;
    Ref<PipelineProduct> _curProduct;
};

} // namespace Orvane::FixSystem
