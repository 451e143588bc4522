#include "actions/ActionINodeSkillableMoveEndedFactory.h"

#include "actions/ActionINodeSkillableMoveEndedDefault.h"
#include "actions/ActionNodeBrulgothMoveEnded.h"
#include "actions/ActionNodeForgewrightMoveEnded.h"
#include "actions/ActionNodeKyrathiBossMoveEnded.h"
#include "actions/ActionNodeKyrathiForgewrightMoveEnded.h"
#include "actions/ActionNodeMitesMoveEnded.h"
#include "actions/ActionNodeOrbdroneMoveEnded.h"
#include "actions/ActionNodeOrrivaxFireballMoveableMoveEnded.h"
#include "actions/ActionNodeVexilDeathlessNerrowMoveEnded.h"
#include "actions/ActionNodeVexilDeathlessZorrikMoveEnded.h"
#include "actions/ActionNodeVexilLordMorkhalMoveEnded.h"
#include "actions/ActionNodeVexilRaggantMoveEnded.h"
#include "actions/ActionNodeVexilRavagerHeavyMoveEnded.h"
#include "actions/ActionNodeVexilRavagerMoveEnded.h"
#include "actions/ActionNodeVexilSpindrelCrawlithMoveEnded.h"
#include "actions/ActionNodeVexilSpindrelRevenantMoveEnded.h"
#include "actions/ActionNodeVexilSpindrelScythidMoveEnded.h"
#include "actions/ActionNodeVexilWarriorMoveEnded.h"
#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeBrulgoth.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeMites.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/NodeVexilDeathlessZorrik.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/NodeVexilSpindrelScythid.h"
#include "entities/NodeVexilWarrior.h"
#include "helpers/NodeName.h"

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Actions {

namespace {

using Made = std::shared_ptr<ActionINodeSkillableMoveEnded>;
struct Kind {
    std::type_index type;
    Made (*make)(Entities::INodeSkillable*);
};

template <class N, class A>
Kind Row()
{
    return {std::type_index(typeid(N)), [](Entities::INodeSkillable* unit) -> Made {
                 return std::make_shared<A>(dynamic_cast<N*>(unit));
             }};
}

// The kinds with a end of their own, in the order they are tried.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds{
        Row<Entities::NodeForgewright, ActionNodeForgewrightMoveEnded>(),
        Row<Entities::NodeKyrathiForgewright, ActionNodeKyrathiForgewrightMoveEnded>(),
        Row<Entities::NodeKyrathiBoss, ActionNodeKyrathiBossMoveEnded>(),
        Row<Entities::NodeOrbdrone, ActionNodeOrbdroneMoveEnded>(),
        Row<Entities::NodeBrulgoth, ActionNodeBrulgothMoveEnded>(),
        Row<Entities::NodeVexilWarrior, ActionNodeVexilWarriorMoveEnded>(),
        Row<Entities::NodeMites, ActionNodeMitesMoveEnded>(),
        Row<Entities::NodeVexilDeathlessNerrow, ActionNodeVexilDeathlessNerrowMoveEnded>(),
        Row<Entities::NodeVexilDeathlessZorrik, ActionNodeVexilDeathlessZorrikMoveEnded>(),
        Row<Entities::NodeVexilRaggant, ActionNodeVexilRaggantMoveEnded>(),
        Row<Entities::NodeVexilRavager, ActionNodeVexilRavagerMoveEnded>(),
        Row<Entities::NodeVexilRavagerHeavy, ActionNodeVexilRavagerHeavyMoveEnded>(),
        Row<Entities::NodeVexilLordMorkhal, ActionNodeVexilLordMorkhalMoveEnded>(),
        Row<Entities::NodeVexilSpindrelScythid, ActionNodeVexilSpindrelScythidMoveEnded>(),
        Row<Entities::NodeVexilSpindrelCrawlith, ActionNodeVexilSpindrelCrawlithMoveEnded>(),
        Row<Entities::NodeVexilSpindrelRevenant, ActionNodeVexilSpindrelRevenantMoveEnded>(),
        Row<Entities::NodeVexilOrrivaxFireballMoveable, ActionNodeOrrivaxFireballMoveableMoveEnded>()};
    return kinds;
}

} // namespace

std::shared_ptr<ActionINodeSkillableMoveEnded> ActionINodeSkillableMoveEndedFactory::GetTypedAction()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeSkillableMoveEndedFactory " + Config::NodeName::Of(item));
    if (item) {
        const std::type_index type(typeid(*item));
        for (const Kind& kind : Kinds()) {
            if (kind.type == type) return kind.make(item);
        }
    }
    return std::make_shared<ActionINodeSkillableMoveEndedDefault>(item);
}

} // namespace Cindral::Dungeon::Actions
