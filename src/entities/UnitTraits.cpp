#include "entities/UnitTraits.h"

#include "actions/ActionINodeDestroyableKilledDefault.h"
#include "actions/ActionNodeMitesKilled.h"
#include "actions/ActionNodeVexilOrrivaxFireballMoveableKilled.h"
#include "actions/ActionNodeVexilOrrivaxKilled.h"
#include "actions/ActionNodeVexilRavagerHeavyKilled.h"
#include "actions/ActionNodeVexilRavagerKilled.h"
#include "actions/ActionNodeVexilSpindrelRevenantKilled.h"

namespace Cindral::Dungeon::Entities {

std::shared_ptr<Actions::ActionINodeDestroyableKilled> UnitTraits::NewActionKill(INodeDestroyable* unit) const
{
    switch (killAction) {
    case KILL_ACTION::MITES: return std::make_shared<Actions::ActionNodeMitesKilled>(unit);
    case KILL_ACTION::SPINDREL_REVENANT: return std::make_shared<Actions::ActionNodeVexilSpindrelRevenantKilled>(unit);
    case KILL_ACTION::RAVAGER: return std::make_shared<Actions::ActionNodeVexilRavagerKilled>(unit);
    case KILL_ACTION::RAVAGER_HEAVY: return std::make_shared<Actions::ActionNodeVexilRavagerHeavyKilled>(unit);
    case KILL_ACTION::ORRIVAX: return std::make_shared<Actions::ActionNodeVexilOrrivaxKilled>(unit);
    case KILL_ACTION::ORRIVAX_FIREBALL_MOVEABLE:
        return std::make_shared<Actions::ActionNodeVexilOrrivaxFireballMoveableKilled>(unit);
    case KILL_ACTION::DEFAULT: break;
    }
    return std::make_shared<Actions::ActionINodeDestroyableKilledDefault>(unit);
}

} // namespace Cindral::Dungeon::Entities
