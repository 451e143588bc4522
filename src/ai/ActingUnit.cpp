/*
 * Finds the unit a behaviour tree node acts for, trying the node's own object before the one named
 * in the shared variable.
 */
#include "ai/ActingUnit.h"

#include "entities/INodeSkillable.h"
#include "platform/behaviour/BehaviourNode.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::AI {

NodeRef<Entities::INodeSkillable> ActingUnit::Resolve(const Brasswick::Engine::BehaviourNode& node,
                                                      const Brasswick::Engine::SharedGameObject* sharedNodeControllable)
{
    // An own object without a skillable unit does not end the search; it falls through to the
    // named object.
    if (Brasswick::Engine::GameObject* own = node.GetGameObject()) {
        if (auto* unit = own->GetComponent<Entities::INodeSkillable>()) {
            return NodeRef<Entities::INodeSkillable>(unit);
        }
    }
    Brasswick::Engine::GameObject* named = sharedNodeControllable ? sharedNodeControllable->Value().Get() : nullptr;
    // No warning is given here, so the caller has to check for an empty result.
    if (!named || named->IsDestroyPending()) {
        return nullptr;
    }
    return NodeRef<Entities::INodeSkillable>(named->GetComponent<Entities::INodeSkillable>());
}

} // namespace Cindral::Dungeon::AI
