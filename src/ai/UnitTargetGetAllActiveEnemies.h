#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListINodeDestroyable.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Stores a new list in `activeEnemies`: only the unit's forced target when it has one, else
// all its enemies. Fails without a unit.
class UnitTargetGetAllActiveEnemies : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedListINodeDestroyable> activeEnemies;
};

} // namespace Cindral::Dungeon::AI
