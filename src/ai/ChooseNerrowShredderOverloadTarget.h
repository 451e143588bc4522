#pragma once

#include "ai/ChooseSkillTarget.h"

namespace Cindral::Dungeon::AI {

// Keeps a plan when the shredder's overload would also catch at least `minTargetInSplash` of the player's
// units around its target (see SplashCount).
class ChooseNerrowShredderOverloadTarget : public ChooseSkillTarget {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    bool CheckTarget(const Grids::TargetAction& plan) override;

    int minTargetInSplash = 0;
};

} // namespace Cindral::Dungeon::AI
