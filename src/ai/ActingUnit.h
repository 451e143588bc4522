#pragma once

#include "ai/NodeRef.h"
#include "platform/behaviour/SharedValue.h"

namespace Brasswick::Engine {
class BehaviourNode;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::AI {

// Which unit a node of a tree acts for: the unit on the tree's own scene object; on an object
// that is no unit (a side's), the unit on the object `sharedNodeControllable` names. Empty when
// neither gives one. Looked up at every start, so a re-run acts for the current unit.
class ActingUnit {
public:
    static NodeRef<Entities::INodeSkillable> Resolve(const Brasswick::Engine::BehaviourNode& node,
                                                     const Brasswick::Engine::SharedGameObject* sharedNodeControllable);
};

} // namespace Cindral::Dungeon::AI
