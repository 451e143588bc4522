/*
 * Play passes the stored id to HideLine on the world HUD's HUDLines, not HUDLine; false means that
 * element was not found.
 */
#include "timelines/StepHUDLinesHide.h"

#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDLines.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDLinesHide::StepHUDLinesHide(std::string id) : StepHUDWorldMark("HUDLines"), id(std::move(id)) {}

bool StepHUDLinesHide::Play(Entities::NodeHUD& world)
{
    auto* element = HUDElementOf<UI::HUDLines>(world);
    if (!element) return false;
    element->HideLine(id);
    return true;
}

} // namespace Cindral::Dungeon::Timelines
