#include "timelines/StepHUDINodeUnSelectOrbdrone.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "ui/hud/HUDLines.h"
#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDSelectableOrbdrone.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeUnSelectOrbdrone::StepHUDINodeUnSelectOrbdrone(Entities::INode* node)
    : StepUnitNoted("StepHUDINodeUnSelectOrbdrone", node),
      node(node),
      nodeComponent(node ? node->Get() : nullptr),
      id(StepHUDINodeSelectOrbdrone::MarkId(node))
{}

void StepHUDINodeUnSelectOrbdrone::Start()
{
    StepUnitNoted::Start();
    // The unit's own drone selection mark, when it carries one (most do not).
    Entities::Node* unit = nodeComponent.Get();
    Entities::NodeHUD* hud = unit ? unit->GetHud() : nullptr;
    if (auto* mark = hud ? HUDElementOf<UI::HUDSelectableOrbdrone>(*hud) : nullptr) mark->Hide();
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    if (UI::HUDLines* outlines = world ? world->GetHud<UI::HUDLines>() : nullptr) outlines->HideLine(id);
}

} // namespace Cindral::Dungeon::Timelines
