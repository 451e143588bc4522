/*
 * Resumes a director at start without checking that it was paused; a director that is gone by then
 * brings a warning and no call.
 */
#include "blackbox/StepPlayableDirectorResume.h"

#include "blackbox/StepWarnings.h"
#include "platform/timeline/PlayableDirector.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepPlayableDirectorResume::StepPlayableDirectorResume(Brasswick::Engine::PlayableDirector* director) : StepItem(director) {}

void StepPlayableDirectorResume::Start()
{
    Brasswick::Engine::PlayableDirector* director = item.Get();
    if (!director) {
        StepWarnings::Missing(*this, "director");
        return;
    }
    director->Resume();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
