#pragma once

#include "ai/ChooseSkillTarget.h"

namespace Cindral::Dungeon::AI {

// Keeps a plan when the carbine would also catch at least `minTargetInSplash` units of any
// faction other than the unit's own around its target (see SplashCount).
class ChooseZorrikCarbineTarget : public ChooseSkillTarget {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    bool CheckTarget(const Grids::TargetAction& plan) override;

    int minTargetInSplash = 0;
};

} // namespace Cindral::Dungeon::AI
