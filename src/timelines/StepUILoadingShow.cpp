#include "timelines/StepUILoadingShow.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingShow::StepUILoadingShow(float duration) : duration(duration)
{
    SetInstant();
}

void StepUILoadingShow::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUILoadingShow " + Blackbox::StandInText::Number(duration));
    if (UI::UILoading::Instance()) UI::UILoading::Show(duration);
}

} // namespace Cindral::Dungeon::Timelines
