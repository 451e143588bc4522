#include "platform/scene/SceneTestSupport.h"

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

struct Watcher {
    std::vector<Type> seen;
    void Changed(Type type) { seen.push_back(type); }
    ControllerManager::ChangeHandler Handler() { return {this, &Watcher::Changed}; }
};

class ControllerManagerTest : public ::testing::Test {
protected:
    ~ControllerManagerTest() override
    {
        ControllerManager::ClearControllerTypeChangeEvent();
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        Brasswick::Engine::Cursor::Reset();
    }

    Brasswick::Engine::Application app{SceneTests::ContentDir()};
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
    EXPECT_EQ(ControllerManager::GetActionId(ControllerManager::ACTION::CANCEL), 0);
    EXPECT_EQ(ControllerManager::Player(), nullptr) << "the content's input map is loaded, but no gamepad is connected";
}

TEST_F(ControllerManagerTest, EverySetRaisesTheChangeToItsSubscribersUntilTheyLeave)
{
    Watcher first;
    Watcher second;
    ControllerManager::AddControllerTypeChangeEvent(first.Handler());
    ControllerManager::AddControllerTypeChangeEvent(second.Handler());
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    ControllerManager::RemoveControllerTypeChangeEvent(second.Handler());
    ControllerManager::SetOverrideControllerType(Type::TOUCH);
    EXPECT_THAT(first.seen, ElementsAre(Type::GAMEPAD, Type::GAMEPAD, Type::TOUCH));
    EXPECT_THAT(second.seen, ElementsAre(Type::GAMEPAD, Type::GAMEPAD));
    ControllerManager::ClearControllerTypeChangeEvent();
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), 0u);
}

} // namespace
} // namespace Cindral::Dungeon::UI
