/*
 * Plays its members on one clock by seeking each to the sequence's time less its own start. Append
 * and Join both go through Insert, which keeps the members sorted and stretches the length to hold
 * them.
 */
#include "engine/tween/SequencePlayback.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void SequencePlayback::Append(std::shared_ptr<TweenPlayback> member) {
    // Read before Join lengthens the sequence. Appending members of 1 and 2 seconds starts them at
    // 0 and 1, and a later Join also starts at 1.
    _lastAppendedAt = Length();
    Join(std::move(member));
}

void SequencePlayback::Insert(double start, std::shared_ptr<TweenPlayback> member) {
    if (!member)
        return;
    if (member->isInSequence || member.get() == this)
        throw std::logic_error("A tween can belong to only one sequence, and not to itself");
    member->isInSequence = true;
    SetLength(std::max(Length(), start + member->Duration()));
    // Upper bound puts a member behind those with an equal start, so they keep the order they were
    // added in.
    _members.insert(std::ranges::upper_bound(_members, start, {}, &Member::start), {start, std::move(member)});
}

void SequencePlayback::Show(double seconds, double /*progress*/) {
    // When time runs backwards the members are sought in reverse, so the earliest has the last
    // word.
    const bool isRewinding = seconds < std::exchange(_shown, seconds);
    // By index, since a member's callback may add another.
    for (std::size_t step = 0; step < _members.size(); ++step) {
        // A member's callback may have ended this sequence.
        if (!IsActive())
            return;
        const Member& member = _members[isRewinding ? _members.size() - 1 - step : step];
        // Rounding must not keep the last member from its end.
        member.playback->Seek(seconds >= Length() ? kEndless : seconds - member.start);
    }
}

void SequencePlayback::LeaveLoop(bool ranBackwards) {
    if (!ranBackwards)
        Show(Length(), 1);
    if (ranBackwards || looping != Looping::PingPong)
        Show(kRewound, 0);
}

void SequencePlayback::EndMembers() {
    for (const Member& member : _members)
        member.playback->End();
}

} // namespace Engine
