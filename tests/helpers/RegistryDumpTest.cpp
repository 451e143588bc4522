#include "QueryStandIns.h"

#include "saves/UniqueId.h"
#include "tasks/mission/BlackboxManagerDebug.h"

namespace QueryTests {
namespace {

using Cindral::Dungeon::Blackbox::BlackboxManagerDebug;

// What is tested: the four registry dumps a bug report gathers.
// Actions: register a unit with an identity, a unit without one (a skill owner and buff carrier
// too), and two plain nodes; then take each dump.
// Expected: each starts with its heading and lists one line per entry, in its factory's order
// (buff carriers newest first), each as "<object name> [<unique id> or no id]".
TEST_F(QueryFixture, TheFactoryDumpsListTheirEntriesInTheFactorysOrder)
{
    const Engine::Guid id = Engine::Guid::New();
    Engine::GameObject* scoutObject = scene->CreateGameObject("Scout");
    scoutObject->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(id);
    Node* scoutNode = scoutObject->AddComponent<Node>();
    Probe* scout = scoutObject->AddComponent<Probe>();
    scout->Register();
    Probe* stray = Make("Stray");
    stray->Register();
    Search::Nodes.Add(scoutNode);
    Engine::GameObject* crateObject = scene->CreateGameObject("Crate");
    Search::Nodes.Add(crateObject->AddComponent<Node>());

    const std::string scoutLine = "Scout [" + id.ToString() + "]\n";
    EXPECT_EQ(BlackboxManagerDebug::LogSearchINodeBuffableFactory(),
              "SearchINodeBuffableFactory.GetAll()\nStray [no id]\n" + scoutLine);
    EXPECT_EQ(BlackboxManagerDebug::LogSearchINodeDestroyableFactory(),
              "SearchINodeDestroyableFactory.GetAll()\n" + scoutLine + "Stray [no id]\n");
    EXPECT_EQ(BlackboxManagerDebug::LogSearchINodeSkillableFactory(),
              "SearchINodeSkillableFactory.GetAll()\n" + scoutLine + "Stray [no id]\n");
    EXPECT_EQ(BlackboxManagerDebug::LogSearchNodeFactory(), "SearchNodeFactory.GetAll()\n" + scoutLine + "Crate [no id]\n");
    Search::Clear();
    EXPECT_EQ(BlackboxManagerDebug::LogSearchNodeFactory(), "SearchNodeFactory.GetAll()\n");
}

} // namespace
} // namespace QueryTests
