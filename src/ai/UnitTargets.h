#pragma once

#include "ai/SharedListINodeDestroyable.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class BehaviourFieldReader;
}
namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
class INodeSkillable;
}
namespace Cindral::Dungeon::Grids {
class TargetAction;
}

namespace Cindral::Dungeon::AI {

// What the find and unit-list nodes share: a unit's enemies, the distance between two units'
// centres, and the plan they write, which names one target and no skill.
class UnitTargets {
public:
    // The active, living destroyables hostile to the unit's side, in registry order.
    static std::vector<Entities::INodeDestroyable*> Enemies(Entities::INodeSkillable* unit);
    // Straight-line distance between the centres.
    static float Distance(Entities::INode* from, Entities::INode* to);
    // A new plan without a skill and with one target result: from the unit, on the target.
    static std::shared_ptr<Grids::TargetAction> PlanOn(Entities::INodeSkillable* unit, Entities::INodeDestroyable* target);
    // Binds `slot` only when the tree names a list for the field, so a list node can tell a
    // list the tree never gave it (null) from an empty one.
    static void BindList(const Brasswick::Engine::BehaviourFieldReader& fields, std::string_view field,
                         std::shared_ptr<SharedListINodeDestroyable>& slot);
};

} // namespace Cindral::Dungeon::AI
