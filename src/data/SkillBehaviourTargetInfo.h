#pragma once

#include "grid/TargetResearcherCircle.h"

namespace Cindral::Dungeon::Data {

class ISkill;

// The targeting rule of a skill: whom the skill may take, how its search looks, which hit
// behaviours apply and the values its hits carry (SkillBehaviourTargetInfoValue entries). It
// is the researcher a target result keeps, and the result finds its skill through it. Here: the
// settings as the plain fields of a rule built in code (bare: no area, stealth not targeted)
// and the skill it belongs to; reading it from a skill asset, its area, its content constraints
// and the skill's own use checks come with the skill work.
class SkillBehaviourTargetInfo : public Grids::TargetResearcherCircle {
public:
    SkillBehaviourTargetInfo();
    ~SkillBehaviourTargetInfo() override;

    // The run-time skill the rule belongs to (not owned), or null before one is set.
    ISkill* GetSkill() const { return skill; }
    void SetSkill(ISkill* value) { skill = value; }
    // The skill behind a rule when the rule is a skill's (its Get is one), else null.
    static ISkill* SkillOf(const Grids::ITargetResearcher* rule);

private:
    ISkill* skill = nullptr;
};

} // namespace Cindral::Dungeon::Data
