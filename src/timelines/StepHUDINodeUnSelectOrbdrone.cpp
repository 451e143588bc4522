#include "timelines/StepHUDINodeUnSelectOrbdrone.h"

#include "entities/INode.h"
#include "entities/NodeHUD.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "ui/hud/HUDLines.h"
#include "ui/hud/HUDManager.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeUnSelectOrbdrone::StepHUDINodeUnSelectOrbdrone(Entities::INode* node)
    : StepUnitNoted("StepHUDINodeUnSelectOrbdrone", node),
      node(node),
      id(StepHUDINodeSelectOrbdrone::MarkId(node))
{}

void StepHUDINodeUnSelectOrbdrone::Start()
{
    StepUnitNoted::Start();
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    if (UI::HUDLines* outlines = world ? world->GetHud<UI::HUDLines>() : nullptr) outlines->HideLine(id);
}

} // namespace Cindral::Dungeon::Timelines
