#pragma once

// A floating text step read back the way a test names it: "StepHUDINodeTextInfoShow Aldren 2
// Not enough cognition", the unit, the duration and the first line set (line 1, the damage
// lines, then lines 2 and 3).

#include "timelines/StepHUDINodeTextInfoShow.h"

#include <sstream>
#include <string>

inline std::string TextInfoShown(const Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow& step)
{
    std::string first;
    for (const std::string* line : {&step.GetLine1(), &step.GetLineHealth(), &step.GetLineEnergetic(), &step.GetLinePhysical(),
                                    &step.GetLine2(), &step.GetLine3()}) {
        if (!line->empty()) {
            first = *line;
            break;
        }
    }
    std::ostringstream text;
    text << "StepHUDINodeTextInfoShow " << step.GetNodeName() << " " << step.GetDuration() << " " << first;
    return text.str();
}
