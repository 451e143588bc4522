/*
 * Asks for the loading screen, then counts the duration down by frame time.
 */
#include "timelines/StepUILoadingShow.h"

#include "ui/mission/UILoading.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingShow::StepUILoadingShow(float duration) : duration(duration), remaining(duration) {}

void StepUILoadingShow::Start()
{
    if (UI::UILoading::Instance()) UI::UILoading::Show(duration);
}

bool StepUILoadingShow::Update(float deltaTime)
{
    // From 1.0 with frames of 0.5, the second update ends the step.
    remaining -= deltaTime;
    return remaining <= 0.0f;
}

} // namespace Cindral::Dungeon::Timelines
