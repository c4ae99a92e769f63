/*
 * Hands the node graph's components to the type registry in a single call, which has to come
 * before loading content that names them.
 */
#include "engine/graph/GraphTypes.h"

#include "engine/assets/Assets.h"
#include "engine/graph/Connection.h"
#include "engine/graph/GraphManager.h"
#include "engine/graph/GraphPointer.h"
#include "engine/graph/LineLabel.h"
#include "engine/graph/Node.h"
#include "engine/graph/OutlineFrame.h"
#include "engine/graph/Port.h"
#include "engine/graph/SystemManager.h"
#include "engine/graph/UiLineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"

namespace Engine::Graph {

void RegisterGraphTypes() {
    // A new component needs its header included above and a place in this list.
    RegisterTypes<GraphManager, GraphPointer, LineLabel, UiLineRenderer, Node, OutlineFrame, Port, SystemManager>();
}

} // namespace Engine::Graph
