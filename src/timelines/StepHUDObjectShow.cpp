#include "timelines/StepHUDObjectShow.h"

#include "blackbox/StandInCalls.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDObjectShow::StepHUDObjectShow(std::string id, std::string prefab, const glm::vec3& position, const glm::vec3& lookAt,
                                     const glm::vec3& scale)
    : id(std::move(id)), prefab(std::move(prefab)), position(position), lookAt(lookAt), scale(scale)
{
    SetInstant();
}

void StepHUDObjectShow::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepHUDObjectShow " + id);
}

} // namespace Cindral::Dungeon::Timelines
