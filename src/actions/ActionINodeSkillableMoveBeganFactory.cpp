/*
 * Chooses which start-of-walk action a unit gets, by looking its class up in a fixed table and
 * falling back to the default start. The factory applies and queues nothing itself: the caller has
 * to run the action it returns, which opens the unit's cells and queues the animation and sounds.
 * The table lists the same kinds in the same order as the one for the end of a walk, so a kind
 * that starts with its own action also ends with its own.
 */
#include "actions/ActionINodeSkillableMoveBeganFactory.h"

#include "actions/ActionINodeSkillableMoveBeganDefault.h"
#include "actions/ExactKindTable.h"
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

namespace Cindral::Dungeon::Actions {

namespace {

using Table = ExactKindTable<Entities::INodeSkillable, ActionINodeSkillableMoveBegan>;

// The kinds with a start of their own, in the order they are tried.
const Table& Kinds()
{
    // Built once, on the first call, and shared by every factory after that. Each entry pairs a
    // unit class with the action made for it. A kind added here usually needs its partner in the
    // end-of-walk table as well: a loop started by its own start would otherwise meet the default
    // end, which queues only the walk-end trigger and stops no sound.
    static const Table kinds{
        Table::Of<Entities::NodeForgewright, ActionNodeForgewrightMoveBegan>(),
        Table::Of<Entities::NodeKyrathiForgewright, ActionNodeKyrathiForgewrightMoveBegan>(),
        Table::Of<Entities::NodeKyrathiBoss, ActionNodeKyrathiBossMoveBegan>(),
        Table::Of<Entities::NodeOrbdrone, ActionNodeOrbdroneMoveBegan>(),
        Table::Of<Entities::NodeBrulgoth, ActionNodeBrulgothMoveBegan>(),
        Table::Of<Entities::NodeVexilWarrior, ActionNodeVexilWarriorMoveBegan>(),
        Table::Of<Entities::NodeMites, ActionNodeMitesMoveBegan>(),
        Table::Of<Entities::NodeVexilDeathlessNerrow, ActionNodeVexilDeathlessNerrowMoveBegan>(),
        Table::Of<Entities::NodeVexilDeathlessZorrik, ActionNodeVexilDeathlessZorrikMoveBegan>(),
        Table::Of<Entities::NodeVexilRaggant, ActionNodeVexilRaggantMoveBegan>(),
        Table::Of<Entities::NodeVexilRavager, ActionNodeVexilRavagerMoveBegan>(),
        Table::Of<Entities::NodeVexilRavagerHeavy, ActionNodeVexilRavagerHeavyMoveBegan>(),
        Table::Of<Entities::NodeVexilLordMorkhal, ActionNodeVexilLordMorkhalMoveBegan>(),
        Table::Of<Entities::NodeVexilSpindrelScythid, ActionNodeVexilSpindrelScythidMoveBegan>(),
        Table::Of<Entities::NodeVexilSpindrelCrawlith, ActionNodeVexilSpindrelCrawlithMoveBegan>(),
        Table::Of<Entities::NodeVexilSpindrelRevenant, ActionNodeVexilSpindrelRevenantMoveBegan>(),
        Table::Of<Entities::NodeVexilOrrivaxFireballMoveable, ActionNodeOrrivaxFireballMoveableMoveBegan>()};
    // The reference stays valid after the return because the table is static.
    return kinds;
}

} // namespace

// The result is typed as the shared base, so the caller runs any kind's start the same way without
// knowing which one was picked.
std::shared_ptr<ActionINodeSkillableMoveBegan> ActionINodeSkillableMoveBeganFactory::GetTypedAction()
{
    // The recording test comes first so that the unit's name and the text are built only when
    // someone listens. The note is made before the lookup, so it appears for default starts too
    // and does not tell which action was picked.
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeSkillableMoveBeganFactory " + Config::NodeName::Of(item));
    // An empty result means that no entry fits, and the choice falls through to the default: a
    // Forgewright leaves here with its own start, a unit whose class is not in the table goes on
    // to the next line.
    if (auto made = Kinds().Make(item)) return made;
    return std::make_shared<ActionINodeSkillableMoveBeganDefault>(item);
}

} // namespace Cindral::Dungeon::Actions
