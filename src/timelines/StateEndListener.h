#pragma once

#include "framework/Delegates/Delegate.h"

namespace Brasswick::Engine {
class Animator;
}

namespace Cindral::Dungeon::Timelines {

// One waiting step's place on the shared state-end notification. It leaves on Leave and at the
// latest when destroyed, so a step dropped mid-wait (its timeline destroyed) is never called.
class StateEndListener {
public:
    using Callback = Brasswick::Delegates::Delegate<Brasswick::Engine::Animator*>;

    StateEndListener() = default;
    StateEndListener(const StateEndListener&) = delete;
    StateEndListener& operator=(const StateEndListener&) = delete;
    ~StateEndListener() { Leave(); }

    // Joins once; a second call while joined changes nothing.
    void Join(Callback callback);
    void Leave();
    bool IsJoined() const { return joined; }

private:
    Callback callback;
    bool joined = false;
};

} // namespace Cindral::Dungeon::Timelines
