#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

namespace Brasswick::Engine {
class WorldText;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::UI {

// One flickering cell of the tile glitch: two numbers over the cell that count up from 0 to the
// cell's world x and z, one step every `speed` seconds, and start again at 0 ("0,0", "1,1",
// "2,0", ...). Glitches end by being destroyed; Hide does nothing. The label is the first active
// world text on or under the glitch.
class HUDTileGlitch : public HUDElement {
public:
    static inline float speed = 0.1f;
    static constexpr float kHeight = 0.11f;

    // Stands on the cell, 0.11 above it, turned a random quarter turn about the vertical.
    void Show(Grids::GridNode* node);
    void Hide() override {}
    // One frame's flicker over `deltaTime` seconds (Update passes the frame's time).
    void Flicker(float deltaTime);

    int XCoord() const { return xCoord; }
    int ZCoord() const { return zCoord; }
    Grids::GridNode* GetGridNode() const { return gridNode; }
    Brasswick::Engine::WorldText* Label() const { return label.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void WriteLabel();

    float duration = 0.0f;
    int xCoord = 0;
    int zCoord = 0;
    float cellX = 0.0f;
    float cellZ = 0.0f;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::WorldText> label;
    Grids::GridNode* gridNode = nullptr;
};

} // namespace Cindral::Dungeon::UI
