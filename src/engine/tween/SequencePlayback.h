// The tween behind a TweenSequence. It shares its members with the TweenRunner, and ends them when it ends.
#pragma once

#include "engine/tween/TweenPlayback.h"

#include <vector>

namespace Engine {

class SequencePlayback final : public TweenPlayback {
public:
    explicit SequencePlayback(Lifetime owner) : TweenPlayback(owner, 0) {}
    ~SequencePlayback() override { EndMembers(); }

    void Append(std::shared_ptr<TweenPlayback> member);
    void Join(std::shared_ptr<TweenPlayback> member) { Insert(_lastAppendedAt, std::move(member)); }
    void Insert(double start, std::shared_ptr<TweenPlayback> member);

private:
    struct Member {
        double start = 0;
        std::shared_ptr<TweenPlayback> playback;
    };

    void Show(double seconds, double progress) override;
    void LeaveLoop(bool ranBackwards) override;
    void OnEnded() override { EndMembers(); }
    void EndMembers();

    std::vector<Member> _members; // By start time, so that a later one reads what an earlier one left.
    double _lastAppendedAt = 0;
    double _shown = kRewound;
};

} // namespace Engine
