/*
 * Makes one highlight object per cell of the walking grid and then switches those on and off by
 * cell. Activate fills two containers that must stay in step: grid holds cell and highlight in
 * order, and index maps a cell to its position in grid. Show and ShowAll walk grid, while Get and
 * RefreshPosition go through index. Before Activate, and after Deactivate or OnDestroy, both are
 * empty and these calls find nothing.
 */
#include "ui/hud/HUDGrid.h"

#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "ui/hud/HUDHighlightedNodeInLumivell.h"
#include "ui/hud/HUDRadiusNode.h"

namespace Cindral::Dungeon::UI {

// Calls add up: showing walkable cells A and B and then C leaves all three on, so a caller
// replacing one set by another first calls with null.
template <class T>
void HUDGrid<T>::Show(const Cells* gridNodes, const OnNodeShown& onNodeShown)
{
    for (const Entry& entry : grid) {
        T* highlight = entry.second.Get();
        if (!highlight) continue;
        if (!gridNodes) {
            highlight->Hide();
        } else if (entry.first->Walkable() && gridNodes->count(entry.first)) {
            highlight->Show();
            if (onNodeShown) onNodeShown(*highlight);
        }
    }
}

template <class T>
void HUDGrid<T>::ShowAll(const OnNodeShown& onNodeShown)
{
    for (const Entry& entry : grid) {
        T* highlight = entry.second.Get();
        if (!highlight || !entry.first->Walkable()) continue;
        highlight->Show();
        if (onNodeShown) onNodeShown(*highlight);
    }
}

template <class T>
T* HUDGrid<T>::Get(const Grids::GridNode* node) const
{
    const auto found = index.find(node);
    return found == index.end() ? nullptr : grid[found->second].second.Get();
}

template <class T>
void HUDGrid<T>::Activate()
{
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    Grids::GridRoom* walking = manager ? manager->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    const std::string& name = GetGameObject()->Name();
    if (!walking) {
        Brasswick::Engine::Log::Warning("HUD grid \"" + name + "\": no walking grid; no cell highlight made");
        return;
    }
    const std::string prefab = GetPrefab();
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (prefab.empty() || !app) {
        Brasswick::Engine::Log::Warning("HUD grid \"" + name + "\": no cell highlight template; no cell highlight made");
        return;
    }
    for (Grids::GridNode* node : walking->GetNodes()) {
        // Cells that already have a highlight are passed over, so a second Activate adds only what
        // is missing, also after a run that stopped halfway.
        if (index.count(node)) continue;
        std::string error;
        Brasswick::Engine::GameObject* copy = app->Scenes().Instantiate(prefab, GetGameObject(), &error);
        if (!copy) {
            Brasswick::Engine::Log::Warning("HUD grid \"" + name + "\": cannot make '" + prefab + "': " + error);
            return;
        }
        T* highlight = copy->GetComponent<T>();
        if (!highlight) {
            Brasswick::Engine::Log::Warning("HUD grid \"" + name + "\": template '" + prefab + "' has no cell highlight on its root");
            // The copy is not in grid yet, so Deactivate would never reach it.
            Brasswick::Engine::GameObject::Destroy(copy);
            return;
        }
        copy->GetTransform().SetPosition(node->Position());
        highlight->Hide();
        // The size before the append is the position the new entry gets: 0 for the first cell, 1
        // for the second.
        index.emplace(node, grid.size());
        grid.emplace_back(node, highlight);
    }
}

template <class T>
void HUDGrid<T>::Deactivate()
{
    for (const Entry& entry : grid) {
        if (T* highlight = entry.second.Get()) Brasswick::Engine::GameObject::Destroy(highlight->GetGameObject());
    }
    grid.clear();
    index.clear();
}

template <class T>
void HUDGrid<T>::RefreshPosition(const Grids::GridNode* node)
{
    // The node is read only when it has a highlight, so null or an unknown cell is ignored.
    if (T* highlight = Get(node)) highlight->GetGameObject()->GetTransform().SetPosition(node->Position());
}

template <class T>
void HUDGrid<T>::OnDestroy()
{
    grid.clear();
    index.clear();
}

// The member bodies live in this source file, so each T used elsewhere needs its own line here or
// linking fails.
template class HUDGrid<HUDRadiusNode>;
template class HUDGrid<HUDHighlightedNodeInLumivell>;

} // namespace Cindral::Dungeon::UI
