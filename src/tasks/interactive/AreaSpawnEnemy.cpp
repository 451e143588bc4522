#include "tasks/interactive/AreaSpawnEnemy.h"

#include "grid/GridConfigSquare.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"

namespace Cindral::Dungeon::Entities {

namespace {

bool Free(const Grids::GridNode* cell) { return cell && cell->Walkable(); }

bool FitsSquare(const Grids::GridNode* root)
{
    using Square = Grids::GridConfigSquare;
    return Free(root) && Free(root->GetRawNode(Square::right)) && Free(root->GetRawNode(Square::top)) &&
           Free(root->GetRawNode(Square::topRight));
}

} // namespace

void AreaSpawnEnemy::Prepare() { Config::Search::AreaSpawnEnemies.Add(this); }

void AreaSpawnEnemy::OnDestroy() { Config::Search::AreaSpawnEnemies.Remove(this); }

bool AreaSpawnEnemy::CanHaveEntity() const { return Free(gridNode); }

Grids::GridNode* AreaSpawnEnemy::CanHave2x2Entity() const
{
    if (!gridNode) return nullptr;
    using Square = Grids::GridConfigSquare;
    for (Grids::GridNode* root : {gridNode, gridNode->GetRawNode(Square::left), gridNode->GetRawNode(Square::bottom),
                                  gridNode->GetRawNode(Square::bottomLeft)}) {
        if (FitsSquare(root)) return root;
    }
    return nullptr;
}

} // namespace Cindral::Dungeon::Entities
