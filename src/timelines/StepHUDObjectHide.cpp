/*
 * Play passes the stored id to Hide on the world HUD's HUDObject; false means that element was not
 * found.
 */
#include "timelines/StepHUDObjectHide.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDObject.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDObjectHide::StepHUDObjectHide(std::string id) : StepHUDWorldMark("HUDObject"), id(std::move(id)) {}

bool StepHUDObjectHide::Play(Entities::NodeHUD& world)
{
    auto* element = HUDElementOf<UI::HUDObject>(world);
    if (!element) return false;
    element->Hide(id);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
