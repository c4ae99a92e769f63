/*
 * Turns one named entry of a clip's file into a function that sets a property at a given time. The
 * constructor splits the name into object path, component and property, and a short-lived Reader
 * reads the raw keys, picks the property's type and stores a typed curve with its setter in
 * _apply. The values are decoded here, so that a bad one fails on loading and not while playing.
 * FindTarget later returns the same sort of target, object or component, that the setter was built
 * for, and the casts inside the setters rely on that.
 */
#include "engine/animation/Track.h"

#include "engine/animation/Curve.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/PathResolver.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using RawKeys = std::vector<Curve<std::optional<DataNode>>::Key>;

// {"every": 0.1, "values": [...]}: the last value lasts as long as the others.
RawKeys ReadEvenKeys(const DataNode& node) {
    node.AllowOnly({"every", "values"});
    const float step = node["every"].AsFloat();
    RawKeys keys;
    for (const DataNode& value : node["values"].Items())
        keys.push_back({step * static_cast<float>(keys.size()), value, Ease::Hold});
    // Three values every 0.1 give keys at 0, 0.1 and 0.2, and this copy of the last at 0.3, which
    // becomes the track's last key time.
    if (!keys.empty())
        keys.push_back({step * static_cast<float>(keys.size()), keys.back().value, Ease::Hold});
    return keys;
}

RawKeys ReadTimedKeys(const DataNode& node, Ease usualEase) {
    RawKeys keys;
    for (const DataNode& key : node.Items()) {
        const std::vector<DataNode> parts = key.Items();
        if (parts.size() != 2 && parts.size() != 3)
            key.Fail("expected [time, value] or [time, value, ease]");
        keys.push_back({parts[0].AsFloat(), parts[1], parts.size() == 3 ? Read<Ease>(parts[2]) : usualEase});
    }
    return keys;
}

RawKeys ReadKeys(const DataNode& node, Ease usualEase) {
    RawKeys keys = node.IsObject() ? ReadEvenKeys(node) : ReadTimedKeys(node, usualEase);
    if (keys.empty())
        node.Fail("a track needs a key");
    // Equal times are allowed and make a jump: with keys 5 and 9 both at 1, the curve runs towards
    // 5 and is 9 from 1 on. A negative "every" fails here too.
    if (keys.front().time < 0 || !std::ranges::is_sorted(keys, {}, &RawKeys::value_type::time))
        node.Fail("the keys' times must rise from 0");
    return keys;
}

Vec3 ReadScale(const DataNode& node) {
    // A single number scales x and y alone: 2 gives (2, 2, 1). Otherwise, whatever Read leaves
    // untouched stays 1.
    Vec3 scale(1);
    if (node.IsNumber())
        return {Vec2(node.AsFloat()), 1};
    Read(node, scale);
    return scale;
}

void SetLocalAxis(Transform& transform, glm::length_t axis, float value) {
    // Starts from the present position, so that separate tracks for x, y and z do not undo each
    // other.
    Vec3 position = transform.LocalPosition();
    position[axis] = value;
    transform.SetLocalPosition(position);
}

} // namespace

// Turns the keys into values of the property's own type, and chooses how they are set.
class Track::Reader {
public:
    Reader(Track& track, const DataNode& node, Ease usualEase)
        : _track(track), _node(node), _keys(ReadKeys(node, usualEase)) {
        // ReadKeys has refused an empty list, so there is a last key.
        _track._lastKeyTime = _keys.back().time;
    }

    // Leaves _componentKey empty, which makes FindTarget return the object itself; the casts to
    // SceneObject depend on it.
    void ReadObjectProperty(std::string_view name) {
        if (name == "active")
            Drive<bool>([](Tracked& object, bool on) { static_cast<SceneObject&>(object).SetActive(on); });
        else if (name == "position")
            DrivePose<Vec2>([](Transform& pose, Vec2 position) { pose.SetLocalPosition(position); });
        else if (name == "x" || name == "y" || name == "z")
            DrivePose<float>([axis = name[0] - 'x'](Transform& pose, float at) { SetLocalAxis(pose, axis, at); });
        else if (name == "rotation")
            DrivePose<float>([](Transform& pose, float degrees) { pose.SetLocalAngle(degrees); });
        else if (name == "scale")
            DrivePose<Vec3>([](Transform& pose, Vec3 scale) { pose.SetLocalScale(scale); }, ReadScale);
        else
            _node.Fail("expected position, x, y, z, rotation, scale, active or Component.field");
    }

    void ReadComponentProperty(std::string_view componentKey, std::string_view property) {
        // What follows a # does not belong to the type's name, but the whole key is stored, since
        // FindTarget searches by it.
        const std::string_view typeName = SplitOnce(componentKey, '#').first;
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type)
            _node.Fail(fmt::format("there is no component type {}", typeName));
        _track._componentKey = componentKey;

        const auto [fieldName, channel] = SplitOnce(property, '.');
        // Tested before the fields, so "enabled" goes through SetEnabled even if the type has a
        // field of that name.
        if (property == "enabled")
            Drive<bool>([](Tracked& component, bool on) { static_cast<Component&>(component).SetEnabled(on); });
        else if (const FieldInfo* field = type->FindField(fieldName); !field)
            _node.Fail(fmt::format("{} has no field {}", type->shortName, fieldName));
        else if (!channel.empty())
            ReadChannel(*field, channel);
        else if (!(TryField<float>(*field) || TryField<Vec2>(*field) || TryField<Vec3>(*field) ||
                   TryField<Vec4>(*field) || TryField<Color>(*field)))
            ReadJumpingField(*field);
    }

private:
    template <class T>
    static T ReadPlainly(const DataNode& node) {
        return Read<T>(node);
    }

    // Reads each key's value as a T and moves the curve into _apply together with the setter.
    // Nothing of the Reader is kept, so a setter must not refer to the Reader or to its caller's
    // locals.
    template <class T, class Set, class ReadValue = T (*)(const DataNode&)>
    void Drive(Set set, ReadValue readValue = ReadPlainly<T>) {
        Curve<T> curve;
        for (const auto& key : _keys)
            curve.keys.push_back({key.time, readValue(key.value.value()), key.ease});
        _track._apply = [curve = std::move(curve), set](Tracked& target, float time) { set(target, curve.At(time)); };
    }

    template <class T, class Set>
    void DrivePose(Set set, T (*readValue)(const DataNode&) = ReadPlainly<T>) {
        Drive<T>([set](Tracked& object, T value) { set(static_cast<SceneObject&>(object).Transform(), value); },
                 readValue);
    }

    template <class T>
    bool TryField(const FieldInfo& field) {
        if (field.value->type != typeid(T))
            return false;
        // The field is captured by reference and must outlive the track; it belongs to the type's
        // registered description, not to the Reader.
        Drive<T>([&field](Tracked& component, const T& value) { *field.As<T>(AddressOf(component)) = value; });
        return true;
    }

    template <class T, class Choose>
    bool TryChannel(const FieldInfo& field, Choose choose) {
        if (field.value->type != typeid(T))
            return false;
        // Writes one float inside the field and leaves the rest as it is, so a track on a colour's
        // a does not disturb its red, green and blue.
        Drive<float>([&field, choose](Tracked& owner, float value) { choose(*field.As<T>(AddressOf(owner))) = value; });
        return true;
    }

    void ReadChannel(const FieldInfo& field, std::string_view channel) {
        const auto alpha = [](Color& color) -> float& { return color.a; };
        // x gives 0 and y gives 1. For "a" the index is -23, but then isAxis is false and this
        // function is not used.
        const auto axis = [index = channel[0] - 'x'](auto& vector) -> float& { return vector[index]; };
        const bool isAxis = channel == "x" || channel == "y";
        if (!(channel == "a" && TryChannel<Color>(field, alpha)) &&
            !(isAxis && (TryChannel<Vec2>(field, axis) || TryChannel<Vec3>(field, axis))))
            _node.Fail("only a colour's a and a vector's x and y can be keyed alone");
    }

    // For the types that TryField does not take. The curve holds pointers, which cannot be
    // blended, so Curve::At returns the value of the last key reached.
    void ReadJumpingField(const FieldInfo& field) {
        const ValueOperations& operations = *field.value;
        if (!operations.create || !operations.copy || operations.referTo)
            _node.Fail("this field cannot be keyed");
        const auto readValue = [&operations](const DataNode& node) {
            // A new object for each key, owned by the curve; the setter copies its content into
            // the field, so the component never shares it.
            std::shared_ptr<void> value = operations.create();
            operations.read(node, value.get());
            return value;
        };
        const auto set = [&field](Tracked& component, const std::shared_ptr<void>& value) {
            field.value->copy(value.get(), field.address(AddressOf(component)));
        };
        Drive<std::shared_ptr<void>>(set, readValue);
    }

    Track& _track;
    DataNode _node;
    RawKeys _keys;
};

Track::Track(std::string_view target, const DataNode& keys, Ease usualEase)
    : _place(fmt::format("{}: \"{}\"", keys.Document().Name(), target)) {
    // "Head/Lamp:Light2D.color.a" gives the path "Head/Lamp", the component "Light2D" and the
    // property "color.a". Without a colon the path stays empty. _place was made before this and
    // has the full name.
    if (const std::size_t colon = target.rfind(':'); colon != std::string_view::npos) {
        _objectPath = target.substr(0, colon);
        target.remove_prefix(colon + 1);
    }
    Reader reader(*this, keys, usualEase);
    // Without a dot, as in "rotation", the name means a property of the object.
    if (const auto [componentKey, property] = SplitOnce(target, '.'); property.empty())
        reader.ReadObjectProperty(target);
    else
        reader.ReadComponentProperty(componentKey, property);
}

Ref<Tracked> Track::FindTarget(SceneObject& root) const {
    const Ref<SceneObject> object = root.Find(_objectPath);
    if (!object || _componentKey.empty())
        return object;
    return FindComponentByKey(*object, _componentKey);
}

} // namespace Engine
