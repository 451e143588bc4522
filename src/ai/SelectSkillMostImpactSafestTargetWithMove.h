#pragma once

#include "ai/SelectTarget.h"
#include "data/SkillBehaviourTag.h"

namespace Cindral::Dungeon::AI {

// The plan from whose destination the skill (an attack) would hit the most targets, among equals
// the one whose destination lies farthest out from the enemy units (the later of equals).
// One search of the skill's default rule per evaluation, from each plan's destination; plans
// that do not move are passed over. Fails without the skill.
class SelectSkillMostImpactSafestTargetWithMove : public SelectTarget {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    void ChooseTarget() override;

    Data::SkillBehaviourTag::TAG skillTag{};
};

} // namespace Cindral::Dungeon::AI
