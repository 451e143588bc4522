/*
 * Play passes the stored id to Hide on the world HUD's HUDShape; false means that element was not
 * found.
 */
#include "timelines/StepHUDShapeHide.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDShape.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDShapeHide::StepHUDShapeHide(std::string id) : StepHUDWorldMark("HUDShape"), id(std::move(id)) {}

bool StepHUDShapeHide::Play(Entities::NodeHUD& world)
{
    auto* element = HUDElementOf<UI::HUDShape>(world);
    if (!element) return false;
    element->Hide(id);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
