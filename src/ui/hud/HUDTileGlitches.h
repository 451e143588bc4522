#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <vector>

namespace Brasswick::Engine {
class Routine;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::UI {

class HUDTileGlitch;

// The glitch over the cells of the battlefield (where a drone's jump may land): a quarter of a
// second of real time after the start (whatever the time scale), one glitch a frame appears on
// the cells in their order, copied from the HUD library's tile glitch template under the element.
// Stopping ends the appearing and destroys every glitch. The glitches live in one list shared by
// every element, held by weak handles.
class HUDTileGlitches : public HUDElement {
public:
    static constexpr float kStartDelay = 0.25f;

    // Every live glitch, in the order they appeared.
    static std::vector<Brasswick::Engine::ObjectRef<HUDTileGlitch>>& TileGlitches();

    // Keeps the cells, activates and starts showing them (null cells are skipped). Without a
    // glitch template it warns once and shows nothing.
    void StartGlitches(const std::vector<Grids::GridNode*>& nodes);
    void StopGlitches();
    // A glitch on the cell, made from the template under the element; null without one.
    HUDTileGlitch* ShowGlitch(Grids::GridNode* node);
    bool IsAlreadyDisplayed(const Grids::GridNode* node) const;
    void Hide() override;

    const std::vector<Grids::GridNode*>& GridNodes() const { return gridNodes; }

protected:
    void OnDestroy() override;

private:
    Brasswick::Engine::Routine Display();

    std::vector<Grids::GridNode*> gridNodes;
};

} // namespace Cindral::Dungeon::UI
