/*
 * Makes the annotated objects through their type information and files them by type, so that
 * GetData can cast the untyped pointer back.
 */
#include "game/loop/GlobalDataContainer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/utility/CommonUtil.h"

namespace Orvane {

void GlobalDataContainer::OnSingletonInit() {
    for (const Engine::TypeInfo* type : Utility::CommonUtil::FindTypesWithAttribute<GlobalDataAttribute>())
        _dataDict.emplace(type->type, type->create());
}

// The container keeps ownership; callers get a bare pointer.
void* GlobalDataContainer::Find(const std::type_info& type) const {
    if (const auto found = _dataDict.find(type); found != _dataDict.end())
        return found->second.get();
    Engine::Log::Error(Engine::Format("没有找到{0}", Engine::QualifiedNameOf(type)));
    return nullptr;
}

} // namespace Orvane
