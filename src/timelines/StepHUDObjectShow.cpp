/*
 * Holds the id, template name and placement by value until Play passes them to the world HUD's
 * HUDObject, so the caller's vectors need not outlive the constructor; false means the element was
 * not found.
 */
#include "timelines/StepHUDObjectShow.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDObject.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDObjectShow::StepHUDObjectShow(std::string id, std::string prefab, const glm::vec3& position, const glm::vec3& lookAt,
                                     const glm::vec3& scale)
    : StepHUDWorldMark("HUDObject"), id(std::move(id)), prefab(std::move(prefab)), position(position), lookAt(lookAt),
      scale(scale)
{
}

bool StepHUDObjectShow::Play(Entities::NodeHUD& world)
{
    auto* objects = HUDElementOf<UI::HUDObject>(world);
    if (!objects) return false;
    objects->Show(id, prefab, position, lookAt, scale);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
