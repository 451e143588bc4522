#include "data/BuffTestSupport.h"

#include "blackbox/Task.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IBuffTriggerHit.h"
#include "data/IBuffTriggerRemove.h"
#include "tasks/buffs/ITaskBuffHit.h"

#include <gtest/gtest.h>

#include <string>

namespace BuffTests {
namespace {

using Cindral::Dungeon::Buffs::Tasks::ITaskBuff;
using Cindral::Dungeon::Buffs::Tasks::ITaskBuffHit;

// A trigger task that only says which trigger made it.
class NamedTask : public Cindral::Dungeon::Blackbox::Tasks::Task, public virtual ITaskBuffHit {
public:
    explicit NamedTask(std::string what) : what(std::move(what)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }
    NamedTask& SetNodeBuffable(Cindral::Dungeon::Entities::INodeBuffable* /*node*/) override { return *this; }
    NamedTask& SetBuff(std::shared_ptr<Buff> /*buff*/) override { return *this; }
    NamedTask& SetSource(Cindral::Dungeon::Entities::INodePlayer* /*source*/) override { return *this; }

    std::string what;
};

// One kind answering three triggers, each with a task of its own.
class WardBuff : public BuffClass<WardBuff>,
                 public virtual IBuffTriggerAdd,
                 public virtual IBuffTriggerRemove,
                 public virtual IBuffTriggerHit {
protected:
    std::shared_ptr<ITaskBuff> NewTaskAdd() override { return std::make_shared<NamedTask>("add"); }
    std::shared_ptr<ITaskBuff> NewTaskRemove() override { return std::make_shared<NamedTask>("remove"); }
    std::shared_ptr<ITaskBuffHit> NewTaskHit() override { return std::make_shared<NamedTask>("hit"); }
};

std::string What(const std::shared_ptr<ITaskBuff>& task)
{
    const auto named = std::dynamic_pointer_cast<NamedTask>(task);
    return named ? named->what : "(none)";
}

// A kind may answer several triggers whose operations share a name: each interface hands out
// its own task, a new one at each request, and the held clone answers like its template.
TEST(BuffTriggerTest, EachTriggerHandsOutItsOwnFreshTask)
{
    BuffContainer container;
    container.Add(std::make_shared<WardBuff>());
    int held = 0;
    for (const auto& hit : container.Gets<IBuffTriggerHit>()) {
        ++held;
        EXPECT_EQ(What(hit->GetTask()), "hit");
        EXPECT_NE(hit->GetTask(), hit->GetTask());
        EXPECT_EQ(What(dynamic_cast<IBuffTriggerAdd&>(hit->GetBuff()).GetTask()), "add");
        EXPECT_EQ(What(dynamic_cast<IBuffTriggerRemove&>(hit->GetBuff()).GetTask()), "remove");
    }
    EXPECT_EQ(held, 1);
}

} // namespace
} // namespace BuffTests
