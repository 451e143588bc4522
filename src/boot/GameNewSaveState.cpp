/*
 * Reduces a new save's separate achievement-disabling conditions to a single answer.
 */
#include "boot/GameNewSaveState.h"

namespace Cindral::Boot {

bool GameNewSaveState::Data::AchievementsDisabled() const
{
    // One true condition is enough; a new one has to be added to this chain to count.
    return AwakeningAchievementDisabled() || AwakeningRoomAchievementDisabled() || AwakeningTurnAchievementDisabled() ||
           ForgewrightLifeAchievementDisabled() || ExtraVexilAchievementDisabled() || VexilLifeAchievementDisabled() ||
           ExtraFightAchievementDisabled() || NarrativeEventAchievementDisabled() || GlyphEventAchievementDisabled() ||
           NoctrineStartAchievementDisabled() || NoctrineModifierAchievementDisabled() || CanticleAchievementDisabled();
}

} // namespace Cindral::Boot
