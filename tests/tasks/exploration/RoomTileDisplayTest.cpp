#include "RoomTileDisplayFixture.h"

#include "blackbox/Step.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tasks/exploration/Map.h"
#include "timelines/StepRoomTileEventTriggerHide.h"
#include "timelines/StepRoomTileEventTriggerShow.h"

#include <functional>
#include <optional>

namespace Cindral::Dungeon::Exploration::Testing {
namespace {

namespace Engine = Brasswick::Engine;

const char* const kAppear = "event:/UI/UI_EXPLORATION/M_EXPLO_Apparitions_de_Salles";
const char* const kRollover = "event:/UI/UI_EXPLORATION/M_EXPLO_Rollover_sur_Icones_Portes_et_Objets";
const char* const kSelect = "event:/UI/UI_EXPLORATION/M_EXPLO_Bouton_Porte_et_Objets";

// What the player sees of the room; unset entries of an expectation are not checked.
struct Look {
    std::optional<bool> floor{}, model{}, columns{}, borders{}, walls{}, doors{};
    std::optional<glm::vec3> floorScale{}, bordersScale{}, wallsScale{};
    std::optional<float> intensity{};
};

class RoomTileDisplayTest : public RoomTileDisplayFixture {
protected:
    float Intensity() const { return Child("Area")->GetComponent<Engine::MeshRenderer>()->GetMaterial()->GetFloat("_globalintensity"); }
    static bool On(Engine::GameObject* object) { return object->GetComponent<Engine::MeshRenderer>()->Enabled(); }

    void Expect(const Look& want, const char* when)
    {
        SCOPED_TRACE(when);
        const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-4f))); };
        if (want.floor) {
            EXPECT_EQ(Child("Area")->ActiveSelf(), *want.floor) << "floor";
        }
        if (want.model) {
            EXPECT_EQ(On(Child("Model")), *want.model) << "model";
        }
        if (want.columns) {
            EXPECT_EQ(On(Child("Model/locator_column_1/Column")), *want.columns) << "first column";
            EXPECT_EQ(On(Child("Model/locator_column_2/Column")), *want.columns) << "second column";
        }
        if (want.borders) {
            EXPECT_EQ(Child("Borders")->ActiveSelf(), *want.borders) << "borders";
        }
        if (want.walls) {
            EXPECT_EQ(Child("Walls")->ActiveSelf(), *want.walls) << "walls";
        }
        if (want.doors) {
            for (const auto& door : room->doors) {
                EXPECT_EQ(door->ActiveSelf(), *want.doors) << door->Name();
            }
        }
        if (want.floorScale) {
            EXPECT_TRUE(near(Child("Area")->GetTransform().LocalScale(), *want.floorScale)) << "floor scale";
        }
        if (want.bordersScale) {
            EXPECT_TRUE(near(Child("Borders")->GetTransform().LocalScale(), *want.bordersScale)) << "borders scale";
        }
        if (want.wallsScale) {
            EXPECT_TRUE(near(Child("Walls")->GetTransform().LocalScale(), *want.wallsScale)) << "walls scale";
        }
        if (want.intensity) {
            EXPECT_FLOAT_EQ(Intensity(), *want.intensity) << "floor intensity";
        }
    }

    // Everything shown, at full scale and intensity 1; the doors and walls off.
    void Lit()
    {
        for (const char* part : {"Area", "Borders"}) {
            Child(part)->SetActive(true);
            Child(part)->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
        Child("Walls")->SetActive(false);
        Child("Area")->GetComponent<Engine::MeshRenderer>()->GetMaterial()->SetFloat("_globalintensity", 1.0f);
    }

    TestDoorNode door{glm::vec2(0.0f), glm::vec2(2.0f, 3.0f)};
};

// The display states one by one, from a set start: what each shows at once, what its tween
// reaches after a quarter of a second, and the sounds it plays on the room tile.
// Expected: the presentation table of the room display, sounds once each.
TEST_F(RoomTileDisplayTest, EachDisplayStateSwitchesScalesAndSoundsAsItsRowSays)
{
    const glm::vec3 one(1.0f), flat(1.0f, 0.0f, 1.0f), zero(0.0f), raised(1.0f, 5.0f, 1.0f);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> act;
        Look now;
        Look later;
        Names sounds;
    };
    const std::vector<Case> cases{
        {"Init: borders only", [&] { Lit(); Child("Walls")->SetActive(true); },
         [&] { room->Init(); },
         {.floor = false, .model = false, .columns = false, .borders = true, .walls = false},
         {.floorScale = one, .bordersScale = one}, {}},
        {"Visit: floor at 0.16, model and columns, borders grow", [&] { Lit(); room->Init(); },
         [&] { room->Visit(); },
         {.floor = true, .model = true, .columns = true, .borders = true, .bordersScale = flat, .intensity = 0.16f},
         {.floorScale = one, .bordersScale = one, .intensity = 0.16f}, {}},
        {"Visit lights a collapsed floor and leaves it collapsed", [&] { Lit(); room->Hide(); },
         [&] { room->Visit(); },
         {.floor = true, .floorScale = zero, .intensity = 0.16f}, {.floorScale = zero}, {}},
        {"Hide: floor off and collapsed, doors off", [&] { Lit(); room->SetCurrent(); },
         [&] { room->Hide(); },
         {.floor = false, .model = true, .borders = true, .doors = false, .floorScale = zero}, {.floorScale = zero}, {}},
        {"SetCurrent: doors on", [&] { Lit(); room->Hide(); },
         [&] { room->SetCurrent(); },
         {.floor = false, .doors = true}, {.floorScale = zero}, {}},
        {"reachable: floor back at 2.64, grown to 1", [&] { Lit(); room->Hide(); },
         [&] { room->SetDungeonEventMod(true, &door); },
         {.floor = true, .walls = false, .floorScale = zero, .intensity = 2.64f}, {.floorScale = one}, {kAppear}},
        {"no longer reachable: walls down, floor kept", [&] { Lit(); Child("Walls")->SetActive(true); },
         [&] { room->SetDungeonEventMod(false, nullptr); },
         {.floor = true, .walls = false, .floorScale = one, .intensity = 1.0f}, {}, {}},
        {"enter: walls raised to 5", [&] { Lit(); room->SetDungeonEventMod(true, &door); Recorder().Clear(); },
         [&] { room->OnRoomEnter(); },
         {.walls = true, .wallsScale = flat}, {.wallsScale = raised}, {kRollover}},
        {"exit: walls down", [&] { Lit(); room->SetDungeonEventMod(true, &door); room->OnRoomEnter(); Recorder().Clear(); },
         [&] { room->OnRoomExit(); },
         {.walls = false}, {}, {}},
        {"selected: the button sound", [&] { Lit(); room->SetDungeonEventMod(true, &door); Recorder().Clear(); },
         [&] { room->OnRoomSelected(); },
         {.floor = true, .walls = false}, {}, {kSelect}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        room->SetDungeonEventMod(false, nullptr);
        c.arrange();
        Frames(kQuarterSecond);
        Recorder().Clear();
        c.act();
        Expect(c.now, "at once");
        Frames(kQuarterSecond);
        Expect(c.later, "after a quarter second");
        EXPECT_EQ(RoomSounds(), c.sounds);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Room"}), 0) << "a whole room warns of nothing";
}

// The record side of the states: what Visit reveals and who may be entered through which door.
TEST_F(RoomTileDisplayTest, VisitRevealsTheEventAndTheDoorEventIsStoredAndRaisedOnSelection)
{
    const int refreshes = room->RefreshEventCount();
    room->Visit();
    EXPECT_TRUE(room->GetRoomTileData()->revealEvent);
    EXPECT_EQ(room->RefreshEventCount(), refreshes + 1);

    std::vector<Entities::INodeDungeonEvent*> raised;
    struct Listener {
        std::vector<Entities::INodeDungeonEvent*>* into;
        void On(Entities::INodeDungeonEvent* node) { into->push_back(node); }
    } listener{&raised};
    UI::InputEvents::OnEventTriggered.Listen({&listener, &Listener::On});

    room->SetDungeonEventMod(true, &door);
    EXPECT_TRUE(room->interactable);
    EXPECT_EQ(room->nodeDungeonEventDoor, &door);
    room->OnRoomSelected();
    EXPECT_EQ(raised, std::vector<Entities::INodeDungeonEvent*>{&door});

    room->SetDungeonEventMod(false, nullptr);
    EXPECT_FALSE(room->interactable);
    EXPECT_EQ(room->nodeDungeonEventDoor, nullptr);
    room->OnRoomSelected();
    EXPECT_EQ(raised.size(), 1u) << "a room no longer reachable raises nothing";
}

// A scale tween started while one runs: the floor grows toward 1, and a second call 2 frames
// in restarts from where it stands, not from the end of the first.
// Expected: the running tween is killed without completing; a quarter second later it is at 1.
TEST_F(RoomTileDisplayTest, ANewScaleTweenKillsTheRunningOneWithoutCompletingIt)
{
    Child("Area")->GetTransform().SetLocalScale(glm::vec3(0.0f));
    room->SetDungeonEventMod(true, &door);
    Frames(2);
    const float partway = Child("Area")->GetTransform().LocalScale().x;
    ASSERT_GT(partway, 0.0f);
    ASSERT_LT(partway, 1.0f);
    room->SetDungeonEventMod(true, &door);
    EXPECT_FLOAT_EQ(Child("Area")->GetTransform().LocalScale().x, partway) << "the first tween did not jump to its end";
    Frames(1);
    EXPECT_LT(Child("Area")->GetTransform().LocalScale().x, 1.0f);
    Frames(kQuarterSecond);
    EXPECT_EQ(Child("Area")->GetTransform().LocalScale(), glm::vec3(1.0f));
}

// Hover and selection while the room is not interactable or any of the four screens or moves
// blocks it: enter, exit and select on a room with its walls up.
// Expected: nothing changes, nothing plays, nothing is raised.
TEST_F(RoomTileDisplayTest, EnterExitAndSelectDoNothingUnlessTheRoomCanBeInteractedWith)
{
    int raised = 0;
    struct Listener {
        int* count;
        void On(Entities::INodeDungeonEvent*) { ++*count; }
    } listener{&raised};
    UI::InputEvents::OnEventTriggered.Listen({&listener, &Listener::On});
    struct Case {
        const char* name;
        bool interactable;
        bool* flag;
    };
    const std::vector<Case> cases{
        {"not interactable", false, nullptr},
        {"event screen open", true, &UI::UIExploEvent::isDisplayed},
        {"squad moving", true, &NodeDungeonPointer::isMoving},
        {"pause window open", true, &UI::UIWindowMenuPauseDungeon::isDisplayed},
        {"story dialogue shown", true, &UI::StoryManager::isDisplayed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetFlags();
        room->SetDungeonEventMod(c.interactable, &door);
        Child("Walls")->SetActive(false);
        Child("Walls")->GetTransform().SetLocalScale(glm::vec3(1.0f, 2.0f, 1.0f));
        if (c.flag) *c.flag = true;
        Recorder().Clear();
        EXPECT_FALSE(room->CanInteract());
        room->OnRoomEnter();
        Frames(kQuarterSecond);
        EXPECT_FALSE(Child("Walls")->ActiveSelf());
        EXPECT_EQ(Child("Walls")->GetTransform().LocalScale(), glm::vec3(1.0f, 2.0f, 1.0f));
        Child("Walls")->SetActive(true);
        room->OnRoomExit();
        EXPECT_TRUE(Child("Walls")->ActiveSelf());
        room->OnRoomSelected();
        EXPECT_TRUE(RoomSounds().empty());
        EXPECT_EQ(raised, 0);
    }
    ResetFlags();
    room->SetDungeonEventMod(true, &door);
    EXPECT_TRUE(room->CanInteract()) << "with every flag down the same room can";
}

// A room built without its display parts: a bare room tile with a record, driven through
// every state twice.
// Expected: nothing breaks, each missing part warns once, naming the room and the field.
TEST_F(RoomTileDisplayTest, ARoomLackingADisplayPartSkipsItAndWarnsOncePerField)
{
    auto* bare = scene->CreateGameObject("RoomTile (7, 1)")->AddComponent<RoomTile>();
    bare->Setup(nullptr, glm::vec2(7.0f, 1.0f), glm::vec2(7.0f, 1.0f), nullptr);
    bare->interactable = true;
    for (int pass = 0; pass < 2; ++pass) {
        bare->Init();
        bare->Visit();
        bare->Hide();
        bare->SetCurrent();
        bare->SetDungeonEventMod(true, &door);
        bare->OnRoomEnter();
        bare->OnRoomExit();
        bare->OnRoomSelected();
        bare->SetDungeonEventMod(false, nullptr);
    }
    for (const char* field : {"meshArea", "meshBorders", "meshWalls", "meshRoom"}) {
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"RoomTile (7, 1)", field}), 1) << field;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"RoomTile (2, 3)"}), 0);
}

// Room tile templates naming a display part by a path with no object, or an object without
// that kind of part.
// Expected: the template fails to load, the error naming the field.
TEST_F(RoomTileDisplayTest, ATemplateNamingAMissingDisplayPartFailsNamingTheField)
{
    struct Case {
        const char* path;
        const char* field;
    };
    for (const Case& c : {Case{"Tests/RoomTileWrongParts", "meshWalls"}, Case{"Tests/RoomTileWrongPartKind", "meshBorders"}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(app.Scenes().Instantiate(c.path, nullptr, &error), nullptr);
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

// The door event's show and hide steps on the mission map, for a door into the room at grid
// (2, 3), then for a door whose second room is not on the map, no door and no map at all.
// Expected: the room behind the door becomes reachable through it, then not, each step done in
// its first frame; the others change nothing, log one error naming what is missing and are
// done on their next frame.
TEST_F(RoomTileDisplayTest, TheDoorStepsMakeTheRoomBehindTheDoorReachableAndThenNot)
{
    using Timelines::StepRoomTileEventTriggerHide;
    using Timelines::StepRoomTileEventTriggerShow;
    Engine::Bounds bounds;
    bounds.center = glm::vec3(5.0f, 5.0f, 0.0f);
    bounds.extents = glm::vec3(5.0f, 5.0f, 0.0f);
    DungeonManager::map = std::make_unique<Map>(nullptr, bounds, scene);
    RoomTile* behind = DungeonManager::map->SetupRoom(2.0f, 3.0f, nullptr);
    RoomTile* before = DungeonManager::map->SetupRoom(0.0f, 0.0f, nullptr);
    ASSERT_TRUE(behind && before);

    StepRoomTileEventTriggerShow show(&door);
    EXPECT_TRUE(show.Execute(0.0f)) << "done at once";
    EXPECT_TRUE(behind->interactable);
    EXPECT_EQ(behind->nodeDungeonEventDoor, &door);
    EXPECT_FALSE(before->interactable) << "the door's first room is left alone";
    StepRoomTileEventTriggerHide hide(&door);
    EXPECT_TRUE(hide.Execute(0.0f));
    EXPECT_FALSE(behind->interactable);
    EXPECT_EQ(behind->nodeDungeonEventDoor, nullptr);

    TestDoorNode nowhere{glm::vec2(2.0f, 3.0f), glm::vec2(8.0f, 8.0f)};
    const auto endsNextFrame = [&](Blackbox::Steps::Step&& step, const std::vector<std::string>& error) {
        log.entries.clear();
        EXPECT_FALSE(step.Execute(0.0f)) << "not in the frame of the error";
        EXPECT_TRUE(step.Execute(0.0f));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
        EXPECT_EQ(log.Count(Engine::LogType::Error, error), 1) << log.Text();
    };
    endsNextFrame(StepRoomTileEventTriggerShow(&nowhere), {"StepRoomTileEventTriggerShow", "room at (8, 8)"});
    endsNextFrame(StepRoomTileEventTriggerHide(&nowhere), {"StepRoomTileEventTriggerHide", "room at (8, 8)"});
    endsNextFrame(StepRoomTileEventTriggerShow(nullptr), {"StepRoomTileEventTriggerShow", "door"});
    for (RoomTile* room : DungeonManager::map->GetRoomTiles()) EXPECT_FALSE(room->interactable);
    DungeonManager::map.reset();
    endsNextFrame(StepRoomTileEventTriggerShow(&door), {"StepRoomTileEventTriggerShow", "mission map"});
}

} // namespace
} // namespace Cindral::Dungeon::Exploration::Testing
