#include "timelines/StepUILoadingHide.h"

#include "ui/mission/UILoading.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingHide::StepUILoadingHide(float fadeDuration) : fadeDuration(fadeDuration)
{
    SetInstant();
}

void StepUILoadingHide::Start()
{
    // Hide itself complains when no screen is loaded; a mission without one has none to hide.
    if (UI::UILoading::Instance()) UI::UILoading::Hide(fadeDuration);
}

} // namespace Cindral::Dungeon::Timelines
