#pragma once

#include "ai/ChooseSkillTarget.h"

namespace Cindral::Dungeon::Entities {
class Faction;
class INodeSkillable;
}

namespace Cindral::Dungeon::AI {

// The overload filters: a plan stays when the skill's splash around its target would also
// catch at least `minTargetInSplash` units whose side's faction the filter counts (see
// SplashCount).
class ChooseSplashTarget : public ChooseSkillTarget {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    bool CheckTarget(const Grids::TargetAction& plan) final;
    virtual bool Counts(const Entities::Faction& faction, const Entities::INodeSkillable& unit) const = 0;

    int minTargetInSplash = 0;
};

} // namespace Cindral::Dungeon::AI
