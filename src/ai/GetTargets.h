#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListTargetAction.h"
#include "data/SkillBehaviourTag.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
class SkillBehaviourTargetInfo;
}

namespace Cindral::Dungeon::AI {

// What every target search shares: the unit's skill of `skillTag`, found again at each start,
// the node's own plan list, emptied with the shared one at each start so no plan of an earlier
// run survives, and the taunt filter. Publishing hands the node's plans to `sharedTargetActions`.
class GetTargets : public ConditionalINodeSkillable {
public:
    using Plans = std::vector<std::shared_ptr<Grids::TargetAction>>;

    // "sharedTargetActions" and "skillTag" (a tag number; an unknown one is a load error).
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    Data::SkillBehaviourTag::TAG GetSkillTag() const { return skillTag; }
    const std::shared_ptr<Data::ISkill>& GetSkill() const { return skill; }
    const Plans& GetTargetActionList() const { return targetActions; }

protected:
    void OnStart() override;
    // A taunted unit keeps only its plans on the forced target and those without a destroyable
    // target (moves, collectables).
    void CheckTargetActions();
    // The node's plans into the shared variable.
    void Publish();
    // The default targeting rule of the node's skill; null without a skill or a rule.
    std::shared_ptr<Data::SkillBehaviourTargetInfo> DefaultRule() const;

    std::shared_ptr<SharedListTargetAction> sharedTargetActions;
    Data::SkillBehaviourTag::TAG skillTag{};
    std::shared_ptr<Data::ISkill> skill;
    Plans targetActions;
};

} // namespace Cindral::Dungeon::AI
