/*
 * Registers the two animation component types and gives TimelinePlayer::Reactions a Codec that
 * reads it through MapCodec.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/assets/Assets.h"

namespace Engine {

// A specialization has to be declared before anything instantiates the general template for the
// same type, so this stays above RegisterTypes.
template <>
struct Codec<TimelinePlayer::Reactions> {
    static void Read(const DataNode& node, TimelinePlayer::Reactions& reactions) {
        MapCodec<TimelinePlayer::Reactions>::Read(node, reactions);
    }
};

void RegisterAnimationTypes() {
    RegisterTypes<Animator, TimelinePlayer>();
}

} // namespace Engine
