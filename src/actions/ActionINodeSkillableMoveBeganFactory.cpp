#include "actions/ActionINodeSkillableMoveBeganFactory.h"

#include "actions/ActionINodeSkillableMoveBeganDefault.h"
#include "actions/ActionNodeBrulgothMoveBegan.h"
#include "actions/ActionNodeForgewrightMoveBegan.h"
#include "actions/ActionNodeKyrathiBossMoveBegan.h"
#include "actions/ActionNodeKyrathiForgewrightMoveBegan.h"
#include "actions/ActionNodeMitesMoveBegan.h"
#include "actions/ActionNodeOrbdroneMoveBegan.h"
#include "actions/ActionNodeOrrivaxFireballMoveableMoveBegan.h"
#include "actions/ActionNodeVexilDeathlessNerrowMoveBegan.h"
#include "actions/ActionNodeVexilDeathlessZorrikMoveBegan.h"
#include "actions/ActionNodeVexilLordMorkhalMoveBegan.h"
#include "actions/ActionNodeVexilRaggantMoveBegan.h"
#include "actions/ActionNodeVexilRavagerHeavyMoveBegan.h"
#include "actions/ActionNodeVexilRavagerMoveBegan.h"
#include "actions/ActionNodeVexilSpindrelCrawlithMoveBegan.h"
#include "actions/ActionNodeVexilSpindrelRevenantMoveBegan.h"
#include "actions/ActionNodeVexilSpindrelScythidMoveBegan.h"
#include "actions/ActionNodeVexilWarriorMoveBegan.h"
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

using Made = std::shared_ptr<ActionINodeSkillableMoveBegan>;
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

// The kinds with a start of their own, in the order they are tried.
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds{
        Row<Entities::NodeForgewright, ActionNodeForgewrightMoveBegan>(),
        Row<Entities::NodeKyrathiForgewright, ActionNodeKyrathiForgewrightMoveBegan>(),
        Row<Entities::NodeKyrathiBoss, ActionNodeKyrathiBossMoveBegan>(),
        Row<Entities::NodeOrbdrone, ActionNodeOrbdroneMoveBegan>(),
        Row<Entities::NodeBrulgoth, ActionNodeBrulgothMoveBegan>(),
        Row<Entities::NodeVexilWarrior, ActionNodeVexilWarriorMoveBegan>(),
        Row<Entities::NodeMites, ActionNodeMitesMoveBegan>(),
        Row<Entities::NodeVexilDeathlessNerrow, ActionNodeVexilDeathlessNerrowMoveBegan>(),
        Row<Entities::NodeVexilDeathlessZorrik, ActionNodeVexilDeathlessZorrikMoveBegan>(),
        Row<Entities::NodeVexilRaggant, ActionNodeVexilRaggantMoveBegan>(),
        Row<Entities::NodeVexilRavager, ActionNodeVexilRavagerMoveBegan>(),
        Row<Entities::NodeVexilRavagerHeavy, ActionNodeVexilRavagerHeavyMoveBegan>(),
        Row<Entities::NodeVexilLordMorkhal, ActionNodeVexilLordMorkhalMoveBegan>(),
        Row<Entities::NodeVexilSpindrelScythid, ActionNodeVexilSpindrelScythidMoveBegan>(),
        Row<Entities::NodeVexilSpindrelCrawlith, ActionNodeVexilSpindrelCrawlithMoveBegan>(),
        Row<Entities::NodeVexilSpindrelRevenant, ActionNodeVexilSpindrelRevenantMoveBegan>(),
        Row<Entities::NodeVexilOrrivaxFireballMoveable, ActionNodeOrrivaxFireballMoveableMoveBegan>()};
    return kinds;
}

} // namespace

std::shared_ptr<ActionINodeSkillableMoveBegan> ActionINodeSkillableMoveBeganFactory::GetTypedAction()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeSkillableMoveBeganFactory " + Config::NodeName::Of(item));
    if (item) {
        const std::type_index type(typeid(*item));
        for (const Kind& kind : Kinds()) {
            if (kind.type == type) return kind.make(item);
        }
    }
    return std::make_shared<ActionINodeSkillableMoveBeganDefault>(item);
}

} // namespace Cindral::Dungeon::Actions
