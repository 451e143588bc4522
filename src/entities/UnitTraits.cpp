/*
 * Builds the death action of a unit from its trait row. NewActionKill picks an action and node
 * class pair by killAction, and Own creates that action only if the unit passes a cast to the node
 * class. A mismatch leaves the pointer empty, and the default death then fills in, so callers get
 * an action either way.
 */
#include "entities/UnitTraits.h"

#include "actions/ActionINodeDestroyableKilledDefault.h"
#include "actions/ActionNodeMitesKilled.h"
#include "actions/ActionNodeVexilOrrivaxFireballMoveableKilled.h"
#include "actions/ActionNodeVexilOrrivaxKilled.h"
#include "actions/ActionNodeVexilRavagerHeavyKilled.h"
#include "actions/ActionNodeVexilRavagerKilled.h"
#include "actions/ActionNodeVexilSpindrelRevenantKilled.h"
#include "entities/NodeMites.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilSpindrelRevenant.h"

namespace Cindral::Dungeon::Entities {

namespace {

// The kind's own death when the unit is of the kind's class, else none.
template <class ACTION, class KIND>
std::shared_ptr<Actions::ActionINodeDestroyableKilled> Own(INodeDestroyable* unit)
{
    // The cast also accepts classes derived from KIND, unlike the table's exact-class lookup; a
    // null unit gives null.
    auto* kind = dynamic_cast<KIND*>(unit);
    return kind ? std::make_shared<ACTION>(kind) : nullptr;
}

} // namespace

std::shared_ptr<Actions::ActionINodeDestroyableKilled> UnitTraits::NewActionKill(INodeDestroyable* unit) const
{
    // Stays empty for DEFAULT and for a value without a case, so a new KILL_ACTION needs its own
    // case here to have any effect.
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> own;
    switch (killAction) {
    case KILL_ACTION::MITES: own = Own<Actions::ActionNodeMitesKilled, NodeMites>(unit); break;
    case KILL_ACTION::SPINDREL_REVENANT:
        own = Own<Actions::ActionNodeVexilSpindrelRevenantKilled, NodeVexilSpindrelRevenant>(unit);
        break;
    case KILL_ACTION::RAVAGER: own = Own<Actions::ActionNodeVexilRavagerKilled, NodeVexilRavager>(unit); break;
    case KILL_ACTION::RAVAGER_HEAVY:
        own = Own<Actions::ActionNodeVexilRavagerHeavyKilled, NodeVexilRavagerHeavy>(unit);
        break;
    case KILL_ACTION::ORRIVAX: own = Own<Actions::ActionNodeVexilOrrivaxKilled, NodeVexilOrrivax>(unit); break;
    case KILL_ACTION::ORRIVAX_FIREBALL_MOVEABLE:
        own = Own<Actions::ActionNodeVexilOrrivaxFireballMoveableKilled, NodeVexilOrrivaxFireballMoveable>(unit);
        break;
    case KILL_ACTION::DEFAULT: break;
    }
    // A RAVAGER row used with a unit that is no NodeVexilRavager ends here with the default death.
    return own ? own : std::make_shared<Actions::ActionINodeDestroyableKilledDefault>(unit);
}

} // namespace Cindral::Dungeon::Entities
