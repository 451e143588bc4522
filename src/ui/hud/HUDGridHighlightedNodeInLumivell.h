#pragma once

#include "ui/hud/HUDGrid.h"
#include "ui/hud/HUDHighlightedNodeInLumivell.h"

namespace Cindral::Dungeon::UI {

// The world HUD's data-net overlay cells: one HUDHighlightedNodeInLumivell per cell, made from
// the HUD library's prefabHUDHighlightedNodeInLumivell.
class HUDGridHighlightedNodeInLumivell : public HUDGrid<HUDHighlightedNodeInLumivell> {
public:
    std::string GetPrefab() const override;
};

} // namespace Cindral::Dungeon::UI
