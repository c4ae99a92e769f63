/*
 * Registers the UI's component types with the engine in a single call; UiRect is among them,
 * though its header comes in only through the others.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace Engine {

void RegisterUiTypes() {
    RegisterTypes<Button, Canvas, CanvasGroup, Image, LayoutElement, LayoutGroup, PointerTrigger, ScrollView, Slider,
                  UiRect>();
}

} // namespace Engine
