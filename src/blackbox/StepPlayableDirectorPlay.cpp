/*
 * Starts a director, then waits on two clocks: a countdown of its duration fed by frame time, and
 * the director's own time. Whichever finishes first ends the step.
 */
#include "blackbox/StepPlayableDirectorPlay.h"

#include "blackbox/StepWarnings.h"
#include "platform/timeline/PlayableDirector.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepPlayableDirectorPlay::StepPlayableDirectorPlay(Brasswick::Engine::PlayableDirector* director) : StepItem(director)
{
}

void StepPlayableDirectorPlay::Start()
{
    Brasswick::Engine::PlayableDirector* director = item.Get();
    // No extra state is needed to end the step here, since Update also reports done without a
    // director.
    if (!director) {
        StepWarnings::Missing(*this, "director");
        return;
    }
    duration = director->Duration();
    director->Play();
}

bool StepPlayableDirectorPlay::Update(float deltaTime)
{
    duration -= deltaTime;
    if (duration <= 0.0) return true;
    Brasswick::Engine::PlayableDirector* director = item.Get();
    // A director destroyed mid-play has nothing left to show.
    if (!director) return true;
    // Reaching the end is not enough by itself: a director at 5 of 5 seconds that is not yet done
    // still holds the step until the countdown runs out.
    if (director->Time() < director->Duration()) return false;
    return director->IsDone();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
