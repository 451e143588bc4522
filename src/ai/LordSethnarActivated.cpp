/*
 * Decides whether the lord is awake through checks whose order matters: a recorded hit settles it
 * at once, then a remaining sarcophagus or a living bodyguard keeps him asleep, and with neither
 * left he wakes.
 */
#include "ai/LordSethnarActivated.h"

#include "entities/INodeControllable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"
#include "entities/NodePlayer.h"
#include "entities/NodeSarcophagus.h"
#include "entities/NodeVexilHelmrik.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordSethnarData.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeInteractiveFactory.h"
#include "tasks/exploration/DungeonManager.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus LordSethnarActivated::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit || typeid(*unit) != typeid(Entities::NodeVexilLordSethnar)) return TaskStatus::Failure;
    const auto data = std::dynamic_pointer_cast<Entities::NodeVexilLordSethnarData>(unit->Data());
    // This comes before both scans, so a hit wakes him even while sarcophagi and guards remain.
    // Data of another type counts as not hit.
    if (data && data->hasBeenHit) return TaskStatus::Success;
    // A sarcophagus that may still open keeps the lord asleep, whatever guards it.
    for (Entities::INodeInteractive* object : Config::SearchINodeInteractiveFactory::GetAllActiveCanExecute()) {
        if (dynamic_cast<Entities::NodeSarcophagus*>(object)) return TaskStatus::Failure;
    }
    const Entities::NodePlayer* side = Exploration::DungeonManager::GetVexil();
    // Without that side there is no player to list guards for, so he counts as awake.
    if (!side) return TaskStatus::Success;
    for (Entities::INodeControllable* guard : Config::SearchINodeControllableFactory::GetAllActiveAlive(side->GetPlayer())) {
        // Unlike the typeid test on the lord, this cast also matches subclasses.
        if (dynamic_cast<Entities::NodeVexilHelmrik*>(guard)) return TaskStatus::Failure;
    }
    return TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
