// Lets routines take turns, first come, first served. A routine holds its place with a local `Ticket`, so the place is
// given up however the routine ends.
#pragma once

#include "engine/routine/Routine.h"

#include <vector>

namespace Orvane::Framework {

class TurnQueue {
public:
    class Ticket {
    public:
        explicit Ticket(TurnQueue& queue) : _queue(queue) { _queue._tickets.push_back(this); }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        ~Ticket() { std::erase(_queue._tickets, this); }

        /// Costs no frame when nobody is ahead.
        Engine::Routine WaitForTurn() const {
            while (_queue._tickets.front() != this)
                co_await Engine::NextFrame();
        }

    private:
        TurnQueue& _queue;
    };

private:
    std::vector<const Ticket*> _tickets;
};

} // namespace Orvane::Framework
