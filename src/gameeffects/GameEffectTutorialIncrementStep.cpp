/*
 * Inserts the step's GUID into cinematicStepDone; the cinematic, its record and the step must all
 * be non-null, or nothing is inserted.
 */
#include "gameeffects/GameEffectTutorialIncrementStep.h"

#include "tasks/interactive/Cinematic.h"
#include "tasks/interactive/CinematicData.h"
#include "tasks/interactive/CinematicStep.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectTutorialIncrementStep::Apply()
{
    auto& record = Require(Require(item, "cinematic").data, "cinematic record");
    record.cinematicStepDone.insert(Require(step, "cinematic step").GetGuid());
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
