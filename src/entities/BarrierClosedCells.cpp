/*
 * Builds the line of cells a barrier covers by walking outward from its root cell, switching at
 * each step between two opposite grid directions picked from the object's y angle. The root comes
 * first and no cell appears twice. A span of 1 or less gives the root alone.
 */
#include "entities/BarrierClosedCells.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridNode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Entities {

namespace {

using Grids::GridConfigSquare;
using Grids::GridNode;
using Grids::IGridNodeDirection;

// Angles read back from a rotation carry float noise.
bool Near(float angle, float expected)
{
    return std::fabs(angle - expected) < 0.01f;
}

} // namespace

std::vector<GridNode*> BarrierClosedCells::Get(INode* node, int space)
{
    std::vector<GridNode*> cells;
    GridNode* root = node ? node->GetGridNode() : nullptr;
    if (!root) return cells;
    cells.push_back(root);

    const IGridNodeDirection* first = &GridConfigSquare::right;
    const IGridNodeDirection* second = &GridConfigSquare::left;
    // Without a component or game object the angle stays 0, which keeps the right/left pair set
    // above.
    const Node* component = node->Get();
    const float y = component && component->GetGameObject()
                        ? component->GetGameObject()->GetTransform().EulerAngles().y
                        : 0.0f;
    // Tested in this order, a later match replacing an earlier one.
    if (Near(y, 90.0f) || Near(y, -270.0f)) {
        first = &GridConfigSquare::bottom;
        second = &GridConfigSquare::top;
    }
    if (Near(y, -90.0f) || Near(y, 270.0f)) {
        first = &GridConfigSquare::top;
        second = &GridConfigSquare::bottom;
    }
    if (Near(y, 180.0f) || Near(y, -180.0f)) {
        first = &GridConfigSquare::left;
        second = &GridConfigSquare::right;
    }

    // Both sides remember their own last cell. With space 4 the loop runs for i = 0, 1, 2, so the
    // first side gets two cells and the second one.
    GridNode* firstSide = root;
    GridNode* secondSide = root;
    for (int i = 0; i <= space - 2; ++i) {
        GridNode*& last = i % 2 == 0 ? firstSide : secondSide;
        GridNode* next = last->GetRawNode(i % 2 == 0 ? *first : *second);
        // At the border the side starts from the root again, which adds nothing new.
        last = next ? next : root;
        // After a reset to the root, that side walks over cells already listed, so near a border
        // the line comes out shorter than space.
        if (std::find(cells.begin(), cells.end(), last) == cells.end()) cells.push_back(last);
    }
    return cells;
}

} // namespace Cindral::Dungeon::Entities
