/*
 * Moves products between a pool and the belt. Create takes one from the pool, gives it a random
 * kind and lists it as riding; when its ride ends, its OnRecycled signal leads to Recycle, which
 * pools it again and tells the belt. RecycleAll takes the same way back but leaves the belt's
 * counts alone.
 */
#include "repair/whack/PipelineFactory.h"

#include "engine/assets/Assets.h"
#include "presentation/resources/ResourceKit.h"
#include "repair/whack/PipelineSystem.h"

#include <algorithm>

namespace Orvane::FixSystem {
namespace {

// Equal weights give each kind the same chance: with four products, one in four.
int EvenWeight(const CheckData&) {
    return 1;
}

} // namespace

std::string PipelineFactory::TemplateFile() {
    const Engine::AssetKind& kind = Engine::Template::kAssetKind;
    return std::string(kind.folder) + "/" + std::string(kTemplateAddress) + std::string(kind.extension);
}

bool PipelineFactory::HasTemplate() {
    return Engine::Assets::Find<Engine::Template>(kTemplateAddress) != nullptr;
}

PipelineFactory::PipelineFactory(PipelineSystem& belt, Ref<SceneObject> root, const std::vector<CheckData>& products,
                                 Engine::Random::Stream& random)
    : _root(root),
      _productTemplate(Framework::ResourceKit::LoadAssetSync<Engine::Template>(std::string(kTemplateAddress))),
      _pipelineSystem(&belt),
      _pool([this] { return Make(); },
            [this](Ref<PipelineProduct>& product) {
                if (product)
                    Pool(*product);
            }),
      _random(&random),
      _selector(products, EvenWeight, random) {}

void PipelineFactory::UseProducts(const std::vector<CheckData>& products) {
    // The new selector draws on from the same stream, so the belt restarts that stream before it
    // calls this.
    _selector = Framework::SingleSelector<CheckData>(products, EvenWeight, *_random);
}

Ref<PipelineProduct> PipelineFactory::Make() {
    if (!_productTemplate)
        return nullptr;
    const Ref<SceneObject> made = _productTemplate->Instantiate(&*_root);
    if (!made)
        return nullptr;
    made->Transform().SetPosition(_root->Transform().Position());
    // An empty result here or above is passed on by Create, which then neither starts nor lists a
    // ride.
    return made->Get<PipelineProduct>();
}

Ref<PipelineProduct> PipelineFactory::Create() {
    Ref<PipelineProduct> product = _pool.Allocate();
    if (!product)
        return nullptr;
    product->Init(_pipelineSystem->wayPoints, _selector.Select(), *_pipelineSystem);
    // Connected for each ride, since Reset drops the listeners when the product goes back.
    product->OnRecycled.Connect(*this, [this](PipelineProduct& ended, bool success) { Recycle(ended, success); });
    _riding.push_back(product);
    return product;
}

// Runs inside the product's own signal. The belt is told last: its answer may be the end of the
// game, and by then the product is off the riding list and cannot be pooled twice by RecycleAll.
void PipelineFactory::Recycle(PipelineProduct& product, bool success) {
    std::erase(_riding, Ref<PipelineProduct>(&product));
    product.Reset();
    _pool.Recycle(&product);
    _pipelineSystem->OnProductEnd(product, success);
}

void PipelineFactory::RecycleAll() {
    // The list is emptied before the loop starts. Reset drops the listeners without raising the
    // signal, so none of these products counts as failed.
    for (const Ref<PipelineProduct>& product : std::exchange(_riding, {}))
        if (product) {
            product->Reset();
            _pool.Recycle(product);
        }
}

void PipelineFactory::Pool(PipelineProduct& product) {
    product.Object().SetActive(false);
    product.Transform().SetPosition(_root->Transform().Position());
}

} // namespace Orvane::FixSystem
