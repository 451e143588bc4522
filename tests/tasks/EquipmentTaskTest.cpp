#include "unitturn/SkillTaskBaseFixture.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourBreakable.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourConsumableData.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentBehaviourTriggerEndTurnOwner.h"
#include "entities/IPlatform.h"
#include "platform/scene/SceneTestSupport.h"
#include "tasks/unitturn/TaskIEquipmentBehaviour.h"
#include "tasks/unitturn/TaskIEquipmentEndTurn.h"
#include "tasks/unitturn/TaskIEquipmentReset.h"
#include "tasks/unitturn/TaskIEquipmentUse.h"
#include "tasks/unitturn/TaskIPlatformInit.h"
#include "tasks/unitturn/TaskIPlatformOnBattleInitialized.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Data::EquipmentBehaviourBreakableData;
using Data::EquipmentBehaviourConsumableData;
using Data::EquipmentBehaviourVessantData;
using Data::EquipmentInstance;
using UnitTurn::Tasks::TaskIEquipmentEndTurn;
using UnitTurn::Tasks::TaskIEquipmentReset;
using UnitTurn::Tasks::TaskIEquipmentUse;

// The item-use task with each of its parts noting what the item held when that part began, so
// the order of the count, the spirit, the stock and the break shows in the notes.
class NotedUse : public TaskIEquipmentUse {
public:
    using TaskIEquipmentUse::TaskIEquipmentUse;

protected:
    Brasswick::Engine::Routine Vessant(std::shared_ptr<Data::EquipmentBehaviourVessant> vessant) override
    {
        Note("spirit", vessant != nullptr);
        co_yield TaskIEquipmentUse::Vessant(std::move(vessant));
    }
    Brasswick::Engine::Routine Consumable(std::shared_ptr<Data::EquipmentBehaviourConsumable> consumable) override
    {
        Note("stock", consumable != nullptr);
        co_yield TaskIEquipmentUse::Consumable(std::move(consumable));
    }
    Brasswick::Engine::Routine Breakable(std::shared_ptr<Data::EquipmentBehaviourBreakable> breakable) override
    {
        Note("break", breakable != nullptr);
        co_yield TaskIEquipmentUse::Breakable(std::move(breakable));
    }

private:
    // "part uses=U level=L stock=S", "-" for a part whose behaviour the item lacks.
    void Note(const std::string& part, bool present) const
    {
        std::string text = part + (present ? "" : " -");
        text += " uses=" + std::to_string(item->GetDefaultData().nbUseInTurn);
        if (auto spirit = item->GetData<EquipmentBehaviourVessantData>()) text += " level=" + std::to_string(spirit->spiritLevel);
        if (auto stock = item->GetData<EquipmentBehaviourConsumableData>()) text += " stock=" + std::to_string(stock->itemsInStock);
        StandInCalls::Note(text);
    }
};

// A behaviour that acts at its owner's turn end; its task notes item and behaviour, the uses the
// unit's items still count, waits a frame and notes its end, so an unawaited task shows.
class TurnEndMark : public Data::EquipmentBehaviour<Data::EquipmentBehaviourData>,
                    public Data::IEquipmentBehaviourTriggerEndTurnOwner {
public:
    explicit TurnEndMark(std::string name) : name(std::move(name)) {}
    std::shared_ptr<UnitTurn::Tasks::ITaskIEquipmentBehaviour> GetTask() override;

    std::string name;
    Entities::INodeSkillable* unit = nullptr;
};

class TurnEndMarkTask : public UnitTurn::Tasks::TaskIEquipmentBehaviour<TurnEndMark> {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        int uses = 0;
        for (const auto& carried : equipmentBehaviour->unit->GetEquipments().Gets()) uses += carried->GetDefaultData().nbUseInTurn;
        const std::string mine = equipment.get() == equipmentBehaviour->GetEquipment() ? "" : " (another item)";
        StandInCalls::Note("begin " + equipmentBehaviour->name + mine + " uses=" + std::to_string(uses));
        co_yield nullptr;
        StandInCalls::Note("end " + equipmentBehaviour->name);
    }
};

std::shared_ptr<UnitTurn::Tasks::ITaskIEquipmentBehaviour> TurnEndMark::GetTask()
{
    return std::make_shared<TurnEndMarkTask>();
}

// The skill-task battle with the items of the equipment tests; the drudge carries them.
class EquipmentTaskTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "equipment");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    }

    std::shared_ptr<EquipmentInstance> Carry(const std::string& name)
    {
        const auto asset = content.Named<Data::Equipment>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto item = std::make_shared<EquipmentInstance>(asset, false);
        item->Initialize(drudge);
        drudge->GetEquipments().Add(item);
        for (const auto& skill : item->GetAdditionalSkills()) {
            drudge->GetSkills().Add(skill);
            drudge->GetSkills().Enable(skill);
            skills.push_back(skill);
        }
        return item;
    }
    static std::shared_ptr<Data::ISkill> MainSkill(const Data::IEquipment& item) { return *item.GetAdditionalSkills().begin(); }
    // A run-time skill of the asset that belongs to the item.
    std::shared_ptr<Data::ISkill> SkillOf(const std::shared_ptr<EquipmentInstance>& item, const std::string& name)
    {
        auto skill = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>(name), false);
        skill->Initialize(item.get(), drudge);
        return skill;
    }
    static int Level(const Data::IEquipment& item) { return item.GetData<EquipmentBehaviourVessantData>()->spiritLevel; }
};

// One use of an item carrying a spirit, a stock of 4 and a broken flag, per skill attribute set.
// Actions: the use task on the real task manager from each broken state, parts noting on entry.
// Expected: count, spirit, stock, break in that order; the stock loses the truncated attribute;
// a break attribute breaks (also with a repair), a repair alone mends, neither leaves the flag.
TEST_F(EquipmentTaskTest, AUseCountsThenRaisesTheSpiritThenSpendsTheStockThenBreaksOrMends)
{
    enum class Flag { KEEP, BROKEN, MENDED };
    const struct {
        const char* skill;
        int stockAfter;
        Flag flag;
    } rows[] = {
        {"Test Throw Most Of Three", 2, Flag::KEEP},  // 2.7 items
        {"Test Throw Most Of One", 4, Flag::KEEP},    // 0.9 items
        {"Breach", 4, Flag::BROKEN},
        {"Test Break And Mend", 4, Flag::BROKEN},
        {"Test Mend", 4, Flag::MENDED},
        {"Test Use Two", 2, Flag::KEEP},              // 2 items, no break attribute
    };
    for (const auto& row : rows) {
        for (const bool brokenBefore : {false, true}) {
            SCOPED_TRACE(std::string(row.skill) + (brokenBefore ? ", broken before" : ", whole before"));
            const auto satchel = Carry("Test Spirit Satchel");
            ASSERT_NE(satchel, nullptr);
            satchel->GetData<EquipmentBehaviourBreakableData>()->isBroken = brokenBefore;
            StandInCalls::Clear();
            ASSERT_TRUE(Run(std::make_shared<NotedUse>(satchel, SkillOf(satchel, row.skill), 2)));

            const std::string after = " stock=" + std::to_string(row.stockAfter);
            EXPECT_EQ(Notes({"spirit", "stock", "break"}),
                      (std::vector<std::string>{"spirit uses=2 level=0 stock=4", "stock uses=2 level=1 stock=4",
                                                "break uses=2 level=1" + after}));
            const bool brokenAfter = row.flag == Flag::KEEP ? brokenBefore : row.flag == Flag::BROKEN;
            EXPECT_EQ(satchel->GetData<EquipmentBehaviourBreakableData>()->isBroken, brokenAfter);
            EXPECT_EQ(satchel->GetData<EquipmentBehaviourConsumableData>()->itemsInStock, row.stockAfter);
            drudge->GetEquipments().Remove(satchel);
        }
    }
}

// Uses of items that lack behaviours, and a use without an item.
// Actions: the use task on a spirit blade, on a plain stock, and with no item.
// Expected: the parts whose behaviour is absent change nothing; without an item no part runs.
TEST_F(EquipmentTaskTest, AUseSkipsThePartsTheItemLacksAndDoesNothingWithoutAnItem)
{
    const auto blade = Carry("Test Spirit Blade");
    const auto satchel = Carry("Test Satchel Four");
    ASSERT_TRUE(blade && satchel);
    const struct {
        std::shared_ptr<EquipmentInstance> item;
        std::shared_ptr<Data::ISkill> skill;
        std::vector<std::string> notes;
    } rows[] = {
        {blade, MainSkill(*blade), {"spirit uses=1 level=0", "stock - uses=1 level=1", "break - uses=1 level=1"}},
        {satchel, SkillOf(satchel, "Test Throw Most Of Three"), {"spirit - uses=1 stock=4", "stock uses=1 stock=4", "break uses=1 stock=2"}},
        {nullptr, MainSkill(*blade), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item ? row.item->GetRefEquipment()->name : std::string("no item"));
        StandInCalls::Clear();
        ASSERT_TRUE(Run(std::make_shared<NotedUse>(row.item, row.skill, 1)));
        EXPECT_EQ(Notes({"spirit", "stock", "break"}), row.notes);
    }
    EXPECT_FALSE(satchel->GetData<EquipmentBehaviourBreakableData>()->isBroken);
}

// A battle that ends with the unit's blade spirit angry, its skill in the angry form.
// Actions: three uses of the blade's skill, the battle-end reset, then one use in the next battle.
// Expected: after the reset level 0, calm, the base asset back and no uses counted on any item;
// the next battle's first use takes the spirit to 1, still calm.
TEST_F(EquipmentTaskTest, AWeaponAngryAtABattlesEndStartsTheNextOneCalm)
{
    const auto blade = Carry("Test Spirit Blade");
    const auto satchel = Carry("Test Satchel Four");
    ASSERT_TRUE(blade && satchel);
    const auto strike = MainSkill(*blade);
    for (int use = 0; use < 3; ++use) ASSERT_TRUE(Run(std::make_shared<TaskIEquipmentUse>(blade, strike, 1)));
    ASSERT_TRUE(Run(std::make_shared<TaskIEquipmentUse>(satchel, MainSkill(*satchel), 1)));
    ASSERT_TRUE(blade->GetData<EquipmentBehaviourVessantData>()->IsAngry());
    ASSERT_EQ(strike->GetRefSkill()->name, "Test Spirit Strike Angry");

    ASSERT_TRUE(Run(std::make_shared<TaskIEquipmentReset>(drudge)));
    EXPECT_EQ(Level(*blade), 0);
    EXPECT_FALSE(blade->GetData<EquipmentBehaviourVessantData>()->IsAngry());
    EXPECT_EQ(strike->GetRefSkill()->name, "Test Spirit Strike");
    EXPECT_EQ(blade->GetDefaultData().nbUseInTurn, 0);
    EXPECT_EQ(satchel->GetDefaultData().nbUseInTurn, 0);

    ASSERT_TRUE(Run(std::make_shared<TaskIEquipmentUse>(blade, strike, 1)));
    EXPECT_EQ(Level(*blade), 1);
    EXPECT_EQ(strike->GetRefSkill()->name, "Test Spirit Strike");
}

// The end of a turn of a unit with two items, each with two turn-end behaviours among others.
// Actions: count uses on both items, then the equipment turn-end task.
// Expected: items last to first, their turn-end behaviours last to first, each task told its item
// and awaited; every use count still standing while they run and 0 after all of them.
TEST_F(EquipmentTaskTest, TheTurnEndRunsTheItemsBehavioursLastToFirstThenClearsTheTurnsUses)
{
    const auto blade = Carry("Test Spirit Blade");
    const auto satchel = Carry("Test Satchel Four");
    ASSERT_TRUE(blade && satchel);
    for (const auto& [item, names] : {std::pair{blade, std::vector<std::string>{"blade 1", "blade 2"}},
                                      std::pair{satchel, std::vector<std::string>{"satchel 1", "satchel 2"}}}) {
        for (const auto& name : names) {
            auto mark = std::make_shared<TurnEndMark>(name);
            mark->Initialize(item.get());
            mark->unit = drudge;
            item->GetBehaviours().Add(mark);
        }
        item->GetDefaultData().nbUseInTurn = 2;
    }
    StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<TaskIEquipmentEndTurn>(drudge)));
    EXPECT_EQ(Notes({"begin", "end"}),
              (std::vector<std::string>{"begin satchel 2 uses=4", "end satchel 2", "begin satchel 1 uses=4", "end satchel 1",
                                        "begin blade 2 uses=4", "end blade 2", "begin blade 1 uses=4", "end blade 1"}));
    EXPECT_EQ(blade->GetDefaultData().nbUseInTurn, 0);
    EXPECT_EQ(satchel->GetDefaultData().nbUseInTurn, 0);
}

// A task that notes its start, waits a frame and notes its end.
class NotedTask : public Blackbox::Tasks::Task {
public:
    explicit NotedTask(std::string name) : name(std::move(name)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        StandInCalls::Note("begin " + name);
        co_yield nullptr;
        StandInCalls::Note("end " + name);
    }
    std::string name;
};

// A platform that hands out a noted task for each moment, or none for the battle's start.
class SamplePlatform : public Entities::IPlatform {
public:
    explicit SamplePlatform(bool taskAtBattleStart) : taskAtBattleStart(taskAtBattleStart) {}
    std::shared_ptr<Blackbox::Tasks::Task> OnBattleInitialized() override
    {
        return taskAtBattleStart ? std::make_shared<NotedTask>("battle initialized") : nullptr;
    }
    std::shared_ptr<Blackbox::Tasks::Task> Initialize() override { return std::make_shared<NotedTask>("init"); }
    bool CanBeActivated() const override { return false; }
    std::shared_ptr<Blackbox::Tasks::ITask> Activate() override { return nullptr; }
    Brasswick::Engine::GameObject* GetSceneObject() const override { return nullptr; }
    std::vector<glm::vec3> GetCoordinates() const override { return {}; }
    std::vector<Grids::GridNode*>& GetGridNodes() override { return nodes; }
    glm::vec3 GetPosition() const override { return {}; }

    bool taskAtBattleStart;
    std::vector<Grids::GridNode*> nodes;
};

// Runs the child and notes when it is back.
class AwaitingParent : public Blackbox::Tasks::Task {
public:
    explicit AwaitingParent(std::shared_ptr<Blackbox::Tasks::ITask> child) : child(std::move(child)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        co_yield Task::Execute(child);
        StandInCalls::Note("back");
    }
    std::shared_ptr<Blackbox::Tasks::ITask> child;
};

// The two platform moments of a battle's launch, for an emerging-like and a flying-like platform.
// Actions: each platform task run by a parent that notes when it is back.
// Expected: the platform's task runs to its end before the parent goes on; none, nothing runs.
TEST_F(EquipmentTaskTest, APlatformsOwnTaskRunsAndIsAwaitedAndNoneRunsNothing)
{
    SamplePlatform emerging(true);
    SamplePlatform flying(false);
    using UnitTurn::Tasks::TaskIPlatformInit;
    using UnitTurn::Tasks::TaskIPlatformOnBattleInitialized;
    const struct {
        const char* row;
        std::shared_ptr<Blackbox::Tasks::ITask> task;
        std::vector<std::string> notes;
    } rows[] = {
        {"init", std::make_shared<TaskIPlatformInit>(&emerging), {"begin init", "end init", "back"}},
        {"battle initialized", std::make_shared<TaskIPlatformOnBattleInitialized>(&emerging),
         {"begin battle initialized", "end battle initialized", "back"}},
        {"battle initialized, none", std::make_shared<TaskIPlatformOnBattleInitialized>(&flying), {"back"}},
        {"no platform", std::make_shared<TaskIPlatformOnBattleInitialized>(nullptr), {"back"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        StandInCalls::Clear();
        ASSERT_TRUE(Run(std::make_shared<AwaitingParent>(row.task)));
        EXPECT_EQ(Notes({"begin", "end", "back"}), row.notes);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
