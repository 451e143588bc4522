#include "tasks/lifecycle/NodeLifecycleFixture.h"

#include "tasks/buffs/TaskNodeBattleEnd.h"
#include "tasks/buffs/TaskNodeBattleStart.h"
#include "tasks/buffs/TaskNodeBattleTurnBegin.h"
#include "tasks/buffs/TaskNodeBattleTurnEnd.h"
#include "tasks/buffs/TaskNodeDespawn.h"
#include "tasks/buffs/TaskNodeInit.h"

#include <gtest/gtest.h>
#include <iostream>

namespace NodeLifecycleTests {
namespace {

using namespace Cindral::Dungeon::Buffs::Tasks;
using Strings = std::vector<std::string>;

class NodeLifecycleEventsTest : public NodeLifecycleFixture {};

TEST_F(NodeLifecycleEventsTest, Explore)
{
    for (auto make : std::vector<std::function<std::shared_ptr<Blackbox::Tasks::ITask>()>>{
             [&] { return std::make_shared<TaskNodeBattleStart>(warrior); },
             [&] { return std::make_shared<TaskNodeBattleTurnBegin>(warrior); },
             [&] { return std::make_shared<TaskNodeBattleTurnEnd>(warrior); },
             [&] { return std::make_shared<TaskNodeBattleEnd>(warrior); },
             [&] { return std::make_shared<TaskNodeInit>(warrior); },
             [&] { return std::make_shared<TaskNodeDespawn>(warrior); }}) {
        StandInCalls::Clear();
        EXPECT_TRUE(Run(make()));
        std::cout << "----\n";
        for (const auto& n : StandInCalls::Notes()) std::cout << n << "\n";
    }
}

} // namespace
} // namespace NodeLifecycleTests
