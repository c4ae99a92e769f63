#include "engine/ui/graph/GraphTypes.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graph/Connection.h"
#include "engine/ui/graph/GraphManager.h"
#include "engine/ui/graph/GraphPointer.h"
#include "engine/ui/graph/LineLabel.h"
#include "engine/ui/graph/Node.h"
#include "engine/ui/graph/OutlineFrame.h"
#include "engine/ui/graph/Port.h"
#include "engine/ui/graph/SystemManager.h"
#include "engine/ui/graph/UiLineRenderer.h"

namespace Engine::Graph {

void RegisterGraphTypes() {
    RegisterTypes<GraphManager, GraphPointer, LineLabel, UiLineRenderer, Node, OutlineFrame, Port, SystemManager>();
}

} // namespace Engine::Graph
