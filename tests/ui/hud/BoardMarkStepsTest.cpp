#include "WorldHudFixture.h"

#include "grid/IShapeRenderer.h"
#include "grid/ShapeDataCircle.h"
#include "grid/ShapeDataGrid.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDMoveOpportunityHide.h"
#include "timelines/StepHUDMoveOpportunityShow.h"
#include "timelines/StepHUDMoveValidateHide.h"
#include "timelines/StepHUDMoveValidateShow.h"
#include "timelines/StepHUDObjectHide.h"
#include "timelines/StepHUDObjectShow.h"
#include "timelines/StepHUDShapeHide.h"
#include "timelines/StepHUDShapeMovementShow.h"
#include "timelines/StepHUDShapeShow.h"
#include "timelines/StepHUDTacticalPointCostHide.h"
#include "timelines/StepHUDTacticalPointCostShow.h"
#include "timelines/StepHUDTileGlitchesStart.h"
#include "timelines/StepHUDTileGlitchesStop.h"
#include "entities/NodeVexilWarrior.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDMoveOpportunity.h"
#include "ui/hud/HUDMoveValidation.h"
#include "ui/input/InputEvents.h"
#include "ui/hud/HUDTacticalPointCost.h"
#include "ui/mission/UIHud.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/hud/HUDTileGlitches.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WorldHudTests {
namespace {

namespace Steps = Cindral::Dungeon::Timelines;
using Cindral::Dungeon::Blackbox::Steps::Step;

constexpr const char* kMarker = "HUD/TextInfo";
constexpr const char* kCircle = "Shapes/AreaCircle";
constexpr const char* kGrid = "Shapes/AreaGrid";

class BoardMarkStepsTest : public WorldHudFixture {
protected:
    void SetUp() override
    {
        WorldHudFixture::SetUp();
        if (HasFatalFailure()) return;
        ActivateHud();
        ASSERT_EQ(UI::HUDManager::HUDWorld(), node);
        costs = node->GetHuds<UI::HUDTacticalPointCost>();
        moves = node->GetHuds<UI::HUDMoveOpportunity>();
        validation = node->GetHud<UI::HUDMoveValidation>();
        glitches = node->GetHud<UI::HUDTileGlitches>();
        lines = node->GetHud<UI::HUDLine>();
        ASSERT_EQ(costs.size(), 2u);
        ASSERT_EQ(moves.size(), 2u);
        ASSERT_TRUE(validation && glitches && lines);
        // Frames of 0.125 s: the headless step of 1/30 s scaled by 3.75.
        Engine::Time::SetTimeScale(3.75f);
        // The stage's own load complaints are not the steps'.
        log.entries.clear();
    }
    void TearDown() override
    {
        Engine::Time::SetTimeScale(1.0f);
        WorldHudFixture::TearDown();
    }

    // Plays the step as the lane does its first frame; true when it is done in it.
    static bool FirstFrame(Step& step) { return step.Execute(0.125f); }
    static bool Shown(const UI::HUDElement* element) { return element->GetGameObject()->ActiveSelf(); }
    void Seconds(float seconds)
    {
        for (float run = 0.0f; run < seconds - 1e-4f; run += 0.125f) app->Tick();
    }

public:
    // Read by the rows of the tables.
    using WorldHudFixture::Cell;
    std::vector<UI::HUDTacticalPointCost*> costs;
    std::vector<UI::HUDMoveOpportunity*> moves;
    UI::HUDMoveValidation* validation = nullptr;
    UI::HUDTileGlitches* glitches = nullptr;
    UI::HUDLine* lines = nullptr;
};

struct BoardRow {
    const char* name;
    std::function<std::shared_ptr<Step>()> step;
    std::function<void(BoardMarkStepsTest&)> expect;
};

// What is tested: each board mark step makes its call on the world HUD element of its rank and
// is done in its first frame. Actions: per row in order, play the step's first frame. Expected:
// done at once, the element in the state the row names; a rank-1 cost leaves rank 0 alone.
TEST_F(BoardMarkStepsTest, EachBoardStepCallsTheElementOfItsRankInItsFirstFrame)
{
    const glm::vec3 at(18.5f, 0.0f, 28.5f);
    const Engine::Color gold{1, 0.8f, 0.2f, 1};
    const std::vector<BoardRow> rows = {
        {"cost 0", [&] { return std::make_shared<Steps::StepHUDTacticalPointCostShow>(at, -2, gold); },
         [&](BoardMarkStepsTest& t) {
             EXPECT_TRUE(Shown(t.costs[0]));
             EXPECT_FALSE(Shown(t.costs[1]));
             EXPECT_EQ(t.costs[0]->GetCost(), -2);
             EXPECT_EQ(t.costs[0]->GetColor(), gold);
             EXPECT_LT(glm::distance(t.costs[0]->GetGameObject()->GetTransform().Position(), at), 1e-4f);
         }},
        {"cost 1", [&] {
             auto step = std::make_shared<Steps::StepHUDTacticalPointCostShow>(at, 3, gold);
             step->SetIndex(1);
             return step;
         },
         [&](BoardMarkStepsTest& t) {
             EXPECT_TRUE(Shown(t.costs[1]));
             EXPECT_EQ(t.costs[1]->GetCost(), 3);
             EXPECT_EQ(t.costs[0]->GetCost(), -2) << "rank 0 untouched";
         }},
        {"cost 1 hide", [&] { return std::make_shared<Steps::StepHUDTacticalPointCostHide>(1); },
         [&](BoardMarkStepsTest& t) {
             EXPECT_FALSE(Shown(t.costs[1]));
             EXPECT_TRUE(Shown(t.costs[0])) << "index 1 leaves index 0 alone";
         }},
        {"cost 0 hide", [&] { return std::make_shared<Steps::StepHUDTacticalPointCostHide>(); },
         [&](BoardMarkStepsTest& t) { EXPECT_FALSE(Shown(t.costs[0])); }},
        {"move opportunity 1", [&] {
             auto step = std::make_shared<Steps::StepHUDMoveOpportunityShow>(at);
             step->SetIndex(1);
             return step;
         },
         [&](BoardMarkStepsTest& t) {
             EXPECT_TRUE(Shown(t.moves[1]));
             EXPECT_FALSE(Shown(t.moves[0]));
             EXPECT_LT(glm::distance(t.moves[1]->GetGameObject()->GetTransform().Position(), at), 1e-4f);
         }},
        {"move opportunity 1 hide", [&] {
             auto step = std::make_shared<Steps::StepHUDMoveOpportunityHide>();
             step->SetIndex(1);
             return step;
         },
         [&](BoardMarkStepsTest& t) { EXPECT_FALSE(Shown(t.moves[1])); }},
        {"validate, move refused", [&] { return std::make_shared<Steps::StepHUDMoveValidateShow>(at, false); },
         [&](BoardMarkStepsTest& t) {
             EXPECT_TRUE(Shown(t.validation));
             EXPECT_FALSE(t.validation->IsValidateEnabled());
         }},
        {"validate, move allowed", [&] { return std::make_shared<Steps::StepHUDMoveValidateShow>(at, true); },
         [&](BoardMarkStepsTest& t) { EXPECT_TRUE(t.validation->IsValidateEnabled()); }},
        {"glitches", [&] { return std::make_shared<Steps::StepHUDTileGlitchesStart>(std::vector<GridNode*>{Cell(1, 1), Cell(4, 2)}); },
         [&](BoardMarkStepsTest& t) {
             // The cells are kept; their glitches appear a quarter second later.
             EXPECT_EQ(t.glitches->GridNodes(), (std::vector<GridNode*>{t.Cell(1, 1), t.Cell(4, 2)}));
             EXPECT_TRUE(t.glitches->GetGameObject()->ActiveSelf());
         }},
        {"glitches stop", [&] { return std::make_shared<Steps::StepHUDTileGlitchesStop>(); },
         [&](BoardMarkStepsTest&) { EXPECT_TRUE(UI::HUDTileGlitches::TileGlitches().empty()); }},
    };
    for (const BoardRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto step = row.step();
        EXPECT_TRUE(FirstFrame(*step));
        row.expect(*this);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: the cost and the opportunity warning stand on screen where the battle's camera
//   sees their cell. Actions: show the hover cost (-2, red) and the selection cost (-1, white) on
//   two cells and the hover warning on the first; show the hover cost again elsewhere in gold;
//   hide the hover cost and warning. Expected: each cost one anchor in the battle HUD layer at its
//   cell, seen through the main camera, its label the signed number in its colour, shown; the
//   second show moves the same anchor and rewrites its number; the warning anchored at its cell;
//   the hides hide the anchors and leave the selection's cost shown.
TEST_F(BoardMarkStepsTest, TheCostNumberAndTheMoveWarningStandOnScreenAtTheirCell)
{
    const glm::vec3 hovered = Cell(3, 4)->Position();
    const glm::vec3 selected = Cell(6, 1)->Position();
    const Engine::Color red{1, 0, 0, 1};
    const Engine::Color white{1, 1, 1, 1};
    const Engine::Color gold{1, 0.8f, 0.2f, 1};
    Steps::StepHUDTacticalPointCostShow hover(hovered, -2, red);
    Steps::StepHUDTacticalPointCostShow selection(selected, -1, white);
    selection.SetIndex(1);
    Steps::StepHUDMoveOpportunityShow warning(hovered);
    for (Step* step : std::initializer_list<Step*>{&hover, &selection, &warning}) ASSERT_TRUE(FirstFrame(*step));
    const struct {
        const char* what;
        UI::HUDTacticalPointCost* cost;
        glm::vec3 at;
        const char* text;
        Engine::Color colour;
    } rows[] = {{"hover", costs[0], hovered, "-2", red}, {"selection", costs[1], selected, "-1", white}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        UI::UIHud* anchor = row.cost->GetAnchor();
        ASSERT_NE(anchor, nullptr);
        EXPECT_TRUE(anchor->IsShown());
        const auto held = layer->GetHuds();
        EXPECT_NE(std::find(held.begin(), held.end(), anchor), held.end()) << "in the battle HUD layer";
        EXPECT_EQ(anchor->GetCamera(), view->MainCamera());
        ASSERT_TRUE(anchor->GetPosition().has_value());
        EXPECT_LT(glm::distance(*anchor->GetPosition(), row.at), 1e-4f);
        ASSERT_NE(row.cost->GetLabel(), nullptr);
        EXPECT_EQ(row.cost->GetLabel()->Text(), row.text);
        EXPECT_EQ(row.cost->GetLabel()->GetColor(), row.colour);
    }
    ASSERT_NE(moves[0]->GetAnchor(), nullptr);
    EXPECT_TRUE(moves[0]->GetAnchor()->IsShown());
    EXPECT_LT(glm::distance(*moves[0]->GetAnchor()->GetPosition(), hovered), 1e-4f);
    EXPECT_EQ(moves[1]->GetAnchor(), nullptr) << "the selection's warning was never shown";

    UI::UIHud* first = costs[0]->GetAnchor();
    Steps::StepHUDTacticalPointCostShow again(selected, 3, gold);
    ASSERT_TRUE(FirstFrame(again));
    EXPECT_EQ(costs[0]->GetAnchor(), first) << "one anchor per cost";
    EXPECT_LT(glm::distance(*first->GetPosition(), selected), 1e-4f);
    EXPECT_EQ(costs[0]->GetLabel()->Text(), "3");
    EXPECT_EQ(costs[0]->GetLabel()->GetColor(), gold);

    Steps::StepHUDTacticalPointCostHide hideCost;
    Steps::StepHUDMoveOpportunityHide hideWarning;
    ASSERT_TRUE(FirstFrame(hideCost));
    ASSERT_TRUE(FirstFrame(hideWarning));
    EXPECT_FALSE(first->IsShown());
    EXPECT_FALSE(moves[0]->GetAnchor()->IsShown());
    EXPECT_TRUE(costs[1]->GetAnchor()->IsShown()) << "the selection's cost stays";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: the validate pair's buttons on screen. Actions: show it at a cell with the move
//   refused, run; show it again with the move allowed; hide it animated, run. Expected: one screen
//   anchor at the cell through the main camera, drawn over every other anchor, both buttons grown
//   from 0 to their authored scale; validate not pressable while the move is refused and
//   pressable once allowed, cancel always; the animated hide shrinks the buttons away and hides
//   the anchor.
TEST_F(BoardMarkStepsTest, TheValidateButtonsStandOnScreenAndValidateFollowsTheMove)
{
    const glm::vec3 at = Cell(4, 6)->Position();
    Steps::StepHUDMoveValidateShow refused(at, false);
    ASSERT_TRUE(FirstFrame(refused));
    UI::UIHud* pair = validation->GetAnchor();
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->IsShown());
    EXPECT_EQ(pair->GetCamera(), view->MainCamera());
    EXPECT_LT(glm::distance(*pair->GetPosition(), at), 1e-4f);
    EXPECT_TRUE(pair->IsZIndexOverridden());
    EXPECT_EQ(pair->GetZIndex(), -3.4028235e38f);
    ASSERT_TRUE(validation->GetValidateButton() && validation->GetCancelButton());
    const auto scales = [&] {
        return std::vector<glm::vec3>{validation->GetCancelButton()->GetGameObject()->GetTransform().LocalScale(),
                                      validation->GetValidateButton()->GetGameObject()->GetTransform().LocalScale()};
    };
    EXPECT_EQ(scales(), std::vector<glm::vec3>(2, glm::vec3(0.0f)));
    EXPECT_FALSE(validation->GetValidateButton()->Interactable());
    EXPECT_TRUE(validation->GetCancelButton()->Interactable());
    Seconds(0.375f);
    EXPECT_EQ(scales(), (std::vector<glm::vec3>{validation->GetBaseScaleCancel(), validation->GetBaseScaleValidate()}));
    EXPECT_EQ(validation->GetBaseScaleCancel(), glm::vec3(1.0f)) << "the template's scale";

    Steps::StepHUDMoveValidateShow allowed(at, true);
    ASSERT_TRUE(FirstFrame(allowed));
    EXPECT_EQ(validation->GetAnchor(), pair) << "one pair";
    EXPECT_TRUE(validation->GetValidateButton()->Interactable());

    // A click goes out on the input bus, once per button, the pair shown twice notwithstanding.
    std::vector<std::string> clicks;
    const auto heardCancel = [&clicks] { clicks.push_back("cancel"); };
    const auto heardValidate = [&clicks] { clicks.push_back("validate"); };
    UI::InputEvents::OnBtnMoveCancel.Listen(heardCancel);
    UI::InputEvents::OnBtnMoveValidate.Listen(heardValidate);
    validation->GetCancelButton()->OnClick().Invoke();
    validation->GetValidateButton()->OnClick().Invoke();
    UI::InputEvents::OnBtnMoveCancel.Clean();
    UI::InputEvents::OnBtnMoveValidate.Clean();
    EXPECT_EQ(clicks, (std::vector<std::string>{"cancel", "validate"}));

    Seconds(0.375f);
    Steps::StepHUDMoveValidateHide hide;
    ASSERT_TRUE(FirstFrame(hide));
    EXPECT_TRUE(pair->IsShown()) << "still shrinking";
    Seconds(0.375f);
    EXPECT_EQ(scales(), std::vector<glm::vec3>(2, glm::vec3(0.0f)));
    EXPECT_FALSE(pair->IsShown());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"HUDMoveValidation"}), 0) << log.Text();
}

// What is tested: the validate pair grows in and its animated hide shrinks it away, safely after
// the pair is gone; a show mid-shrink grows again from nothing. Actions: show it, run, hide it,
// run; show it, run, hide it and show it again at once; hide it and destroy it mid-shrink, run.
// Expected: scale 0 at the show, 1 after; switched off after the hide's shrink; the show
// mid-shrink starts again from 0 and stays shown; nothing run on the destroyed pair.
TEST_F(BoardMarkStepsTest, TheValidatePairGrowsInAndShrinksAway)
{
    Steps::StepHUDMoveValidateShow show({18.5f, 0, 28.5f}, true);
    ASSERT_TRUE(FirstFrame(show));
    ASSERT_NE(validation->GetValidateButton(), nullptr);
    Engine::Transform& pair = validation->GetValidateButton()->GetGameObject()->GetTransform();
    EXPECT_EQ(pair.LocalScale(), glm::vec3(0.0f));
    Seconds(0.375f);
    EXPECT_EQ(pair.LocalScale(), glm::vec3(1.0f));
    Steps::StepHUDMoveValidateHide hide;
    ASSERT_TRUE(FirstFrame(hide));
    EXPECT_TRUE(Shown(validation)) << "still shrinking";
    Seconds(0.375f);
    EXPECT_FALSE(Shown(validation));

    Steps::StepHUDMoveValidateShow again({18.5f, 0, 28.5f}, true);
    ASSERT_TRUE(FirstFrame(again));
    Seconds(0.375f);
    Steps::StepHUDMoveValidateHide shrink;
    ASSERT_TRUE(FirstFrame(shrink));
    Steps::StepHUDMoveValidateShow back({18.5f, 0, 28.5f}, true);
    ASSERT_TRUE(FirstFrame(back));
    EXPECT_EQ(pair.LocalScale(), glm::vec3(0.0f)) << "grows again from nothing";
    Seconds(0.375f);
    EXPECT_EQ(pair.LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(Shown(validation)) << "the killed shrink hides nothing";

    // Gone mid-shrink: its tween writes nothing and its end switches nothing off.
    Steps::StepHUDMoveValidateHide last;
    ASSERT_TRUE(FirstFrame(last));
    Engine::GameObject::DestroyImmediate(validation->GetGameObject());
    Seconds(0.5f);
    EXPECT_EQ(node->GetHud<UI::HUDMoveValidation>(), nullptr);
}

// What is tested: keyed lines. Actions: draw "Path" twice with other points, once following the
// warrior; the warrior steps on; draw and hide another key while the warrior steps on again;
// hide "Path"; hide a key never drawn; draw a still line. Expected: one line for the key, with
// the second points, its start walking with the warrior; any key's hide ends the following (one
// line follows at a time, and a hide gives it up); its own hide switches it off; the unknown key
// hides nothing and is no error; a line drawn without a node is never tracked.
TEST_F(BoardMarkStepsTest, TwoDrawsWithOneKeyRedrawOneLineAndItsHideStopsTracking)
{
    Steps::StepHUDLineDraw first("Path", {{16, 0, 26}, {18, 0, 26}}, {1, 1, 1, 1}, 3.0f, {0, 0.1f, 0}, "", nullptr);
    ASSERT_TRUE(FirstFrame(first));
    Engine::LineRenderer* line = UI::HUDLine::GetLine("Path");
    ASSERT_NE(line, nullptr);
    auto* warrior = Only<Cindral::Dungeon::Entities::NodeVexilWarrior>();
    ASSERT_NE(warrior, nullptr);
    const std::vector<glm::vec3> walk = {{20.5f, 0, 30.5f}, {22.5f, 0, 30.5f}, {24.5f, 0, 30.5f}};
    Steps::StepHUDLineDraw second("Path", walk, {1, 0, 0, 1}, 3.0f, {0, 0.1f, 0}, "", warrior);
    ASSERT_TRUE(FirstFrame(second));
    EXPECT_EQ(UI::HUDLine::GetLine("Path"), line) << "one line per key";
    EXPECT_EQ(line->Positions().size(), walk.size());
    EXPECT_TRUE(line->GetGameObject()->ActiveSelf());

    warrior->GetGameObject()->GetTransform().SetPosition({21.5f, 0, 30.5f});
    warrior->SetPosition({21.5f, 0, 30.5f});
    app->Tick();
    const auto startX = [line] { return line->Positions().front().x + line->GetGameObject()->GetTransform().Position().x; };
    EXPECT_NEAR(startX(), 21.5f, 1e-3f) << "the start walks with the warrior";

    Steps::StepHUDLineDraw other("Other", {{16, 0, 30}, {18, 0, 30}}, {1, 1, 1, 1}, 3.0f, {0, 0.1f, 0}, "", nullptr);
    ASSERT_TRUE(FirstFrame(other));
    Steps::StepHUDLineHide hideOther("Other");
    ASSERT_TRUE(FirstFrame(hideOther));
    warrior->GetGameObject()->GetTransform().SetPosition({22.0f, 0, 30.5f});
    warrior->SetPosition({22.0f, 0, 30.5f});
    app->Tick();
    EXPECT_NEAR(startX(), 21.5f, 1e-3f) << "another key's hide ends the following too";

    Steps::StepHUDLineHide hide("Path");
    ASSERT_TRUE(FirstFrame(hide));
    EXPECT_FALSE(line->GetGameObject()->ActiveSelf());
    const std::vector<glm::vec3> kept = line->Positions();
    warrior->GetGameObject()->GetTransform().SetPosition({23.5f, 0, 30.5f});
    app->Tick();
    EXPECT_EQ(line->Positions(), kept) << "no longer tracked";

    Steps::StepHUDLineHide unknown("Never");
    EXPECT_TRUE(FirstFrame(unknown));
    EXPECT_EQ(UI::HUDLine::GetLine("Never"), nullptr);

    Steps::StepHUDLineDraw still("Still", walk, {1, 1, 1, 1}, 3.0f, {0, 0.1f, 0}, "", nullptr);
    ASSERT_TRUE(FirstFrame(still));
    const std::vector<glm::vec3> drawn = UI::HUDLine::GetLine("Still")->Positions();
    warrior->GetGameObject()->GetTransform().SetPosition({20.5f, 0, 30.5f});
    app->Tick();
    EXPECT_EQ(UI::HUDLine::GetLine("Still")->Positions(), drawn) << "a still line no node moves";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: keyed objects and shapes through their steps. Actions: show an object, hide
// it, hide an unknown key; show a shape, show it again unrefreshed with larger data at another
// point, hide it. Expected: the object on and off; the unknown key nothing; the shape keeps its
// first geometry, only moved and shown again.
TEST_F(BoardMarkStepsTest, AnUnrefreshedShapeShowOnlyMovesAndShowsAKnownShape)
{
    Steps::StepHUDObjectShow object("Marker", kMarker, {3, 0, 3}, {3, 0, 5}, {1, 1, 1});
    ASSERT_TRUE(FirstFrame(object));
    ASSERT_NE(UI::HUDObject::Get("Marker"), nullptr);
    EXPECT_TRUE(UI::HUDObject::Get("Marker")->ActiveSelf());
    Steps::StepHUDObjectHide unobject("Marker");
    ASSERT_TRUE(FirstFrame(unobject));
    EXPECT_FALSE(UI::HUDObject::Get("Marker")->ActiveSelf());
    Steps::StepHUDObjectHide unknown("Never");
    EXPECT_TRUE(FirstFrame(unknown));

    const auto small = std::make_shared<Cindral::Shapes::ShapeDataCircle>(glm::vec3(0.0f), 1.0f, 12);
    const auto large = std::make_shared<Cindral::Shapes::ShapeDataCircle>(glm::vec3(0.0f), 3.0f, 12);
    Steps::StepHUDShapeShow first("Area", kCircle, small, {4, 0, 4}, {4, 0, 4}, true);
    ASSERT_TRUE(FirstFrame(first));
    Cindral::Shapes::IShapeRenderer* shape = UI::HUDShape::Get("Area");
    ASSERT_NE(shape, nullptr);
    const std::vector<glm::vec3> geometry = shape->GetMeshFilter()->SharedMesh()->Vertices();
    Steps::StepHUDShapeHide hide("Area");
    ASSERT_TRUE(FirstFrame(hide));
    EXPECT_FALSE(shape->GetMeshRenderer()->Enabled());

    Steps::StepHUDShapeShow moved("Area", kCircle, large, {6, 0, 5}, {6, 0, 5}, false);
    ASSERT_TRUE(FirstFrame(moved));
    EXPECT_EQ(UI::HUDShape::Get("Area"), shape);
    EXPECT_EQ(shape->GetMeshFilter()->SharedMesh()->Vertices(), geometry) << "the old geometry kept";
    EXPECT_EQ(shape->GetGameObject()->GetTransform().Position(), glm::vec3(6, 0, 5));
    EXPECT_TRUE(shape->GetMeshRenderer()->Enabled());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: the movement shape's growth. Actions: show it through the movement step, then
// run frames. Expected: the mesh at scale 0 up to 0.25 s, at 1 0.1 s later.
TEST_F(BoardMarkStepsTest, TheMovementShapeGrowsInAfterAQuarterSecond)
{
    const auto nodes = std::make_shared<const std::vector<glm::vec3>>(std::vector<glm::vec3>{{-2, 0, 0}, {2, 4, 0}, {0, 2, 0}});
    const auto slopes = std::make_shared<const std::vector<glm::vec3>>(std::vector<glm::vec3>(3, glm::vec3(0.0f)));
    const auto data = std::make_shared<Cindral::Shapes::ShapeDataGrid>(glm::vec3(0.0f), 1.0f, nodes, slopes);
    Steps::StepHUDShapeMovementShow show("Move", kGrid, data, {18, 0, 28}, {18, 0, 28}, true);
    ASSERT_TRUE(FirstFrame(show));
    Cindral::Shapes::IShapeRenderer* shape = UI::HUDShape::Get("Move");
    ASSERT_NE(shape, nullptr);
    Engine::Transform& mesh = shape->GetMeshRenderer()->GetGameObject()->GetTransform();
    EXPECT_EQ(mesh.LocalScale(), glm::vec3(0.0f));
    app->Tick(); // 0.125 s
    app->Tick(); // 0.25 s
    EXPECT_EQ(mesh.LocalScale(), glm::vec3(0.0f)) << "still waiting";
    app->Tick(); // 0.375 s: the 0.1 s growth has run
    EXPECT_EQ(mesh.LocalScale(), glm::vec3(1.0f));
    const auto material = shape->GetMeshRenderer()->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetVector("_CircleOffset"), glm::vec4(0.0f, 0.5f, 0.0f, 0.0f));
}

// What is tested: the circle offset of a grid shape's cells, with the cells on one line. Rows:
// the spread box, one column, one row, a single cell, no cells. Expected: the box's centre as a
// fraction per axis, 0 on an axis the cells do not spread along, never a non-finite value.
TEST(BoardMarkCircleOffsetTest, TheOffsetIsTheBoxCentreAndZeroOnAFlatAxis)
{
    struct Row {
        const char* name;
        std::vector<glm::vec3> nodes;
        glm::vec2 offset;
    };
    const std::vector<Row> rows = {
        {"x -2..2, y 0..4", {{-2, 0, 0}, {2, 4, 0}, {0, 1, 0}}, {0.0f, 0.5f}},
        {"x 1..3, y 2..6", {{1, 2, 0}, {3, 6, 0}}, {1.0f, 1.0f}},
        {"one column", {{5, 0, 0}, {5, 4, 0}}, {0.0f, 0.5f}},
        {"one row", {{-2, 3, 0}, {2, 3, 0}}, {0.0f, 0.0f}},
        {"one cell", {{7, 7, 0}}, {0.0f, 0.0f}},
        {"no cell", {}, {0.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const glm::vec2 offset = Steps::StepHUDShapeMovementShow::CircleOffset(row.nodes);
        EXPECT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y));
        EXPECT_EQ(offset, row.offset);
    }
}

// What is tested: a movement shape whose data is not grid-laid gets no offset. Actions: show a
// disc through the movement step. Expected: grown in like any, its material without
// "_CircleOffset".
TEST_F(BoardMarkStepsTest, ANonGridMovementShapeGetsNoOffset)
{
    const auto disc = std::make_shared<Cindral::Shapes::ShapeDataCircle>(glm::vec3(0.0f), 2.0f, 12);
    Steps::StepHUDShapeMovementShow show("Disc", kCircle, disc, {18, 0, 28}, {18, 0, 28}, true);
    ASSERT_TRUE(FirstFrame(show));
    Cindral::Shapes::IShapeRenderer* shape = UI::HUDShape::Get("Disc");
    ASSERT_NE(shape, nullptr);
    const auto material = shape->GetMeshRenderer()->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_FALSE(material->HasProperty("_CircleOffset"));
}

// What is tested: what a board step needs missing at start. Rows: a world HUD without the
// element of the rank (cost 2); a shape step without data. Expected: one error naming the step
// and what is missing, not done in the first frame, done in the next. Outside a battle view (no
// world HUD at all) a step shows nothing, silently, done at once.
TEST_F(BoardMarkStepsTest, AMissingElementIsOneErrorAndTheStepEndsOnTheNextFrame)
{
    struct Row {
        const char* name;
        std::function<std::shared_ptr<Step>()> step;
        std::vector<std::string> pieces;
    };
    const std::vector<Row> rows = {
        {"no cost of rank 2", [] { return std::make_shared<Steps::StepHUDTacticalPointCostHide>(2); },
         {"StepHUDTacticalPointCostHide", "HUDTacticalPointCost 2"}},
        {"no shape data",
         [] { return std::make_shared<Steps::StepHUDShapeShow>("Empty", kCircle, nullptr, glm::vec3(0.0f), glm::vec3(0.0f), true); },
         {"StepHUDShapeShow", "Empty", "no shape data"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log.entries.clear();
        const auto step = row.step();
        EXPECT_FALSE(FirstFrame(*step));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
        EXPECT_EQ(log.Count(Engine::LogType::Error, row.pieces), 1) << log.Text();
        EXPECT_TRUE(step->Execute(0.125f));
    }

    UI::HUDManager::HUDWorld(nullptr);
    log.entries.clear();
    Steps::StepHUDTileGlitchesStop outside;
    EXPECT_TRUE(FirstFrame(outside));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
    UI::HUDManager::HUDWorld(node);
}

} // namespace
} // namespace WorldHudTests
