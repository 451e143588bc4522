#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::UI {

// The glitch over the cells of the battlefield that a drone's jump may land on: one tile object
// per cell, copied from the "tile" template onto the cell. Stopping destroys the tiles. Content
// field: "tile" (a template path; one naming no template is a load error).
class HUDTileGlitches : public HUDElement {
public:
    std::string tile = "HUD/TileGlitch";

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Replaces the tiles with one on each of the cells (null cells are skipped).
    void StartGlitches(const std::vector<Grids::GridNode*>& nodes);
    void StopGlitches();
    void Hide() override { StopGlitches(); }

    // The tiles still standing.
    std::vector<Brasswick::Engine::GameObject*> GetTiles() const;

protected:
    void OnDestroy() override;

private:
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> tiles;
};

} // namespace Cindral::Dungeon::UI
