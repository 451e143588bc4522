#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "data/SkillBehaviourTag.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::AI {

// Whether the unit may use its skill of `skillTag` now: the skill's own use check allows it.
// Every refusal fails, the unit's lack of actions (CANT_ACTION) included; `ignoreAggroMelee`
// lets a skill held back by a melee lock pass that check.
class CanExecute : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    const std::shared_ptr<Data::ISkill>& GetSkill() const { return skill; }

    Data::SkillBehaviourTag::TAG skillTag{};
    bool ignoreAggroMelee = false;

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;
    // The skill was found and its use check allows it.
    bool SkillAllows() const;

    std::shared_ptr<Data::ISkill> skill;
};

} // namespace Cindral::Dungeon::AI
