#pragma once

// The battle HUD scene "TestBattleHUD" with the game's components and the shipped HUD library
// ("Config"): one room cell, so a walking grid of 10 x 10 cells from (15.5, 25.5) to
// (24.5, 34.5), whose cell (2, 2) at (17.5, 27.5) is blocked by a hole, with a warrior on cell
// (5, 5) and a drudge on cell (7, 3), each with a collider on "GameObj"; the 3D view with its
// dynamic objects and main camera as the battle's view; a battle HUD layer; and the world HUD
// node "HUD" (NodeHUDBattle, HUDManager) holding the range and data-net grids, the named
// objects and the named shapes. The grids are built; InitializeHud prepares and initialises the
// HUD node as a battle start does, ActivateHud then activates it as the room does.

#include "support/BattleGridFixture.h"

#include "entities/NodeHUDBattle.h"
#include "framework/rendering/Engine3D.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "ui/hud/HUDGridHighlightedNodeInLumivell.h"
#include "ui/hud/HUDGridRadiusNode.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDObject.h"
#include "ui/hud/HUDShape.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <set>
#include <string>
#include <vector>

namespace WorldHudTests {

namespace Engine = Brasswick::Engine;
namespace UI = Cindral::Dungeon::UI;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Grids::GridNode;

class WorldHudFixture : public BattleGridFixture {
protected:
    std::string SceneName() const override { return "TestBattleHUD"; }

    void SetUp() override
    {
        BattleGridFixture::SetUp();
        if (HasFatalFailure()) return;
        Cindral::Config::Search::Clear();
        std::string error;
        ASSERT_NE(app->Scenes().LoadScene("Config", Engine::LoadSceneMode::Additive, &error), nullptr) << error;
        app->Tick();
        // The configuration's start-up turns the log off, as the shipped game does.
        Engine::Log::SetEnabled(true);
        BuildGrids();
        walking = manager->GetGrid(GRID::Grid_1x1);
        ASSERT_NE(walking, nullptr);
        view = Only<Brasswick::Rendering::Engine3D>();
        ASSERT_TRUE(view && view->MainCamera() && view->dynamicObjects);
        BattleManager::engine3D = view;
        layer = scene->CreateGameObject("HudBattle")->AddComponent<UI::UIHudContainer>();
        UI::UIManager::containerHudBattle = layer;
        node = Only<Cindral::Dungeon::Entities::NodeHUDBattle>();
        hudManager = Only<UI::HUDManager>();
        ASSERT_TRUE(node && hudManager);
        radius = Only<UI::HUDGridRadiusNode>();
        lumivell = Only<UI::HUDGridHighlightedNodeInLumivell>();
        objects = Only<UI::HUDObject>();
        shapes = Only<UI::HUDShape>();
        ASSERT_TRUE(radius && lumivell && objects && shapes);
    }

    void TearDown() override
    {
        BattleManager::engine3D = nullptr;
        BattleManager::hudManager = nullptr;
        UI::UIManager::containerHudBattle.Reset();
        UI::HUDManager::HUDWorld(nullptr);
        BattleGridFixture::TearDown();
        Cindral::Config::Search::Clear();
    }

    // The HUD node's object prepared and initialised, as a battle start does it.
    void InitializeHud() { Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*node->GetGameObject()); }

    void ActivateHud()
    {
        InitializeHud();
        node->BeforeActivate();
        node->Activate();
    }

    GridNode* Cell(int x, int z) const { return walking->GetNode(x, z); }
    GridNode* Blocked() const { return Cell(2, 2); }

    // The cells whose highlight is shown, as (x, z).
    template <class Grid>
    static std::set<std::pair<int, int>> ShownCells(const Grid& grid)
    {
        std::set<std::pair<int, int>> shown;
        for (const auto& [cell, highlight] : grid.grid) {
            if (highlight && highlight->isShown) shown.emplace(cell->x, cell->z);
        }
        return shown;
    }

    Cindral::Dungeon::Grids::GridRoom* walking = nullptr;
    Brasswick::Rendering::Engine3D* view = nullptr;
    UI::UIHudContainer* layer = nullptr;
    Cindral::Dungeon::Entities::NodeHUDBattle* node = nullptr;
    UI::HUDManager* hudManager = nullptr;
    UI::HUDGridRadiusNode* radius = nullptr;
    UI::HUDGridHighlightedNodeInLumivell* lumivell = nullptr;
    UI::HUDObject* objects = nullptr;
    UI::HUDShape* shapes = nullptr;
};

} // namespace WorldHudTests
