#include "actions/ActionINodeTeleport.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StepTransformReparent.h"
#include "entities/FlyingPlatform.h"
#include "entities/INode.h"
#include "entities/INodeContainer.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "gameeffects/GameEffectINodeChangePosition.h"
#include "gameeffects/GameEffectINodeContainerAdd.h"
#include "gameeffects/GameEffectINodeContainerRemove.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchFlyingPlatformFactory.h"
#include "helpers/SearchNodeOrbdroneFactory.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepINodeTeleport.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Actions {

namespace {

using namespace Blackbox::GameEffects;

Brasswick::Engine::Transform* TransformOf(Entities::INode* unit)
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    return object ? &object->GetTransform() : nullptr;
}

std::vector<Entities::NodeOrbdrone*> FollowersOf(const Entities::INode* unit)
{
    std::vector<Entities::NodeOrbdrone*> followers;
    for (Entities::NodeOrbdrone* drone : Config::SearchNodeOrbdroneFactory::GetAll()) {
        const auto data = drone ? drone->GetNodeOrbdroneData() : nullptr;
        if (data && dynamic_cast<const Entities::INode*>(data->GetFollowable()) == unit) followers.push_back(drone);
    }
    return followers;
}

} // namespace

ActionINodeTeleport::ActionINodeTeleport(Entities::INode* unit, glm::vec3 destination, bool updateWalkable)
    : ActionItem(unit), destination(destination), updateWalkable(updateWalkable)
{
}

void ActionINodeTeleport::ManageGameEffects()
{
    if (!item) return;
    Entities::Node* node = item->Get();
    oldPlatform = Config::SearchFlyingPlatformFactory::GetPlatform(item->GetGridNode());
    if (auto* carrier = dynamic_cast<Entities::INodeContainer*>(oldPlatform)) Apply(std::make_shared<GameEffectINodeContainerRemove>(carrier, node));
    if (updateWalkable) Apply(std::make_shared<GameEffectINodeWalkable>(item, true, true));
    Apply(std::make_shared<GameEffectINodeChangePosition>(item, destination));
    for (Entities::NodeOrbdrone* drone : FollowersOf(item)) Apply(std::make_shared<GameEffectINodeChangePosition>(drone, destination));
    if (updateWalkable) Apply(std::make_shared<GameEffectINodeWalkable>(item, false, true));
    newPlatform = Config::SearchFlyingPlatformFactory::GetPlatform(item->GetGridNode());
    if (auto* carrier = dynamic_cast<Entities::INodeContainer*>(newPlatform)) Apply(std::make_shared<GameEffectINodeContainerAdd>(carrier, node));

    std::ostringstream text;
    text << "ActionINodeTeleport " << Config::NodeName::Of(item);
    if (const Grids::GridNode* cell = item->GetGridNode()) text << " to (" << cell->x << ", " << cell->z << ")";
    Blackbox::StandInCalls::Note(text.str());
}

void ActionINodeTeleport::ManageSteps()
{
    if (!item) return;
    Brasswick::Engine::Transform* transform = TransformOf(item);
    if (oldPlatform && transform) AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(transform, nullptr, false));
    AppendStep(std::make_shared<Timelines::StepINodeTeleport>(item, destination));
    for (Entities::NodeOrbdrone* drone : FollowersOf(item)) AppendStep(std::make_shared<Timelines::StepINodeTeleport>(drone, destination));
    auto* carrier = dynamic_cast<Entities::INodeContainer*>(newPlatform);
    Brasswick::Engine::GameObject* anchor = carrier ? carrier->GetContainer() : nullptr;
    if (anchor && transform) AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(transform, &anchor->GetTransform(), false));
}

} // namespace Cindral::Dungeon::Actions
