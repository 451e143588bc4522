#include "timelines/StepHUDLinesHide.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDLines.h"
#include "ui/hud/HUDManager.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDLinesHide::Start()
{
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    if (UI::HUDLines* lines = world ? world->GetHud<UI::HUDLines>() : nullptr) lines->HideLine(id);
}

} // namespace Cindral::Dungeon::Timelines
