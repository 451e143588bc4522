#pragma once

#include "timelines/StepUIPostFXShow.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// The enemy side's hurt screen effect: the material for the time, without a sound; completes
// at once.
class StepUIPostFXHurtVexil : public StepUIPostFXShow {
public:
    StepUIPostFXHurtVexil(std::string material, float duration);
};

} // namespace Cindral::Dungeon::Timelines
