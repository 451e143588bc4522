#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListINodeDestroyable.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Replaces `activeEnemies` by a new list with the player's commanders (exactly that class)
// first and the others after, each group in its previous order. Fails when the field names no
// list.
class UnitTargetSortTargetListForgewrightPriority : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedListINodeDestroyable> activeEnemies;
};

} // namespace Cindral::Dungeon::AI
