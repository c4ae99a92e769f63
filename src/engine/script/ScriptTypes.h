#pragma once

namespace Engine {

void RegisterScriptTypes();

} // namespace Engine
