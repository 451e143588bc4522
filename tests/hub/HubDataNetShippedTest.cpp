// The ship's data-net view as the shipped hub scenes wire it: the view on the ship, its two pad
// focus buttons on the interface's mission screen; and the ship's own view, where its flight in
// shows.

#include "ReturnSequenceFixture.h"

#include "support/BrokenTemplates.h"

#include "hub/StarholdLumivell.h"
#include "platform/core/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/EventSystem.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

namespace ReturnSequenceTests {
namespace {

using Cindral::Dungeon::UI::ControllerManager;
using DeviceEvent = Engine::DeviceEvent;
using Kind = DeviceEvent::Kind;

class HubDataNetShippedTest : public ReturnSequenceTest {
protected:
    void Pad(const DeviceEvent& event)
    {
        app->Input().Script().Queue(Engine::Time::FrameCount() + 1, event);
        app->Tick();
    }
    Engine::GameObject* Giver(const char* name) const
    {
        Engine::Scene* ui = app->Scenes().GetSceneByName("StarholdUITablet");
        for (Engine::GameObject* root : ui ? ui->GetRootGameObjects() : std::vector<Engine::GameObject*>{}) {
            if (root->Name() == "StarholdUITablet") return root->FindChild(std::string("MissionScreen/Givers/") + name);
        }
        return nullptr;
    }
};

// What is tested: a pad player on the mission screen leaving the data-net view. Actions: the
// hub entered from the loading screen and its return played out; the focus on the second
// giver; left shoulder 2 pressed and released on the pad. Expected: the ship's view knows both
// buttons of the interface scene, and the release hands the focus to the first giver.
TEST_F(HubDataNetShippedTest, APadLeaveOnTheMissionScreenFocusesTheFirstGiver)
{
    EnterHub();
    Drive();
    Hub::StarholdLumivell* view = nullptr;
    for (Engine::GameObject* root : app->Scenes().GetSceneByName("StarholdGlobal")->GetRootGameObjects()) {
        if (root->Name() == "Lumivell") view = root->GetComponent<Hub::StarholdLumivell>();
    }
    ASSERT_NE(view, nullptr);
    Engine::GameObject* first = Giver("Archivist");
    Engine::GameObject* second = Giver("Quartermaster");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(view->halcorinGamepadButton.Get(), second);
    EXPECT_EQ(view->tollemarGamepadButton.Get(), first);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();

    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    const int trigger = static_cast<int>(Engine::GamepadButton::LeftTrigger);
    Pad(DeviceEvent::Pad(Kind::PadAdded, 1));
    Engine::EventSystem::Current()->SetSelectedGameObject(second);
    Pad(DeviceEvent::Pad(Kind::PadButtonDown, 1, trigger));
    TickSeconds(*app, 0.6f);
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), second) << "entering keeps the focus";
    Pad(DeviceEvent::Pad(Kind::PadButtonUp, 1, trigger));
    app->Tick();
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), first);
    Pad(DeviceEvent::Pad(Kind::PadRemoved, 1));
}

// What is tested: where a player sees the ship fly in. Actions: the hub entered; frames
// through the flight. Expected: the ship's view is drawn, a small picture in the screen's upper
// right corner over the sector's view; the ship shows in it once it has come close, shrinks a
// little as it drifts to its rest, then keeps its size.
TEST_F(HubDataNetShippedTest, TheShipFliesInInItsOwnViewOverTheSector)
{
    EnterHub();
    const auto shipInView = [this](glm::ivec4* viewport) -> float {
        for (const auto& view : app->Render().LastFrame().views) {
            if (view.cameraPath.size() < 10 || view.cameraPath.substr(view.cameraPath.size() - 10) != "ShipCamera") continue;
            if (viewport) *viewport = view.viewport;
            for (const auto& item : view.items) {
                const std::size_t at = item.objectPath.rfind('/');
                if (item.objectPath.substr(at + 1) != "Starhold" || item.triangles == 0) continue;
                return item.screenBounds.z - item.screenBounds.x;
            }
            return 0.0f;
        }
        return -1.0f;
    };
    glm::ivec4 viewport{0};
    TickSeconds(*app, 0.5f);
    const float far = shipInView(&viewport);
    ASSERT_GE(far, 0.0f) << "the ship's view is drawn";
    const int width = app->Render().LastFrame().width, height = app->Render().LastFrame().height;
    EXPECT_GT(viewport.x, width / 2);
    EXPECT_GT(viewport.y, height / 2);
    EXPECT_LT(viewport.z, width / 3);
    TickSeconds(*app, 1.0f);
    const float near = shipInView(nullptr);
    bool drawnAfterTheSector = false;
    std::string order;
    for (const auto& view : app->Render().LastFrame().views) {
        order += view.cameraPath + "; ";
        if (view.cameraPath.find("ShipCamera") != std::string::npos) break;
        if (!view.toTexture && view.viewport.z == width) drawnAfterTheSector = true;
    }
    EXPECT_TRUE(drawnAfterTheSector) << "over the sector's view: " << order;
    EXPECT_GT(near, far);
    EXPECT_GT(near, 10.0f);
    // Then it drifts 10 further off, away from the view.
    TickSeconds(*app, 6.0f);
    const float settled = shipInView(nullptr);
    EXPECT_LT(settled, near);
    EXPECT_GT(settled, 10.0f);
    TickSeconds(*app, 1.0f);
    EXPECT_FLOAT_EQ(shipInView(nullptr), settled);
}

// What is tested: data-net content naming what is not there (one table): a focus button the
// interface lacks, a look's material that does not exist, a look without one. Actions: each
// template made with the hub's interface loaded. Expected: refused, naming its file and field.
TEST_F(HubDataNetShippedTest, DataNetContentNamingWhatIsNotThereIsALoadError)
{
    EnterHub();
    ExpectBrokenTemplatesFail(*app, {{"Tests/HubDataNet/LumivellMissingButton", "halcorinGamepadButton"},
                                     {"Tests/HubDataNet/LumivellScreenMissingMaterial", "material"},
                                     {"Tests/HubDataNet/LumivellScreenNoMaterial", "material"}});
}

} // namespace
} // namespace ReturnSequenceTests
