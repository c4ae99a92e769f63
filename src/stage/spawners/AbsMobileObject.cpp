/*
 * Carries one reusable object through a journey. Init takes the data, places the object and shows
 * it; OnFrame moves and ages it until HasReachedEnd, and Dispose then blanks and hides it.
 * Listeners to OnDisposed have to connect anew for each journey.
 */
#include "stage/spawners/AbsMobileObject.h"

#include "engine/core/Random.h"

namespace Orvane {
namespace {

constexpr float kShortestDirection = 1e-5f;

} // namespace

void AbsMobileObject::Init(MobileObjectData data) {
    mobileObjectData = std::move(data);
    // This one is virtual, so a subclass's Init runs here and finds the data already in place.
    Init();
}

void AbsMobileObject::Init() {
    // Dispose leaves the position alone, so a reused object starts from where it last ended unless
    // it is placed first.
    _initPos = Transform().Position() + Vec3(mobileObjectData.offset, 0);
    Transform().SetPosition(_initPos);
    Object().SetName(mobileObjectData.itemName);
    _isActive = true;
    _speed = RandomSpeed();
    Object().SetActive(true);
}

void AbsMobileObject::Dispose() {
    _existTime = 0;
    mobileObjectData = {};
    _initPos = Vec3(0);
    _isActive = false;
    _look.clear();
    Object().SetName("Empty");
    Object().SetActive(false);
    OnDisposed.Emit(*this);
    OnDisposed.Clear();
}

const std::string& AbsMobileObject::RandomSelectAddress() {
    const std::vector<std::string>& addresses = mobileObjectData.assetAddressArray;
    if (addresses.empty())
        throw std::out_of_range(Description() + " has no asset address");
    _look = addresses[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(addresses.size())))];
    return _look;
}

float AbsMobileObject::RandomSpeed() const {
    return Engine::Random::Range(mobileObjectData.speed.x, mobileObjectData.speed.y);
}

void AbsMobileObject::Configure(Engine::SpriteRenderer& renderer) const {
    renderer.sortingLayer = mobileObjectData.sortingLayerId;
    renderer.sortingOrder = mobileObjectData.sortingOrder;
    renderer.maskInteraction = mobileObjectData.maskInteraction;
    renderer.flipX = mobileObjectData.flipX;
    renderer.flipY = mobileObjectData.flipY;
}

void AbsMobileObject::OnFrame() {
    if (!_isActive)
        return;
    const Vec2 direction = mobileObjectData.direction;
    // Normalising a zero vector would divide by zero, so an object without a direction stays put
    // and only ages. Otherwise the direction's length does not matter: (3, 4) at speed 2 for 0.5
    // seconds moves it by (0.6, 0.8).
    if (glm::length(direction) > kShortestDirection)
        Transform().SetPosition(Vec2(Transform().Position()) + glm::normalize(direction) * _speed * Time::Delta());
    _existTime += Time::Delta();
    if (HasReachedEnd())
        Dispose();
}

bool AbsMobileObject::HasReachedEnd() const {
    // The distance is the straight line from the start, offset included. It is tested once a frame
    // after the move, so the object may end a little beyond it.
    if (mobileObjectData.isDistanceMode)
        return mobileObjectData.existDistance <= glm::distance(Transform().Position(), _initPos);
    return mobileObjectData.existTime <= _existTime;
}

} // namespace Orvane
