// An asset that describes one scene object with its components and children, from which any number can be made.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace Engine {

class Template {
public:
    static constexpr AssetKind kAssetKind{".template.json", "Templates"};
    static std::shared_ptr<Template> Load(const AssetFile& file);

    Template(std::string name, DataDocument document) : _name(std::move(name)), _document(std::move(document)) {}

    /// The last part of its address, which is also its objects' name unless the file gives another.
    const std::string& Name() const { return _name; }
    const DataDocument& Document() const { return _document; }

    /// Makes one as the last child of `parent`, or with null at the top of the main scene. `prepare` sees it there
    /// with its fields set, before it wakes. A malformed template is logged with its place and gives none.
    Ref<SceneObject> Instantiate(SceneObject* parent = nullptr,
                                 const std::function<void(SceneObject&)>& prepare = {}) const;

    /// Makes one that is in no scene and never wakes, to look at; logs the same errors and then gives null.
    std::unique_ptr<SceneObject> ReadAsleep() const;

private:
    std::string _name;
    DataDocument _document;
};

} // namespace Engine
