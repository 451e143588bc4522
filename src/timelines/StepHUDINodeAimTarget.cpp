/*
 * Draws a unit's aim line through the HUD found from the held reference, not from the raw node
 * pointer, which may no longer be valid when the step plays.
 */
#include "timelines/StepHUDINodeAimTarget.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"
#include "ui/hud/HUDAimTarget.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeAimTarget::StepHUDINodeAimTarget(Entities::INode* node, const glm::vec3& source, const glm::vec3& destination, float offset, std::string material)
    : node(node), held(NodeOf(node)), nodeName(Config::NodeName::Of(node)), source(source), destination(destination), offset(offset), material(std::move(material))
{
}

void StepHUDINodeAimTarget::Start()
{
    Entities::NodeHUD* hud = UnitHud(held, nodeName);
    UI::HUDAimTarget* mark = hud ? hud->GetHud<UI::HUDAimTarget>() : nullptr;
    if (!mark) {
        // Reported only when the HUD was found but has no aim line; with no HUD, the step just
        // returns.
        if (hud) Missing("HUDAimTarget of '" + nodeName + "'");
        return;
    }
    mark->Show(source, destination, offset, material);
}

} // namespace Cindral::Dungeon::Timelines
