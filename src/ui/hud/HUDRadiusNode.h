#pragma once

#include "platform/util/Color.h"

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::UI {

// One cell of the range highlight. Here: the cell and the colour it was given; the drawn tile
// comes with the battle interface work.
class HUDRadiusNode {
public:
    explicit HUDRadiusNode(Grids::GridNode* node) : node(node) {}

    void SetColor(const Brasswick::Engine::Color& value) { color = value; }
    const Brasswick::Engine::Color& GetColor() const { return color; }
    Grids::GridNode* GetNode() const { return node; }

private:
    Grids::GridNode* node;
    Brasswick::Engine::Color color;
};

} // namespace Cindral::Dungeon::UI
