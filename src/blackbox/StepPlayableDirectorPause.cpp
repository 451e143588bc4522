/*
 * Pauses a director at start, asking the reference for it only then; a null result brings a
 * warning and no pause, and nothing here resumes it later.
 */
#include "blackbox/StepPlayableDirectorPause.h"

#include "blackbox/StepWarnings.h"
#include "platform/timeline/PlayableDirector.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepPlayableDirectorPause::StepPlayableDirectorPause(Brasswick::Engine::PlayableDirector* director) : StepItem(director) {}

void StepPlayableDirectorPause::Start()
{
    Brasswick::Engine::PlayableDirector* director = item.Get();
    if (!director) {
        StepWarnings::Missing(*this, "director");
        return;
    }
    director->Pause();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
