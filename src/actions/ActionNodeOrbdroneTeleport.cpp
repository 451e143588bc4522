/*
 * Handles the drone's position and its object separately: the game effect uses the destination,
 * while the step uses the owner's cell. The two points come from different sources and can differ,
 * so the object need not land on the destination.
 */
#include "actions/ActionNodeOrbdroneTeleport.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"
#include "entities/NodeOrbdrone.h"
#include "gameeffects/GameEffectINodeChangePosition.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "timelines/StepINodeTeleport.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeOrbdroneTeleport::ActionNodeOrbdroneTeleport(Entities::NodeOrbdrone* drone, glm::vec3 destination, bool teleport)
    : ActionItem(drone), destination(destination), teleport(teleport)
{
}

void ActionNodeOrbdroneTeleport::ManageGameEffects()
{
    if (!item) return;
    // The note's text is put together only while recording.
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionNodeOrbdroneTeleport " + Config::NodeName::Of(item) + (teleport ? " true" : " false"));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeChangePosition>(item, destination));
}

void ActionNodeOrbdroneTeleport::ManageSteps()
{
    // Without the flag only the jump of the object is skipped; the position effect does not depend
    // on it.
    if (!item || !teleport) return;
    Entities::INodeControllable* owner = item->GetINodeControllable();
    const Grids::GridNode* cell = owner ? owner->GetGridNode() : nullptr;
    // An owner that stands on no cell is treated like no owner at all.
    if (!cell) {
        Brasswick::Engine::Log::Warning("[ActionNodeOrbdroneTeleport] " + Config::NodeName::Of(item) +
                                        " has no owner on a cell: its object stays where it is");
        return;
    }
    // The cell is picked when the step is made, not when it plays.
    AppendStep(std::make_shared<Timelines::StepINodeTeleport>(item, cell->Position()));
}

} // namespace Cindral::Dungeon::Actions
