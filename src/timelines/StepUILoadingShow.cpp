#include "timelines/StepUILoadingShow.h"

#include "ui/mission/UILoading.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingShow::StepUILoadingShow(float duration) : duration(duration)
{
    SetInstant();
}

void StepUILoadingShow::Start()
{
    if (UI::UILoading::Instance()) UI::UILoading::Show(duration);
}

} // namespace Cindral::Dungeon::Timelines
