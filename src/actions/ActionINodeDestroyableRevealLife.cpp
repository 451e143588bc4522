#include "actions/ActionINodeDestroyableRevealLife.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Actions {

ActionINodeDestroyableRevealLife::ActionINodeDestroyableRevealLife(Entities::INodeDestroyable* unit, bool fromAttack)
    : ActionItem(unit), fromAttack(fromAttack)
{
}

void ActionINodeDestroyableRevealLife::ManageGameEffects()
{
    if (!item) return;
    Blackbox::StandInCalls::Note("ActionINodeDestroyableRevealLife " + Config::NodeName::Of(item) +
                                 (fromAttack ? " attack" : ""));
    // A unit counts as scanned once it has been in a main data-net range.
    item->SetHasBeenInMainLumivell(true);
}

} // namespace Cindral::Dungeon::Actions
