/*
 * Clears the range highlight, shows the new cells, then records which highlights are really on.
 */
#include "timelines/StepHUDGridRadiusNodeShow.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDGridRadiusNode.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDRadiusNode.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDGridRadiusNodeShow::StepHUDGridRadiusNodeShow(Cells nodes, OnNodeShown onNodeShown)
    : nodes(std::move(nodes)), onNodeShown(std::move(onNodeShown))
{
    SetInstant();
}

// Defaulted here, where HUDRadiusNode is a complete type; the header only forward-declares it.
StepHUDGridRadiusNodeShow::~StepHUDGridRadiusNodeShow() = default;

void StepHUDGridRadiusNodeShow::Start()
{
    // Emptied before the early return, so GetShown never reports an earlier run.
    shown.clear();
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    UI::HUDGridRadiusNode* grid = world ? world->GetHud<UI::HUDGridRadiusNode>() : nullptr;
    if (!grid) return;
    // Without this, cells of an earlier show could stay lit and be collected below.
    grid->Show(nullptr);
    grid->Show(&nodes, onNodeShown);
    for (const auto& [node, highlight] : grid->grid) {
        if (highlight && highlight->isShown) shown.emplace_back(node, highlight);
    }
}

} // namespace Cindral::Dungeon::Timelines
