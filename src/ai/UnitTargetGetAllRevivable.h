#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListINodeDestroyable.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Stores a new list in `revivables`: every destroyable that is dead and can be revived.
class UnitTargetGetAllRevivable : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedListINodeDestroyable> revivables;
};

} // namespace Cindral::Dungeon::AI
