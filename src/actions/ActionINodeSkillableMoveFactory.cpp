#include "actions/ActionINodeSkillableMoveFactory.h"

#include "actions/ActionINodeSkillableMoveDefault.h"
#include "actions/ActionNodeOrbdroneMove.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeOrbdrone.h"
#include "helpers/NodeName.h"

#include <typeinfo>

namespace Cindral::Dungeon::Actions {

std::shared_ptr<ActionINodeSkillableMove> ActionINodeSkillableMoveFactory::GetTypedAction()
{
    using Blackbox::StandInText;
    if (Blackbox::StandInCalls::Recording()) {
        Blackbox::StandInCalls::Note("ActionINodeSkillableMoveFactory " + Config::NodeName::Of(item) + " " +
                                     StandInText::Number(destination.x) + " " + StandInText::Number(destination.z) +
                                     " " + StandInText::Number(speed));
    }
    if (item && typeid(*item) == typeid(Entities::NodeOrbdrone)) {
        return std::make_shared<ActionNodeOrbdroneMove>(dynamic_cast<Entities::NodeOrbdrone*>(item), destination, speed);
    }
    return std::make_shared<ActionINodeSkillableMoveDefault>(item, destination, speed);
}

} // namespace Cindral::Dungeon::Actions
