#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListINodeDestroyable.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Shuffles `activeEnemies` in place with the shared generator. Fails when the field names no
// list.
class UnitTargetSortTargetListRandom : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedListINodeDestroyable> activeEnemies;
};

} // namespace Cindral::Dungeon::AI
