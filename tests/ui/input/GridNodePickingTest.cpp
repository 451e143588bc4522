// Picking battle cells: the grid interpreter of the unit-control context over a 6 x 6 battle
// grid (cell (x, z) centred on (x + 0.5, 0, z + 0.5)) seen through the content's camera rig,
// which is the battle's rig, standing over the grid's middle.

#include "ui/input/MissionInputFixture.h"

#include "framework/camera/CameraContainer.h"
#include "framework/input/InputProvider.h"
#include "framework/rendering/Engine3D.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/ScannedGrid.h"
#include "tasks/battle/BattleManager.h"
#include "ui/input/InputInterpreterGridNode.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using Kind = Brasswick::Engine::DeviceEvent::Kind;
using Names = std::vector<std::string>;
using RAW = Brasswick::Input::InputEnum::RAW;

class GridNodePickingTest : public MissionInputTest {
protected:
    GridNodePickingTest()
    {
        InputInterpreterMouse::endZoomCooldown = 0.0f;  // as once the camera control has run
        Brasswick::Engine::GameObject* rigObject = app->Scenes().Instantiate("Camera/CameraRig");
        rig = rigObject ? rigObject->GetComponent<Brasswick::Camera::CameraContainer>() : nullptr;
        EXPECT_NE(rig, nullptr);
        if (!rig) return;
        rig->GetTransform()->SetPosition({3.0f, 0.0f, 3.3f});
        view = scene->CreateGameObject("Engine3D")->AddComponent<Brasswick::Rendering::Engine3D>();
        view->containerCamera = rig;
        Battle::BattleManager::engine3D = view;
        grid = std::make_unique<ScannedGrid>(6, 6);
        grids.SetGrid(Grids::GridManager::GRID::Grid_1x1, std::make_unique<Grids::GridRoom>(6, 6, grid->graph, nullptr, false));
        Battle::BattleManager::gridManager = &grids;
        Frame();
        cells = Of<InputContextControlUnit, InputInterpreterGridNode>();
        cells->OnHovered.Add([this](Grids::GridNode* cell) { heard.push_back("hover " + Name(cell)); });
        cells->OnSelected.Add([this](Grids::GridNode* cell) { heard.push_back("select " + Name(cell)); });
    }
    ~GridNodePickingTest() override
    {
        Battle::BattleManager::gridManager = nullptr;
        Battle::BattleManager::engine3D = nullptr;
    }

    static std::string Name(Grids::GridNode* cell)
    {
        return cell ? "(" + std::to_string(cell->x) + "," + std::to_string(cell->z) + ")" : "none";
    }
    // Where the rig's camera shows a ground point.
    glm::vec2 ScreenOf(glm::vec3 ground) const { return glm::vec2(rig->mainCamera.Get()->WorldToScreenPoint(ground)); }
    glm::vec2 ScreenOfCell(int x, int z) const { return ScreenOf({x + 0.5f, 0.0f, z + 0.5f}); }

    Names Click(glm::vec2 p)
    {
        heard.clear();
        Frame({DeviceEvent::MouseMoveTo(p)});
        Frame({DeviceEvent::MouseButton(0, true, p)});
        Frame({DeviceEvent::MouseButton(0, false, p)});
        return heard;
    }
    // A press on one point, the pointer carried to another and released there.
    Names Drag(glm::vec2 from, glm::vec2 to)
    {
        heard.clear();
        Frame({DeviceEvent::MouseMoveTo(from)});
        Frame({DeviceEvent::MouseButton(0, true, from)});
        Frame({DeviceEvent::MouseMoveTo(to)});
        Frame({DeviceEvent::MouseButton(0, false, to)});
        return heard;
    }
    Names MoveOver(glm::vec2 from, glm::vec2 to)
    {
        heard.clear();
        Frame({DeviceEvent::MouseMoveTo(from)});
        Frame({DeviceEvent::MouseMoveTo(to)});
        return heard;
    }
    // A finger tapping `p`, with a second finger resting on `other` when one is given.
    Names Tap(glm::vec2 p, std::optional<glm::vec2> other = std::nullopt)
    {
        ControllerManager::SetOverrideControllerType(Type::TOUCH);
        heard.clear();
        Frame({DeviceEvent::Touch(Kind::TouchDown, 1, p)});
        if (other) Frame({DeviceEvent::Touch(Kind::TouchDown, 2, *other)});
        Frame({DeviceEvent::Touch(Kind::TouchUp, 1, p)});
        const Names got = heard;
        if (other) Frame({DeviceEvent::Touch(Kind::TouchUp, 2, *other)});
        Frames(2);
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        return got;
    }

    Brasswick::Camera::CameraContainer* rig = nullptr;
    Brasswick::Rendering::Engine3D* view = nullptr;
    std::unique_ptr<ScannedGrid> grid;
    Grids::GridManager grids;
    InputInterpreterGridNode* cells = nullptr;
};

// What is tested: which pointer gestures pick a cell.
// Actions: a click on a cell and on another; a click on the ground beyond the grid; a move over
// cells without a press; a drag from one cell to another; a tap, then one while a second finger
// is down.
// Expected: a click hovers then selects the cell under it; off the grid, a move, a drag and a
// two-finger tap pick nothing; the picking never writes HoveredGridNode.
TEST_F(GridNodePickingTest, AClickOnACellHoversThenSelectsItAndOtherGesturesPickNothing)
{
    ASSERT_TRUE(rig && cells);
    const glm::vec2 corner = ScreenOfCell(1, 4);
    const glm::vec2 middle = ScreenOfCell(3, 2);
    const glm::vec2 beyond = ScreenOf({-4.0f, 0.0f, 3.0f});
    for (glm::vec2 p : {corner, middle, beyond}) {
        ASSERT_TRUE(p.x > 200.0f && p.x < 1920.0f && p.y > 200.0f && p.y < 1080.0f) << "on screen, clear of the UI panel";
    }
    struct Case {
        const char* what;
        Names got;
        Names expected;
    };
    const Case cases[] = {
        {"a click on a cell", Click(corner), {"hover (1,4)", "select (1,4)"}},
        {"a click on another", Click(middle), {"hover (3,2)", "select (3,2)"}},
        {"a click beyond the grid", Click(beyond), {}},
        {"a move over cells", MoveOver(corner, middle), {}},
        {"a drag between cells", Drag(corner, middle), {}},
        {"a tap", Tap(middle), {"hover (3,2)", "select (3,2)"}},
        {"a tap with a second finger down", Tap(middle, corner), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_EQ(cells->HoveredGridNode(), nullptr);
}

// What is tested: a click under the gamepad picks the virtual cursor's cell, not the pointer's.
// Actions: under GAMEPAD, the cursor stepped from the rig onto cell (3, 3) by the stick, then a
// click raised with the pointer over cell (1, 4).
// Expected: cell (3, 3) hovered then selected.
TEST_F(GridNodePickingTest, UnderTheGamepadTheVirtualCursorsCellIsPicked)
{
    ASSERT_TRUE(rig && cells);
    InputInterpreterGamepadCamera::cameraContainer = rig;
    InputInterpreterGamepadCamera::gamepadVirtualPositionSpeed = glm::vec2(6.0f, 3.0f);
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    app->Tick();
    Brasswick::Input::InputProvider::TriggerInputRange(RAW::LEFT_STICK_POSITION_HORIZONTAL, 1.0f, false);
    Brasswick::Input::InputProvider::TriggerInputRange(RAW::LEFT_STICK_POSITION_VERTICAL, 0.0f, false);
    Brasswick::Input::InputProvider::TriggerInputAction(RAW::LEFT_STICK_POSITION, false);
    ASSERT_EQ(Name(InputInterpreterGamepadCamera::GetGridNode()), "(3,3)");

    heard.clear();
    Of<InputContextControlUnit, InputInterpreterMouse>()->OnLeftClickUpAsButton.Invoke(ScreenOfCell(1, 4));
    EXPECT_EQ(heard, (Names{"hover (3,3)", "select (3,3)"}));
}

// What is tested: without the battle's 1 x 1 grid or its camera rig no cell is picked.
// Actions: click a cell with the 1 x 1 grid gone (the flying one left), then with no grid manager,
// then with the grids back but no rig.
// Expected: nothing each time, and the click is heard again once all is back.
TEST_F(GridNodePickingTest, WithoutTheOneByOneGridOrTheRigNoCellIsPicked)
{
    ASSERT_TRUE(rig && cells);
    const glm::vec2 p = ScreenOfCell(2, 2);
    auto flyingOnly = std::make_unique<Grids::GridManager>();
    flyingOnly->SetGrid(Grids::GridManager::GRID::Grid_Flying,
                        std::make_unique<Grids::GridRoom>(6, 6, grid->graph, nullptr, false));
    Battle::BattleManager::gridManager = flyingOnly.get();
    EXPECT_TRUE(Click(p).empty()) << "only the flying grid";
    Battle::BattleManager::gridManager = nullptr;
    EXPECT_TRUE(Click(p).empty()) << "no grids";
    Battle::BattleManager::gridManager = &grids;
    view->containerCamera = nullptr;
    EXPECT_TRUE(Click(p).empty()) << "no rig";
    view->containerCamera = rig;
    EXPECT_EQ(Click(p), (Names{"hover (2,2)", "select (2,2)"}));
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
