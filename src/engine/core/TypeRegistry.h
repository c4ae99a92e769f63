// The types that content can name. They are facts about the program, so the registry belongs to the process.
// RegisterTypes in Reflection.h fills it.
#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine::TypeRegistry {

/// Adding a type again changes nothing.
void Add(const TypeInfo& type);

/// By qualified name, or by short name where only one type has it.
const TypeInfo* Find(std::string_view name);
/// The type of the whole object.
const TypeInfo* Of(const Tracked& object);

/// In the order they were added.
std::span<const TypeInfo* const> All();

} // namespace Engine::TypeRegistry
