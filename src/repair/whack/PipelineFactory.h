// Makes the conveyor's products from the template "PipelineTemplate" and keeps them in a pool between rides, and
// between games too. Each new product is a kind drawn at random, with repetition, from the level's products. The belt
// owns the factory; the products are objects under the belt's product root.
#pragma once

#include "engine/scene/Template.h"
#include "framework/pool/SimpleObjectPool.h"
#include "framework/selectors/SingleSelector.h"
#include "repair/whack/PipelineProduct.h"

#include <memory>
#include <vector>

namespace Orvane::FixSystem {

class PipelineFactory final : public Engine::Tracked {
public:
    static constexpr std::string_view kTemplateAddress = "PipelineTemplate";

    /// `products` must not be empty.
    /// `random`, the belt's own stream that the kinds are drawn from, must outlive the factory.
    PipelineFactory(PipelineSystem& belt, Ref<SceneObject> root, const std::vector<CheckData>& products,
                    Engine::Random::Stream& random);

    /// The file that the template comes from.
    static std::string TemplateFile();
    /// Whether products can be made at all.
    static bool HasTemplate();

    /// A product on its way along the belt; none if the template is missing, which the loader has logged.
    Ref<PipelineProduct> Create();
    /// The kinds of a new game; `products` must not be empty.
    void UseProducts(const std::vector<CheckData>& products);
    /// Takes every product off the belt without a word to the belt.
    void RecycleAll();

private:
    Ref<PipelineProduct> Make();
    void Recycle(PipelineProduct& product, bool success);
    void Pool(PipelineProduct& product);

    Ref<SceneObject> _root;
    std::shared_ptr<Engine::Template> _productTemplate;
    Ref<PipelineSystem> _pipelineSystem;
    Kit::SimpleObjectPool<Ref<PipelineProduct>> _pool;
    Engine::Random::Stream* _random;
    Framework::SingleSelector<CheckData> _selector;
    std::vector<Ref<PipelineProduct>> _riding;
};

} // namespace Orvane::FixSystem
