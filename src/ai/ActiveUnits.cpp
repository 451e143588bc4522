/*
 * Adds the units' game objects to a shared list and reports whether that list has entries.
 */
#include "ai/ActiveUnits.h"

#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus ActiveUnits::Append(const std::vector<Entities::INodeControllable*>& units,
                                                  Brasswick::Engine::SharedGameObjectList& list)
{
    for (Entities::INodeControllable* unit : units) {
        Entities::Node* node = unit->Get();
        if (node && node->GetGameObject()) list.Value().emplace_back(node->GetGameObject());
    }
    // Judges the whole list, not this call: a list that already held one object gives Success even
    // when no unit was added.
    return list.Value().empty() ? Brasswick::Engine::TaskStatus::Failure : Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
