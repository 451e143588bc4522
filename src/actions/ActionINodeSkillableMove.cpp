/*
 * Moves the unit in the game state first and then queues what the screen shows of it. The effects
 * record the platform under the unit before and after the change of cell, and the steps read those
 * two fields, so ManageGameEffects must run before ManageSteps. If it has not, both fields are
 * null and only the walk is queued.
 */
#include "actions/ActionINodeSkillableMove.h"

#include "actions/UnitRelocation.h"
#include "blackbox/StepTransformReparent.h"
#include "entities/FlyingPlatform.h"
#include "entities/INodeContainer.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "gameeffects/GameEffectINodeChangePosition.h"
#include "gameeffects/GameEffectINodeContainerAdd.h"
#include "gameeffects/GameEffectINodeContainerRemove.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchFlyingPlatformFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepINodeMove.h"
#include "timelines/StepINodeTeleport.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Actions {

using namespace Blackbox::GameEffects;

ActionINodeSkillableMove::ActionINodeSkillableMove(Entities::INodeSkillable* unit, glm::vec3 destination, float speed)
    : ActionItem(unit), destination(destination), speed(speed)
{
}

void ActionINodeSkillableMove::ManageGameEffects()
{
    if (!item) return;
    Entities::Node* node = item->Get();
    // Read before the position changes: afterwards the unit's grid node is the new one and the
    // platform it left could no longer be found from it.
    oldPlatform = Config::SearchFlyingPlatformFactory::GetPlatform(item->GetGridNode());
    // The cast gives null both when there is no platform and when the platform is no container;
    // either way nothing is removed.
    if (auto* carrier = dynamic_cast<Entities::INodeContainer*>(oldPlatform)) Apply(std::make_shared<GameEffectINodeContainerRemove>(carrier, node));
    Apply(std::make_shared<GameEffectINodeChangePosition>(item, destination));
    // Each follower gets the same destination as the unit, not a place beside it.
    for (Entities::NodeOrbdrone* drone : UnitRelocation::Followers(item)) {
        Apply(std::make_shared<GameEffectINodeChangePosition>(drone, destination));
    }
    // Read again after the change. If both cells belong to one platform, old and new are the same,
    // and the unit is removed from it and then added back.
    newPlatform = Config::SearchFlyingPlatformFactory::GetPlatform(item->GetGridNode());
    if (auto* carrier = dynamic_cast<Entities::INodeContainer*>(newPlatform)) Apply(std::make_shared<GameEffectINodeContainerAdd>(carrier, node));
}

void ActionINodeSkillableMove::ManageSteps()
{
    if (!item) return;
    Brasswick::Engine::Transform* transform = UnitRelocation::TransformOf(item);
    // Detached before the walk is queued, so that the unit does not walk as a child of the
    // platform it is leaving.
    if (oldPlatform && transform) AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(transform, nullptr, false));
    AppendWalkTo();
    auto* carrier = dynamic_cast<Entities::INodeContainer*>(newPlatform);
    Brasswick::Engine::GameObject* anchor = carrier ? carrier->GetContainer() : nullptr;
    // Attached only after the walk. A platform that is no container, or has no container object,
    // leaves the unit without a parent.
    if (anchor && transform) AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(transform, &anchor->GetTransform(), false));
}

void ActionINodeSkillableMove::AppendWalkTo()
{
    // Only a speed above zero walks: 2.5 queues the move step, while 0, -1 and NaN fail the test
    // and fall through to the jump.
    if (speed > 0.0f) {
        AppendStep(std::make_shared<Timelines::StepINodeMove>(item, std::vector<glm::vec3>{destination}, speed, true));
        return;
    }
    Brasswick::Engine::Log::Warning("[ActionINodeSkillableMove] " + Config::NodeName::Of(item) + " walks at speed " +
                                    std::to_string(speed) + ": it jumps to the point");
    AppendStep(std::make_shared<Timelines::StepINodeTeleport>(item, destination));
}

} // namespace Cindral::Dungeon::Actions
