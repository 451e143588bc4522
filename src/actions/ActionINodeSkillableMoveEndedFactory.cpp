/*
 * Chooses which end-of-walk action a unit gets, from a fixed table of classes with the default end
 * as fallback. It works as the counterpart of the start-of-walk factory and is asked separately,
 * so the two choices agree only because both tables list the same kinds. The returned action does
 * the work when the caller runs it: it blocks the unit's cells again and queues the closing
 * animation and sounds, while the factory's own effects and steps are empty.
 */
#include "actions/ActionINodeSkillableMoveEndedFactory.h"

#include "actions/ActionINodeSkillableMoveEndedDefault.h"
#include "actions/ExactKindTable.h"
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

namespace Cindral::Dungeon::Actions {

namespace {

using Table = ExactKindTable<Entities::INodeSkillable, ActionINodeSkillableMoveEnded>;

// The kinds with an end of their own, in the order they are tried.
const Table& Kinds()
{
    // Created on the first call and kept for the rest of the program, so later lookups only read
    // it. Each entry names the unit class first and its action second. Taking a kind out of this
    // table alone would leave it with its own start but the default end, and a loop begun at the
    // start would then get no stop step from here.
    static const Table kinds{
        Table::Of<Entities::NodeForgewright, ActionNodeForgewrightMoveEnded>(),
        Table::Of<Entities::NodeKyrathiForgewright, ActionNodeKyrathiForgewrightMoveEnded>(),
        Table::Of<Entities::NodeKyrathiBoss, ActionNodeKyrathiBossMoveEnded>(),
        Table::Of<Entities::NodeOrbdrone, ActionNodeOrbdroneMoveEnded>(),
        Table::Of<Entities::NodeBrulgoth, ActionNodeBrulgothMoveEnded>(),
        Table::Of<Entities::NodeVexilWarrior, ActionNodeVexilWarriorMoveEnded>(),
        Table::Of<Entities::NodeMites, ActionNodeMitesMoveEnded>(),
        Table::Of<Entities::NodeVexilDeathlessNerrow, ActionNodeVexilDeathlessNerrowMoveEnded>(),
        Table::Of<Entities::NodeVexilDeathlessZorrik, ActionNodeVexilDeathlessZorrikMoveEnded>(),
        Table::Of<Entities::NodeVexilRaggant, ActionNodeVexilRaggantMoveEnded>(),
        Table::Of<Entities::NodeVexilRavager, ActionNodeVexilRavagerMoveEnded>(),
        Table::Of<Entities::NodeVexilRavagerHeavy, ActionNodeVexilRavagerHeavyMoveEnded>(),
        Table::Of<Entities::NodeVexilLordMorkhal, ActionNodeVexilLordMorkhalMoveEnded>(),
        Table::Of<Entities::NodeVexilSpindrelScythid, ActionNodeVexilSpindrelScythidMoveEnded>(),
        Table::Of<Entities::NodeVexilSpindrelCrawlith, ActionNodeVexilSpindrelCrawlithMoveEnded>(),
        Table::Of<Entities::NodeVexilSpindrelRevenant, ActionNodeVexilSpindrelRevenantMoveEnded>(),
        Table::Of<Entities::NodeVexilOrrivaxFireballMoveable, ActionNodeOrrivaxFireballMoveableMoveEnded>()};
    // Handing out a reference avoids copying the table at each lookup; it is const, so callers
    // cannot change the shared entries.
    return kinds;
}

} // namespace

// Each call makes a new action for the unit held by this factory; nothing is kept between calls,
// so asking twice gives two separate actions.
std::shared_ptr<ActionINodeSkillableMoveEnded> ActionINodeSkillableMoveEndedFactory::GetTypedAction()
{
    // While nothing is recorded the text is not put together at all. When it is, the note goes out
    // before the choice, with the same text whether a listed end or the default follows.
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeSkillableMoveEndedFactory " + Config::NodeName::Of(item));
    // The table answers with an empty pointer for a class it does not list. A Brulgoth therefore
    // returns here with its own end, and any unlisted unit reaches the default below, which queues
    // the walk-end trigger and no sound.
    if (auto made = Kinds().Make(item)) return made;
    return std::make_shared<ActionINodeSkillableMoveEndedDefault>(item);
}

} // namespace Cindral::Dungeon::Actions
