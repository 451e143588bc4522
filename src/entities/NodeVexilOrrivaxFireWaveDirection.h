#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec2.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Grids {
class Grid;
class GridNode;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Entities {

// A fire-wave lane marker of the star-god's room: the wave's effect starts at `vfxStart`
// (facing along its forward axis); its two lanes start at the cells under `tile1` and `tile2`
// and step together in the marker's direction until either next cell is missing or the next
// lane-1 cell lies below `positionLimit` on z.
// Scene fields: "vfxStart", "tile1", "tile2" (paths of children), "positionLimit" (world z).
class NodeVexilOrrivaxFireWaveDirection : public Brasswick::Engine::Component {
public:
    // The four lanes of the boss, in the order its waves run them.
    enum class DIRECTION { Z = 0, MINUS_Z = 1, X = 2, MINUS_X = 3 };
    // One cell of each lane, side by side.
    using CellPair = std::pair<Grids::GridNode*, Grids::GridNode*>;

    // The grid step of a direction: (0, 1), (0, -1), (1, 0), (-1, 0) as (x, z).
    static glm::ivec2 Step(DIRECTION direction);

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfxStart;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> tile1;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> tile2;
    float positionLimit = 0.0f;

    // The cells the wave crosses on `grid`, in order from the start cells. Without `tile1` or
    // `tile2`, or with no cell under them, a warning naming the marker and the field, and none.
    std::vector<CellPair> GetLaneCells(const Grids::Grid& grid, DIRECTION direction) const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string paths[3];
};

} // namespace Cindral::Dungeon::Entities
