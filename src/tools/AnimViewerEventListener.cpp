/*
 * Turns a clip's call of one known function name into a broadcast on OnEvent; calls under other
 * names are ignored.
 */
#include "tools/AnimViewerEventListener.h"

#include <utility>

namespace Cindral::Tools {

void AnimViewerEventListener::TriggerAnimatorEvent(const std::string&)
{
    OnEvent.Invoke();
}

void AnimViewerEventListener::SetEvent(Brasswick::Delegates::Delegate<> action)
{
    // This also drops delegates that running events added themselves, such as the jump's take-off
    // mark.
    OnEvent.Clear();
    OnEvent.Add(std::move(action));
}

void AnimViewerEventListener::OnAnimationEvent(std::string_view function, std::string_view argument)
{
    if (function == "TriggerAnimatorEvent") TriggerAnimatorEvent(std::string(argument));
}

} // namespace Cindral::Tools
