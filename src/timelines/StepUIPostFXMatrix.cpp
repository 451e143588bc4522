#include "timelines/StepUIPostFXMatrix.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIPostFXMatrix::StepUIPostFXMatrix(std::string material, float duration, bool reverse, bool instant, bool showVexil)
    : material(std::move(material)), duration(duration), reverse(reverse), showVexil(showVexil)
{
    SetInstant(instant);
}

void StepUIPostFXMatrix::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUIPostFXMatrix " + material + " " + Blackbox::StandInText::Number(duration) +
                                 (reverse ? " reverse" : "") + (instant ? " instant" : "") +
                                 (showVexil ? " showVexil" : ""));
}

bool StepUIPostFXMatrix::Update(float)
{
    // The base adds each frame's time before asking.
    return currentTime >= duration;
}

} // namespace Cindral::Dungeon::Timelines
