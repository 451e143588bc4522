#include "timelines/StepUIPostFXHurtVexil.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIPostFXHurtVexil::StepUIPostFXHurtVexil(std::string material, float duration)
    : StepUIPostFXShow(std::move(material), duration, false)
{
}

} // namespace Cindral::Dungeon::Timelines
