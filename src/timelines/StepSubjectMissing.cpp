/*
 * Uses one counter as both flag and frame count: -1 means nothing reported, zero or more means
 * reported.
 */
#include "timelines/StepSubjectMissing.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/Step.h"
#include "platform/core/Log.h"

#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Timelines {

void StepSubjectMissing::Report(const Blackbox::Steps::Step& step, std::string_view subject)
{
    // Leaving here also keeps a repeated report from setting the counter back to 0, which would
    // put off the step's end.
    if (IsReported()) return;
    framesSinceReport = 0;
    Brasswick::Engine::Log::Error("[" + Blackbox::BlackboxText::TypeName(typeid(step)) + "] the " + std::string(subject) +
                                  " is missing or destroyed; the step ends");
}

bool StepSubjectMissing::Done()
{
    if (!IsReported()) return false;
    // The old value is compared: the first call after a report sees 0 and gives false, the next
    // sees 1 and gives true.
    return framesSinceReport++ >= 1;
}

} // namespace Cindral::Dungeon::Timelines
