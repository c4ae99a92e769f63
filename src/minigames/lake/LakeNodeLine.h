// The dialogue nodes by which the lake tells the story of its finds and its completion, in the order they came. A node
// that a running dialogue would refuse waits for it to end, so that none is lost; the dialogue is asked for one node
// at a time, the first in the line, since two finds may name the same node. The owner (the lake) holds this line; a
// node still waiting when the owner goes is dropped.
#pragma once

#include "framework/Basics.h"

#include <deque>
#include <string>

namespace Orvane {

class LakeNodeLine {
public:
    explicit LakeNodeLine(const Component& owner) : _owner(owner) {}

    void Request(const std::string& node);
    const std::deque<std::string>& Waiting() const { return _nodes; }

private:
    /// Asks the dialogue for the first waiting node, once no dialogue runs.
    void AwaitFirst();
    /// Just before that node starts: takes it off the line and asks for the next; says whether it goes ahead.
    bool TakeFirst();

    const Component& _owner;
    std::deque<std::string> _nodes;
};

} // namespace Orvane
