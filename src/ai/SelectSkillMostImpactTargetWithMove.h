#pragma once

#include "ai/SelectTarget.h"
#include "data/SkillBehaviourTag.h"

namespace Cindral::Dungeon::AI {

// The plan from whose destination the skill (a buff or support skill) would reach the most units,
// the tightest group among equals (the later of equal groups).
// One search of the skill's default rule per evaluation, from each plan's destination; plans
// that do not move are passed over. Fails without the skill.
class SelectSkillMostImpactTargetWithMove : public SelectTarget {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    void ChooseTarget() override;

    Data::SkillBehaviourTag::TAG skillTag{};
};

} // namespace Cindral::Dungeon::AI
