/*
 * Turns a failed screen lookup into a report and lets the step end all the same.
 */
#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Timelines {

void ReportMissingScreen(StepSubjectMissing& missing, const Blackbox::Steps::Step& step, std::string_view typeName)
{
    missing.Report(step, "screen " + std::string(typeName));
}

void StepUIElement::Missing(std::string_view typeName) { ReportMissingScreen(missing, *this, typeName); }

bool StepUIElement::Update(float)
{
    // After a report, missing.Done() decides when the step ends.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
