#include "timelines/StepHUDLineHide.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDManager.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDLineHide::Start()
{
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    if (UI::HUDLine* lines = world ? world->GetHud<UI::HUDLine>() : nullptr) lines->HideLine(id);
}

} // namespace Cindral::Dungeon::Timelines
