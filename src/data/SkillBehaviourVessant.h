#pragma once

#include "data/SkillBehaviour.h"

#include <memory>
#include <vector>

namespace Brasswick::Localization {
class ILocalizable;
}

namespace Cindral::Dungeon::Data {

class Skill;

// Pairs a weapon's calm skill with the skill it becomes while the weapon's spirit is angry; both
// assets carry the same pair, so a run-time skill can be switched either way from whichever form
// it has.
class SkillBehaviourVessant : public SkillBehaviour {
public:
    std::shared_ptr<Skill> baseSkill;
    std::shared_ptr<Skill> vessantSkill;
    // What the angry form adds, in the weapon's description.
    std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>> vessantDescriptions;

    SkillBehaviourVessant();
    ~SkillBehaviourVessant() override;

    const std::shared_ptr<Skill>& GetBaseSkill() const { return baseSkill; }
    const std::shared_ptr<Skill>& GetVessantSkill() const { return vessantSkill; }
    const std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>>& GetDescription() const
    {
        return vessantDescriptions;
    }

    // "baseSkill" and "vessantSkill", both required: a pair with a form missing could not switch;
    // then "vessantDescriptions" (each a text item kind).
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // Binds each description line, in list order.
    void InitializeKind() override;
};

} // namespace Cindral::Dungeon::Data
