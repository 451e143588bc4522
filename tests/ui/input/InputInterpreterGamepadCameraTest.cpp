#include "ui/input/MissionInputFixture.h"

#include "framework/camera/CameraContainer.h"
#include "framework/camera/IBoundable.h"
#include "framework/input/InputProvider.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/input/GamepadAxis.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/LogCapture.h"
#include "support/ScannedGrid.h"
#include "tasks/battle/BattleManager.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using RAW = Brasswick::Input::InputEnum::RAW;
using Brasswick::Input::InputProvider;
using Cursor = InputInterpreterGamepadCamera;

std::string Text(glm::vec3 v)
{
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(3);
    out << "(" << v.x << "," << v.y << "," << v.z << ")";
    return out.str();
}

// A fixed box for the rig's floor bounds.
struct BoxBounds : Brasswick::Camera::IBoundable {
    Brasswick::Engine::Bounds box;
    Brasswick::Engine::Bounds Get() const override { return box; }
};

// The content's camera rig (pivot pitched 45 degrees) at (2.2, 0, 3.4), set as the cursor's rig
// the way the camera control sets it, with a cursor speed of (6, 3) ground units a second.
// The cursor interpreters of the unit, camera and skill contexts are written down as
// "<context> at (x,y,z)" and "<context> cell (x,z)".
class InputInterpreterGamepadCameraTest : public MissionInputTest {
protected:
    InputInterpreterGamepadCameraTest()
    {
        rigObject = app->Scenes().Instantiate("Camera/CameraRig");
        EXPECT_NE(rigObject, nullptr);
        if (rigObject) rig = rigObject->GetComponent<Brasswick::Camera::CameraContainer>();
        EXPECT_NE(rig, nullptr);
        if (rig) rig->GetTransform()->SetPosition(kRigStart);
        Cursor::cameraContainer = rig;
        Cursor::gamepadVirtualPositionSpeed = glm::vec2(6.0f, 3.0f);
        Listen(Of<InputContextControlUnit, Cursor>(), "unit");
        Listen(Of<InputContextControlCamera, Cursor>(), "camera");
        Listen(Of<InputContextControlSkill, Cursor>(), "skill");
    }
    ~InputInterpreterGamepadCameraTest() override { Battle::BattleManager::gridManager = nullptr; }

    void Listen(Cursor* cursor, const std::string& name)
    {
        cursor->OnVirtualPositionUpdate.Add([this, name](glm::vec3 p) { heard.push_back(name + " at " + Text(p)); });
        cursor->OnGridNodeUpdate.Add([this, name](Grids::GridNode* node) {
            heard.push_back(name + " cell " + (node ? "(" + std::to_string(node->x) + "," + std::to_string(node->z) + ")"
                                                  : std::string("none")));
        });
    }

    // One frame, then the left stick's codes as the provider sends them.
    void Stick(glm::vec2 axis)
    {
        app->Tick();
        InputProvider::TriggerInputRange(RAW::LEFT_STICK_POSITION_HORIZONTAL, axis.x, false);
        InputProvider::TriggerInputRange(RAW::LEFT_STICK_POSITION_VERTICAL, axis.y, false);
        InputProvider::TriggerInputAction(RAW::LEFT_STICK_POSITION, false);
    }
    // A 6 x 6 battle grid, cell (x, z) at (x + 0.5, 0, z + 0.5).
    void StartBattle()
    {
        grid = std::make_unique<ScannedGrid>(6, 6);
        gridManager.SetGrid(Grids::GridManager::GRID::Grid_1x1,
                            std::make_unique<Grids::GridRoom>(6, 6, grid->graph, nullptr, false));
        Battle::BattleManager::gridManager = &gridManager;
    }
    static glm::vec3 Cursor3()
    {
        return Cursor::virtualPosition.value_or(glm::vec3(std::numeric_limits<float>::quiet_NaN()));
    }

    static constexpr glm::vec3 kRigStart{2.2f, 0.0f, 3.4f};
    Brasswick::Engine::GameObject* rigObject = nullptr;
    Brasswick::Camera::CameraContainer* rig = nullptr;
    std::unique_ptr<ScannedGrid> grid;
    Grids::GridManager gridManager;
};

// What is tested: the cursor starts on the rig when first read, and the reset puts it back and
// tells the interpreters of the current contexts only; a missing or destroyed rig changes nothing.
// Actions: read the cursor; move the rig and read again; reset; reset without a rig; destroy
// the rig and reset through the handle that held it.
// Expected: the rig's first place twice; the reset heard by the unit and camera contexts (slots
// 0 and 1), not the skill context; afterwards nothing heard and the cursor kept.
TEST_F(InputInterpreterGamepadCameraTest, TheCursorStartsOnTheRigAndTheResetTellsEveryCurrentContext)
{
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(Cursor::virtualPosition.has_value());
    EXPECT_EQ(Text(Cursor::GetVirtualPosition()), Text(kRigStart));
    rig->GetTransform()->SetPosition({4.0f, 0.0f, 1.0f});
    EXPECT_EQ(Text(Cursor::GetVirtualPosition()), Text(kRigStart)) << "kept once filled";

    Cursor::ResetVirtualPosition();
    EXPECT_EQ(heard, (std::vector<std::string>{"unit at (4.000,0.000,1.000)", "camera at (4.000,0.000,1.000)"}));
    EXPECT_EQ(Text(Cursor3()), "(4.000,0.000,1.000)");

    heard.clear();
    Cursor::cameraContainer = nullptr;
    Cursor::ResetVirtualPosition();
    Cursor::cameraContainer = rig;
    Brasswick::Engine::GameObject::DestroyImmediate(rigObject);
    Cursor::ResetVirtualPosition();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Text(Cursor3()), "(4.000,0.000,1.000)");
}

// What is tested: enabling a context that holds a cursor interpreter empties the cursor, which
// the next read puts back on the rig.
// Actions: read the cursor in unit control; switch slot 0 to skill aiming; move the rig; read.
// Expected: empty after the switch; then the rig's new place.
TEST_F(InputInterpreterGamepadCameraTest, EnablingTheSkillContextAfterTheUnitContextEmptiesTheCursor)
{
    ASSERT_NE(rig, nullptr);
    Cursor::GetVirtualPosition();
    InputManager::SetContext<InputContextControlSkill>(0);
    EXPECT_FALSE(Cursor::virtualPosition.has_value());
    rig->GetTransform()->SetPosition({1.0f, 0.0f, 5.0f});
    EXPECT_EQ(Text(Cursor::GetVirtualPosition()), "(1.000,0.000,5.000)");
}

// What is tested: reading an empty cursor before the camera control has set the rig.
// Actions: without a rig, read the cursor twice.
// Expected: the origin both times, the cursor still empty, one warning naming the rig's field.
TEST_F(InputInterpreterGamepadCameraTest, WithoutARigAnEmptyCursorReadsAsTheOriginWithOneWarning)
{
    LogCapture log;
    Cursor::cameraContainer = nullptr;
    EXPECT_EQ(Cursor::GetVirtualPosition(), glm::vec3(0.0f));
    EXPECT_EQ(Cursor::GetVirtualPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(Cursor::virtualPosition.has_value());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"cameraContainer"}), 1);
}

// What is tested: a stick step is the cubed axes times the speed and the frame time, turned by
// the camera, laid flat and kept in the floor bounds.
// Actions: per case, turn the rig, put the cursor at a start, push the stick for one frame.
// Expected: the cursor at start + step, heard by both current contexts once.
TEST_F(InputInterpreterGamepadCameraTest, TheStickStepsTheCursorAlongTheGroundAsTheCameraSeesIt)
{
    ASSERT_NE(rig, nullptr);
    BoxBounds bounds;
    bounds.box.SetMinMax({0.0f, -5.0f, 0.0f}, {5.0f, 5.0f, 5.0f});
    const float dt = 1.0f / 30.0f;
    const float pitch = std::sqrt(0.5f);  // the camera looks down at 45 degrees
    struct Case {
        const char* name;
        float yaw;
        glm::vec2 stick;
        glm::vec3 start;
        glm::vec3 end;
        bool bounded = false;
    };
    const Case cases[] = {
        {"half right: an eighth of the speed", 0.0f, {0.5f, 0.0f}, {1.0f, 0.0f, 1.0f}, {1.0f + 0.125f * 6.0f * dt, 0.0f, 1.0f}},
        {"full left", 0.0f, {-1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {1.0f - 6.0f * dt, 0.0f, 1.0f}},
        {"up goes forward, shortened by the pitch", 0.0f, {0.0f, 1.0f}, {1.0f, 0.0f, 1.0f},
         {1.0f, 0.0f, 1.0f + 3.0f * pitch * dt}},
        {"right with the rig turned a quarter", 90.0f, {1.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f - 6.0f * dt}},
        {"a cursor above the ground moves flat", 0.0f, {0.0f, -1.0f}, {1.0f, 2.0f, 1.0f},
         {1.0f, 2.0f, 1.0f - 3.0f * pitch * dt}},
        {"kept in the floor bounds", 0.0f, {1.0f, 0.0f}, {4.95f, 0.0f, 1.0f}, {5.0f, 0.0f, 1.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig->GetTransform()->SetRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
        rig->SetBounds(c.bounded ? &bounds : nullptr);
        Cursor::virtualPosition = c.start;
        heard.clear();
        Stick(c.stick);
        EXPECT_NEAR(Cursor3().x, c.end.x, 1e-4f);
        EXPECT_NEAR(Cursor3().y, c.end.y, 1e-4f);
        EXPECT_NEAR(Cursor3().z, c.end.z, 1e-4f);
        EXPECT_EQ(heard, (std::vector<std::string>{"unit at " + Text(Cursor3()), "camera at " + Text(Cursor3())}));
    }
    rig->SetBounds(nullptr);
}

// What is tested: when the stick leaves the cursor where it is.
// Actions: push the stick with the camera moves forbidden, without a rig, within the dead zone,
// and with axes that are not numbers after a full push.
// Expected: OnLeftStickAxis every time; the cursor never moves and no move is heard, except for
// the full push.
TEST_F(InputInterpreterGamepadCameraTest, TheStickIsIgnoredWhenForbiddenWithoutARigInTheDeadZoneOrNotANumber)
{
    ASSERT_NE(rig, nullptr);
    int sticks = 0;
    Of<InputContextControlUnit, Cursor>()->OnLeftStickAxis.Add([&sticks](glm::vec2) { ++sticks; });
    const glm::vec3 start(1.0f, 0.0f, 1.0f);
    Cursor::virtualPosition = start;

    Cursor::SetCameraDisable(true);
    Stick({1.0f, 0.0f});
    Cursor::SetCameraDisable(false);
    Cursor::cameraContainer = nullptr;
    Stick({1.0f, 0.0f});
    Cursor::cameraContainer = rig;
    Stick({0.3f, 0.0f});  // 0.09, below 0.1
    EXPECT_EQ(sticks, 3);
    EXPECT_EQ(Text(Cursor3()), Text(start));
    EXPECT_TRUE(heard.empty());

    Stick({0.32f, 0.0f});  // 0.1024
    EXPECT_GT(Cursor3().x, start.x);
    const glm::vec3 moved = Cursor3();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Stick({nan, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(Cursor::leftStickAxis, glm::vec2(0.32f, 0.0f)) << "the last numbers are kept";
    EXPECT_TRUE(std::isfinite(Cursor3().x) && std::isfinite(Cursor3().z));
    EXPECT_GT(Cursor3().x, moved.x) << "kept axes keep moving it";
}

// What is tested: the pad's stick through the provider moves the one cursor once a frame,
// though both current contexts hear it.
// Actions: connect a pad, push its stick fully right, three frames.
// Expected: three steps of 6 / 30, each heard by both contexts.
TEST_F(InputInterpreterGamepadCameraTest, ThePadsStickMovesTheCursorOnceAFrameThoughTwoContextsHearIt)
{
    ASSERT_NE(rig, nullptr);
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    Frame({DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, 1)});
    Cursor::virtualPosition = glm::vec3(1.0f, 0.0f, 1.0f);
    heard.clear();
    Frame({DeviceEvent::Pad(DeviceEvent::Kind::PadAxis, 1, static_cast<int>(Brasswick::Engine::GamepadAxis::LeftX), 1.0f)});
    Frames(2);
    EXPECT_NEAR(Cursor3().x, 1.0f + 3.0f * 6.0f / 30.0f, 1e-4f);
    EXPECT_EQ(heard.size(), 6u);
}

// What is tested: the battle cell under the cursor, and the snap onto its centre.
// Actions: in a battle, step the cursor from the rig's place; wait a frame, then 0.1 s; step
// again without snapping and wait; end the battle.
// Expected: the cell (2, 3) at once, the cursor on (2.5, 0, 3.5) with the cell again only after
// 0.1 s; no snap when it is off; no cell once the battle's grid is gone.
TEST_F(InputInterpreterGamepadCameraTest, TheCellUnderTheCursorFollowsAndTheCursorSnapsOntoItAfterATenth)
{
    ASSERT_NE(rig, nullptr);
    StartBattle();
    Stick({1.0f, 0.0f});  // (2.2, 0, 3.4) + (0.2, 0, 0)
    EXPECT_EQ(heard, (std::vector<std::string>{"unit at (2.400,0.000,3.400)", "camera at (2.400,0.000,3.400)",
                                               "unit cell (2,3)", "camera cell (2,3)"}));
    Grids::GridNode* cell = gridManager.GetGrid(Grids::GridManager::GRID::Grid_1x1)->GetNode(2, 3);
    EXPECT_EQ(Cursor::GetGridNode(), cell);

    heard.clear();
    Frame();
    EXPECT_TRUE(heard.empty()) << "not yet";
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"unit at (2.500,0.000,3.500)", "camera at (2.500,0.000,3.500)",
                                               "unit cell (2,3)", "camera cell (2,3)"}));
    EXPECT_EQ(Text(Cursor3()), "(2.500,0.000,3.500)");

    Cursor::SetSnapping(false);
    Stick({1.0f, 0.0f});
    heard.clear();
    Frames(6);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Text(Cursor3()), "(2.700,0.000,3.500)");

    Battle::BattleManager::gridManager = nullptr;
    EXPECT_EQ(Cursor::GetGridNode(), nullptr);
}

// What is tested: a context's enable drops the pending snap with the cursor and its cell.
// Actions: step the cursor in a battle, then switch slot 0 to skill aiming at once; wait 0.2 s.
// Expected: no cell, an empty cursor, no snap heard.
TEST_F(InputInterpreterGamepadCameraTest, EnablingAContextDropsThePendingSnapAndTheCell)
{
    ASSERT_NE(rig, nullptr);
    StartBattle();
    Stick({1.0f, 0.0f});
    ASSERT_NE(Cursor::GetGridNode(), nullptr);
    InputManager::SetContext<InputContextControlSkill>(0);
    heard.clear();
    Frames(6);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Cursor::GetGridNode(), nullptr);
    EXPECT_FALSE(Cursor::virtualPosition.has_value());
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
