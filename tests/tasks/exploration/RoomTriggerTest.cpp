#include "RoomTileDisplayFixture.h"

#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "tasks/exploration/RoomTrigger.h"

namespace Cindral::Dungeon::Exploration::Testing {
namespace RoomTriggerTestFile {

namespace Engine = Brasswick::Engine;

const char* const kRollover = "event:/UI/UI_EXPLORATION/M_EXPLO_Rollover_sur_Icones_Portes_et_Objets";
const char* const kSelect = "event:/UI/UI_EXPLORATION/M_EXPLO_Bouton_Porte_et_Objets";

// The template's room tile made reachable through a door, its trigger on the child "Trigger".
class RoomTriggerTest : public RoomTileDisplayFixture {
protected:
    void SetUp() override
    {
        RoomTileDisplayFixture::SetUp();
        if (HasFatalFailure()) return;
        trigger = Child("Trigger")->GetComponent<RoomTrigger>();
        ASSERT_NE(trigger, nullptr);
        room->SetDungeonEventMod(true, &door);
        UI::InputEvents::OnEventTriggered.Listen({this, &RoomTriggerTest::OnTriggered});
        Recorder().Clear();
    }

    void OnTriggered(Entities::INodeDungeonEvent* node) { triggered.push_back(node); }

    static void MouseAt(glm::vec2 pixels) { Engine::InputSystem::Current()->GetMouse().MoveTo(pixels); }
    void Click(glm::vec2 down, glm::vec2 up)
    {
        MouseAt(down);
        trigger->OnMouseDown();
        MouseAt(up);
        trigger->OnMouseUpAsButton();
    }

    // An event system and an overlay canvas with one image over the lower-left 400 x 400
    // pixels, on the layer named; laid out by one frame.
    Engine::EventSystem* Interface(std::string_view layer)
    {
        auto* events = scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
        Engine::GameObject* canvas = scene->CreateGameObject("Canvas");
        lastCanvas = canvas;
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject* panel = canvas->CreateChild("Panel");
        auto* rect = panel->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetSizeDelta({400.0f, 400.0f});
        panel->AddComponent<Engine::Image>();
        const int index = Engine::Physics::NameToLayer(layer);
        EXPECT_GE(index, 0) << layer;
        panel->SetLayer(index);
        Frames(1);
        return events;
    }

    RoomTrigger* trigger = nullptr;
    Engine::GameObject* lastCanvas = nullptr;
    TestDoorNode door{glm::vec2(0.0f), glm::vec2(2.0f, 3.0f)};
    std::vector<Entities::INodeDungeonEvent*> triggered;
};

// Clicks released at growing distances from where the button went down, with no interface.
// Expected: up to 5 pixels away the room is selected (sound, door event raised), from 6 not.
TEST_F(RoomTriggerTest, AReleaseWithinFivePixelsOfThePressSelectsTheRoomAndFurtherDoesNot)
{
    struct Case {
        const char* name;
        glm::vec2 up;
        bool selects;
    };
    const glm::vec2 down(600.0f, 500.0f);
    const std::vector<Case> cases{
        {"still", down, true},
        {"5 px right", down + glm::vec2(5.0f, 0.0f), true},
        {"3, 4 diagonal: 5 px", down + glm::vec2(-3.0f, 4.0f), true},
        {"6 px up", down + glm::vec2(0.0f, 6.0f), false},
        {"far drag", down + glm::vec2(80.0f, -40.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        triggered.clear();
        Recorder().Clear();
        Click(down, c.up);
        EXPECT_EQ(triggered, c.selects ? std::vector<Entities::INodeDungeonEvent*>{&door}
                                       : std::vector<Entities::INodeDungeonEvent*>{});
        EXPECT_EQ(RoomSounds(), c.selects ? Names{kSelect} : Names{});
    }
    EXPECT_FALSE(trigger->HasOverUiObject()) << "no event system: not over the interface";
}

// A click under an interface image on the "UI" layer and on another layer, and beside it.
// Expected: only the "UI" image blocks the selection.
TEST_F(RoomTriggerTest, OnlyAnInterfaceHitOnTheUiLayerBlocksTheClick)
{
    struct Case {
        const char* name;
        const char* layer;
        glm::vec2 at;
        bool selects;
    };
    const std::vector<Case> cases{
        {"under a UI image", "UI", {100.0f, 100.0f}, false},
        {"beside the UI image", "UI", {900.0f, 600.0f}, true},
        {"under an image on the default layer", "Default", {100.0f, 100.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::EventSystem* events = Interface(c.layer);
        triggered.clear();
        Click(c.at, c.at);
        EXPECT_EQ(triggered.size(), c.selects ? 1u : 0u);
        Engine::GameObject::DestroyImmediate(events->GetGameObject());
        Engine::GameObject::DestroyImmediate(lastCanvas);
    }
}

// The interface's event system replaced (a scene change) after the pointer record was made.
// Expected: the record is made again for the new system, never left on the destroyed one.
TEST_F(RoomTriggerTest, ThePointerRecordFollowsTheCurrentEventSystem)
{
    auto* first = scene->CreateGameObject("EventSystem A")->AddComponent<Engine::EventSystem>();
    ASSERT_EQ(Engine::EventSystem::Current(), first);
    trigger->HasOverUiObject();
    ASSERT_NE(trigger->pointer, nullptr);
    EXPECT_EQ(trigger->pointer->eventSystem, first);
    const Engine::PointerEventData* kept = trigger->pointer.get();
    trigger->HasOverUiObject();
    EXPECT_EQ(trigger->pointer.get(), kept) << "the same system keeps its record";

    Engine::GameObject::DestroyImmediate(first->GetGameObject());
    auto* second = scene->CreateGameObject("EventSystem B")->AddComponent<Engine::EventSystem>();
    ASSERT_EQ(Engine::EventSystem::Current(), second);
    MouseAt({640.0f, 360.0f});
    EXPECT_FALSE(trigger->HasOverUiObject());
    EXPECT_EQ(trigger->pointer->eventSystem, second);
    EXPECT_EQ(trigger->pointer->position, glm::vec2(640.0f, 360.0f));
}

// Enter and exit on the trigger's collider, a child of the room tile's object.
// Expected: the room tile's walls rise and fall; enter plays the rollover once.
TEST_F(RoomTriggerTest, EnterAndExitReachTheRoomTileOnTheParents)
{
    trigger->OnMouseEnter();
    EXPECT_TRUE(Child("Walls")->ActiveSelf());
    EXPECT_EQ(RoomSounds(), Names{kRollover});
    trigger->OnMouseExit();
    EXPECT_FALSE(Child("Walls")->ActiveSelf());

    auto* loose = scene->CreateGameObject("Loose trigger")->AddComponent<RoomTrigger>();
    loose->OnMouseEnter();
    loose->OnMouseExit();
    loose->OnMouseDown();
    loose->OnMouseUpAsButton();
    EXPECT_TRUE(triggered.empty()) << "a trigger with no room tile above it does nothing";
}

} // namespace RoomTriggerTestFile
} // namespace Cindral::Dungeon::Exploration::Testing
