/*
 * Relocates a unit and its follower drones in two passes: the effects change the game state, and
 * the steps move the scene objects to match. The effects must be applied before the steps are
 * built, because they find the two platforms that decide the unit's parent.
 */
#include "actions/ActionINodeTeleport.h"

#include "actions/UnitRelocation.h"
#include "blackbox/StepTransformReparent.h"
#include "entities/FlyingPlatform.h"
#include "entities/INode.h"
#include "entities/INodeContainer.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "gameeffects/GameEffectINodeChangePosition.h"
#include "gameeffects/GameEffectINodeContainerAdd.h"
#include "gameeffects/GameEffectINodeContainerRemove.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "grid/GridNode.h"
#include "helpers/SearchFlyingPlatformFactory.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepINodeTeleport.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Actions {

using namespace Blackbox::GameEffects;

ActionINodeTeleport::ActionINodeTeleport(Entities::INode* unit, glm::vec3 destination, bool updateWalkable)
    : ActionItem(unit), destination(destination), updateWalkable(updateWalkable)
{
}

void ActionINodeTeleport::ManageGameEffects()
{
    if (!item) return;
    Entities::Node* node = item->Get();
    // Looked up before the move, as the search goes by the unit's current grid node; the same
    // search after the move gives the landing platform. A jump within one carrier therefore
    // removes the unit and adds it again.
    oldPlatform = Config::SearchFlyingPlatformFactory::GetPlatform(item->GetGridNode());
    if (auto* carrier = dynamic_cast<Entities::INodeContainer*>(oldPlatform)) Apply(std::make_shared<GameEffectINodeContainerRemove>(carrier, node));
    // Opens the cells while the unit still stands on them; after the move the old cells would stay
    // blocked.
    if (updateWalkable) Apply(std::make_shared<GameEffectINodeWalkable>(item, true, true));
    Apply(std::make_shared<GameEffectINodeChangePosition>(item, destination));
    // Drones get the unit's exact destination, with no offset, and no walkable effect of their
    // own.
    for (Entities::NodeOrbdrone* drone : UnitRelocation::Followers(item)) Apply(std::make_shared<GameEffectINodeChangePosition>(drone, destination));
    if (updateWalkable) Apply(std::make_shared<GameEffectINodeWalkable>(item, false, true));
    newPlatform = Config::SearchFlyingPlatformFactory::GetPlatform(item->GetGridNode());
    if (auto* carrier = dynamic_cast<Entities::INodeContainer*>(newPlatform)) Apply(std::make_shared<GameEffectINodeContainerAdd>(carrier, node));
}

void ActionINodeTeleport::ManageSteps()
{
    if (!item) return;
    Brasswick::Engine::Transform* transform = UnitRelocation::TransformOf(item);
    if (oldPlatform && transform) AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(transform, nullptr, false));
    AppendStep(std::make_shared<Timelines::StepINodeTeleport>(item, destination));
    for (Entities::NodeOrbdrone* drone : UnitRelocation::Followers(item)) AppendStep(std::make_shared<Timelines::StepINodeTeleport>(drone, destination));
    auto* carrier = dynamic_cast<Entities::INodeContainer*>(newPlatform);
    Brasswick::Engine::GameObject* anchor = carrier ? carrier->GetContainer() : nullptr;
    // Attached after the jump is queued, the reverse of the detach above. Landing on no carrier,
    // or on one without a container object, queues no new parent.
    if (anchor && transform) AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(transform, &anchor->GetTransform(), false));
}

} // namespace Cindral::Dungeon::Actions
