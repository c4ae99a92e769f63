// A node of a graph: the component on each node object. It carries the node's ports, answers the pointer (press to
// select, drag to move, hover to outline) and keeps the lines of its ports in step as it moves. The scene owns it; the
// system manager lists it while it is enabled, and so does its graph manager.
#pragma once

#include "engine/graph/NodeElement.h"
#include "engine/graph/Polarity.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class UiRect;
} // namespace Engine

namespace Engine::Graph {

class GraphManager;
class GraphPointer;
class OutlineFrame;

class Node : public Component, public NodeElement {
public:
    std::string id = "node";        ///< An empty one becomes the object's name when the node wakes.
    std::vector<Ref<Port>> ports;   ///< In the scene's order.
    Ref<SceneObject> linkTransform; ///< Where arriving lines end, when set.
    Ref<SceneObject> groupTransform;
    bool enableSelfConnection = true;
    Color defaultColor;
    Color outlineSelectedColor{1, 0.58f, 0.04f, 1};
    Color outlineHoverColor{1, 0.81f, 0.3f, 1};

    Ref<GraphManager> graphManager; ///< The one above the node, found when it wakes.
    Ref<UiRect> rectTransform;

    std::string ID() const override { return id; }
    void SetID(std::string value) override { id = std::move(value); }
    /// An empty one is given a new serial ID first.
    std::string SID() override;
    void SetSID(std::string value) override { _sid = std::move(value); }
    Ref<Image> GetImage();
    Color ElementColor() override;
    void SetElementColor(Color color) override;

    Vec3 Linklocation() const;
    /// The node must have a link anchor.
    void SetLinklocation(Vec3 position);
    Vec3 Grouplocation() const;
    Ref<GraphPointer> Pointer() const;

    const std::vector<Ref<Port>>& Ports() const override { return ports; }
    Vec3 LinkLocation() override { return Linklocation(); }
    bool EnableSelfConnection() const override { return enableSelfConnection; }
    bool IsHitAt(Vec2 point, float reach) override;

    bool IsSelected() const;

    void UpdateConnectionsLine();
    void Select() override;
    void Unselect() override;
    /// Destroys the node's object.
    void Remove() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDrag() override;
    void OnPointerHoverEnter() override;
    void OnPointerHoverExit() override;

    /// The nodes at the other end of each line of each port, in port order; a node linked twice is there twice.
    std::vector<Ref<Node>> GetConnectedNodes() const;
    /// The same, over the ports of that polarity.
    std::vector<Ref<Node>> GetNodesConnectedToPolarity(Polarity polarity) const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<Ref<Node>> ConnectedNodes(const std::optional<Polarity>& polarity) const;
    void Leave();

    std::string _sid;
    Ref<OutlineFrame> _outline;
    Ref<Image> _image;
    Ref<SceneObject> _lastParent;
    bool _dragStart = true;
    Vec3 _distanceFromPointer{0};

    REFLECT(Node, (), id, ports, linkTransform, groupTransform, enableSelfConnection, outlineSelectedColor,
            outlineHoverColor);
};

} // namespace Engine::Graph
