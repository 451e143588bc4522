#pragma once

#include "ai/ChooseSplashTarget.h"

namespace Cindral::Dungeon::AI {

// Keeps a plan when the carbine would also catch at least `minTargetInSplash` units of any
// faction other than the unit's own around its target.
class ChooseZorrikCarbineTarget : public ChooseSplashTarget {
protected:
    bool Counts(const Entities::Faction& faction, const Entities::INodeSkillable& unit) const override;
};

} // namespace Cindral::Dungeon::AI
