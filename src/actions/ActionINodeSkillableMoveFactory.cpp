/*
 * Makes the waypoint action that fits the unit: the drone's own for exactly that class, the
 * default for the rest.
 */
#include "actions/ActionINodeSkillableMoveFactory.h"

#include "actions/ActionINodeSkillableMoveDefault.h"
#include "actions/ActionNodeOrbdroneMove.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeOrbdrone.h"

#include <typeinfo>

namespace Cindral::Dungeon::Actions {

std::shared_ptr<ActionINodeSkillableMove> ActionINodeSkillableMoveFactory::GetTypedAction()
{
    // The null test must come first, as typeid of a dereferenced null pointer throws. A class
    // derived from the drone fails the comparison and gets the default.
    if (item && typeid(*item) == typeid(Entities::NodeOrbdrone)) {
        return std::make_shared<ActionNodeOrbdroneMove>(dynamic_cast<Entities::NodeOrbdrone*>(item), destination, speed);
    }
    return std::make_shared<ActionINodeSkillableMoveDefault>(item, destination, speed);
}

} // namespace Cindral::Dungeon::Actions
