#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListINodeDestroyable.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Replaces `activeEnemies` by a new list, lowest current health first, equals in their
// previous order (entries gone or without a life last). Fails when the field names no list.
class UnitTargetSortTargetListLowestHP : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedListINodeDestroyable> activeEnemies;
};

} // namespace Cindral::Dungeon::AI
