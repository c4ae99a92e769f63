/*
 * Hands the three component types of the heat view to the engine's type registration in one call.
 */
#include "repair/heat/HeatTypes.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "repair/heat/DraggableUI.h"
#include "repair/heat/HeatMap.h"
#include "repair/heat/HeatMapController.h"

namespace Orvane {

void RegisterHeatTypes() {
    Engine::RegisterTypes<DraggableUI, HeatMap, HeatMapController>();
}

} // namespace Orvane
