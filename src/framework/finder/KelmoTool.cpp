#include "framework/finder/KelmoTool.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <map>

namespace Orvane::Framework::Core::KelmoTool {
namespace {

using Candidates = std::vector<Engine::Tracked*>;

Candidates GetComponentsByType(const Engine::SceneObject& top, const Engine::FieldInfo& field) {
    Candidates candidates;
    for (const auto& component : top.GetAllInChildren<Engine::Component>(Engine::Inactive::Include)) {
        if (field.value->canReferTo(*component))
            candidates.push_back(component.Get());
    }
    return candidates;
}

bool Matches(const FindComponentAttribute& attribute, const Engine::Component& candidate) {
    const Engine::SceneObject* named = attribute.getChild ? candidate.Object().Parent() : &candidate.Object();
    return attribute.goName.empty() || (named && named->Name() == attribute.goName);
}

void HandleFindComponent(const FindComponentAttribute& attribute, const Candidates& candidates,
                         const Engine::FieldInfo& field, void* value) {
    const auto match = std::ranges::find_if(candidates, [&](Engine::Tracked* candidate) {
        return Matches(attribute, static_cast<Engine::Component&>(*candidate));
    });
    if (match != candidates.end())
        field.value->referTo({match, 1}, value);
}

} // namespace

void FindComponents(Engine::Component& component) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Of(component);
    if (!type)
        throw std::logic_error(component.Description() + " is of no registered type");

    std::map<bool (*)(Engine::Tracked&), Candidates> cache; // A component type is known by its test.
    for (const Engine::FieldInfo& field : type->fields) {
        const auto* single = field.FindAnnotation<FindComponentAttribute>();
        if (!field.value->referTo || (!single && !field.FindAnnotation<FindComponentsInChildrenAttribute>()))
            continue;
        Candidates& candidates = cache[field.value->canReferTo];
        if (candidates.empty())
            candidates = GetComponentsByType(component.Object(), field);

        void* value = field.address(Engine::AddressOf(component));
        if (single)
            HandleFindComponent(*single, candidates, field, value);
        else
            field.value->referTo(candidates, value);
    }
}

} // namespace Orvane::Framework::Core::KelmoTool
