/*
 * Builds a tree of objects in two passes. Apply walks the nodes, makes the objects and components
 * and puts each component's fields in a queue; Finish then reads the queue, when every object that
 * a path may name exists. Templates, children and overrides all go through Apply again, so they
 * nest to any depth. The outermost object stays asleep throughout, which keeps everything below it
 * inactive while it is built.
 */
#include "engine/scene/SceneReader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/PathResolver.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::SceneReader {
namespace {

void ReadPose(const DataNode& node, Transform& transform) {
    // Begins with the present value, so a node without a position keeps the one its template gave.
    Vec3 position = transform.LocalPosition();
    ReadIfPresent(node, "position", position);
    transform.SetLocalPosition(position);

    // A single number is an angle about the z axis.
    if (const auto rotation = node.Find("rotation"))
        transform.SetLocalAngles(rotation->IsNumber() ? Vec3(0, 0, rotation->AsFloat()) : Read<Vec3>(*rotation));

    if (const auto given = node.Find("scale")) {
        Vec3 scale(1);
        // A single number scales x and y only: 2 gives (2, 2, 1).
        if (given->IsNumber())
            scale = Vec3(Vec2(given->AsFloat()), 1);
        else
            Read(*given, scale);
        transform.SetLocalScale(scale);
    }
}

Component& AddComponent(SceneObject& object, std::string_view key, const DataNode& node) {
    const std::string_view typeName = SplitOnce(key, '#').first;
    const TypeInfo* type = TypeRegistry::Find(typeName);
    std::unique_ptr<Tracked> made = type && type->createTracked ? type->createTracked() : nullptr;
    // The cast gives null for an unknown type, for one that cannot be created and for one that is
    // no component, so one message serves all three.
    if (!dynamic_cast<Component*>(made.get()))
        node.Fail(fmt::format("there is no component type {}", typeName));
    return object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

// Serves one file together with the templates it uses. Finish comes once, after the last Apply,
// since until then the components have none of their fields.
class Builder {
public:
    /// Makes or changes `object` as the node says. `top` is where the paths of the node's file begin.
    void Apply(const DataNode& node, SceneObject& object, SceneObject& top) {
        node.AllowOnly({"name", "template", "tag", "active", "position", "rotation", "scale", "components", "children",
                        "overrides"});
        // The template comes first so that the node's own values replace its values. Overrides
        // come last, when the children they may name have been made.
        if (const auto address = node.Find("template"))
            ApplyTemplate(*address, object);
        if (const auto name = node.Find("name"))
            object.SetName(name->AsText());
        if (const auto tag = node.Find("tag"))
            object.SetTag(tag->AsText());
        if (const auto active = node.Find("active"))
            object.SetActive(active->AsBool());
        ReadPose(node, object.Transform());
        if (const auto components = node.Find("components"))
            ApplyComponents(*components, object, top);
        if (const auto children = node.Find("children"))
            AddChildren(*children, object, top);
        if (const auto overrides = node.Find("overrides"))
            ApplyOverrides(*overrides, object, top);
    }

    void AddChildren(const DataNode& list, SceneObject& parent, SceneObject& top) {
        for (const DataNode& node : list.Items()) {
            SceneObject& child = parent.CreateChild("");
            Apply(node, child, top);
            // Checked only after Apply, because the name may come from a template instead of the
            // node.
            if (child.Name().empty())
                node.Fail("\"name\" is missing");
        }
    }

    /// Reads all fields, a template's before its overrides, and reports every component that has a fault.
    void Finish() {
        std::vector<std::string> problems;
        for (const Pending& pending : _pending) {
            try {
                ReadFields(pending);
            } catch (const DataError& error) {
                // A fault ends the reading of that component only, and the others still get their
                // turn, so one load reports them together.
                problems.emplace_back(error.what());
            }
        }
        if (!problems.empty())
            throw DataError(fmt::format("{}", fmt::join(problems, "\n")));
    }

private:
    // Fields waiting for Finish. `top` is kept with them because "/" in a template's fields begins
    // at the template's own object, but in the fields of the file that uses it at that file's top.
    struct Pending {
        Component& component;
        DataNode fields;
        SceneObject& top;
    };

    void ApplyTemplate(const DataNode& address, SceneObject& object) {
        const auto source = Assets::Find<Template>(address.AsText());
        if (!source)
            address.Fail(fmt::format("cannot load the template \"{}\"", address.AsText()));
        // `_open` holds the templates being applied at this moment, from the outermost in. Finding
        // one there again means A contains B contains A, which would never end. Using a template
        // twice side by side is fine, as it is taken off in between.
        if (std::ranges::find(_open, source.get()) != _open.end())
            address.Fail("this template contains itself");
        _used.push_back(source);
        _open.push_back(source.get());
        const std::string ownName = object.Name(); // That of a template which builds on this one.
        object.SetName(source->Name());
        Apply(DataNode(source->Document()), object, object);
        // If Chest builds on Box, the object is called Box while that template is applied and
        // Chest again afterwards. A child fresh from AddChildren has no name yet and keeps the
        // template's.
        if (!ownName.empty())
            object.SetName(ownName);
        _open.pop_back();
    }

    void ApplyComponents(const DataNode& components, SceneObject& object, SceneObject& top) {
        for (const auto& [key, fields] : components.Members()) {
            // A key that matches a component already there, such as one from the template, changes
            // that one. With a single Hinge present, "Hinge#2" matches none and adds another.
            Component* inherited = FindComponentByKey(object, key);
            _pending.push_back({inherited ? *inherited : AddComponent(object, key, fields), fields, top});
        }
    }

    void ApplyOverrides(const DataNode& overrides, SceneObject& object, SceneObject& top) {
        for (const auto& [path, node] : overrides.Members()) {
            // The path starts at the object that carries the overrides, while references inside
            // the node still go by the file's `top`.
            const Ref<SceneObject> part = object.Find(path);
            if (!part)
                node.Fail("there is no such object to override");
            Apply(node, *part, top);
        }
    }

    static void ReadFields(const Pending& pending) {
        const PathResolver paths(pending.component.Object(), pending.top);
        const TypeInfo& type = *TypeRegistry::Of(pending.component);
        for (const auto& [key, value] : pending.fields.With(paths).Members()) {
            // This is the component's own switch and goes through SetEnabled, not through the
            // fields registered for its type.
            if (key == "enabled")
                pending.component.SetEnabled(value.AsBool());
            else
                type.ReadField(key, value, AddressOf(pending.component));
        }
    }

    std::vector<Pending> _pending;
    std::vector<std::shared_ptr<Template>> _used; // The pending fields point into these.
    std::vector<const Template*> _open;
};

} // namespace

std::unique_ptr<SceneObject> ReadScene(const DataDocument& document) {
    const DataNode node(document);
    node.AllowOnly({"objects"});
    auto root = std::make_unique<SceneObject>("");
    Builder builder;
    // The root is parent and top at once, so "/Bench" finds an object of the scene itself.
    builder.AddChildren(node["objects"], *root, *root);
    builder.Finish();
    return root;
}

std::unique_ptr<SceneObject> ReadObject(std::string name, const DataDocument& document) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    Builder builder;
    builder.Apply(DataNode(document), *object, *object);
    builder.Finish();
    return object;
}

} // namespace Engine::SceneReader
