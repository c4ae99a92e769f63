// A moving object that carries a template, such as a Vehicle, as its child for the length of one journey.
#pragma once

#include "stage/spawners/AbsMobileObject.h"

namespace Orvane {

class TemplateMobileObject final : public AbsMobileObject {
public:
    using AbsMobileObject::Init;
    void Init() override;
    void Dispose() override;

private:
    Ref<SceneObject> _childObject;

    REFLECT(TemplateMobileObject, (AbsMobileObject));
};

} // namespace Orvane
