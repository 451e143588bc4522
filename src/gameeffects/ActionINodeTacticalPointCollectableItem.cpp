/*
 * Routes a store to the archive overload of ManageSteps, which subclasses override to add steps.
 */
#include "gameeffects/ActionINodeTacticalPointCollectableItem.h"

#include "entities/NodeTacticalPointVexilArchive.h"

#include <typeinfo>

namespace Cindral::Dungeon::Blackbox::Actions {

void ActionINodeTacticalPointCollectableItem::ManageSteps()
{
    // Null is tested first because typeid on a dereferenced null pointer throws std::bad_typeid.
    if (!item || typeid(*item) != typeid(Entities::NodeTacticalPointVexilArchive)) return;
    ManageSteps(dynamic_cast<Entities::NodeTacticalPointVexilArchive&>(*item));
}

} // namespace Cindral::Dungeon::Blackbox::Actions
