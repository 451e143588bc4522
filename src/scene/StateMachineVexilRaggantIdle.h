#pragma once

#include "framework/Animation/StateMachineRandom.h"

#include <vector>

namespace Cindral::Scene {

// The skin-wearer's idle: a random pick among its five idle clips at entry and at each loop,
// as the random state picker does, with weights that depend on the unit. The first time a
// unit's hook enters, it takes the next of the three weight lists in turn across all units
// (the shared counter `currentIdle`): 90/10/0/0/0 (mostly the first idle), 0/0/0/100/0 (always
// the fourth) and 0/0/0/0/100 (always the fifth). The picks follow the picker's shared switches
// (`isRandom`, `forceIndex`), kept for the developer tools.
class StateMachineVexilRaggantIdle : public Brasswick::Animation::StateMachineRandom {
public:
    static inline int currentIdle = 0;
    static const std::vector<int>& WeightsFor(int idleChoose);
    // For tests: the shared counter back to the first list.
    static void ResetShared() { currentIdle = 0; }

    bool isInitialized = false;
    int idleChoose = 0;

    void OnStateEnter(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;
};

} // namespace Cindral::Scene
