/*
 * Tests the drag selection box in two roles: what it draws and which units it picks. The drawing
 * test reads the white textures of the last rendered frame, while the selection tests place units
 * before a camera, turn their positions into screen points and span the box around those.
 * Selecting needs a main camera, a player side and registered units, which the fixture's helpers
 * create one by one so that a test can leave one out. The side list and the search registry are
 * static, so the fixture empties them around each test.
 */
#include "ui/widgets/WidgetsFixture.h"

#include "helpers/QueryStandIns.h"

#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/content/ContentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/mission/UISelection.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

namespace WidgetTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cindral::Dungeon::Entities::INodeControllable;
using Cindral::Dungeon::Entities::NodePlayer;
using Cindral::Dungeon::Entities::Player;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::UI::UISelection;
using QueryTests::Probe;

class SelectionBoxTest : public WidgetsTest {
protected:
    SelectionBoxTest()
    {
        // Units left registered by an earlier test could otherwise turn up in this one's
        // selection.
        Cindral::Config::Search::Clear();
        selection = UIManager::GetUI<UISelection>();
        cindral = Engine::ContentRegistry::Current()->FindByName<Player>("Player_Cindral");
        vexil = Engine::ContentRegistry::Current()->FindByName<Player>("Player_Vexil");
    }
    ~SelectionBoxTest() override
    {
        // The list holds pointers to components of this test's scene. A derived destructor runs
        // before the base's, so they are dropped while the base fixture's members still exist.
        DungeonManager::players.clear();
        Cindral::Config::Search::Clear();
    }

    // The main camera 10 units behind the origin, looking along +z.
    Engine::Camera* MainCamera()
    {
        // Units at z = 0 lie 10 units in front of this camera, well between its clip planes at 1
        // and 100, so depth does not exclude them.
        auto* camera = scene->CreateGameObject("MainCamera")->AddComponent<Engine::Camera>();
        camera->isMain = true;
        camera->nearClipPlane = 1.0f;
        camera->farClipPlane = 100.0f;
        camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        return camera;
    }
    void PlayerSide()
    {
        // Puts the player in control of the Cindral side; units given the same Player object then
        // count as the player's own.
        auto* side = scene->CreateGameObject("Cindral side")->AddComponent<NodePlayer>();
        side->GetNodePlayerData()->player = cindral;
        DungeonManager::players.push_back(side);
    }
    // Registering is what lets the search find the unit, and tests rely on the order of these
    // calls for the order of the selected names. Passing 0 for hp makes a dead unit.
    Probe* Unit(const std::string& name, const std::shared_ptr<Player>& side, glm::vec3 at, int hp = 10)
    {
        Probe* unit = scene->CreateGameObject(name)->AddComponent<Probe>();
        unit->Health(hp);
        unit->side = side;
        unit->Register();
        unit->GetGameObject()->GetTransform().SetPosition(at);
        return unit;
    }
    glm::vec2 OnScreen(const Probe* unit) const
    {
        // Needs MainCamera() to have been called first. The conversion to two components drops the
        // depth and keeps the pixel position.
        return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(unit->GetGameObject()->GetTransform().Position()));
    }
    std::vector<std::string> Selected() const
    {
        std::vector<std::string> names;
        for (INodeControllable* unit : selection->GetPlayersSelected()) {
            // A cast across from the interface to the component base, to reach the object's name.
            // It works because the units made here are Probe components that also implement the
            // interface.
            names.push_back(dynamic_cast<Engine::Component*>(unit)->GetGameObject()->Name());
        }
        return names;
    }
    // The white boxes of the last frame's immediate-mode pass: screen rect (y up) and colour.
    std::vector<Engine::DrawList::UiItem> Boxes()
    {
        std::vector<Engine::DrawList::UiItem> boxes;
        for (const auto& item : app.Render().LastFrame().ui) {
            // Other items of the interface share this list, so both the kind and the picture are
            // matched. The draw order is kept, which the strip test depends on.
            if (item.kind == "GuiTexture" && item.picture == "white") boxes.push_back(item);
        }
        return boxes;
    }

    UISelection* selection = nullptr;
    std::shared_ptr<Player> cindral;
    std::shared_ptr<Player> vexil;
};

// Shown, the box is drawn in the immediate pass: the fill, then 3-pixel strips top, left,
// right and bottom; hidden, nothing.
TEST_F(SelectionBoxTest, TheBoxIsAFillAndFourThreePixelStrips)
{
    ASSERT_NE(selection, nullptr);
    Frames(1);
    EXPECT_THAT(Boxes(), IsEmpty()) << "hidden at the start";
    // Dragged from the upper right to the lower left, so the corners must be sorted: x runs from
    // 100 to 300 and y from 100 to 200, a box of 200 by 100. Its top edge, 200 from the bottom of
    // a 720-pixel screen, is 720 - 200 = 520 from the top.
    selection->Show({300.0f, 200.0f}, {100.0f, 100.0f});
    Frames(1);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 5u);
    struct Expected {
        float x, y, width, height;
        Engine::Color color;
    };
    // With y up, the top strip starts at 100 + 100 - 3 = 197 and the right one at 100 + 200 - 3 =
    // 297, so the borders lie inside the box and overlap the fill.
    const Expected expected[] = {
        {100, 100, 200, 100, selection->fillColor}, {100, 197, 200, 3, selection->borderColor},
        {100, 100, 3, 100, selection->borderColor}, {297, 100, 3, 100, selection->borderColor},
        {100, 100, 200, 3, selection->borderColor},
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(boxes[i].screenRect.x, expected[i].x);
        EXPECT_FLOAT_EQ(boxes[i].screenRect.y, expected[i].y);
        EXPECT_FLOAT_EQ(boxes[i].screenRect.z, expected[i].width);
        EXPECT_FLOAT_EQ(boxes[i].screenRect.w, expected[i].height);
        EXPECT_EQ(boxes[i].color, expected[i].color);
    }
    // The rect kept is the immediate GUI's, y from the top.
    EXPECT_FLOAT_EQ(selection->pos.y, 520.0f);
    selection->Hide();
    Frames(1);
    EXPECT_THAT(Boxes(), IsEmpty());
}

// The player's active living units inside the box, in search order, whichever way it was
// dragged; the enemy, the dead and those outside are left out.
TEST_F(SelectionBoxTest, BothDragDirectionsSelectThePlayersUnitsInside)
{
    ASSERT_NE(selection, nullptr);
    MainCamera();
    PlayerSide();
    Probe* left = Unit("Left", cindral, {-2.0f, 0.0f, 0.0f});
    Unit("Centre", cindral, {0.0f, 0.0f, 0.0f});
    Probe* right = Unit("Right", cindral, {2.0f, 0.0f, 0.0f});
    // Placed between the centre and right units, so its side is what keeps it out, not its
    // position.
    Unit("Enemy", vexil, {1.0f, 0.0f, 0.0f});
    Unit("Dead", cindral, {1.0f, 0.5f, 0.0f}, 0);
    Probe* outside = Unit("Outside", cindral, {6.0f, 0.0f, 0.0f});

    // The three units share one height, so without the vertical margin the box would have no area.
    // The sideways margin keeps the outer two off its edges.
    const glm::vec2 from = OnScreen(left) - glm::vec2(10.0f, 40.0f);
    const glm::vec2 to = OnScreen(right) + glm::vec2(10.0f, 40.0f);
    // Guards the setup: the last unit must really project to the right of the box for its absence
    // to mean anything.
    ASSERT_GT(OnScreen(outside).x, to.x);
    selection->Show(from, to);
    EXPECT_THAT(Selected(), ElementsAre("Left", "Centre", "Right"));
    selection->Show(to, from);
    EXPECT_THAT(Selected(), ElementsAre("Left", "Centre", "Right")) << "dragged from top right to bottom left";
    selection->Show({from.x, to.y}, {to.x, from.y});
    EXPECT_THAT(Selected(), ElementsAre("Left", "Centre", "Right")) << "dragged from top left to bottom right";
}

// The viewport box spans the corners in x and y and the given camera's near to far plane in
// depth, its faces included.
TEST_F(SelectionBoxTest, TheViewportBoxIncludesItsFaces)
{
    Engine::Camera* camera = MainCamera();
    // On a 1280x720 screen the corners become 640 / 1280 = 0.5 and 320 / 1280 = 0.25, and likewise
    // in y. They are passed larger first, so the box has to sort them. Depth is the distance from
    // the camera, not world z: the near face is 1 although that plane lies at z = -9.
    const Engine::Bounds box = UISelection::GetViewportBounds(*camera, {640.0f, 360.0f}, {320.0f, 180.0f});
    EXPECT_FLOAT_EQ(box.Min().x, 0.25f);
    EXPECT_FLOAT_EQ(box.Max().x, 0.5f);
    EXPECT_FLOAT_EQ(box.Min().y, 0.25f);
    EXPECT_FLOAT_EQ(box.Max().y, 0.5f);
    EXPECT_FLOAT_EQ(box.Min().z, 1.0f);
    EXPECT_FLOAT_EQ(box.Max().z, 100.0f);
    EXPECT_TRUE(box.Contains({0.25f, 0.5f, 1.0f}));
    EXPECT_TRUE(box.Contains({0.5f, 0.25f, 100.0f}));
    EXPECT_FALSE(box.Contains({0.375f, 0.375f, 0.5f})) << "before the near plane";
    EXPECT_FALSE(box.Contains({0.375f, 0.375f, 101.0f})) << "beyond the far plane";
}

// Without a main camera nothing is selected, with a warning naming the box.
TEST_F(SelectionBoxTest, NoMainCameraSelectsNothing)
{
    ASSERT_NE(selection, nullptr);
    PlayerSide();
    Unit("Centre", cindral, {0.0f, 0.0f, 0.0f});
    // The box covers the whole screen, so the unit cannot be missed for lying outside it.
    selection->Show({0.0f, 0.0f}, {1280.0f, 720.0f});
    // Cleared after Show, so what is logged next comes from asking for the selection.
    ClearProblems();
    EXPECT_THAT(Selected(), IsEmpty());
    ASSERT_FALSE(Problems().empty());
    EXPECT_NE(Problems()[0].find("main camera"), std::string::npos) << Problems()[0];
}

} // namespace
} // namespace WidgetTests
