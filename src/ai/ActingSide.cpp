/*
 * Finds the player a behaviour tree node acts for, going from the shared variable to its object,
 * the NodePlayer on it and that one's player. Any break in this chain ends in null and one
 * warning.
 */
#include "ai/ActingSide.h"

#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "platform/behaviour/BehaviourNode.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::AI {

std::shared_ptr<Entities::Player> ActingSide::Resolve(const Brasswick::Engine::BehaviourNode& node,
                                                      const Brasswick::Engine::SharedGameObject* sharedNodePlayer)
{
    Brasswick::Engine::GameObject* object = sharedNodePlayer ? sharedNodePlayer->Value().Get() : nullptr;
    // An object already marked for destruction counts as gone, even though its pointer is not null
    // yet.
    auto* side = object && !object->IsDestroyPending() ? object->GetComponent<Entities::NodePlayer>() : nullptr;
    std::shared_ptr<Entities::Player> player = side ? side->GetPlayer() : nullptr;
    if (!player) {
        WarnUnresolved(node, "sharedNodePlayer", "NodePlayer with a side");
    }
    return player;
}

void ActingSide::WarnUnresolved(const Brasswick::Engine::BehaviourNode& node, std::string_view field,
                                std::string_view component)
{
    // A node without an owner still gets its warning, with the tree name left empty: Behaviour '',
    // followed by the node's name.
    const std::string tree = node.Owner() ? node.Owner()->Name() : std::string();
    Brasswick::Engine::Log::Warning("Behaviour '" + tree + "', node '" + node.Name() + "': " + std::string(field)
                                    + " holds no live object with a " + std::string(component)
                                    + "; the node fails");
}

} // namespace Cindral::Dungeon::AI
