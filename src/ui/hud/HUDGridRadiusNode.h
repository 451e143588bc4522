#pragma once

#include "ui/hud/HUDGrid.h"
#include "ui/hud/HUDRadiusNode.h"

namespace Cindral::Dungeon::UI {

// The world HUD's range highlight: the reach and area cells of a skill being aimed and the
// deployment cells, one HUDRadiusNode per cell made from the HUD library's prefabHUDRadiusNode.
class HUDGridRadiusNode : public HUDGrid<HUDRadiusNode> {
public:
    std::string GetPrefab() const override;
};

} // namespace Cindral::Dungeon::UI
