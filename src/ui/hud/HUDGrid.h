#pragma once

#include "platform/scene/ObjectRef.h"
#include "tasks/battle/IRoomItem.h"
#include "ui/hud/HUDElement.h"
#include "ui/hud/IHUDGrid.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::UI {

// One pooled highlight T per cell of the battle's walking grid, made under the element's object
// when the room is activated and afterwards only shown and hidden. Highlights are destroyed
// when the battle is left (Deactivate); when the element itself goes, the map is only emptied.
// Defined for HUDRadiusNode and HUDHighlightedNodeInLumivell.
template <class T>
class HUDGrid : public HUDElement, public Battle::IRoomItem, public IHUDGrid {
public:
    using Cells = std::unordered_set<Grids::GridNode*>;
    using OnNodeShown = std::function<void(T&)>;
    using Entry = std::pair<Grids::GridNode*, Brasswick::Engine::ObjectRef<T>>;

    // The highlights by cell, in the order made (the grid's order).
    std::vector<Entry> grid;

    // Nothing: the highlights are hidden by Show without a set.
    void Hide() override {}
    // Without a set, hides every highlight. Otherwise shows each highlight whose cell is in the
    // set and walkable, calling back with it (even when it was already shown), and leaves the
    // others as they are.
    void Show(const Cells* gridNodes, const OnNodeShown& onNodeShown = nullptr);
    // Shows the highlight of every walkable cell, calling back with each; hides none.
    void ShowAll(const OnNodeShown& onNodeShown = nullptr);
    // The highlight of the cell, or null.
    T* Get(const Grids::GridNode* node) const;

    void BeforeActivate() override {}
    // Makes the highlights of the walking grid's cells that have none yet, each hidden at its
    // cell. Without a walking grid or a template: a warning, nothing made.
    void Activate() override;
    // Destroys every highlight and empties the map.
    void Deactivate() override;
    void RefreshPosition(const Grids::GridNode* node) override;
    // The template path of one highlight; empty when there is none.
    virtual std::string GetPrefab() const = 0;

protected:
    void OnDestroy() override;

private:
    std::unordered_map<const Grids::GridNode*, std::size_t> index;
};

} // namespace Cindral::Dungeon::UI
