/*
 * Stores what is to be displayed when the step is queued and passes it on unchanged when it plays;
 * distance and view are not worked out again, so they describe the moment of queuing.
 */
#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"

#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"
#include "ui/hud/HUDFOVDistance.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableFOVDistanceShow::StepHUDINodeDestroyableFOVDistanceShow(Entities::INodeDestroyable* node, float distance, bool inFov, std::vector<Data::ISkill*> skills)
    : node(node), held(NodeOf(node)), nodeName(Config::NodeName::Of(node)), distance(distance), inFov(inFov), skills(std::move(skills))
{
}

void StepHUDINodeDestroyableFOVDistanceShow::Start()
{
    Entities::NodeHUD* hud = UnitHud(held, nodeName);
    UI::HUDFOVDistance* mark = hud ? hud->GetHud<UI::HUDFOVDistance>() : nullptr;
    if (!mark) {
        // The stored name is used because the unit itself may be gone by now.
        if (hud) Missing("HUDFOVDistance of '" + nodeName + "'");
        return;
    }
    mark->Show(distance, inFov, skills);
}

} // namespace Cindral::Dungeon::Timelines
