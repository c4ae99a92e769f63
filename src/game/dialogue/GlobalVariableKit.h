// The repair room's two tutorial highlights. They are on until switched off, and are kept in global dialogue variables
// so that they outlive the chapter and are saved with the game.
#pragma once

namespace Orvane::Utility::GlobalVariableKit {

bool IsPlugHighLight();
void SetIsPlugHighLight(bool isOn);

bool IsCordHighLight();
void SetIsCordHighLight(bool isOn);

} // namespace Orvane::Utility::GlobalVariableKit
