#include "timelines/StepUILoadingHide.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Dungeon::Timelines {

StepUILoadingHide::StepUILoadingHide(float fadeDuration) : fadeDuration(fadeDuration)
{
    SetInstant();
}

void StepUILoadingHide::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUILoadingHide " + Blackbox::StandInText::Number(fadeDuration));
    // Hide itself complains when no screen is loaded; a mission without one has none to hide.
    if (UI::UILoading::Instance()) UI::UILoading::Hide(fadeDuration);
}

} // namespace Cindral::Dungeon::Timelines
