#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "support/OneActionTask.h"
#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "actions/ActionEmergePlatformActivate.h"
#include "actions/ActionEmergePlatformEmergeEnded.h"
#include "actions/ActionEmergePlatformInit.h"
#include "actions/ActionEmergePlatformInitNotEmerged.h"
#include "actions/ActionEmergePlatformOnBattleInizialized.h"
#include "actions/ActionFlyingPlatformActivate.h"
#include "actions/ActionFlyingPlatformInit.h"
#include "actions/ActionGridManagerScan.h"
#include "actions/ActionIAreaTriggerActive.h"
#include "actions/ActionIAreaTriggerDeactive.h"
#include "actions/ActionIAreaTriggerRefreshGridNode.h"
#include "actions/ActionINodeTeleport.h"
#include "blackbox/StepGameObjectTranslate.h"
#include "blackbox/StepTransformTweenTransform.h"
#include "entities/AreaTriggerInfo.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformDataMb.h"
#include "entities/FlyingPlatformPath.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeInteractive.h"
#include "entities/Node.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilWarrior.h"
#include "grid/GridBorderOutsideOutline.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDShapeHide.h"
#include "timelines/StepHUDTacticalPointBarShow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Entities::EmergePlatform;
using Entities::FlyingPlatform;
using Strings = std::vector<std::string>;

// The battle room of the skill tests with the room of placed things (TestPlacementZones) laid
// over it: an emerging platform whose deck at (4, 0, 4) carries a warrior, a sentry turret, a
// landing zone and an archive of 10 points at most; a flying platform with routes A, B and C
// carrying a warrior, a turret and a zone; and zones on the floor.
class MapObjectActionsTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        Battle::BattleManager::gridManager = manager;
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        Battle::BattleManager::turnManager = turns;
        turns->SetNbTurn(2);
        std::string error;
        Brasswick::Engine::Scene* placed =
            app->Scenes().LoadScene("TestPlacementZones", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(placed, nullptr) << error;
        for (Brasswick::Engine::GameObject* root : placed->GetRootGameObjects()) {
            if (root->Name() == "Room") room = root;
        }
        ASSERT_NE(room, nullptr);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*room);
        app->Tick();
        flying = room->FindChild("Flying/Lift")->GetComponent<FlyingPlatform>();
        emerge = room->FindChild("Emerge/Lift")->GetComponent<EmergePlatform>();
        ASSERT_TRUE(flying && emerge);
        walking = manager->GetGrid(GRID::Grid_1x1);
        flyingGrid = manager->GetGrid(GRID::Grid_Flying);
        ASSERT_TRUE(walking && flyingGrid);
        pathfinder = Brasswick::Engine::Pathfinder::Active();
        ASSERT_NE(pathfinder, nullptr);
    }
    void TearDown() override
    {
        Battle::BattleManager::turnManager = nullptr;
        SkillTaskBaseFixture::TearDown();
    }

    bool Act(std::shared_ptr<Blackbox::Actions::Action> action, LaneReader& lanes, int frames = 30)
    {
        return lanes.Run(*app, std::make_shared<OneActionTask>(std::move(action)), frames);
    }
    template <class T>
    T* OnDeck(const char* name) const
    {
        Brasswick::Engine::GameObject* object = emerge->GetContainer()->FindChild(name);
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }
    std::vector<Brasswick::Engine::Collider*> Colliders() const
    {
        return emerge->GetGameObject()->GetComponentsInChildren<Brasswick::Engine::Collider>(true);
    }

    Battle::TurnManager* turns = nullptr;
    Brasswick::Engine::GameObject* room = nullptr;
    FlyingPlatform* flying = nullptr;
    EmergePlatform* emerge = nullptr;
    Grids::GridRoom* walking = nullptr;
    Grids::GridRoom* flyingGrid = nullptr;
    Brasswick::Engine::Pathfinder* pathfinder = nullptr;
};

// What: an emerging platform taken up by its battle-start actions, sunk or already risen.
// Actions: its init, its not-emerged switch-off when sunk, its battle-start action.
// Expected: a sunk one carries the four things on its deck, each out of play, and goes to
// (x, -20, z) at once with every collider off; a risen one stays where it is, colliders on, and
// its load leaves what it carries in play.
TEST_F(MapObjectActionsTest, AnEmergingPlatformStartsSunkOrRisenAsItsRecordSays)
{
    auto* warrior = OnDeck<Entities::NodeVexilWarrior>("Climber");
    auto* sentry = OnDeck<Entities::NodeVexilTurret>("Sentry");
    auto* archive = OnDeck<Entities::NodeTacticalPointVexilArchive>("Archive");
    ASSERT_TRUE(warrior && sentry && archive);
    emerge->GetGameObject()->AddComponent<Brasswick::Engine::BoxCollider>();
    const glm::vec3 start = emerge->GetGameObject()->GetTransform().Position();
    const struct {
        const char* name;
        bool emerged;
        float height;
    } rows[] = {{"risen", true, start.y}, {"sunk", false, EmergePlatform::SUNK_HEIGHT}};
    // The risen row first: the sunk one leaves the platform underground.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        emerge->GetEmergePlatformData()->isEmerged = row.emerged;
        LaneReader lanes;
        ASSERT_TRUE(Act(std::make_shared<Actions::ActionEmergePlatformInit>(emerge), lanes));
        EXPECT_EQ(emerge->GetNodes().size(), 4u) << "the warrior, the sentry, the landing zone and the archive";
        if (!row.emerged) ASSERT_TRUE(Act(std::make_shared<Actions::ActionEmergePlatformInitNotEmerged>(emerge), lanes));
        ASSERT_TRUE(Act(std::make_shared<Actions::ActionEmergePlatformOnBattleInizialized>(emerge), lanes));
        const glm::vec3 now = emerge->GetGameObject()->GetTransform().Position();
        EXPECT_FLOAT_EQ(now.y, row.height);
        EXPECT_FLOAT_EQ(now.x, start.x);
        EXPECT_FLOAT_EQ(now.z, start.z);
        for (Brasswick::Engine::Collider* collider : Colliders()) EXPECT_EQ(collider->Enabled(), row.emerged);
        EXPECT_EQ(warrior->IsActive(), row.emerged);
        EXPECT_EQ(static_cast<Entities::INodeInteractive*>(sentry)->GetDisable(), !row.emerged);
        EXPECT_EQ(archive->GetActive(), row.emerged);
        const auto sinks = lanes.Of<Blackbox::Steps::StepTransformTweenTransform>();
        EXPECT_EQ(sinks.size(), row.emerged ? 0u : 1u) << "the sinking is shown at once";
    }
}

// What: the rise and its end on a sunk platform whose archive was half spent. Actions: the
// activation, the frames of the rise, then the end of the rise. Expected: risen at once; the lane
// plays the start, a 3 s rise easing out (well above half way at half time), the flag and the
// stop; the flag is down until the rise is shown. At the end the colliders are on, every cell
// queued for rescan is flushed, the warrior stands active on a blocked cell, the sentry and the
// archive are on, the archive holds 10 and shows a bar of 10 and its lit model.
TEST_F(MapObjectActionsTest, TheRiseIsShownOverThreeSecondsAndItsEndBringsTheDeckIntoPlay)
{
    auto* warrior = OnDeck<Entities::NodeVexilWarrior>("Climber");
    auto* sentry = OnDeck<Entities::NodeVexilTurret>("Sentry");
    auto* archive = OnDeck<Entities::NodeTacticalPointVexilArchive>("Archive");
    ASSERT_TRUE(warrior && sentry && archive);
    LaneReader setUp;
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionEmergePlatformInit>(emerge), setUp));
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionEmergePlatformInitNotEmerged>(emerge), setUp));
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionEmergePlatformOnBattleInizialized>(emerge), setUp));
    archive->SetTacticalPoint(3);
    Entities::NodeTacticalPointVexilArchiveModel* model = archive->Model();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->dataParticle.Get(), nullptr);
    model->dataParticle.Get()->GetGameObject()->SetActive(false);
    const glm::vec3 place = emerge->GetPosition();

    auto rise = std::make_shared<Actions::ActionEmergePlatformActivate>(emerge);
    LaneReader lanes;
    lanes.Tick(*app);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::make_shared<OneActionTask>(rise), std::make_shared<bool>(false)));
    lanes.Tick(*app);
    EXPECT_TRUE(emerge->GetEmergePlatformData()->isEmerged) << "risen at once";
    EXPECT_FALSE(rise->IsPlatformActive());
    const Strings kinds{"StepEmergePlatformMoveStart", "StepTransformTweenTransform", "StepCallback", "StepEmergePlatformMoveStop"};
    EXPECT_EQ(lanes.TextsOf(kinds), kinds);
    lanes.Frames(*app, 45);  // half of the rise at 30 frames a second
    const float halfWay = emerge->GetGameObject()->GetTransform().Position().y;
    EXPECT_FALSE(rise->IsPlatformActive());
    const float outSine = EmergePlatform::SUNK_HEIGHT * (1.0f - std::sin(0.25f * 3.14159265f));
    EXPECT_NEAR(halfWay, place.y + outSine, 1.0f) << "out-sine, not linear (" << EmergePlatform::SUNK_HEIGHT / 2 << ")";
    lanes.Frames(*app, 60);
    EXPECT_TRUE(rise->IsPlatformActive());
    EXPECT_EQ(emerge->GetGameObject()->GetTransform().Position(), place);

    // The warrior stands on its deck cell, left free while it was sunk.
    Grids::GridNode* deckCell = walking->GetNode(warrior->Get()->GetGameObject()->GetTransform().Position());
    ASSERT_NE(deckCell, nullptr);
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionINodeTeleport>(warrior->Get(), deckCell->Position(), true), setUp));
    deckCell->SetWalkable(true, false);

    LaneReader ended;
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionEmergePlatformEmergeEnded>(emerge), ended));
    for (Brasswick::Engine::Collider* collider : Colliders()) EXPECT_TRUE(collider->Enabled());
    EXPECT_TRUE(warrior->IsActive());
    EXPECT_EQ(warrior->GetGridNode(), deckCell);
    EXPECT_FALSE(deckCell->Walkable()) << "the unit blocks its cell";
    EXPECT_FALSE(static_cast<Entities::INodeInteractive*>(sentry)->GetDisable());
    EXPECT_TRUE(archive->GetActive());
    EXPECT_EQ(archive->GetTacticalPoint(), 10);
    const auto bars = ended.Of<Timelines::StepHUDTacticalPointBarShow>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars.front().As<Timelines::StepHUDTacticalPointBarShow>()->GetTacticalPoint(), 10);
    EXPECT_TRUE(model->dataParticle.Get()->GetGameObject()->ActiveSelf()) << "the archive's model is lit";
}

// What: the end of the rise flushes the path finder after its rescans. Actions: an update of a
// far cell left pending, then the end of the rise. Expected: neither that update nor any rescan
// of the platform's cells is left pending; only the warrior's blocking of its own cell, queued
// after the flush, may wait.
TEST_F(MapObjectActionsTest, TheEndOfTheRiseFlushesTheRescannedCells)
{
    LaneReader lanes;
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionEmergePlatformInit>(emerge), lanes));
    ASSERT_FALSE(emerge->GetGridNodes().empty());
    auto* warrior = OnDeck<Entities::NodeVexilWarrior>("Climber");
    ASSERT_NE(warrior, nullptr);
    pathfinder->FlushGraphUpdates();
    Grids::GridNode* far = walking->GetNode(0, 0);
    ASSERT_NE(far, nullptr);
    far->Scan();
    ASSERT_GT(pathfinder->PendingUpdateCount(), 0u);
    Actions::ActionEmergePlatformEmergeEnded end(emerge);
    end.ManageGameEffects();
    for (const auto& update : pathfinder->PendingUpdates()) {
        const glm::vec3 centre = update.bounds.center;
        EXPECT_NE(walking->GetNode(centre), far) << "the earlier update was flushed";
        bool own = false;
        for (Grids::GridNode* cell : warrior->GetGridNodes()) own = own || walking->GetNode(centre) == cell || flyingGrid->GetNode(centre) == cell;
        EXPECT_TRUE(own) << "only the warrior's cell waits";
    }
}

// What: a flight along route B. Actions: the activation added, then its frames played. Expected:
// before any frame the record's position, the cells and the carried warrior are at B's end,
// moved by (end - start); the lane shows the start, a move through B's points at speed 8 and the
// stop; the end handler is called once, when the move is over.
TEST_F(MapObjectActionsTest, AFlightIsAtItsDestinationBeforeItIsShownAndCallsItsEndOnce)
{
    LaneReader setUp;
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionFlyingPlatformInit>(flying), setUp));
    const auto& record = flying->GetFlyingPlatformData();
    ASSERT_EQ(record->paths.size(), 3u);
    const auto routeB = record->paths[1];
    const glm::vec3 from = flying->GetPosition();
    const glm::vec3 to = routeB->GetLastPoint();
    const auto gunners = flying->GetContainer()->GetComponentsInChildren<Entities::NodeVexilWarrior>(true);
    ASSERT_EQ(gunners.size(), 1u);
    Entities::Node* gunner = gunners.front()->Get();
    const glm::vec3 gunnerFrom = gunner->GetPosition();

    int calls = 0;
    auto flight = std::make_shared<Actions::ActionFlyingPlatformActivate>(flying, routeB, [&calls] { ++calls; });
    auto task = std::make_shared<OneActionTask>(flight);
    LaneReader lanes;
    lanes.Tick(*app);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(task, std::make_shared<bool>(false)));
    lanes.Tick(*app);
    EXPECT_EQ(flying->GetPosition(), to);
    EXPECT_EQ(record->GetPath(), routeB);
    EXPECT_EQ(gunner->GetPosition(), gunnerFrom + to - from);
    std::vector<Grids::GridNode*> cells;
    for (const glm::vec3& c : flying->GetCoordinates()) cells.push_back(walking->GetNode(c + to - record->GetFirstPath()->GetFirstPoint()));
    EXPECT_EQ(flying->GetGridNodes(), cells);
    EXPECT_EQ(calls, 0);
    const auto moves = lanes.Of<Blackbox::Steps::StepGameObjectTranslate>();
    ASSERT_EQ(moves.size(), 1u);
    const auto* move = moves.front().As<Blackbox::Steps::StepGameObjectTranslate>();
    EXPECT_FLOAT_EQ(move->GetSpeed(), 8.0f);
    EXPECT_EQ(move->GetPath(), routeB->points);
    EXPECT_EQ(lanes.TextsOf(Strings{"StepFlyingPlatformMoveStart", "StepGameObjectTranslate", "StepFlyingPlatformMoveStop"}),
              (Strings{"StepFlyingPlatformMoveStart", "StepGameObjectTranslate", "StepFlyingPlatformMoveStop"}));
    lanes.Frames(*app, 150);
    EXPECT_EQ(calls, 1);
}

// What: a flight along a route with no points. Expected: nothing moves, nothing is shown, and
// the end handler is called at once so that nothing waits for it.
TEST_F(MapObjectActionsTest, AFlightWithoutPointsChangesNothingAndEndsAtOnce)
{
    LaneReader setUp;
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionFlyingPlatformInit>(flying), setUp));
    const glm::vec3 from = flying->GetPosition();
    const auto before = flying->GetFlyingPlatformData()->GetPath();
    int calls = 0;
    LaneReader lanes;
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionFlyingPlatformActivate>(flying, std::make_shared<Entities::FlyingPlatformPath>(9),
                                                                          [&calls] { ++calls; }),
                    lanes));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(flying->GetPosition(), from);
    EXPECT_EQ(flying->GetFlyingPlatformData()->GetPath(), before);
    EXPECT_TRUE(lanes.Of<Blackbox::Steps::StepGameObjectTranslate>().empty());
}

// What: a flying platform that has nowhere to fly. Actions: a platform set up with no routes, and
// one whose second route has no points. Expected: one error each naming the object and the field
// (and the empty route); the first never activates.
TEST_F(MapObjectActionsTest, APlatformWithoutRoutesOrWithAnEmptyRouteIsAnErrorNamingIt)
{
    struct Row {
        const char* name;
        int routes;
        Strings words;
    };
    const Row rows[] = {
        {"NoRoutes", 0, {"NoRoutes", "pathContainer", "no paths"}},
        {"HollowRoute", 2, {"HollowRoute", "pathContainer", "Path1", "no points"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        auto* holder = scene->CreateGameObject(row.name);
        auto* lift = scene->CreateGameObject("Lift");
        lift->SetParent(holder, false);
        auto* platform = lift->AddComponent<FlyingPlatform>();
        auto* routes = scene->CreateGameObject("Routes");
        routes->SetParent(holder, false);
        for (int i = 0; i < row.routes; ++i) {
            auto* path = scene->CreateGameObject("Path" + std::to_string(i));
            path->SetParent(routes, false);
            if (i == 0) scene->CreateGameObject("P0")->SetParent(path, false);
        }
        auto* data = holder->AddComponent<Entities::FlyingPlatformDataMb>();
        data->pathContainer = &routes->GetTransform();
        data->SetNode(platform);
        data->Setup();
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, row.words), 1);
        if (row.routes == 0) EXPECT_FALSE(platform->CanBeActivated());
    }
}

// What: the rescan action over the room's grids. Rows: no list, an empty list, two walking cells.
// Expected: without cells every cell of both grids is queued for rescan; with cells, those cells,
// then the flying grid's cells at the same places, in the list's order; nothing is flushed.
TEST_F(MapObjectActionsTest, TheGridRescanCoversBothGridsOrTheListedCellsOnEach)
{
    Grids::GridNode* a = walking->GetNode(3, 2);
    Grids::GridNode* b = walking->GetNode(7, 5);
    ASSERT_TRUE(a && b);
    const std::size_t everything = walking->GetNodes().size() + flyingGrid->GetNodes().size();
    struct Row {
        const char* name;
        bool hasList;
        std::vector<Grids::GridNode*> list;
        std::size_t queued;
    };
    const Row rows[] = {
        {"no list", false, {}, everything},
        {"empty list", true, {}, everything},
        {"two walking cells", true, {a, b}, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        pathfinder->FlushGraphUpdates();
        Actions::ActionGridManagerScan scan(manager, row.hasList ? &row.list : nullptr);
        scan.ManageGameEffects();
        EXPECT_EQ(pathfinder->PendingUpdateCount(), row.queued) << "rescanned and left for the next flush";
        if (row.list.empty()) {
            EXPECT_FALSE(scan.GetGridNodes().has_value());
            continue;
        }
        ASSERT_TRUE(scan.GetGridNodes().has_value());
        const std::vector<Grids::GridNode*> expected{a, b, flyingGrid->GetNode(a->Position()), flyingGrid->GetNode(b->Position())};
        EXPECT_EQ(*scan.GetGridNodes(), expected);
        const auto& pending = pathfinder->PendingUpdates();
        ASSERT_EQ(pending.size(), 4u);
        EXPECT_NE(pending[0].graphMask, pending[2].graphMask) << "the walking grid's, then the flying grid's";
        EXPECT_EQ(pending[0].graphMask, pending[1].graphMask);
        EXPECT_EQ(pending[2].graphMask, pending[3].graphMask);
    }
}

// What: a zone's outline drawn and hidden. Rows: a shown zone; the same with blocked cells shown;
// a zone that is not shown, forced and not forced. Expected: a drawn outline keeps the walkable
// cells (all with SetShowUnwalkable), and each of its pieces is drawn twice, white, width 4,
// under the zone's object, as "<hash>AreaTrigger<i>" and "<hash>AreaTrigger2<i>" 0.2 higher;
// an unshown zone draws nothing and keeps its old outline. The hiding hides the shape id, then
// both ids of every piece, and keeps the outline.
TEST_F(MapObjectActionsTest, AZoneOutlineIsDrawnTwiceInWhiteAndHiddenByItsIds)
{
    // The shown zone of the room covering the most cells.
    Entities::IAreaTrigger* zone = nullptr;
    std::size_t most = 0;
    for (Entities::IAreaTrigger* candidate : room->GetComponentsInChildren<Entities::IAreaTrigger>(true)) {
        if (!candidate->IsShown() || !candidate->GetInfo()) continue;
        LaneReader refresh;
        ASSERT_TRUE(Act(std::make_shared<Actions::ActionIAreaTriggerRefreshGridNode>(candidate), refresh));
        const std::unordered_set<Grids::GridNode*> covered(candidate->GetGridNodes().begin(), candidate->GetGridNodes().end());
        if (covered.size() > most) {
            most = covered.size();
            zone = candidate;
        }
    }
    ASSERT_NE(zone, nullptr);
    std::unordered_set<Grids::GridNode*> cells(zone->GetGridNodes().begin(), zone->GetGridNodes().end());
    cells.erase(nullptr);
    ASSERT_GE(cells.size(), 2u);
    (*cells.begin())->SetWalkable(false, false);
    pathfinder->FlushGraphUpdates();
    const auto walkableCells = static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), [](Grids::GridNode* c) { return c->Walkable(); }));
    ASSERT_LT(walkableCells, cells.size()) << "one cell of the zone is blocked";
    const std::string hash = std::to_string(Actions::ActionIAreaTriggerActive::HashCode(zone));

    const struct {
        const char* name;
        bool showUnwalkable;
        std::size_t cellsOutlined;
    } rows[] = {{"walkable cells", false, walkableCells}, {"blocked cells too", true, cells.size()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto draw = std::make_shared<Actions::ActionIAreaTriggerActive>(zone);
        draw->SetShowUnwalkable(row.showUnwalkable);
        LaneReader lanes;
        ASSERT_TRUE(Act(draw, lanes));
        const auto& outline = zone->GetInfo()->outline;
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->availableNodes.size(), row.cellsOutlined);
        const auto lines = lanes.Of<Timelines::StepHUDLineDraw>();
        ASSERT_EQ(lines.size(), 2 * outline->GetLines().size());
        ASSERT_FALSE(lines.empty());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto* line = lines[i].As<Timelines::StepHUDLineDraw>();
            const bool second = i % 2 == 1;
            EXPECT_EQ(line->GetId(), hash + (second ? "AreaTrigger2" : "AreaTrigger") + std::to_string(i / 2));
            EXPECT_EQ(line->GetColor(), (Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
            EXPECT_FLOAT_EQ(line->GetWidth(), 4.0f);
            EXPECT_EQ(line->GetOffset(), glm::vec3(0.0f, second ? 0.2f : 0.0f, 0.0f));
            EXPECT_EQ(line->GetParent(), zone->GetSceneObject());
        }
    }

    // A zone that is not shown is only drawn when forced.
    Entities::IAreaTrigger* hidden = nullptr;
    for (Entities::IAreaTrigger* candidate : room->GetComponentsInChildren<Entities::IAreaTrigger>(true)) {
        if (candidate->IsShown() || !candidate->GetInfo()) continue;
        LaneReader found;
        ASSERT_TRUE(Act(std::make_shared<Actions::ActionIAreaTriggerRefreshGridNode>(candidate), found));
        if (!candidate->GetGridNodes().empty()) hidden = candidate;
    }
    ASSERT_NE(hidden, nullptr) << "the room has a zone that is not shown";
    LaneReader forced;
    auto force = std::make_shared<Actions::ActionIAreaTriggerActive>(hidden);
    force->SetForceShow(true).SetShowUnwalkable(true);
    ASSERT_TRUE(Act(force, forced));
    const auto kept = hidden->GetInfo()->outline;
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(forced.Of<Timelines::StepHUDLineDraw>().empty());
    LaneReader unforced;
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionIAreaTriggerActive>(hidden), unforced));
    EXPECT_TRUE(unforced.Of<Timelines::StepHUDLineDraw>().empty());
    EXPECT_EQ(hidden->GetInfo()->outline, kept) << "the old outline stays";

    LaneReader hiding;
    const auto outline = zone->GetInfo()->outline;
    ASSERT_TRUE(Act(std::make_shared<Actions::ActionIAreaTriggerDeactive>(zone), hiding));
    Strings expected{"StepHUDShapeHide " + hash + "AreaTrigger"};
    for (std::size_t i = 0; i < outline->GetLines().size(); ++i) {
        expected.push_back("StepHUDLineHide " + hash + "AreaTrigger" + std::to_string(i));
        expected.push_back("StepHUDLineHide " + hash + "AreaTrigger2" + std::to_string(i));
    }
    Strings seen;
    for (const auto& entry : hiding.Of<Timelines::StepHUDShapeHide>()) {
        seen.push_back("StepHUDShapeHide " + entry.As<Timelines::StepHUDShapeHide>()->GetId());
    }
    for (const auto& entry : hiding.Of<Timelines::StepHUDLineHide>()) {
        seen.push_back("StepHUDLineHide " + entry.As<Timelines::StepHUDLineHide>()->GetId());
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(zone->GetInfo()->outline, outline) << "hiding keeps the outline";
}

} // namespace
} // namespace SkillTaskBaseTests
