/*
 * Hands a queued area shape to the world HUD's shape element when the base step calls Play; a HUD
 * without that element is left for the base to report, while absent shape data is reported here.
 */
#include "timelines/StepHUDShapeShow.h"

#include "grid/IShape.h"
#include "platform/scene/GameObject.h"
#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDShape.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDShapeShow::StepHUDShapeShow(std::string id, std::string prefab, std::shared_ptr<const Shapes::IShape> shapeData,
                                   const glm::vec3& position, const glm::vec3& lookAt, bool refresh)
    : StepHUDWorldMark("HUDShape"), id(std::move(id)), shapeData(std::move(shapeData)), prefab(std::move(prefab)),
      position(position), lookAt(lookAt), refresh(refresh)
{
}

StepHUDShapeShow& StepHUDShapeShow::SetParent(Brasswick::Engine::GameObject* value)
{
    parent = value;
    // Kept apart from the reference, so a step without a parent passes plain null to Show.
    hasParent = value != nullptr;
    return *this;
}

bool StepHUDShapeShow::Play(Entities::NodeHUD& world)
{
    auto* shapes = HUDElementOf<UI::HUDShape>(world);
    if (!shapes) return false;
    if (!shapeData) {
        Report("\"" + id + "\" has no shape data");
        // True although nothing was shown: false would make Start log a second error, blaming the
        // element.
        return true;
    }
    shapes->Show(id, prefab, *shapeData, position, lookAt, refresh, hasParent ? parent.Get() : nullptr);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
