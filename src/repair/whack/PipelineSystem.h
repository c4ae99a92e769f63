// The conveyor that a whack-a-mole level may run beside its moles. Products of random kinds come along the belt, a
// set number under each rule in turn; the player picks one for the panel and judges it against the rule shown. When
// every product has been judged or lost, the belt tells `OnGameEnd` once and hides. The scene owns the waypoints, the
// product root and the panel; the belt owns its factory, whose products live under the product root.
#pragma once

#include "framework/Basics.h"
#include "repair/whack/CheckRule.h"
#include "repair/whack/PipelineFactory.h"

#include <memory>
#include <vector>

namespace Orvane::FixSystem {

class CheckGameHandler;

struct PipelineRes {
    int totalProductNum = 0;
    int successNum = 0;
    int failNum = 0;
};

class PipelineSystem final : public Component {
public:
    /// Starts a run, first taking off the belt whatever an earlier one left on it. `products` must not be empty. Its
    /// gaps and kinds are drawn as in the first run of the process, whatever ran before.
    void Init(std::vector<CheckRule> rules, std::vector<CheckData> products);
    /// The player picked a product.
    void Selected(PipelineProduct& product);
    /// A product was judged, or lost at the end of the belt.
    void OnProductEnd(PipelineProduct& product, bool success);

    Ref<PipelineProduct> SelectedProduct() const { return _selectedProduct; }
    bool IsSpawning() const { return _curRuleIdx >= 0; }

    Ref<SceneObject> pipeline; ///< The belt's picture; nothing reads it.
    Ref<CheckGameHandler> checkGameHandler;
    std::vector<Ref<SceneObject>> wayPoints; ///< The path, first to last.
    Ref<SceneObject> productRoot;
    PipelineRes res;
    /// Once a run, when its last product has ended.
    Signal<> OnGameEnd;

    REFLECT(PipelineSystem, (), pipeline, checkGameHandler, wayPoints, productRoot);

private:
    void OnFrame() override;
    void SpawnProduct();
    void LoadRule(int index);
    float DrawDuration(const CheckRule& rule);

    /// The belt's own chance, for its gaps and kinds, so that they stay the same however much the lines before drew.
    Engine::Random::Stream _random{"sorter belt"};
    int _curRuleIdx = -1;
    std::vector<CheckRule> _checkRules;
    float _curTime = 0;
    float _targetDuration = 0;
    std::unique_ptr<PipelineFactory> _pipelineFactory;
    Ref<PipelineProduct> _selectedProduct;
    int _curProductNum = 0;
    int _recycledProductNum = 0;
    bool _hasEnded = true;
};

} // namespace Orvane::FixSystem
