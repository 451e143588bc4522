/*
 * Finds the cover icons through the world HUD, as the matching hide step does, and passes them the
 * stored position and sides.
 */
#include "timelines/StepHUDCoverShow.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDCover.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDCoverShow::StepHUDCoverShow(glm::vec3 position, Directions coverNodes)
    : position(position), coverNodes(std::move(coverNodes))
{
}

void StepHUDCoverShow::Start()
{
    Entities::NodeHUD* world = WorldHud();
    if (!world) return;
    UI::HUDCover* cover = world->GetHud<UI::HUDCover>();
    if (!cover) {
        // Reached only with a world HUD present, so the message names just the icons.
        Missing("cover icons of the world HUD");
        return;
    }
    cover->Show(position, coverNodes);
}

} // namespace Cindral::Dungeon::Timelines
