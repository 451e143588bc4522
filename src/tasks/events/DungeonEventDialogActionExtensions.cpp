/*
 * Tells which sort of reward an action gives, by its class or, for a reward bundle, by the
 * bundle's flags. Each question tries the single reward kinds first and then the bundle through
 * the shared Bundle helper. Reading the flags alone means that asking never requests the bundle's
 * list of rewards.
 */
#include "tasks/events/DungeonEventDialogActionExtensions.h"

#include "tasks/events/DungeonEventDialogActionRewardCognitionPoint.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardFactory.h"
#include "tasks/events/DungeonEventDialogActionRewardHeal.h"
#include "tasks/events/DungeonEventDialogActionRewardHealGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardReduceAwakening.h"

namespace Cindral::Dungeon::Exploration {

namespace {

// Null for any other kind of action, and also for a null action, because dynamic_cast of a null
// pointer gives null. That is what lets the questions below take null and answer false.
const DungeonEventDialogActionRewardFactory* Bundle(const DungeonEventDialogAction* action)
{
    return dynamic_cast<const DungeonEventDialogActionRewardFactory*>(action);
}

} // namespace

bool DungeonEventDialogActionExtensions::HasCognitionReward(const DungeonEventDialogAction* action)
{
    if (dynamic_cast<const DungeonEventDialogActionRewardCognitionPoint*>(action)) return true;
    const auto* bundle = Bundle(action);
    return bundle && bundle->hasCognition;
}

bool DungeonEventDialogActionExtensions::HasDataReward(const DungeonEventDialogAction* action)
{
    if (dynamic_cast<const DungeonEventDialogActionRewardData*>(action)) return true;
    const auto* bundle = Bundle(action);
    return bundle && bundle->hasData;
}

bool DungeonEventDialogActionExtensions::HasHealReward(const DungeonEventDialogAction* action)
{
    if (dynamic_cast<const DungeonEventDialogActionRewardHeal*>(action)) return true;
    if (dynamic_cast<const DungeonEventDialogActionRewardHealGroup*>(action)) return true;
    const auto* bundle = Bundle(action);
    // Either flag is enough: a bundle with only hasHealGroup set counts as a heal, just as the
    // single group heal does above.
    return bundle && (bundle->hasHeal || bundle->hasHealGroup);
}

bool DungeonEventDialogActionExtensions::HasReduiceAwakeningReward(const DungeonEventDialogAction* action)
{
    if (dynamic_cast<const DungeonEventDialogActionRewardReduceAwakening*>(action)) return true;
    const auto* bundle = Bundle(action);
    // The name is spelled this way in both the flag and the method.
    return bundle && bundle->hasReduiceAwakening;
}

} // namespace Cindral::Dungeon::Exploration
