#include "WorldHudFixture.h"

#include "platform/core/Log.h"
#include "platform/render/Decal.h"
#include "timelines/StepHUDGridHighlightedNodeInLumivellHide.h"
#include "timelines/StepHUDGridHighlightedNodeInLumivellShow.h"
#include "timelines/StepHUDGridHighlightedNodeInLumivellShowAll.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "ui/hud/HUDHighlightedNodeInLumivell.h"
#include "ui/hud/HUDRadiusNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace WorldHudTests {
namespace {

using Cells = UI::HUDGridRadiusNode::Cells;
using CellSet = std::set<std::pair<int, int>>;

class GridHighlightTest : public WorldHudFixture {
protected:
    Cells Of(const std::vector<std::pair<int, int>>& at) const
    {
        Cells cells;
        for (const auto& [x, z] : at) cells.insert(Cell(x, z));
        return cells;
    }
};

// What is tested: the room's activation builds the highlights. Actions: activate the HUD node,
// then activate the range grid again. Expected: one hidden highlight per cell (the blocked one
// too), each under the grid at its cell, made once: the second activation makes no copy.
TEST_F(GridHighlightTest, ActivationBuildsOneHiddenHighlightPerCellOnce)
{
    ActivateHud();
    ASSERT_EQ(radius->grid.size(), walking->GetNodes().size());
    ASSERT_EQ(lumivell->grid.size(), walking->GetNodes().size());
    for (const auto& [cell, highlight] : radius->grid) {
        ASSERT_TRUE(highlight);
        EXPECT_FALSE(highlight->isShown);
        EXPECT_FALSE(highlight->GetGameObject()->ActiveSelf());
        EXPECT_EQ(highlight->GetGameObject()->GetTransform().Parent(), &radius->GetGameObject()->GetTransform());
        EXPECT_EQ(highlight->GetGameObject()->GetTransform().Position(), cell->Position());
    }
    EXPECT_NE(radius->Get(Blocked()), nullptr);
    const std::size_t children = radius->GetGameObject()->ChildCount();
    radius->Activate();
    EXPECT_EQ(radius->grid.size(), walking->GetNodes().size());
    EXPECT_EQ(radius->GetGameObject()->ChildCount(), children);
}

struct ShowCase {
    const char* name;
    // What was shown before, and the set given (none: Show without a set).
    std::vector<std::pair<int, int>> before;
    std::optional<std::vector<std::pair<int, int>>> given;
    CellSet shown;
    // The cells the callback was called with.
    CellSet calledBack;
};

const ShowCase kShowCases[] = {
    {"NoSetHidesAll", {{1, 1}, {3, 3}}, std::nullopt, {}, {}},
    {"EmptySetChangesNothing", {{1, 1}, {3, 3}}, std::vector<std::pair<int, int>>{}, {{1, 1}, {3, 3}}, {}},
    {"OutsideCellsKeepTheirState", {{1, 1}}, std::vector<std::pair<int, int>>{{4, 4}}, {{1, 1}, {4, 4}}, {{4, 4}}},
    {"BlockedCellStaysHidden", {}, std::vector<std::pair<int, int>>{{2, 2}, {2, 3}}, {{2, 3}}, {{2, 3}}},
    {"ShownCellIsCalledBackAgain", {{5, 5}}, std::vector<std::pair<int, int>>{{5, 5}}, {{5, 5}}, {{5, 5}}},
};

class GridShowTest : public GridHighlightTest, public ::testing::WithParamInterface<ShowCase> {};

// What is tested: Show with no set, an empty set, and sets holding shown, hidden, blocked and
// outside cells. Actions: show the row's first set, then Show with the row's set. Expected:
// the row's shown cells and callbacks.
TEST_P(GridShowTest, ShowsWalkableCellsOfTheSetAndLeavesTheOthers)
{
    const ShowCase& c = GetParam();
    ActivateHud();
    const Cells before = Of(c.before);
    radius->Show(&before);
    CellSet called;
    const auto note = [&](UI::HUDRadiusNode& highlight) {
        for (const auto& [cell, held] : radius->grid) {
            if (held.Get() == &highlight) called.emplace(cell->x, cell->z);
        }
    };
    if (c.given) {
        const Cells given = Of(*c.given);
        radius->Show(&given, note);
    } else {
        radius->Show(nullptr, note);
    }
    EXPECT_EQ(ShownCells(*radius), c.shown);
    EXPECT_EQ(called, c.calledBack);
    for (const auto& [cell, highlight] : radius->grid) {
        EXPECT_EQ(highlight->GetGameObject()->ActiveSelf(), highlight->isShown) << cell->x << "," << cell->z;
    }
}
INSTANTIATE_TEST_SUITE_P(Rows, GridShowTest, ::testing::ValuesIn(kShowCases),
                         [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

// What is tested: a shown highlight is not switched on again. Actions: show a cell, switch its
// object off behind the highlight's back, show it again. Expected: the object stays off (no
// second activation), the callback still runs.
TEST_F(GridHighlightTest, AShownHighlightIsNotActivatedAgain)
{
    ActivateHud();
    const Cells cells = Of({{6, 6}});
    radius->Show(&cells);
    UI::HUDRadiusNode* highlight = radius->Get(Cell(6, 6));
    ASSERT_TRUE(highlight && highlight->isShown);
    highlight->GetGameObject()->SetActive(false);
    int calls = 0;
    radius->Show(&cells, [&](UI::HUDRadiusNode&) { ++calls; });
    EXPECT_FALSE(highlight->GetGameObject()->ActiveSelf());
    EXPECT_EQ(calls, 1);
}

// What is tested: ShowAll. Actions: show a cell of the data-net grid, ShowAll with a callback.
// Expected: every walkable cell shown and called back, the blocked one neither; nothing hidden.
TEST_F(GridHighlightTest, ShowAllShowsOnlyWalkableCellsAndNeverHides)
{
    ActivateHud();
    int calls = 0;
    lumivell->ShowAll([&](UI::HUDHighlightedNodeInLumivell&) { ++calls; });
    const std::size_t walkable = walking->GetNodes().size() - 1;
    EXPECT_EQ(ShownCells(*lumivell).size(), walkable);
    EXPECT_FALSE(ShownCells(*lumivell).count({2, 2}));
    EXPECT_EQ(calls, static_cast<int>(walkable));
    lumivell->ShowAll();
    EXPECT_EQ(ShownCells(*lumivell).size(), walkable);
}

// What is tested: RefreshPosition and Deactivate. Actions: move one highlight away, refresh its
// cell and an unknown one; deactivate the HUD node and play a frame. Expected: the highlight
// back on its cell; after the deactivation no highlight object, an empty map.
TEST_F(GridHighlightTest, RefreshPositionMovesOneAndDeactivateDestroysAll)
{
    ActivateHud();
    UI::HUDRadiusNode* moved = radius->Get(Cell(3, 4));
    UI::HUDRadiusNode* other = radius->Get(Cell(3, 5));
    ASSERT_TRUE(moved && other);
    moved->GetGameObject()->GetTransform().SetPosition({0, 5, 0});
    other->GetGameObject()->GetTransform().SetPosition({0, 6, 0});
    radius->RefreshPosition(Cell(3, 4));
    radius->RefreshPosition(nullptr);
    EXPECT_EQ(moved->GetGameObject()->GetTransform().Position(), Cell(3, 4)->Position());
    EXPECT_EQ(other->GetGameObject()->GetTransform().Position(), glm::vec3(0, 6, 0)) << "only the cell refreshed moves";

    const Engine::ObjectRef<UI::HUDRadiusNode> kept = moved;
    radius->Deactivate();
    app->Tick();
    EXPECT_TRUE(radius->grid.empty());
    EXPECT_FALSE(kept);
    EXPECT_EQ(radius->GetGameObject()->ChildCount(), 0u);
}

// What is tested: a cell's colour. Actions: SetColor on a highlight of each grid.
// Expected: the decal's colour slot 0 holds it and was applied at once.
TEST_F(GridHighlightTest, SetColorWritesDecalSlotZeroAndAppliesIt)
{
    ActivateHud();
    const Engine::Color red{1, 0, 0, 1};
    UI::HUDRadiusNode* cell = radius->Get(Cell(1, 2));
    UI::HUDHighlightedNodeInLumivell* lit = lumivell->Get(Cell(1, 2));
    ASSERT_TRUE(cell && cell->projection && lit && lit->projection);
    for (UI::HUDGridDecalElement* highlight : {static_cast<UI::HUDGridDecalElement*>(cell), static_cast<UI::HUDGridDecalElement*>(lit)}) {
        const int applied = highlight->projection->AppliedCount();
        highlight->SetColor(red);
        EXPECT_EQ(highlight->projection->color, red);
        EXPECT_EQ(highlight->projection->AppliedCount(), applied + 1);
    }
}

// What is tested: activation without a walking grid. Actions: forget the grid manager, activate.
// Expected: one warning naming the grid element, no highlight.
TEST_F(GridHighlightTest, WithoutAWalkingGridOneWarningAndNothingMade)
{
    InitializeHud();
    BattleManager::gridManager = nullptr;
    log.entries.clear();
    radius->Activate();
    EXPECT_TRUE(radius->grid.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"GridRadius", "no walking grid"}), 1);
}

// What is tested: the radius show step drives the world HUD node's range grid. Actions: show
// one set through the step, then a second one through a new step. Expected: only the second
// set's walkable cells shown, each coloured by the callback; the step lists them.
TEST_F(GridHighlightTest, TheRadiusStepReplacesTheShownCells)
{
    ActivateHud();
    const Engine::Color blue{0, 0, 1, 1};
    using Step = Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow;
    Step first(Of({{1, 1}, {1, 2}}), nullptr);
    first.Execute(0.0f);
    Step second(Of({{7, 7}, {2, 2}}), [&](UI::HUDRadiusNode& cell) { cell.SetColor(blue); });
    second.Execute(0.0f);
    EXPECT_EQ(ShownCells(*radius), (CellSet{{7, 7}}));
    ASSERT_EQ(second.GetShown().size(), 1u);
    EXPECT_EQ(second.GetShown().front().first, Cell(7, 7));
    EXPECT_EQ(second.GetShown().front().second->projection->color, blue);
}

// What is tested: the data-net overlay steps add to what is shown, and only their hide clears.
// Actions: show cell A, then B (B's callback counting), then A with the blocked cell, then
//   hide; then show all.
// Expected: A and B both shown after the second show; the blocked cell never shown and never
//   called back; the hide clears both; show all shows every walkable cell, calling back for each.
TEST_F(GridHighlightTest, TheOverlayStepsAddCellsAndOnlyTheirHideClears)
{
    ActivateHud();
    namespace Steps = Cindral::Dungeon::Timelines;
    int called = 0;
    const auto count = [&](UI::HUDHighlightedNodeInLumivell&) { ++called; };
    Steps::StepHUDGridHighlightedNodeInLumivellShow a(Of({{1, 1}}));
    a.Execute(0.0f);
    Steps::StepHUDGridHighlightedNodeInLumivellShow b(Of({{4, 6}}), count);
    b.Execute(0.0f);
    EXPECT_EQ(ShownCells(*lumivell), (CellSet{{1, 1}, {4, 6}}));
    EXPECT_EQ(called, 1);
    Steps::StepHUDGridHighlightedNodeInLumivellShow blocked(Of({{2, 2}}), count);
    blocked.Execute(0.0f);
    EXPECT_EQ(ShownCells(*lumivell), (CellSet{{1, 1}, {4, 6}})) << "a blocked cell is not shown";
    EXPECT_EQ(called, 1) << "nor called back";
    Steps::StepHUDGridHighlightedNodeInLumivellHide hide;
    hide.Execute(0.0f);
    EXPECT_TRUE(ShownCells(*lumivell).empty());
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && blocked.IsCompleted() && hide.IsCompleted());

    called = 0;
    Steps::StepHUDGridHighlightedNodeInLumivellShowAll all(count);
    all.Execute(0.0f);
    EXPECT_EQ(ShownCells(*lumivell).size(), 99u) << "every cell but the blocked one";
    EXPECT_EQ(called, 99);
    EXPECT_TRUE(all.IsCompleted());
}

} // namespace
} // namespace WorldHudTests
