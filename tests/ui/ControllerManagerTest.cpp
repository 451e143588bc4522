/*
 * Checks the device manager by setting device types directly, without scripted pad or pointer
 * input: first its override, side effects and subscriptions, then its control of the on-screen
 * legend. Setting a type raises a change, and a legend that has been set up draws its stored
 * actions again on it, while the manager shows or hides the legend. The manager keeps its
 * override, handlers and registered legend in static state, so a test depends on what was set
 * before it and must not leave a handler that points to a dead object.
 */
#include "platform/scene/SceneTestSupport.h"
#include "ui/ControllerHelperFixture.h"

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/Cursor.h"
#include "ui/input/ControllerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using ::testing::ElementsAre;
using Type = ControllerManager::CONTROLLER_TYPE;

// The handler holds the watcher's address, so a watcher must stay in place and alive while it is
// subscribed. Each call builds a new handler, and removal still works because handlers with the
// same object and method compare equal.
struct Watcher {
    std::vector<Type> seen;
    void Changed(Type type) { seen.push_back(type); }
    ControllerManager::ChangeHandler Handler() { return {this, &Watcher::Changed}; }
};

class ControllerManagerTest : public ::testing::Test {
protected:
    // The handlers are cleared first: setting the override raises a change, and by now the
    // watchers of the test body are destroyed. The override is set while the application still
    // exists, as it also touches the event system's settings.
    ~ControllerManagerTest() override
    {
        ControllerManager::ClearControllerTypeChangeEvent();
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        Brasswick::Engine::Cursor::Reset();
    }

    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    // Initialised from the application, so it must stay declared after it.
    Brasswick::Engine::EventSystem* events =
        app.Scenes().CreateScene("Devices")->CreateGameObject("EventSystem")->AddComponent<Brasswick::Engine::EventSystem>();
};

TEST_F(ControllerManagerTest, TheOverrideWinsAndSetsCursorAndUiMouseInput)
{
    struct Case {
        Type type;
        bool cursor;
        bool mouseInput;
    };
    // TOUCH leaves the UI's mouse flags as the gamepad left them.
    const Case cases[] = {{Type::GAMEPAD, false, false}, {Type::TOUCH, true, false}, {Type::MOUSE, true, true}};
    // The rows build on each other with no reset between them. The mouse flags are off in the
    // TOUCH row only because GAMEPAD ran just before it, and the MOUSE row then proves that both
    // come back on.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ControllerManager::SetOverrideControllerType(c.type);
        EXPECT_EQ(ControllerManager::GetControllerType(), c.type);
        EXPECT_EQ(Brasswick::Engine::Cursor::Visible(), c.cursor);
        EXPECT_EQ(events->Settings().allowMouseInput, c.mouseInput);
        EXPECT_EQ(events->Settings().allowMouseInputIfTouchSupported, c.mouseInput);
    }
    ControllerManager::SetOverrideControllerType(Type::TOUCH);
    ControllerManager::SetControllerType(Type::GAMEPAD);
    EXPECT_EQ(ControllerManager::GetControllerType(), Type::TOUCH) << "a detected type does not beat the override";
    EXPECT_EQ(ControllerManager::GetGamepadType(), ControllerManager::GAMEPAD_TYPE::NONE);
    EXPECT_EQ(ControllerManager::GetActionId(ControllerManager::CONTROLLER_MAPPING::RIGHT_SHOULDER_2), 9);
    EXPECT_EQ(ControllerManager::GetActionId(ControllerManager::ACTION::CANCEL), 22) << "the input map's CANCEL";
    EXPECT_EQ(ControllerManager::Player(), nullptr) << "the content's input map is loaded, but no gamepad is connected";
}

TEST_F(ControllerManagerTest, EverySetRaisesTheChangeToItsSubscribersUntilTheyLeave)
{
    Watcher first;
    Watcher second;
    ControllerManager::AddControllerTypeChangeEvent(first.Handler());
    ControllerManager::AddControllerTypeChangeEvent(second.Handler());
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    // Setting the same type again is not filtered out, so a subscriber must cope with a change to
    // the type it already has.
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    // Only the second watcher leaves, so TOUCH reaches the first alone: three entries against two.
    ControllerManager::RemoveControllerTypeChangeEvent(second.Handler());
    ControllerManager::SetOverrideControllerType(Type::TOUCH);
    EXPECT_THAT(first.seen, ElementsAre(Type::GAMEPAD, Type::GAMEPAD, Type::TOUCH));
    EXPECT_THAT(second.seen, ElementsAre(Type::GAMEPAD, Type::GAMEPAD));
    ControllerManager::ClearControllerTypeChangeEvent();
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), 0u);
}

class ControllerManagerLegendTest : public Testing::ControllerHelperTest {
protected:
    bool LegendShown() const { return legend && legend->GetGameObject()->ActiveSelf(); }
    // A missing skin or container also counts as not shown, so a test that relies on a false
    // result first has to make sure that the skin exists.
    bool SkinShown(ControllerHelperSkin* skin) const { return skin && skin->container && skin->container->ActiveSelf(); }

    // Created before the test body runs and possibly null, hence the check that opens each test.
    ControllerHelper* legend = MakeLegend();
};

// What is tested: the manager opens, hides and closes the legend, and each device change shows
// it exactly under the gamepad while it is wanted.
// Actions: register the legend; open it with skin 2 under the mouse; switch to the gamepad and
// back; hide it and switch again; close it and switch again.
// Expected end state: see each step.
TEST_F(ControllerManagerLegendTest, TheLegendShowsOnlyUnderTheGamepadWhileItIsWanted)
{
    ASSERT_TRUE(legend && legend->skin2());
    ControllerManager::SetControllerHelper(legend);
    legend->SetAction1("Select", Glyph::G_SUBMIT).SetTitle("Orders");
    // A new legend is visible, so it is hidden here to start the steps from a known state.
    legend->Hide();

    ControllerManager::OpenControllerHelper(SKIN::SKIN_2);
    EXPECT_TRUE(ControllerManager::ControllerHelperIsOpened());
    EXPECT_FALSE(LegendShown()) << "the mouse is the device";
    EXPECT_FALSE(SkinShown(&legend->skin1()));
    EXPECT_TRUE(SkinShown(legend->skin2()));

    // Each step starts from the state the previous one left, so the order matters. Shown and
    // wanted are separate: hiding turns off only the first, so the next change to the gamepad
    // brings the legend back, while closing turns off both and later changes leave it hidden.
    const struct {
        const char* step;
        void (*run)();
        bool shown;
        bool wanted;
    } steps[] = {
        {"to the gamepad", [] { ControllerManager::SetControllerType(Type::GAMEPAD); }, true, true},
        {"back to the mouse", [] { ControllerManager::SetControllerType(Type::MOUSE); }, false, true},
        {"to the gamepad again", [] { ControllerManager::SetControllerType(Type::GAMEPAD); }, true, true},
        {"hidden", [] { ControllerManager::HideControllerHelper(); }, false, true},
        {"to touch", [] { ControllerManager::SetControllerType(Type::TOUCH); }, false, true},
        {"the gamepad shows it again", [] { ControllerManager::SetControllerType(Type::GAMEPAD); }, true, true},
        {"closed", [] { ControllerManager::CloseControllerHelper(); }, false, false},
        {"the gamepad no longer shows it", [] { ControllerManager::SetControllerType(Type::MOUSE); }, false, false},
        {"the gamepad no longer shows it", [] { ControllerManager::SetControllerType(Type::GAMEPAD); }, false, false},
        {"opened under the gamepad", [] { ControllerManager::OpenControllerHelper(SKIN::SKIN_1); }, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.run();
        EXPECT_EQ(LegendShown(), step.shown);
        EXPECT_EQ(ControllerManager::ControllerHelperIsOpened(), step.wanted);
    }
    EXPECT_TRUE(SkinShown(&legend->skin1()));
    EXPECT_FALSE(SkinShown(legend->skin2()));
    // The title was set once and device changes do not draw it again, so it stays hidden after the
    // close. The action is stored, and the two changes made while the legend was closed put its
    // text back. No glyph precedes "Select" because no gamepad model is known.
    EXPECT_EQ(Shown(legend->skin1().txtTitle.Get()), std::nullopt) << "closing hid the title";
    EXPECT_THAT(Shown(legend->skin1().Line(1)), ::testing::Optional(std::string("Select")))
        << "the device changes drew the kept action again";
}

TEST_F(ControllerManagerLegendTest, WithoutALegendTheThreeOperationsDoNothing)
{
    ASSERT_NE(legend, nullptr);
    ControllerManager::SetControllerHelper(nullptr);
    // The gamepad is the one type under which a registered legend would be shown, so nothing but
    // the missing registration can stop the open.
    ControllerManager::SetControllerType(Type::GAMEPAD);
    ControllerManager::OpenControllerHelper(SKIN::SKIN_2);
    EXPECT_FALSE(ControllerManager::ControllerHelperIsOpened());
    ControllerManager::HideControllerHelper();
    ControllerManager::CloseControllerHelper();
    EXPECT_TRUE(LegendShown()) << "an unregistered legend is left alone";
    EXPECT_TRUE(SkinShown(legend->skin2()));
}

TEST_F(ControllerManagerLegendTest, RegisteringNoLegendClearsTheWish)
{
    ASSERT_NE(legend, nullptr);
    ControllerManager::SetControllerHelper(legend);
    ControllerManager::OpenControllerHelper(SKIN::SKIN_2);
    // Without a wish in place beforehand, the false result below would prove nothing.
    ASSERT_TRUE(ControllerManager::ControllerHelperIsOpened());
    ControllerManager::SetControllerHelper(nullptr);
    EXPECT_FALSE(ControllerManager::ControllerHelperIsOpened());
    EXPECT_EQ(ControllerManager::GetControllerHelper(), nullptr);
}

// The device change outlives every scene: a legend set up on it and then destroyed must have
// left it (AddressSanitizer would catch a call into the freed skins).
TEST_F(ControllerManagerLegendTest, ADestroyedLegendHasLeftTheDeviceChange)
{
    ASSERT_NE(legend, nullptr);
    // Counted before the legend is opened, since opening sets it up and adds a handler for each
    // skin.
    const std::size_t before = ControllerManager::ControllerTypeChangeHandlerCount();
    ControllerManager::SetControllerHelper(legend);
    ControllerManager::OpenControllerHelper(SKIN::SKIN_1);
    EXPECT_GT(ControllerManager::ControllerTypeChangeHandlerCount(), before) << "its set-up joined the change";
    Brasswick::Engine::GameObject::DestroyImmediate(legend->GetGameObject());
    // The fixture's helpers test this pointer for null, so it must not keep the address of the
    // destroyed legend.
    legend = nullptr;
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), before);
    // Nobody unregistered the legend, so its destruction alone must have cleared the manager's
    // pointer.
    EXPECT_EQ(ControllerManager::GetControllerHelper(), nullptr);
    // Two changes are raised after the destruction so that a handler left behind would actually be
    // called.
    ControllerManager::SetControllerType(Type::GAMEPAD);
    ControllerManager::SetControllerType(Type::MOUSE);
}

} // namespace
} // namespace Cindral::Dungeon::UI
