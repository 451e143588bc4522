#pragma once

#include "framework/Triggers/IInitializable.h"
#include "grid/GridRoom.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class GridGraph;
class Routine;
struct Bounds;
}

namespace Cindral::Dungeon::Grids {

// The battle scene's grid manager: builds the current room's walking and flying grids on the
// path-finding platform over several frames and hands them out by kind. Registered as the
// battle's grid manager when initialised; the grids live until the next ClearGraphs.
class GridManager : public Brasswick::Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    enum class GRID : std::int32_t { Grid_1x1 = 0, Grid_Flying = 1 };

    GridManager();
    ~GridManager() override;

    // Becomes BattleManager::gridManager, then ClearGraphs.
    void Initialize() override;
    // Takes the graphs of the grids held here (only those) out of the active path finder, when
    // there is one, and forgets the grids.
    void ClearGraphs();
    void Clean() { ClearGraphs(); }
    // The grids are built by CreateGrids.
    void InitGrids() {}
    // Builds both grids for BattleManager::room, one step per frame: clean-up, walking graph,
    // flying graph, the platform's scan of all graphs (a frame per progress report), then the
    // grids. Until it ends GetGrid gives null. Without a room, a path finder or a graph, or when
    // the graphs are gone before the scan ends, it logs an error naming what failed, builds no
    // grid and leaves none of its graphs on the platform; so does a routine dropped midway.
    Brasswick::Engine::Routine CreateGrids();

    // The walking and flying graphs of a width x depth grid of 1 x 1 cells centred on `center`,
    // added to the active path finder. Null, with an error, when there is none or it refuses them.
    static std::shared_ptr<Brasswick::Engine::GridGraph> Create1x1Grid(int width, int depth, glm::vec3 center);
    static std::shared_ptr<Brasswick::Engine::GridGraph> CreateFlyingGrid(int width, int depth, glm::vec3 center);

    // Null when that grid is not built.
    GridRoom* GetGrid(GRID grid) const;
    // In the order added: walking, then flying.
    std::vector<GridRoom*> GetGrids() const;
    // Puts a grid built elsewhere under that kind (tests, tools); replaces one held there.
    void SetGrid(GRID grid, std::unique_ptr<GridRoom> value);
    // The share of cells the running scan has done (0 to 1).
    float ScanProgress() const { return scanProgress; }

    // 1 shifted by the kind: path requests search that grid's graph only.
    static std::uint32_t GetGraphMask(GRID grid);

    // The cell positions under the active mesh renderers below the object (itself included), in
    // the order found; cells of overlapping meshes come twice.
    static std::vector<glm::vec3> GetGridNodeCoordinates(const Brasswick::Engine::GameObject& object);
    // The cell positions of a box, produced as they are read: (min.x + 0.5 + x, 0, min.z + 0.5 + z)
    // for every whole x below the box's width and, inside, every whole z below its depth.
    class BoxCoordinates;
    static BoxCoordinates GetGridNodeCoordinates(const Brasswick::Engine::Bounds& bounds);

protected:
    void OnDestroy() override;

private:
    std::vector<std::pair<GRID, std::unique_ptr<GridRoom>>> grids;
    float scanProgress = 0.0f;
};

class GridManager::BoxCoordinates {
public:
    class iterator {
    public:
        using value_type = glm::vec3;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(const BoxCoordinates* box, long long index) : box(box), index(index) {}
        glm::vec3 operator*() const;
        iterator& operator++()
        {
            ++index;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const iterator& other) const { return index == other.index; }

    private:
        const BoxCoordinates* box = nullptr;
        long long index = 0;
    };

    BoxCoordinates(glm::vec3 min, long long columns, long long rows) : min(min), columns(columns), rows(rows) {}
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, columns * rows); }
    long long size() const { return columns * rows; }

private:
    glm::vec3 min;
    long long columns;  // along x
    long long rows;     // along z
};

} // namespace Cindral::Dungeon::Grids
