/*
 * Answers two questions for code that moves a unit: which transform to move, and which drones go
 * along.
 */
#include "actions/UnitRelocation.h"

#include "entities/INode.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "helpers/SearchNodeOrbdroneFactory.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Actions {

Brasswick::Engine::Transform* UnitRelocation::TransformOf(Entities::INode* unit)
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    return object ? &object->GetTransform() : nullptr;
}

std::vector<Entities::NodeOrbdrone*> UnitRelocation::Followers(const Entities::INode* unit)
{
    // The pointers are borrowed and the list is a snapshot: a drone that starts following later is
    // not in it.
    std::vector<Entities::NodeOrbdrone*> followers;
    for (Entities::NodeOrbdrone* drone : Config::SearchNodeOrbdroneFactory::GetAll()) {
        const auto data = drone ? drone->GetNodeOrbdroneData() : nullptr;
        // The cast turns the followed object into its INode pointer, so both sides compare as the
        // same type.
        if (data && dynamic_cast<const Entities::INode*>(data->GetFollowable()) == unit) followers.push_back(drone);
    }
    return followers;
}

} // namespace Cindral::Dungeon::Actions
