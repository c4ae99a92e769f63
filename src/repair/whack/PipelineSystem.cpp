/*
 * Times the products, walks through the rules and counts the results. Init sets up a run and sends
 * the first product; OnFrame sends the others after random gaps, and SpawnProduct moves to the
 * next rule once one has sent its number. A rule index of -1 means that nothing more is sent, but
 * the run goes on until OnProductEnd has counted as many ends as the rules promised.
 */
#include "repair/whack/PipelineSystem.h"

#include "engine/core/Time.h"
#include "repair/whack/CheckGameHandler.h"

#include <numeric>

namespace Orvane::FixSystem {

float PipelineSystem::DrawDuration(const CheckRule& rule) {
    return _random.Range(rule.duration.x, rule.duration.y);
}

// `rules` needs at least one entry, as the first is loaded at once. The random stream restarts
// before the factory or the gaps draw from it.
void PipelineSystem::Init(std::vector<CheckRule> rules, std::vector<CheckData> products) {
    Object().SetActive(true);
    _random.Restart();
    // One factory for the scene's games, so that the products pooled by one ride again in the next.
    if (_pipelineFactory) {
        _pipelineFactory->RecycleAll();
        _pipelineFactory->UseProducts(products);
    } else {
        _pipelineFactory = std::make_unique<PipelineFactory>(*this, productRoot, products, _random);
    }
    _selectedProduct = nullptr;
    if (checkGameHandler)
        checkGameHandler->Clear();
    _checkRules = std::move(rules);
    res = {};
    // Rules of 3 and 5 products give 8, so the eighth end closes the run.
    res.totalProductNum = std::accumulate(_checkRules.begin(), _checkRules.end(), 0,
                                          [](int sum, const CheckRule& rule) { return sum + rule.productNum; });
    _recycledProductNum = 0;
    _hasEnded = false;
    _curTime = 0;
    LoadRule(0);
    // Gap and kind come from one stream, so drawing the gap before the spawn is part of the
    // repeatable sequence.
    _targetDuration = DrawDuration(_checkRules[0]);
    SpawnProduct();
}

void PipelineSystem::LoadRule(int index) {
    _curRuleIdx = index;
    _curProductNum = 0;
    if (checkGameHandler)
        checkGameHandler->LoadRules(_checkRules[static_cast<std::size_t>(index)]);
}

void PipelineSystem::OnFrame() {
    if (_curRuleIdx < 0)
        return;
    _curTime += Engine::Time::Delta();
    if (_curTime <= _targetDuration)
        return;
    _curTime = 0;
    // Drawn before SpawnProduct, which may set the index to -1. The first product of a later rule
    // therefore waits a gap from the rule before it.
    _targetDuration = DrawDuration(_checkRules[static_cast<std::size_t>(_curRuleIdx)]);
    SpawnProduct();
}

void PipelineSystem::SpawnProduct() {
    _pipelineFactory->Create();
    ++_curProductNum;
    // Each rule sends exactly its own number, the first rule's first product included.
    if (_curProductNum < _checkRules[static_cast<std::size_t>(_curRuleIdx)].productNum)
        return;
    if (_curRuleIdx + 1 < static_cast<int>(_checkRules.size()))
        LoadRule(_curRuleIdx + 1);
    else
        _curRuleIdx = -1;
}

void PipelineSystem::Selected(PipelineProduct& product) {
    if (_selectedProduct && _selectedProduct != Ref<PipelineProduct>(&product))
        _selectedProduct->Deselect();
    // Picking the same product again does not hand it to the panel twice.
    if (_selectedProduct == Ref<PipelineProduct>(&product))
        return;
    _selectedProduct = &product;
    if (checkGameHandler)
        checkGameHandler->Handle(product);
}

void PipelineSystem::OnProductEnd(PipelineProduct& product, bool success) {
    // The panel lets go of a product that ends while picked, for the object is already back in the
    // pool.
    if (_selectedProduct == Ref<PipelineProduct>(&product)) {
        _selectedProduct = nullptr;
        if (checkGameHandler)
            checkGameHandler->Clear();
    }
    ++(success ? res.successNum : res.failNum);
    ++_recycledProductNum;
    if (_hasEnded || _recycledProductNum < res.totalProductNum)
        return;
    // Set before the signal, so that a further end cannot announce the same run again.
    _hasEnded = true;
    OnGameEnd.Emit();
    Object().SetActive(false);
}

} // namespace Orvane::FixSystem
