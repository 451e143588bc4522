#include "timelines/StepHUDGridRadiusNodeShow.h"

#include "blackbox/StandInCalls.h"
#include "ui/hud/HUDRadiusNode.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDGridRadiusNodeShow::StepHUDGridRadiusNodeShow(Cells nodes, OnNodeShown onNodeShown)
    : nodes(std::move(nodes)), onNodeShown(std::move(onNodeShown))
{
    SetInstant();
}

StepHUDGridRadiusNodeShow::~StepHUDGridRadiusNodeShow() = default;

void StepHUDGridRadiusNodeShow::Start()
{
    shown.clear();
    shown.reserve(nodes.size());
    for (Grids::GridNode* node : nodes) {
        if (!node) continue;
        shown.emplace_back(node);
        if (onNodeShown) onNodeShown(shown.back());
    }
    Blackbox::StandInCalls::Note("StepHUDGridRadiusNodeShow " + std::to_string(shown.size()));
}

} // namespace Cindral::Dungeon::Timelines
