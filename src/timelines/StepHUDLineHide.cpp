/*
 * Play passes the stored id to HideLine on the world HUD's HUDLine; false means that element was
 * not found.
 */
#include "timelines/StepHUDLineHide.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDLine.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDLineHide::StepHUDLineHide(std::string id) : StepHUDWorldMark("HUDLine"), id(std::move(id)) {}

bool StepHUDLineHide::Play(Entities::NodeHUD& world)
{
    auto* element = HUDElementOf<UI::HUDLine>(world);
    if (!element) return false;
    element->HideLine(id);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
