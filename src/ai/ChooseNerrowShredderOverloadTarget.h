#pragma once

#include "ai/ChooseSplashTarget.h"

namespace Cindral::Dungeon::AI {

// Keeps a plan when the shredder's overload would also catch at least `minTargetInSplash` of the player's
// units around its target.
class ChooseNerrowShredderOverloadTarget : public ChooseSplashTarget {
protected:
    bool Counts(const Entities::Faction& faction, const Entities::INodeSkillable& unit) const override;
};

} // namespace Cindral::Dungeon::AI
