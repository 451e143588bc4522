#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedTargetAction.h"
#include "data/SkillBehaviourTag.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Grids {
class TargetAction;
}

namespace Cindral::Dungeon::AI {

// What the plan tests share: the unit's skill of `skillTag` and the node's own plan list, both
// prepared at start (the list emptied). It answers only for a unit, as its base.
class HasTarget : public ConditionalINodeSkillable {
public:
    using Plans = std::vector<std::shared_ptr<Grids::TargetAction>>;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    const Plans& GetTargetActionList() const { return targetActions; }

    Data::SkillBehaviourTag::TAG skillTag{};

protected:
    void OnStart() override;

    std::shared_ptr<SharedTargetAction> sharedTargetActionSelected;
    std::shared_ptr<Data::ISkill> skill;
    Plans targetActions;
};

} // namespace Cindral::Dungeon::AI
