#include "QueryStandIns.h"

#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeOrbdrone.h"
#include "grid/GridNode.h"
#include "helpers/SearchFlyingPlatformFactory.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "helpers/SearchINodeInteractiveFactory.h"
#include "helpers/SearchNodeBarrierConstraints.h"
#include "helpers/SearchNodeBarrierFactory.h"
#include "helpers/SearchNodeConstraints.h"
#include "helpers/SearchNodeFactory.h"
#include "helpers/SearchNodeThroneConstraints.h"
#include "saves/UniqueId.h"

namespace QueryTests {
namespace {

using Cindral::Config::SearchFlyingPlatformFactory;
using Cindral::Config::SearchINodeInteractiveConstraints;
using Cindral::Config::SearchINodeInteractiveFactory;
using Cindral::Config::SearchNodeBarrierConstraints;
using Cindral::Config::SearchNodeBarrierFactory;
using Cindral::Config::SearchNodeConstraints;
using Cindral::Config::SearchNodeFactory;

// A map object whose execution count, limit, own check and room-entry flags the test sets.
class Console : public Lever {
public:
    int maximum = -1;
    int current = 0;
    bool ownCheck = true;
    bool onEnterRoom = false;
    bool enteredRoom = false;

    int GetMaxExecution() const override { return maximum; }
    int GetCurrentExecution() const override { return current; }
    std::function<bool(INodeInteractive*)> CanExecute() const override
    {
        return [this](INodeInteractive* self) { return self == this && ownCheck; };
    }
    bool AutoExecuteWhenEnterRoom() const override { return onEnterRoom; }
    bool GetHasAutoExecuteWhenEnterRoom() const override { return enteredRoom; }
};

class MapObjectQueriesTest : public QueryFixture {
protected:
    // A node on its own object, initialised as the mission does; with an identity when given.
    Node* Identified(const std::string& name, const std::optional<Engine::Guid>& guid)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        if (guid) object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(*guid);
        Node* node = object->AddComponent<Node>();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return node;
    }
};

// What is tested: resolving saved links by id.
// Actions: register a node without identity, two nodes sharing an id, a drone under its own id,
// then destroy the drone's object.
// Expected: unknown and empty ids give null (the node without identity never answers for a
// missing link), a shared id the first registered, the component form its component or null.
TEST_F(MapObjectQueriesTest, GetNodeResolvesIdsToLiveNodesOnly)
{
    Node* anonymous = Identified("Anonymous", std::nullopt);
    Identified("Blank", Engine::Guid::Empty());
    const Engine::Guid shared = Engine::Guid::New();
    Node* first = Identified("First", shared);
    Identified("Second", shared);
    const Engine::Guid droneId = Engine::Guid::New();
    Node* droneNode = Identified("Drone", droneId);
    auto* drone = droneNode->GetGameObject()->AddComponent<NodeOrbdrone>();

    EXPECT_TRUE(SearchNodeConstraints::IsAvailable(anonymous));
    EXPECT_EQ(SearchNodeFactory::GetNode(Engine::Guid::New()), nullptr) << "unknown id";
    EXPECT_EQ(SearchNodeFactory::GetNode(Engine::Guid::Empty()), nullptr) << "empty id";
    EXPECT_EQ(SearchNodeFactory::GetNode<Node>(Engine::Guid::Empty()), nullptr) << "empty id, component form";
    EXPECT_EQ(SearchNodeFactory::GetNode(shared), first) << "shared id";
    EXPECT_EQ(SearchNodeFactory::GetNode<NodeOrbdrone>(droneId), drone);
    EXPECT_EQ(SearchNodeFactory::GetNode<NodeBarrier>(droneId), nullptr) << "no such component";

    Engine::GameObject::DestroyImmediate(droneNode->GetGameObject());
    EXPECT_EQ(SearchNodeFactory::GetNode<NodeOrbdrone>(droneId), nullptr) << "destroyed";
    EXPECT_EQ(SearchNodeFactory::GetNode(droneId), nullptr) << "destroyed";
    EXPECT_FALSE(SearchNodeConstraints::IsAvailable(nullptr));
}

// What is tested: whether a map object may run, by hand and on room entry.
// Actions: per row, set the object's activity, limit, count and own check.
// Expected: a negative limit is unlimited, 0 never runs, a reached limit stops it, an inactive
// object or a failing own check never runs; the lists keep the objects that may.
TEST_F(MapObjectQueriesTest, CanExecuteHonoursTheLimitAndTheObjectsOwnCheck)
{
    auto* console = Make<Console>("Console");
    const struct {
        const char* what;
        bool active;
        int maximum, current;
        bool ownCheck, expected;
    } rows[] = {
        {"unlimited", true, -1, 50, true, true},
        {"never", true, 0, 0, true, false},
        {"under the limit", true, 2, 1, true, true},
        {"limit reached", true, 2, 2, true, false},
        {"inactive", false, -1, 0, true, false},
        {"own check fails", true, -1, 0, false, false},
    };
    for (const auto& row : rows) {
        console->active = row.active;
        console->maximum = row.maximum;
        console->current = row.current;
        console->ownCheck = row.ownCheck;
        EXPECT_EQ(SearchINodeInteractiveConstraints::CanExecute(console), row.expected) << row.what;
    }
    EXPECT_FALSE(SearchINodeInteractiveConstraints::CanExecute(nullptr));

    auto* door = Make<Console>("Door");
    door->onEnterRoom = true;
    auto* opened = Make<Console>("Opened");
    opened->onEnterRoom = true;
    opened->enteredRoom = true;
    auto* jammed = Make<Console>("Jammed");
    jammed->onEnterRoom = true;
    jammed->maximum = 0;
    console->ownCheck = true;
    for (Console* object : {console, door, opened, jammed}) Search::INodeInteractives.Add(object);
    using Objects = std::vector<INodeInteractive*>;
    EXPECT_EQ(SearchINodeInteractiveFactory::GetAllActiveCanExecute(), (Objects{console, door, opened}));
    EXPECT_EQ(SearchINodeInteractiveFactory::GetAllActivableAtEnterRoom(), (Objects{door}));
}

// What is tested: the live barrier set stays safe to walk while barriers register.
// Actions: register two barriers (one on), then walk the live set and register twenty more
// barriers from inside the walk, enough to move the set's storage.
// Expected: the walk ends without touching freed memory and meets the first two in order; the
// on/off test reads the record.
TEST_F(MapObjectQueriesTest, TheLiveBarrierWalkSurvivesRegistrationsDuringIt)
{
    auto barrier = [&](const std::string& name) {
        auto* node = scene->CreateGameObject(name)->AddComponent<NodeBarrier>();
        Search::NodeBarriers.Add(node);
        return node;
    };
    NodeBarrier* on = barrier("On");
    on->GetNodeBarrierData()->isEnable = true;
    NodeBarrier* off = barrier("Off");
    std::vector<NodeBarrier*> met;
    for (NodeBarrier* walked : SearchNodeBarrierFactory::GetAll()) {
        met.push_back(walked);
        if (walked == on) {
            for (int i = 0; i < 20; ++i) barrier("Late " + std::to_string(i));
        }
    }
    ASSERT_GE(met.size(), 2u);
    EXPECT_EQ(met[0], on);
    EXPECT_EQ(met[1], off);
    EXPECT_TRUE(SearchNodeBarrierConstraints::IsEnable(on));
    EXPECT_FALSE(SearchNodeBarrierConstraints::IsEnable(off));
    EXPECT_FALSE(SearchNodeBarrierConstraints::IsEnable(nullptr));
}

// What is tested: the platform holding a cell, and the thrones' lords.
// Actions: register two flying platforms sharing a cell (one flying every full turn) and a
// throne storing the empty id.
// Expected: a cell's platform is the first registered holding it, none for a free or null
// cell; only the every-turn platform needs activation; the empty id is no lord.
TEST_F(MapObjectQueriesTest, PlatformsByCellAndLordsByIdentity)
{
    GridNode a(nullptr, 0, 0, 0, glm::vec3(0.0f));
    GridNode b(nullptr, 1, 0, 0, glm::vec3(1.0f, 0.0f, 0.0f));
    GridNode free(nullptr, 5, 0, 5, glm::vec3(5.0f, 0.0f, 5.0f));
    auto platform = [&](const std::string& name, std::vector<GridNode*> cells) {
        auto* node = scene->CreateGameObject(name)->AddComponent<FlyingPlatform>();
        node->GetFlyingPlatformData()->gridNodes = std::move(cells);
        Search::FlyingPlatforms.Add(node);
        return node;
    };
    FlyingPlatform* west = platform("West", {&a, &b});
    FlyingPlatform* east = platform("East", {&b});
    east->activateEveryFullTurn = true;
    EXPECT_EQ(SearchFlyingPlatformFactory::GetPlatform(&b), west);
    EXPECT_EQ(SearchFlyingPlatformFactory::GetPlatform(&free), nullptr);
    EXPECT_EQ(SearchFlyingPlatformFactory::GetPlatform(nullptr), nullptr);
    EXPECT_EQ(SearchFlyingPlatformFactory::GetAllNeedActivationEveryTurn(), (std::vector<FlyingPlatform*>{east}));
    EXPECT_FALSE(Cindral::Config::SearchNodeThroneConstraints::HasLord(Engine::Guid::Empty()));
}

} // namespace
} // namespace QueryTests
