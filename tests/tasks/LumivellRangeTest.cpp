#include "tasks/LifeTaskFixture.h"
#include "support/LaneReader.h"

#include "blackbox/ITaskInstant.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/IBuffTriggerLumivellEnter.h"
#include "data/IBuffTriggerLumivellExit.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeHacker.h"
#include "entities/Node.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/buffs/IExecuteINodeBuffable.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeDestroyable.h"
#include "tasks/buffs/IExecuteINodeHacker.h"
#include "tasks/buffs/IExecuteNode.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/buffs/TaskNode.h"
#include "tasks/unitturn/TaskNodeLumivellExit.h"
#include "tasks/unitturn/TaskNodeLumivellRefresh.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace LifeTaskTests {
namespace {

using Cells = std::unordered_set<Grids::GridNode*>;
using UnitTurn::Tasks::TaskNodeLumivellExit;
using UnitTurn::Tasks::TaskNodeLumivellRefresh;

// The triggers, each with the range its unit is marked in by then.
const std::vector<std::string> kMarksAndTriggers = {"LumivellEnter", "LumivellExit"};
const std::vector<std::string> kLifeSteps = {"StepHUDINodeDestroyableHealthReveal",
                                             "StepHUDINodeDestroyableHealthSetStateNormal"};

// The task a trigger buff hands out: notes "<trigger> <buff> <unit> <range>", the range the unit is
// marked in when the trigger runs ("in main", "in weak" or "out").
class NotingLumivellTask : public Blackbox::Tasks::Task,
                           public virtual Buffs::Tasks::ITaskBuff,
                           public Blackbox::Tasks::ITaskInstant {
public:
    explicit NotingLumivellTask(std::string trigger) : trigger(std::move(trigger)) {}

    NotingLumivellTask& SetNodeBuffable(Entities::INodeBuffable* node) override
    {
        unit = node;
        return *this;
    }
    NotingLumivellTask& SetBuff(std::shared_ptr<Data::Buff> read) override
    {
        buff = std::move(read);
        return *this;
    }
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        const auto* marked = dynamic_cast<const Entities::INodeLumivellable*>(unit);
        const std::string range = !marked                          ? "(none)"
                                  : marked->GetInMainLumivellRange() ? "in main"
                                  : marked->GetInWeakLumivellRange() ? "in weak"
                                                                     : "out";
        StandInCalls::Note(trigger + " " + (buff ? buff->name : std::string("(none)")) + " " +
                           Cindral::Config::NodeName::Of(dynamic_cast<Entities::INode*>(unit)) + " " + range);
        co_return;
    }

private:
    std::string trigger;
    Entities::INodeBuffable* unit = nullptr;
    std::shared_ptr<Data::Buff> buff;
};

// A side buff answering both data-net triggers with the noting task.
class LumivellTriggerBuff : public Data::BuffClass<LumivellTriggerBuff>,
                            public virtual Data::IBuffTriggerLumivellEnter,
                            public virtual Data::IBuffTriggerLumivellExit {
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskLumivellEnter() override
    {
        return std::make_shared<NotingLumivellTask>("LumivellEnter");
    }
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskLumivellExit() override
    {
        return std::make_shared<NotingLumivellTask>("LumivellExit");
    }
};

// A buff of the side with neither trigger: the walk over the side's buffs passes it by.
class QuietBuff : public Data::BuffClass<QuietBuff> {};

// The life-task battle (commander Aldren at (4, 4), the drudge at (2, 2), the enemy warrior at
// (6, 2)) with the sect's side too and, on the player's side, two trigger buffs "First" and
// "Second" around a buff without triggers.
class LumivellRangeTest : public LifeTaskFixture {
protected:
    void SetUp() override
    {
        LifeTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        kyrathi = content.Named<Entities::Player>("Player_Kyrathi");
        ASSERT_NE(kyrathi, nullptr);
        auto* sect = scene->CreateGameObject("Player_Kyrathi side")->AddComponent<Entities::NodePlayer>();
        sect->GetNodePlayerData()->player = kyrathi;
        DungeonManager::players.push_back(sect);
        side = DungeonManager::GetCindral();
        ASSERT_NE(side, nullptr);
        const std::vector<std::pair<std::string, std::shared_ptr<Data::Buff>>> buffs = {
            {"First", std::make_shared<LumivellTriggerBuff>()},
            {"Quiet", std::make_shared<QuietBuff>()},
            {"Second", std::make_shared<LumivellTriggerBuff>()}};
        for (const auto& [name, buff] : buffs) {
            buff->name = name;
            side->GetNodePlayerData()->buffs.Add(buff);
        }
        for (Entities::NodeControllable* unit : {static_cast<Entities::NodeControllable*>(commander),
                                                  static_cast<Entities::NodeControllable*>(drudge),
                                                  static_cast<Entities::NodeControllable*>(warrior)}) {
            Activate(unit);
        }
        StandInCalls::Clear();
    }

    // In the battle, as the registry's active queries ask.
    template <class Unit>
    static Unit* Activate(Unit* unit)
    {
        if (!unit) return unit;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }

    Grids::GridNode* Cell(int x, int z) const { return grid->GetNode(x, z); }

    void SetSideRanges(Cells main, Cells weak)
    {
        side->GetNodePlayerData()->mainLumivellRange = std::make_shared<Cells>(std::move(main));
        side->GetNodePlayerData()->weakLumivellRange = std::make_shared<Cells>(std::move(weak));
    }
    static void SetUnitRanges(Entities::INodeControllable& unit, Cells main, Cells weak)
    {
        unit.SetLumivellRange(std::make_shared<Cells>(std::move(main)), std::make_shared<Cells>(std::move(weak)));
    }
    const Cells& SideMain() const { return *side->GetNodePlayerData()->mainLumivellRange; }
    const Cells& SideWeak() const { return *side->GetNodePlayerData()->weakLumivellRange; }

    // Runs a refresh for the unit's node; the notes of the marks and triggers, and apart the
    // life-bar steps it queued.
    void Refresh(Entities::INode& unit)
    {
        StandInCalls::Clear();
        LaneReader lanes;
        ASSERT_TRUE(lanes.Run(*app, std::make_shared<TaskNodeLumivellRefresh>(unit.Get())));
        marks = Notes(kMarksAndTriggers);
        lifeSteps = lanes.TextsOf(kLifeSteps);
    }

    std::shared_ptr<Entities::Player> kyrathi;
    Entities::NodePlayer* side = nullptr;
    std::vector<std::string> marks;
    std::vector<std::string> lifeSteps;
};

// A node task with every kind of part the test can reach, declared out of the fan-out's order.
class NotingNodeTask : public Buffs::Tasks::TaskNode,
                       public Buffs::Tasks::IExecuteINodeHacker,
                       public Buffs::Tasks::IExecuteINodeBuffable,
                       public Buffs::Tasks::IExecuteINodeDestroyable,
                       public Buffs::Tasks::IExecuteINodeControllable,
                       public Buffs::Tasks::IExecuteNode {
public:
    using TaskNode::TaskNode;
    using TaskNode::Execute;

    Brasswick::Engine::Routine Execute(Entities::INodeHacker*) override { return Part("hacker"); }
    Brasswick::Engine::Routine Execute(Entities::INodeBuffable*) override { return Part("buffable"); }
    Brasswick::Engine::Routine Execute(Entities::INodeDestroyable*) override { return Part("destroyable"); }
    Brasswick::Engine::Routine Execute(Entities::INodeControllable*) override { return Part("controllable"); }
    Brasswick::Engine::Routine Execute(Entities::Node*) override { return Part("node"); }

private:
    // Each part waits a frame before noting its end: the next one must not start before.
    static Brasswick::Engine::Routine Part(std::string name)
    {
        StandInCalls::Note("Part " + name);
        co_yield nullptr;
        StandInCalls::Note("Part " + name + " ended");
    }
};

TEST_F(LumivellRangeTest, NodeTaskRunsThePartsTheNodeHasOneAfterTheOtherInCapabilityOrder)
{
    // A node task with node, unit, life, buff and collector parts, on a warrior and on a bare
    // grid node: each part runs to its end before the next starts, in the fan-out's order, and
    // only for the capabilities the object carries (the warrior collects nothing).
    ASSERT_TRUE(Run(std::make_shared<NotingNodeTask>(warrior->Get())));
    EXPECT_EQ(Notes({"Part"}),
              (std::vector<std::string>{"Part node", "Part node ended", "Part controllable", "Part controllable ended",
                                        "Part destroyable", "Part destroyable ended", "Part buffable",
                                        "Part buffable ended"}));

    auto* bare = scene->CreateGameObject("Bare")->AddComponent<Entities::Node>();
    StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<NotingNodeTask>(bare)));
    EXPECT_EQ(Notes({"Part"}), (std::vector<std::string>{"Part node", "Part node ended"}));

    StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<NotingNodeTask>(nullptr)));
    EXPECT_TRUE(Notes({"Part"}).empty());
}

TEST_F(LumivellRangeTest, RefreshStoresTheUnitsRangesAndTheSidesUnionWithWeakMinusMain)
{
    // Two living allies with overlapping stored ranges, the lifeless drudge (dead to the queries)
    // and the enemy with ranges of their own; the commander refreshed.
    // The commander's stale ranges are replaced; side main = union of the living allies' mains,
    // side weak = union of their weaks less side main; the dead and the enemy count for nothing.
    auto* first = Activate(SpawnRisen(false, "Ally"));
    auto* second = Activate(SpawnRisen(false, "Ally 2"));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(Cindral::Config::SearchAllConstraints::Dead(drudge));
    SetUnitRanges(*first, {Cell(1, 1), Cell(2, 1)}, {Cell(3, 1)});
    SetUnitRanges(*second, {Cell(5, 5)}, {Cell(2, 1), Cell(7, 7)});
    SetUnitRanges(*drudge, {Cell(9, 1)}, {Cell(9, 2)});
    SetUnitRanges(*warrior, {Cell(8, 8)}, {Cell(9, 9)});
    SetUnitRanges(*commander, {Cell(0, 0)}, {Cell(0, 1)});

    Refresh(*commander);

    // The commander's own ranges are computed afresh from where it stands.
    const Cells mine = *commander->GetMainLumivellRange();
    const Cells mineWeak = *commander->GetWeakLumivellRange();
    EXPECT_FALSE(mine.contains(Cell(0, 0)) && mineWeak.contains(Cell(0, 1))) << "the stale ranges are replaced";
    Cells main{Cell(1, 1), Cell(2, 1), Cell(5, 5)};
    main.insert(mine.begin(), mine.end());
    Cells weak{Cell(3, 1), Cell(2, 1), Cell(7, 7)};
    weak.insert(mineWeak.begin(), mineWeak.end());
    std::erase_if(weak, [&](Grids::GridNode* cell) { return main.contains(cell); });
    EXPECT_EQ(SideMain(), main);
    EXPECT_EQ(SideWeak(), weak);
    EXPECT_EQ(*warrior->GetMainLumivellRange(), Cells{Cell(8, 8)});
}

TEST_F(LumivellRangeTest, RefreshLeavesRangesAloneForAnotherSideOrANodeWithoutUnit)
{
    // Side ranges covering the warrior's cell; the warrior's own ranges set; refreshes of the
    // warrior and of a bare grid node.
    // Neither touches a range; the warrior's side is scanned, so it checks itself and enters main.
    SetSideRanges({warrior->GetGridNode()}, {Cell(0, 0)});
    SetUnitRanges(*warrior, {Cell(8, 8)}, {});
    const auto sideMain = side->GetNodePlayerData()->mainLumivellRange;
    const auto warriorMain = warrior->GetMainLumivellRange();

    Refresh(*warrior);
    EXPECT_EQ(side->GetNodePlayerData()->mainLumivellRange, sideMain);
    EXPECT_EQ(warrior->GetMainLumivellRange(), warriorMain);
    EXPECT_EQ(marks, (std::vector<std::string>{"LumivellEnter First Warrior in main", "LumivellEnter Second Warrior in main"}));

    auto* bare = scene->CreateGameObject("Bare")->AddComponent<Entities::Node>();
    StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<TaskNodeLumivellRefresh>(bare)));
    EXPECT_EQ(side->GetNodePlayerData()->mainLumivellRange, sideMain);
    EXPECT_TRUE(StandInCalls::Notes().empty());
}

TEST_F(LumivellRangeTest, RefreshChecksTheEnemysObjectsThenTheSects)
{
    // A sect unit and a second enemy unit in the commander's stored main range, the drudge
    // refreshed.
    // The enemy's objects enter first, in registry order, then the sect's; the player's own units
    // (not scanned) are not checked.
    auto* sectUnit = Activate(units.Spawn<Entities::VexilWarrior>(*app, risen, "Sect", Cell(7, 5), kyrathi));
    auto* other = Activate(SpawnRisen(true, "Other"));
    ASSERT_TRUE(sectUnit && other);
    SetUnitRanges(*commander,
                  {sectUnit->GetGridNode(), warrior->GetGridNode(), other->GetGridNode(), drudge->GetGridNode()}, {});

    Refresh(*drudge);

    EXPECT_EQ(Notes({"LumivellEnter First"}),
              (std::vector<std::string>{"LumivellEnter First Warrior in main", "LumivellEnter First Other in main",
                                        "LumivellEnter First Sect in main"}));
    EXPECT_FALSE(drudge->GetInMainLumivellRange());
}

TEST_F(LumivellRangeTest, CheckDecidesByTheFirstCellInARange)
{
    // A 2 x 2 enemy, marked or not, its cells (in footprint order) placed in the side's ranges;
    // a refresh of the enemy itself checks it.
    // The marks, triggers and life-bar steps of each row, and the flags it is left with.
    struct Row {
        const char* name;
        bool markedMain;
        bool markedWeak;
        std::vector<int> mainCells;
        std::vector<int> weakCells;
        std::vector<std::string> marks;
        bool lifeShown;
        bool main;
        bool weak;
    };
    const std::vector<Row> rows = {
        {"unmarked, first cell main", false, false, {0}, {1},
         {"LumivellEnter First Broad in main", "LumivellEnter Second Broad in main"},
         true, true, false},
        {"unmarked, first cell weak, a later one main", false, false, {3}, {1},
         {"LumivellEnter First Broad in weak", "LumivellEnter Second Broad in weak"},
         false, false, true},
        {"marked, no cell in range", true, false, {}, {},
         {"LumivellExit First Broad out", "LumivellExit Second Broad out"},
         false, false, false},
        {"marked weak, still in range", false, true, {2}, {}, {}, true, false, true},
        {"unmarked, out of range", false, false, {}, {}, {}, false, false, false},
    };
    auto broadAsset = content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior Broad");
    ASSERT_NE(broadAsset, nullptr);
    auto* broad = Activate(units.Spawn<Entities::VexilWarrior>(*app, broadAsset, "Broad", Cell(8, 4), vexil));
    ASSERT_NE(broad, nullptr);
    const std::vector<Grids::GridNode*> footprint = broad->GetGridNodes();
    ASSERT_EQ(footprint.size(), 4u);
    auto cells = [&](const std::vector<int>& indices) {
        Cells picked;
        for (int index : indices) picked.insert(footprint[index]);
        return picked;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        broad->SetInMainLumivellRange(row.markedMain);
        broad->SetInWeakLumivellRange(row.markedWeak);
        SetSideRanges(cells(row.mainCells), cells(row.weakCells));

        Refresh(*broad);

        EXPECT_EQ(marks, row.marks);
        EXPECT_EQ(lifeSteps, row.lifeShown ? (std::vector<std::string>{"StepHUDINodeDestroyableHealthReveal Broad",
                                                                       "StepHUDINodeDestroyableHealthSetStateNormal Broad"})
                                           : std::vector<std::string>{});
        EXPECT_EQ(broad->GetInMainLumivellRange(), row.main);
        EXPECT_EQ(broad->GetInWeakLumivellRange(), row.weak);
    }
}

TEST_F(LumivellRangeTest, FlagsAndTriggersStayThoseOfTheFirstEntryUntilTheExit)
{
    // The warrior enters the weak range, then moves into the main range, then leaves both, then
    // stays out.
    // Weak entry: marked weak, enter triggers, no life bar. Main move: life revealed and updated,
    // flags and triggers unchanged. Leaving: both flags cleared, exit triggers once. Out: nothing.
    Grids::GridNode* cell = warrior->GetGridNode();

    SetSideRanges({}, {cell});
    Refresh(*warrior);
    EXPECT_EQ(marks, (std::vector<std::string>{"LumivellEnter First Warrior in weak", "LumivellEnter Second Warrior in weak"}));
    EXPECT_TRUE(lifeSteps.empty());

    SetSideRanges({cell}, {});
    Refresh(*warrior);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(lifeSteps, (std::vector<std::string>{"StepHUDINodeDestroyableHealthReveal Warrior",
                                                   "StepHUDINodeDestroyableHealthSetStateNormal Warrior"}));
    EXPECT_FALSE(warrior->GetInMainLumivellRange());
    EXPECT_TRUE(warrior->GetInWeakLumivellRange());

    // Every stay in the main range reveals and updates again.
    Refresh(*warrior);
    EXPECT_EQ(lifeSteps.size(), 2u);

    SetSideRanges({}, {});
    Refresh(*warrior);
    EXPECT_EQ(marks, (std::vector<std::string>{"LumivellExit First Warrior out", "LumivellExit Second Warrior out"}));
    EXPECT_FALSE(warrior->GetInMainLumivellRange());
    EXPECT_FALSE(warrior->GetInWeakLumivellRange());

    Refresh(*warrior);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(lifeSteps.empty());
}

TEST_F(LumivellRangeTest, ExitRunsItsTriggersWhateverTheFlags)
{
    // An exit run for a warrior that was never marked in a range.
    // Both flags stay clear and the exit triggers still run, in the side's order.
    ASSERT_TRUE(Run(std::make_shared<TaskNodeLumivellExit>(warrior->Get())));
    EXPECT_EQ(Notes(kMarksAndTriggers),
              (std::vector<std::string>{"LumivellExit First Warrior out",
                                        "LumivellExit Second Warrior out"}));
    EXPECT_FALSE(warrior->GetInMainLumivellRange());
    EXPECT_FALSE(warrior->GetInWeakLumivellRange());
}

} // namespace
} // namespace LifeTaskTests
