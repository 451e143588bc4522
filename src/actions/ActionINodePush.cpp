/*
 * Moves a pushed unit to its destination, first in the game state and then on screen.
 * ManageGameEffects records the platforms the unit leaves and reaches, and ManageSteps relies on
 * those two fields to detach and attach its transform, so the effects must run first. Without them
 * no reparenting is queued.
 */
#include "actions/ActionINodePush.h"

#include "actions/UnitRelocation.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/StepTransformReparent.h"
#include "entities/FlyingPlatform.h"
#include "entities/INode.h"
#include "entities/INodeContainer.h"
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
#include <sstream>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Actions {

namespace {

using namespace Blackbox::GameEffects;

// "Unit to (x, z) at speed", the cell the unit now stands on.
std::string Describe(Entities::INode* unit, float speed)
{
    std::ostringstream text;
    text << "ActionINodePush " << Config::NodeName::Of(unit);
    // Left out for a unit without a cell. On cell (3, 5) at speed 2.5 the text ends in "to (3, 5)
    // at 2.5".
    if (const Grids::GridNode* cell = unit->GetGridNode()) text << " to (" << cell->x << ", " << cell->z << ")";
    text << " at " << speed;
    return text.str();
}

} // namespace

ActionINodePush::ActionINodePush(Entities::INode* unit, glm::vec3 destination, float speed)
    : ActionItem(unit), destination(destination), speed(speed)
{
}

void ActionINodePush::ManageGameEffects()
{
    if (!item) return;
    Entities::Node* node = item->Get();
    // Looked up from the unit's present cell, so it must come before the position change;
    // afterwards the old platform could not be found this way.
    oldPlatform = Config::SearchFlyingPlatformFactory::GetPlatform(item->GetGridNode());
    // A platform that carries nothing yet has no container to leave.
    if (auto* carrier = dynamic_cast<Entities::INodeContainer*>(oldPlatform)) Apply(std::make_shared<GameEffectINodeContainerRemove>(carrier, node));
    Apply(std::make_shared<GameEffectINodeChangePosition>(item, destination));
    // The drones get the very same point as the unit, not an offset from it.
    for (Entities::NodeOrbdrone* drone : UnitRelocation::Followers(item)) {
        Apply(std::make_shared<GameEffectINodeChangePosition>(drone, destination));
    }
    // Noted after the move so that the text names the new cell; it is built only while calls are
    // being recorded.
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(Describe(item, speed));
    // The same lookup on the new cell. A push that stays on one platform removes the unit and then
    // adds it back.
    newPlatform = Config::SearchFlyingPlatformFactory::GetPlatform(item->GetGridNode());
    if (auto* carrier = dynamic_cast<Entities::INodeContainer*>(newPlatform)) Apply(std::make_shared<GameEffectINodeContainerAdd>(carrier, node));
}

void ActionINodePush::ManageSteps()
{
    Brasswick::Engine::Transform* transform = UnitRelocation::TransformOf(item);
    if (!transform) return;
    // Detached before the slide, so that the old platform no longer carries the transform along.
    if (oldPlatform) AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(transform, nullptr, false));
    // The slide keeps the unit's facing. A speed that would never arrive jumps instead.
    if (speed > 0.0f) {
        AppendStep(std::make_shared<Timelines::StepINodeMove>(item, std::vector<glm::vec3>{destination}, speed, false));
    } else {
        // Reached for speed 0, a negative speed or NaN, since the test above is false for each.
        Brasswick::Engine::Log::Warning("[ActionINodePush] " + Config::NodeName::Of(item) + " is pushed at speed " +
                                        std::to_string(speed) + ": it jumps to the point");
        AppendStep(std::make_shared<Timelines::StepINodeTeleport>(item, destination));
    }
    // Casting a null platform gives null, so landing off a platform and landing on one without a
    // container both leave the unit unparented.
    auto* carrier = dynamic_cast<Entities::INodeContainer*>(newPlatform);
    Brasswick::Engine::GameObject* anchor = carrier ? carrier->GetContainer() : nullptr;
    // Queued after the move, so the unit joins the new platform once it has arrived.
    if (anchor) AppendStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(transform, &anchor->GetTransform(), false));
}

} // namespace Cindral::Dungeon::Actions
