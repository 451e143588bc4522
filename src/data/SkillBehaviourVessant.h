#pragma once

#include "data/SkillBehaviour.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class Skill;

// Pairs a weapon's calm skill with the skill it becomes while the weapon's spirit is angry; both
// assets carry the same pair, so a run-time skill can be switched either way from whichever form
// it has.
class SkillBehaviourVessant : public SkillBehaviour {
public:
    std::shared_ptr<Skill> baseSkill;
    std::shared_ptr<Skill> vessantSkill;

    SkillBehaviourVessant();
    ~SkillBehaviourVessant() override;

    const std::shared_ptr<Skill>& GetBaseSkill() const { return baseSkill; }
    const std::shared_ptr<Skill>& GetVessantSkill() const { return vessantSkill; }

    // "baseSkill" and "vessantSkill", both required: a pair with a form missing could not switch.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
