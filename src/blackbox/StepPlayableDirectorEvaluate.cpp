/*
 * Has a director evaluate itself once at start, without asking it to play; a director that is gone
 * by then brings a warning and the step does nothing more.
 */
#include "blackbox/StepPlayableDirectorEvaluate.h"

#include "blackbox/StepWarnings.h"
#include "platform/timeline/PlayableDirector.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepPlayableDirectorEvaluate::StepPlayableDirectorEvaluate(Brasswick::Engine::PlayableDirector* director) : StepItem(director) {}

void StepPlayableDirectorEvaluate::Start()
{
    Brasswick::Engine::PlayableDirector* director = item.Get();
    if (!director) {
        StepWarnings::Missing(*this, "director");
        return;
    }
    director->Evaluate();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
