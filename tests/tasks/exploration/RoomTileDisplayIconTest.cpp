#include "RoomTileDisplayFixture.h"

#include "blackbox/StandInCalls.h"
#include "framework/Libraries/ExplorationLibrary.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/render/Bounds.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "tasks/exploration/RoomTilePreviewIcon.h"
#include "ui/NodeDungeonPointerPreview.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>

namespace Cindral::Dungeon::Exploration::Testing {
namespace {

namespace Engine = Brasswick::Engine;
const char* const kFigureSound = "event:/UI/UI_EXPLORATION/M_EXPLO_apparition_Vexils_Rouge";

// The template's room at grid (2, 3) of a map whose grid starts at world (-5, -5), its cells
// an L whose box centre is (1, 0.5); the start room stands at world (-5, 0, 5); the room
// display's libraries come from the scene "TestRoomDisplayLibraries".
class RoomTileDisplayIconTest : public RoomTileDisplayFixture {
protected:
    void SetUp() override
    {
        RoomTileDisplayFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        ASSERT_NE(app.Scenes().LoadScene("TestRoomDisplayLibraries", Engine::LoadSceneMode::Additive, &error), nullptr)
            << error;
        app.Scenes().SetActiveScene(scene);
        Engine::Bounds bounds;
        bounds.center = glm::vec3(5.0f, 5.0f, 0.0f);
        bounds.extents = glm::vec3(10.0f, 10.0f, 0.0f);
        map = std::make_unique<Map>(nullptr, bounds, scene);
        ASSERT_EQ(map->offset.x, -5.0f);
        room->Setup(map.get(), glm::vec2(2.0f, 3.0f), glm::vec2(-3.0f, -2.0f), nullptr);
        room->roomCells = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
        Engine::GameObject* startObject = scene->CreateGameObject("Start room");
        startObject->GetTransform().SetPosition(glm::vec3(-5.0f, 0.0f, 5.0f));
        auto* start = startObject->AddComponent<RoomTile>();
        map->SetStartRoom(start);
        for (const char* name : {"DungeonEvent_Empty", "DungeonEvent_Generic", "DungeonEvent_OpenedDoor", "DungeonEvent_Fight",
                                 "DungeonEvent_LordFight", "DungeonEvent_Glyph"}) {
            ASSERT_NE(content.Named<DungeonEvent>(name), nullptr) << name;
        }
        ember = content.Named<Glyph>("Glyph_Ember");
        ASSERT_TRUE(ember && !ember->actions.empty() && ember->actions.front());
        mystery = std::make_shared<DungeonEvent>();
        mystery->type = DungeonEvent::TYPE::NONE;
        Blackbox::StandInCalls::Clear();
    }

    void TearDown() override
    {
        DungeonManager::mission.reset();
        Blackbox::StandInCalls::Clear();
        RoomTileDisplayFixture::TearDown();
    }

    std::shared_ptr<DungeonEvent> Event(const char* name) const
    {
        return name ? content.Named<DungeonEvent>(name) : mystery;
    }
    // A node of that event (none: an event of type NONE) standing in the room.
    TestEventNode* Place(const char* eventName)
    {
        nodes.push_back(std::make_unique<TestEventNode>());
        nodes.back()->Setup(Event(eventName), {}, glm::vec2(2.0f, 3.0f), nullptr);
        room->AddNodeEvent(nodes.back().get());
        return nodes.back().get();
    }
    // Back to a room without events or icon; the icon's destruction is done by a frame.
    void Empty()
    {
        if (Engine::GameObject* icon = room->roomIcoCurrent.Get()) Engine::GameObject::DestroyImmediate(icon);
        room->roomIcoCurrent.Reset();
        room->GetRoomTileData()->nodeEvents.clear();
        room->GetRoomTileData()->glyphs->clear();
        room->GetRoomTileData()->revealEvent = false;
        nodes.clear();
    }
    std::string Icon() const
    {
        Engine::GameObject* icon = room->roomIcoCurrent.Get();
        return icon ? icon->Name() : "none";
    }
    static std::vector<Engine::GameObject*> Markers(Engine::GameObject* icon)
    {
        std::vector<Engine::GameObject*> found;
        for (std::size_t i = 0; icon && i < icon->ChildCount(); ++i) {
            if (icon->GetChild(i)->GetComponent<NodeDungeonPointer>()) found.push_back(icon->GetChild(i));
        }
        return found;
    }
    // The figure's preview: scaled 10, shown with the reference unit's model in the material.
    static void ExpectPreview(Engine::GameObject* marker, const char* unit, const char* material)
    {
        ASSERT_EQ(marker->ChildCount(), 1u);
        auto* preview = marker->GetChild(0)->GetComponent<UI::NodeDungeonPointerPreview>();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->GetGameObject()->ActiveSelf()) << "shown";
        EXPECT_EQ(preview->GetGameObject()->GetTransform().LocalScale(), glm::vec3(10.0f));
        ASSERT_TRUE(preview->shownModel);
        EXPECT_EQ(preview->shownModel->GetGameObject()->Parent()->Name(), unit);
        EXPECT_EQ(preview->shownMaterial, material);
    }
    static void ExpectFacesStartRoom(Engine::GameObject* marker)
    {
        const glm::vec3 position = marker->GetTransform().Position();
        const glm::vec3 toStart = glm::normalize(glm::vec3(-5.0f, 0.0f, 5.0f) - position);
        const glm::vec3 forward = marker->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        EXPECT_GT(glm::dot(forward, toStart), 0.999f) << marker->Name();
    }

    std::unique_ptr<Map> map;
    std::vector<std::unique_ptr<TestEventNode>> nodes;
    std::shared_ptr<Glyph> ember;
    std::shared_ptr<DungeonEvent> mystery;
};

// Rooms of one to three event nodes (and glyphs), refreshed once.
// Expected: the icon of the first node that needs one, as the icon rules say; none when no
// node needs one.
TEST_F(RoomTileDisplayIconTest, TheFirstEventNeedingAnIconGivesTheRoomItsIcon)
{
    auto emptyGlyph = std::make_shared<Glyph>();
    auto unsetFirst = std::make_shared<Glyph>();
    unsetFirst->actions = {nullptr, std::make_shared<DungeonEventDialogActionRewardIncreaseAwakening>()};
    struct Case {
        const char* name;
        std::vector<const char*> events;  // null: an event of type NONE
        std::vector<std::shared_ptr<Glyph>> glyphs;
        bool reveal;
        bool objectiveFight;
        const char* icon;
    };
    const std::vector<Case> cases{
        {"door, empty and generic: none", {"DungeonEvent_OpenedDoor", "DungeonEvent_Empty", "DungeonEvent_Generic"}, {}, false,
         false, "none"},
        {"no event kind: mystery", {nullptr}, {}, false, false, "RoomIcoMystery"},
        {"no event kind, revealed: none", {nullptr}, {}, true, false, "none"},
        {"skipped kinds, then a fight", {"DungeonEvent_Generic", "DungeonEvent_Empty", "DungeonEvent_Fight"}, {}, false, false,
         "RoomIcoFight"},
        {"a fight of the primary objective: objective", {"DungeonEvent_Fight"}, {}, false, true, "RoomIcoObjective"},
        {"a lord's fight: lord", {"DungeonEvent_LordFight"}, {}, false, false, "RoomIcoFightLord"},
        {"glyph with its first action: glyph", {"DungeonEvent_Glyph"}, {ember}, false, false, "RoomIcoGlyph"},
        {"glyph event without glyphs: the next node", {"DungeonEvent_Glyph", nullptr}, {}, false, false, "RoomIcoMystery"},
        {"glyph with no action: the next node", {"DungeonEvent_Glyph", "DungeonEvent_Fight"}, {emptyGlyph}, false, false,
         "RoomIcoFight"},
        {"glyph whose first action is unset: the next node", {"DungeonEvent_Glyph", nullptr}, {unsetFirst}, false, false,
         "RoomIcoMystery"},
        {"glyph with no action and nothing after: none", {"DungeonEvent_Glyph"}, {emptyGlyph}, false, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Empty();
        DungeonManager::mission.reset();
        if (c.objectiveFight) {
            DungeonManager::mission = std::make_shared<Hub::Mission>();
            DungeonManager::mission->primaryObjective = std::make_shared<Hub::MissionObjective>();
            DungeonManager::mission->primaryObjective->completeSpecificsEvents = std::make_shared<Hub::ObjectiveCompleteSpecificsEvents>();
            DungeonManager::mission->primaryObjective->completeSpecificsEvents->dungeonEvents = {Event("DungeonEvent_Fight")};
        }
        *room->GetRoomTileData()->glyphs = c.glyphs;
        room->GetRoomTileData()->revealEvent = c.reveal;
        for (const char* name : c.events) Place(name);
        room->RefreshEvent();
        EXPECT_EQ(Icon(), c.icon);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Room"}), 0);
}

// One mystery room refreshed over its life: made, placed, kept, then its event ends.
// Expected: the icon under the model at the room's position + its cells' centre, height 0;
// kept by a revealing SetDisplay and by a refresh that would choose another icon; gone once
// the first node has ended, and no other made.
TEST_F(RoomTileDisplayIconTest, TheIconStandsOverTheRoomUntilItsFirstEventEnds)
{
    TestEventNode* first = Place(nullptr);
    room->RefreshEvent();
    ASSERT_EQ(Icon(), "RoomIcoMystery");
    Engine::GameObject* icon = room->roomIcoCurrent.Get();
    EXPECT_EQ(icon->Parent(), Child("Model"));
    const glm::vec3 at = icon->GetTransform().Position();
    EXPECT_NEAR(at.x, -2.0f, 1e-5f);  // 2 + 1 - 5
    EXPECT_NEAR(at.y, 0.0f, 1e-5f);
    EXPECT_NEAR(at.z, -1.5f, 1e-5f);  // 3 + 0.5 - 5

    room->SetDisplay(true);
    EXPECT_EQ(room->roomIcoCurrent.Get(), icon) << "revealing never removes a mystery icon";
    first->dungeonEvent = Event("DungeonEvent_Fight");
    room->RefreshEvent();
    EXPECT_EQ(room->roomIcoCurrent.Get(), icon) << "an icon in place stops the walk";

    first->ended = true;
    Place(nullptr);
    room->RefreshEvent();
    EXPECT_EQ(Icon(), "none");
    Frames(1);
    EXPECT_EQ(Child("Model")->ChildCount(), 2u) << "the icon is destroyed; the two column locators stay";
    room->RefreshEvent();
    EXPECT_EQ(Icon(), "none") << "an ended first node makes no icon";
}

// A fight room refreshed while its object is inactive (all figures at once), while active
// (one figure after another), and a lord's room.
// Expected: three markers at 0.5 on a circle at 0, 120 and 240 degrees, or one lord at zero;
// previews scaled 10 of the reference unit in the preview material, every marker facing the
// start room; at once one sound on the icon, in sequence one on each marker at 0.3, 0.5 and
// 0.6 s.
TEST_F(RoomTileDisplayIconTest, FightIconsRaiseTheirFiguresAtOnceInSequenceOrAsTheLord)
{
    const auto expectCircle = [&](const std::vector<Engine::GameObject*>& markers) {
        ASSERT_EQ(markers.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const float a = glm::radians(120.0f * static_cast<float>(i));
            const glm::vec3 local = markers[i]->GetTransform().LocalPosition();
            EXPECT_NEAR(local.x, 0.5f * std::cos(a), 1e-5f);
            EXPECT_NEAR(local.y, 0.0f, 1e-5f);
            EXPECT_NEAR(local.z, 0.5f * std::sin(a), 1e-5f);
            ExpectPreview(markers[i], "VexilWarrior", "Map/FigurePreview");
            ExpectFacesStartRoom(markers[i]);
        }
    };
    {
        SCOPED_TRACE("inactive room: at once");
        room->GetGameObject()->SetActive(false);
        Place("DungeonEvent_Fight");
        room->RefreshEvent();
        ASSERT_EQ(Icon(), "RoomIcoFight");
        expectCircle(Markers(room->roomIcoCurrent.Get()));
        EXPECT_EQ(AllOneShots(), Names{std::string("RoomIcoFight: ") + kFigureSound});
    }
    {
        SCOPED_TRACE("active room: in sequence");
        Empty();
        room->GetGameObject()->SetActive(true);
        Recorder().Clear();
        Place("DungeonEvent_Fight");
        room->RefreshEvent();
        Engine::GameObject* icon = room->roomIcoCurrent.Get();
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(Markers(icon).empty());
        std::vector<float> raisedAt;
        for (int frame = 1; frame <= 30; ++frame) {
            Frames(1);
            while (raisedAt.size() < Markers(icon).size()) raisedAt.push_back(frame / 30.0f);
        }
        const std::vector<float> due{0.3f, 0.5f, 0.6f};
        ASSERT_EQ(raisedAt.size(), due.size());
        for (std::size_t i = 0; i < due.size(); ++i) {
            EXPECT_GE(raisedAt[i], due[i] - 1e-4f) << "figure " << i;
            EXPECT_LE(raisedAt[i], due[i] + 0.1f) << "figure " << i;
        }
        expectCircle(Markers(icon));
        const std::string onMarker = std::string("PointerVexil: ") + kFigureSound;
        EXPECT_EQ(AllOneShots(), (Names{onMarker, onMarker, onMarker}));
    }
    {
        SCOPED_TRACE("lord");
        Empty();
        Recorder().Clear();
        Place("DungeonEvent_LordFight");
        room->RefreshEvent();
        ASSERT_EQ(Icon(), "RoomIcoFightLord");
        const auto markers = Markers(room->roomIcoCurrent.Get());
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_EQ(markers[0]->GetTransform().LocalPosition(), glm::vec3(0.0f));
        ExpectPreview(markers[0], "VexilLord", "Map/LordPreview");
        ExpectFacesStartRoom(markers[0]);
        EXPECT_EQ(AllOneShots(), Names{std::string("PointerVexil: ") + kFigureSound});
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Room"}), 0);
}

// The libraries without a part: no exploration library, then one lacking the fight icon's
// figures, refreshed on several rooms' worth of fights.
// Expected: no icon or no figure, one warning per missing field on the room.
TEST_F(RoomTileDisplayIconTest, ALibraryLackingAnIconOrFigurePartSkipsItAndWarnsOnce)
{
    auto* library = Brasswick::Libraries::ExplorationLibrary::Instance();
    ASSERT_NE(library, nullptr);
    library->roomIcoMystery.clear();
    library->hudVexilPreview.clear();
    room->GetGameObject()->SetActive(false);
    Place(nullptr);
    room->RefreshEvent();
    room->RefreshEvent();
    EXPECT_EQ(Icon(), "none");
    Empty();
    Place("DungeonEvent_Fight");
    room->RefreshEvent();
    ASSERT_EQ(Icon(), "RoomIcoFight");
    const auto markers = Markers(room->roomIcoCurrent.Get());
    ASSERT_EQ(markers.size(), 3u) << "the markers stand without their previews";
    for (auto* marker : markers) EXPECT_EQ(marker->ChildCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"RoomTile (2, 3)", "roomIcoMystery"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"RoomTile (2, 3)", "hudVexilPreview"}), 1);
}

} // namespace
} // namespace Cindral::Dungeon::Exploration::Testing
