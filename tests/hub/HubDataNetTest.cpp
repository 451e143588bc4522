#include "../hub/HubWidgetsFixture.h"

#include "config/GameConfigKeyBinding.h"
#include "entities/DrudgeDataBase.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/EntityData.h"
#include "hub/StarholdCamera.h"
#include "hub/StarholdEntityPreviewer.h"
#include "hub/StarholdLumivell.h"
#include "hub/StarholdLumivellScreen.h"
#include "hub/UIStarholdDeployEntitySelectorItem.h"
#include "hub/UIStarholdDeployEntitySlot.h"
#include "hub/StarholdShipFlight.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/contexts/GameContextStarholdCohortCustomize.h"
#include "ui/contexts/GameContextStarholdMission.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Hub::StarholdCamera;
using Cindral::Hub::StarholdEntityPreviewer;
using Cindral::Hub::StarholdLumivell;
using Cindral::Hub::StarholdLumivellScreen;
using DeviceEvent = Engine::DeviceEvent;
using Kind = DeviceEvent::Kind;
using Device = ControllerManager::CONTROLLER_TYPE;
using INDEX = Brasswick::GameSystems::Contexts::GameContextSystem::INDEX;

class HubDataNetTest : public SaveTests::HubWidgetsTest {
protected:
    ~HubDataNetTest() override
    {
        Cindral::Dungeon::UI::UIWindowSaveGame::isDisplayed = false;
        Engine::ShaderGlobals::SetGlobalFloat(StarholdLumivell::kBlendName, 0.0f);
    }

    Engine::GameObject* Create(const std::string& name)
    {
        return app->Scenes().GetActiveScene()->CreateGameObject(name);
    }
    void Frame(const std::vector<DeviceEvent>& events = {})
    {
        for (const DeviceEvent& event : events) app->Input().Script().Queue(Engine::Time::FrameCount() + 1, event);
        Frames(1);
    }
    // The data-net view with its volume, and a main camera for its sound; the enters and
    // leaves heard through its events.
    StarholdLumivell* MakeView()
    {
        Engine::GameObject* camera = Create("MainCamera");
        camera->AddComponent<Engine::Camera>()->isMain = true;
        Engine::GameObject* object = Create("Lumivell");
        volume = object->AddComponent<Engine::PostProcessVolume>();
        volume->weight = 0.0f;
        auto* view = object->AddComponent<StarholdLumivell>();
        view->lumivellPostProcessVolume = volume;
        view->onLumivellEnter.AddListener([this] { heard.push_back("enter"); });
        view->onLumivellExit.AddListener([this] { heard.push_back("exit"); });
        Frames(1);
        TakeSounds();
        return view;
    }
    float Blend() const { return Engine::ShaderGlobals::GetGlobalFloat(StarholdLumivell::kBlendName); }

    Engine::PostProcessVolume* volume = nullptr;
    std::vector<std::string> heard;
};

// What is tested: the sway on a 1920 × 1080 screen. Actions: the pointer at the centre, at a
// corner, then right of the centre for a long time. Expected: still, still, then a drift to +x
// stopped at maxX; y and z stay 0.
TEST_F(HubDataNetTest, TheCameraSwaysTowardsThePointerWithinItsBounds)
{
    Engine::GameObject* object = Create("SwayCamera");
    auto* sway = object->AddComponent<StarholdCamera>();
    for (glm::vec2 still : {glm::vec2(960, 540), glm::vec2(1920, 1080), glm::vec2(0, 0)}) {
        sway->Sway(still.x, still.y, 1920, 1080, 0.1f);
        EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(0.0f)) << still.x << "," << still.y;
    }
    sway->Sway(1440, 540, 1920, 1080, 0.1f);
    const float first = object->GetTransform().LocalPosition().x;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.01f) << "a small step a frame";
    for (int i = 0; i < 2000; ++i) sway->Sway(1440, 540, 1920, 1080, 0.1f);
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(0.5f, 0.0f, 0.0f));
}

// What is tested: the sway follows the device. Actions: gamepad, touch, mouse again.
// Expected: off, off, on; while off the frames leave the camera where it is.
TEST_F(HubDataNetTest, TheSwayRunsOnlyUnderTheMouse)
{
    ControllerManager::SetControllerType(Device::MOUSE);
    const std::size_t before = ControllerManager::ControllerTypeChangeHandlerCount();
    Engine::GameObject* object = Create("SwayCamera");
    auto* sway = object->AddComponent<StarholdCamera>();
    Frames(1);
    EXPECT_TRUE(sway->isEnable);
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), before + 1);
    ControllerManager::SetControllerType(Device::GAMEPAD);
    EXPECT_FALSE(sway->isEnable);
    object->GetTransform().SetLocalPosition(glm::vec3(0.3f, 0.2f, 0.0f));
    Frames(5);
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(0.3f, 0.2f, 0.0f));
    ControllerManager::SetControllerType(Device::TOUCH);
    EXPECT_FALSE(sway->isEnable);
    ControllerManager::SetControllerType(Device::MOUSE);
    EXPECT_TRUE(sway->isEnable);
    object->SetActive(false);
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), before);
    object->SetActive(true);
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), before + 1);
    Engine::GameObject::Destroy(object);
    Frames(1);
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), before);
    ControllerManager::SetControllerType(Device::GAMEPAD);  // nothing left subscribed to crash on
}

// What is tested: a sway camera destroyed during a device change, by a listener called before
// it. Actions: that listener destroys the camera at once; the device changes. Expected: the
// raise goes on without reaching the freed camera (the sanitizer sees no use of freed memory)
// and the event keeps no listener of it.
TEST_F(HubDataNetTest, ASwayCameraDestroyedDuringADeviceChangeIsNotCalled)
{
    const std::size_t before = ControllerManager::ControllerTypeChangeHandlerCount();
    Engine::GameObject* object = nullptr;
    const ControllerManager::ChangeHandler destroyer([&object](Device) {
        if (object) Engine::GameObject::DestroyImmediate(object);
        object = nullptr;
    });
    ControllerManager::AddControllerTypeChangeEvent(destroyer);
    object = Create("SwayCamera");
    object->AddComponent<StarholdCamera>();
    Frames(1);
    ASSERT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), before + 2);
    ControllerManager::SetControllerType(Device::GAMEPAD);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), before + 1);
    ControllerManager::RemoveControllerTypeChangeEvent(destroyer);
    ControllerManager::SetControllerType(Device::MOUSE);
}

// What is tested: the ship's flight. Actions: start it, wait. Expected: far behind at first,
// at -30 after 0.75 s (out-sine: past half way at half time), at -20 after 5 s more.
TEST_F(HubDataNetTest, TheShipFliesInAndSettles)
{
    Engine::GameObject* ship = Create("Starhold");
    ship->GetTransform().SetPosition(glm::vec3(4.0f, 5.0f, 6.0f));
    ship->AddComponent<Cindral::Hub::StarholdShipFlight>();
    Frames(1);
    EXPECT_LT(ship->GetTransform().Position().z, -10000.0f);
    EXPECT_EQ(ship->GetTransform().Position().x, 0.0f);
    TickSeconds(*app, 0.375f);
    EXPECT_GT(ship->GetTransform().Position().z, -15000.0f + 0.6f * 14970.0f) << "out-sine";
    TickSeconds(*app, 0.4f);
    EXPECT_NEAR(ship->GetTransform().Position().z, -30.0f, 0.5f);
    TickSeconds(*app, 5.1f);
    EXPECT_FLOAT_EQ(ship->GetTransform().Position().z, -20.0f);
}

// What is tested: entering and leaving with each device. Actions (one table): the pad's left
// shoulder 2 pressed and released; touches down one by one and lifted; the data-net key down
// and up. Expected: one enter with one sound and one leave, blend and weight at 1 after the
// enter's 0.5 s and back at 0 after the leave's.
TEST_F(HubDataNetTest, EachDeviceEntersAndLeavesTheViewOnce)
{
    const auto key = Cindral::Boot::GameConfigKeyBinding::Get(Cindral::Boot::GameConfigKeyBinding::GameAction::ActionLumivell);
    const int trigger = static_cast<int>(Engine::GamepadButton::LeftTrigger);
    struct Case {
        const char* name;
        Device device;
        std::vector<std::vector<DeviceEvent>> enter;
        std::vector<std::vector<DeviceEvent>> leave;
    };
    const std::vector<Case> cases = {
        {"gamepad", Device::GAMEPAD,
         {{DeviceEvent::Pad(Kind::PadAdded, 1)}, {DeviceEvent::Pad(Kind::PadButtonDown, 1, trigger)}},
         {{DeviceEvent::Pad(Kind::PadButtonUp, 1, trigger)}}},
        {"touch", Device::TOUCH,
         {{DeviceEvent::Touch(Kind::TouchDown, 0, {100, 100})}, {DeviceEvent::Touch(Kind::TouchDown, 1, {300, 100})},
          {DeviceEvent::Touch(Kind::TouchDown, 2, {500, 100})}},
         {{DeviceEvent::Touch(Kind::TouchUp, 2, {500, 100})}, {DeviceEvent::Touch(Kind::TouchUp, 1, {300, 100})}}},
        {"keyboard", Device::MOUSE, {{DeviceEvent::Key(key, true)}}, {{DeviceEvent::Key(key, false)}}},
    };
    StarholdLumivell* view = MakeView();
    ASSERT_NE(view, nullptr);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ControllerManager::SetOverrideControllerType(test.device);
        heard.clear();
        for (const auto& frame : test.enter) Frame(frame);
        EXPECT_EQ(heard, std::vector<std::string>{"enter"});
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"event:/UI/M_UI_EnterLumivell"});
        TickSeconds(*app, 0.6f);
        EXPECT_FLOAT_EQ(Blend(), 1.0f);
        EXPECT_FLOAT_EQ(volume->weight, 1.0f);
        for (const auto& frame : test.leave) Frame(frame);
        EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
        TickSeconds(*app, 0.6f);
        EXPECT_FLOAT_EQ(Blend(), 0.0f);
        EXPECT_FLOAT_EQ(volume->weight, 0.0f);
        for (int finger = 0; finger < 3; ++finger) Frame({DeviceEvent::Touch(Kind::TouchUp, finger, {0, 0})});
        Frame({DeviceEvent::Pad(Kind::PadRemoved, 1)});
        TakeSounds();
    }
}

// What is tested: what stops the view. Actions: the key while the save window shows; two
// fingers in the commander customisation. Expected: nothing entered; under customisation the
// leave still runs.
TEST_F(HubDataNetTest, TheSaveWindowAndTheCustomisationKeepTheViewOut)
{
    StarholdLumivell* view = MakeView();
    const auto key = Cindral::Boot::GameConfigKeyBinding::Get(Cindral::Boot::GameConfigKeyBinding::GameAction::ActionLumivell);
    ControllerManager::SetOverrideControllerType(Device::MOUSE);
    Cindral::Dungeon::UI::UIWindowSaveGame::isDisplayed = true;
    Frame({DeviceEvent::Key(key, true)});
    Frame({DeviceEvent::Key(key, false)});
    EXPECT_TRUE(heard.empty());
    Cindral::Dungeon::UI::UIWindowSaveGame::isDisplayed = false;

    ASSERT_NE(system, nullptr);
    GameContextSystem::AddLayer(Cindral::Contexts::GameContextStarholdCohortCustomize::Instance(), INDEX::MAIN);
    ControllerManager::SetOverrideControllerType(Device::TOUCH);
    Frame({DeviceEvent::Touch(Kind::TouchDown, 0, {100, 100})});
    Frame({DeviceEvent::Touch(Kind::TouchDown, 1, {300, 100})});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(TakeSounds().empty());
    Frame({DeviceEvent::Touch(Kind::TouchUp, 1, {300, 100})});
    EXPECT_EQ(heard, std::vector<std::string>{"exit"});
    (void)view;
}

// What is tested: the gamepad focus after a leave in the mission screen. Actions: focus on the
// first button, leave. Expected: the focus on the second one.
TEST_F(HubDataNetTest, APadLeaveInTheMissionScreenMovesTheFocus)
{
    StarholdLumivell* view = MakeView();
    Engine::GameObject* halcorin = Create("Halcorin");
    Engine::GameObject* tollemar = Create("Tollemar");
    view->halcorinGamepadButton = halcorin;
    view->tollemarGamepadButton = tollemar;
    ASSERT_NE(system, nullptr);
    GameContextSystem::AddLayer(Cindral::Contexts::GameContextStarholdMission::Instance(), INDEX::MAIN);
    ControllerManager::SetOverrideControllerType(Device::GAMEPAD);
    events->SetSelectedGameObject(halcorin);
    view->ExitLumivell();
    Frames(1);
    EXPECT_EQ(events->CurrentSelectedGameObject(), tollemar);
}

// What is tested: where previewers sit. Actions: two in a row; destroy the first, make a third.
// Expected: x 0 and 200 at a height of 2000, each with its own texture; the third takes the
// freed place 0, never the live one's.
TEST_F(HubDataNetTest, PreviewersTakeTheLowestFreePlace)
{
    const auto make = [this](const std::string& name) {
        Engine::GameObject* object = Create(name);
        Engine::GameObject* lens = object->CreateChild("Camera");
        lens->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, -3.0f));
        lens->AddComponent<Engine::Camera>()->targetTexture = std::make_shared<Engine::RenderTexture>(256, 256);
        auto* previewer = object->AddComponent<StarholdEntityPreviewer>();
        return previewer;
    };
    StarholdEntityPreviewer* first = make("First");
    StarholdEntityPreviewer* second = make("Second");
    ASSERT_NE(first->GetRenderTexture(), nullptr);
    ASSERT_NE(second->GetRenderTexture(), nullptr);
    EXPECT_NE(first->GetRenderTexture(), second->GetRenderTexture()) << "each renders into its own texture";
    EXPECT_EQ(first->GetRenderTexture()->Width(), 256);
    EXPECT_EQ(first->GetGameObject()->GetTransform().Position(), glm::vec3(0.0f, 2000.0f, 0.0f));
    EXPECT_EQ(second->GetGameObject()->GetTransform().Position(), glm::vec3(200.0f, 2000.0f, 0.0f));
    EXPECT_EQ(StarholdEntityPreviewer::previewObjectNumber, 2);

    Engine::GameObject::Destroy(first->GetGameObject());
    Frames(1);
    EXPECT_EQ(StarholdEntityPreviewer::previewObjectNumber, 1);
    StarholdEntityPreviewer* third = make("Third");
    EXPECT_EQ(third->GetGameObject()->GetTransform().Position(), glm::vec3(0.0f, 2000.0f, 0.0f));
    Engine::GameObject::Destroy(second->GetGameObject());
    Engine::GameObject::Destroy(third->GetGameObject());
    Frames(1);
    EXPECT_EQ(StarholdEntityPreviewer::previewObjectNumber, 0);
}

// The full-screen pass of the data-net look in the last frame drawn, null when not drawn.
const Engine::DrawList::Pass* LookPass(Engine::Application& app)
{
    for (const auto& pass : app.Render().LastFrame().passes) {
        if (pass.name == StarholdLumivellScreen::kPassName) return &pass;
    }
    return nullptr;
}

// What is tested: what a player sees of the view. Actions: the shipped data-net look on the
// view's object; the view entered, left a quarter second into the enter's blend, entered again
// and held. Expected: no pass before; during the enter the pass fades in; the leave takes the
// blend and the weight down from where they were, the enter's tweens replaced (never rising
// again) and the pass gone once the blend is 0; held, the pass is drawn at the material's full
// strength with the volume at 1.
TEST_F(HubDataNetTest, TheLookFollowsTheBlendAndALeaveReplacesTheEnter)
{
    StarholdLumivell* view = MakeView();
    auto* look = view->GetGameObject()->AddComponent<StarholdLumivellScreen>();
    look->material = "UI/HubLumivell";
    Frames(2);
    EXPECT_EQ(LookPass(*app), nullptr);
    EXPECT_FALSE(look->IsDrawn());

    view->EnterLumivell();
    TickSeconds(*app, 0.25f);
    const float blendMid = Blend();
    const float weightMid = volume->weight;
    EXPECT_GT(blendMid, 0.2f);
    EXPECT_LT(blendMid, 0.9f);
    ASSERT_NE(LookPass(*app), nullptr);
    EXPECT_GT(LookPass(*app)->fade, 0.0f);
    EXPECT_LT(LookPass(*app)->fade, 0.3f);

    view->ExitLumivell();
    float lastBlend = blendMid, lastWeight = weightMid;
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        EXPECT_LE(Blend(), lastBlend) << "frame " << frame;
        EXPECT_LE(volume->weight, lastWeight) << "frame " << frame;
        lastBlend = Blend();
        lastWeight = volume->weight;
    }
    EXPECT_FLOAT_EQ(Blend(), 0.0f);
    EXPECT_FLOAT_EQ(volume->weight, 0.0f);
    Frames(1);
    EXPECT_EQ(LookPass(*app), nullptr);

    view->EnterLumivell();
    TickSeconds(*app, 0.6f);
    ASSERT_NE(LookPass(*app), nullptr);
    EXPECT_FLOAT_EQ(LookPass(*app)->fade, 0.3f);
    EXPECT_FLOAT_EQ(look->Strength(), 0.3f);
    EXPECT_FLOAT_EQ(volume->weight, 1.0f);

    // Gone with the hub: no pass left, and the next hub starts out of the view.
    Engine::GameObject::Destroy(view->GetGameObject());
    Frames(2);
    EXPECT_EQ(LookPass(*app), nullptr);
    EXPECT_FLOAT_EQ(Blend(), 0.0f);
}

// What is tested: the static hover events of the squad composer's slots and the selectors'
// items hold their listeners weakly (one table, a row per widget class). Actions: two
// listeners; one's owner goes (its handle dropped); the widget hovered. Expected: only the live
// listener hears the record; with none left the count is 0 and a hover calls nothing.
TEST_F(HubDataNetTest, HoverListenersWhoseOwnerIsGoneAreNotCalled)
{
    using Cindral::Hub::UIStarholdDeployEntitySelectorItem;
    using Cindral::Hub::UIStarholdDeployEntitySlot;
    using Cindral::Hub::UIStarholdEntityHover;
    auto record = Cindral::Hub::EntityData::Create(
        content.Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_Drudge"));
    ASSERT_NE(record, nullptr);
    struct Case {
        const char* name;
        UIStarholdEntityHover& event;
        std::function<void()> hover;
    };
    Engine::PointerEventData pointer;
    auto* slot = Create("Slot")->AddComponent<UIStarholdDeployEntitySlot>();
    auto* item = Create("Item")->AddComponent<UIStarholdDeployEntitySelectorItem>();
    Frames(1);
    slot->Populate(record);
    item->Populate(record);
    const std::vector<Case> cases = {
        {"slot", UIStarholdDeployEntitySlot::onHover, [&] { slot->OnPointerEnter(pointer); }},
        {"selector item", UIStarholdDeployEntitySelectorItem::onHover, [&] { item->OnPointerEnter(pointer); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> calls;
        auto kept = test.event.Add([&](const std::shared_ptr<Cindral::Hub::EntityData>& shown) {
            calls.push_back(shown == record ? "kept" : "kept, wrong record");
        });
        {
            // A listener's owner that subscribed and went away without unsubscribing.
            struct Owner {
                UIStarholdEntityHover::Handle handle;
                std::vector<std::string>* calls;
            };
            auto owner = std::make_unique<Owner>();
            owner->calls = &calls;
            owner->handle = test.event.Add([raw = owner.get()](const std::shared_ptr<Cindral::Hub::EntityData>&) {
                raw->calls->push_back("gone");
            });
            EXPECT_EQ(test.event.Count(), 2u);
        }
        EXPECT_EQ(test.event.Count(), 1u);
        test.hover();
        EXPECT_EQ(calls, std::vector<std::string>{"kept"});
        kept.reset();
        EXPECT_EQ(test.event.Count(), 0u);
        test.hover();
        EXPECT_EQ(calls, std::vector<std::string>{"kept"});
        test.event.Clear();
    }
}

} // namespace
