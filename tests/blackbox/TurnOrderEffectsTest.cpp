#include "EffectCases.h"
#include "GameEffectFixture.h"

#include "gameeffects/GameEffectTurnClear.h"
#include "gameeffects/GameEffectTurnEntityAddAfter.h"
#include "gameeffects/GameEffectTurnEntityAddBefore.h"
#include "gameeffects/GameEffectTurnEntityExecute.h"
#include "gameeffects/GameEffectTurnEntityRemove.h"
#include "gameeffects/GameEffectTurnEntitySet.h"
#include "gameeffects/GameEffectTurnEntitySetDelay.h"
#include "gameeffects/GameEffectTurnEntitySetDelayIndex.h"
#include "gameeffects/GameEffectTurnEntitySetExecuted.h"
#include "gameeffects/GameEffectTurnEntitySetup.h"
#include "tasks/battle/TurnEntity.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BlackboxTests {
namespace {

using namespace Cindral::Dungeon::Blackbox::GameEffects;
using Cindral::Dungeon::Battle::ITurnEntity;
using Cindral::Dungeon::Battle::TurnEntity;
using Cindral::Dungeon::Battle::TurnManager;
using Cindral::Dungeon::Entities::INodeControllable;
using Cindral::Dungeon::Entities::NodeVexilWarrior;
using Entries = std::vector<std::string>;
using ::testing::HasSubstr;

class TurnOrderEffectsTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        Name(turnManager->vexilActivity, "V");
        Name(turnManager->reinforcement, "R");
        Name(turnManager->endTurn, "E");
        Name(fresh, "N");
        Name(stranger, "S");
    }

    // A warrior whose one turn entry has the given initiative and is named like the unit.
    NodeVexilWarrior* Unit(const std::string& name, int x, int initiative)
    {
        NodeVexilWarrior* unit = Warrior(name, x, 2);
        auto entry = unit->GetTurnEntityControllables().front();
        entry->SetInitiative(initiative);
        Name(entry, name);
        return unit;
    }
    std::shared_ptr<ITurnEntity> EntryOf(NodeVexilWarrior* unit) { return unit->GetTurnEntityControllables().front(); }
    void Name(const std::shared_ptr<ITurnEntity>& entry, const std::string& name) { names[entry.get()] = name; }
    // The turn list by the names given to its entries ("?" for an unnamed one).
    Entries List() const
    {
        Entries out;
        for (const auto& entry : turnManager->turnEntities) {
            const auto found = names.find(entry.get());
            out.push_back(found == names.end() ? "?" : found->second);
        }
        return out;
    }
    // A battle of two warriors ordered A (300) then B (100): V R A B E.
    void TwoUnitBattle()
    {
        a = Unit("A", 2, 300);
        b = Unit("B", 4, 100);
        GameEffectTurnEntitySetup(turnManager, {a, b}).Apply();
        ASSERT_EQ(List(), (Entries{"V", "R", "A", "B", "E"}));
    }

    std::map<const ITurnEntity*, std::string> names;
    std::shared_ptr<ITurnEntity> fresh = std::make_shared<TurnEntity>(500);
    std::shared_ptr<ITurnEntity> stranger = std::make_shared<TurnEntity>(700);
    NodeVexilWarrior* a = nullptr;
    NodeVexilWarrior* b = nullptr;
};

// What is tested: building the turn order from the battle's units.
// Actions: on a list holding a stale entry, set up three warriors (initiative 100, 300, 100) twice.
// Expected: the fixed entries by their initiative, the units highest first, the two equal ones in
// list order; the second set-up rebuilds the same list instead of adding to it.
TEST_F(TurnOrderEffectsTest, SetupRebuildsTheListSortedByInitiativeKeepingTies)
{
    NodeVexilWarrior* first = Unit("A", 2, 100);
    NodeVexilWarrior* second = Unit("B", 4, 300);
    NodeVexilWarrior* third = Unit("C", 6, 100);
    turnManager->turnEntities = {stranger};
    GameEffectTurnEntitySetup setup(turnManager, {first, second, third});

    setup.Apply();
    EXPECT_EQ(List(), (Entries{"V", "R", "B", "A", "C", "E"}));
    setup.Apply();
    EXPECT_EQ(List(), (Entries{"V", "R", "B", "A", "C", "E"}));
    EXPECT_TRUE(NothingQueued());
}

// What is tested: inserting next to an anchor and removing, one table row per case.
// Actions: from the two-unit battle (V R A B E), each row applies its effect, then the same object again.
// Expected: the entry behind or at its anchor (behind R, in front of E for an absent one); removal
// of the first occurrence only, an absent entry changing nothing.
TEST_F(TurnOrderEffectsTest, ListOperationsInsertAndRemoveWhereTheirAnchorSays)
{
    TwoUnitBattle();
    ASSERT_FALSE(HasFatalFailure());
    const Entries start = List();
    const auto entryA = EntryOf(a);
    const auto entryB = EntryOf(b);
    struct Case {
        const char* what;
        std::function<void(TurnManager&)> before; // changes the start list, or empty
        std::function<std::shared_ptr<GameEffect>()> make;
        Entries once;
        Entries twice;
    };
    const std::vector<Case> cases = {
        {"after a listed entry",
         {},
         [&] { return std::make_shared<GameEffectTurnEntityAddAfter>(turnManager, fresh, entryA); },
         {"V", "R", "A", "N", "B", "E"},
         {"V", "R", "A", "N", "N", "B", "E"}},
        {"after an entry not listed",
         {},
         [&] { return std::make_shared<GameEffectTurnEntityAddAfter>(turnManager, fresh, stranger); },
         {"V", "R", "N", "A", "B", "E"},
         {"V", "R", "N", "N", "A", "B", "E"}},
        {"after no entry",
         {},
         [&] { return std::make_shared<GameEffectTurnEntityAddAfter>(turnManager, fresh, nullptr); },
         {"V", "R", "N", "A", "B", "E"},
         {"V", "R", "N", "N", "A", "B", "E"}},
        {"before a listed entry",
         {},
         [&] { return std::make_shared<GameEffectTurnEntityAddBefore>(turnManager, fresh, entryB); },
         {"V", "R", "A", "N", "B", "E"},
         {"V", "R", "A", "N", "N", "B", "E"}},
        {"before an entry not listed",
         {},
         [&] { return std::make_shared<GameEffectTurnEntityAddBefore>(turnManager, fresh, stranger); },
         {"V", "R", "A", "B", "N", "E"},
         {"V", "R", "A", "B", "N", "N", "E"}},
        {"remove a listed entry",
         {},
         [&] { return std::make_shared<GameEffectTurnEntityRemove>(turnManager, entryA); },
         {"V", "R", "B", "E"},
         {"V", "R", "B", "E"}},
        {"remove an entry not listed",
         {},
         [&] { return std::make_shared<GameEffectTurnEntityRemove>(turnManager, stranger); },
         start,
         start},
        {"remove an entry listed twice",
         [&](TurnManager& turns) {
             turns.turnEntities.insert(turns.turnEntities.begin() + 1, fresh);
             turns.turnEntities.insert(turns.turnEntities.end() - 1, fresh);
         },
         [&] { return std::make_shared<GameEffectTurnEntityRemove>(turnManager, fresh); },
         {"V", "R", "A", "B", "N", "E"},
         {"V", "R", "A", "B", "E"}},
    };
    const auto original = turnManager->turnEntities;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        turnManager->turnEntities = original;
        if (row.before) row.before(*turnManager);
        std::shared_ptr<GameEffect> effect = row.make();
        effect->Apply();
        EXPECT_EQ(List(), row.once);
        effect->Apply();
        EXPECT_EQ(List(), row.twice);
        EXPECT_TRUE(NothingQueued());
    }
}

// What is tested: the turn number and the current entry, each changed by its own effect alone.
// Actions: in turn 4 with A current, clear the turn, then make B current.
// Expected: the clear leaves the list and A as they were; the set changes only the current entry.
TEST_F(TurnOrderEffectsTest, ClearResetsOnlyTheTurnNumberAndSetOnlyTheCurrentEntry)
{
    TwoUnitBattle();
    ASSERT_FALSE(HasFatalFailure());
    turnManager->nbTurn = 4;
    turnManager->currentTurnEntity = EntryOf(a);

    GameEffectTurnClear(turnManager).Apply();
    EXPECT_EQ(turnManager->GetTurnNumber(), 0);
    EXPECT_EQ(turnManager->currentTurnEntity, EntryOf(a));
    EXPECT_EQ(List(), (Entries{"V", "R", "A", "B", "E"}));

    turnManager->nbTurn = 2;
    GameEffectTurnEntitySet(turnManager, EntryOf(b)).Apply();
    EXPECT_EQ(turnManager->currentTurnEntity, EntryOf(b));
    EXPECT_EQ(turnManager->GetTurnNumber(), 2);
    EXPECT_EQ(List(), (Entries{"V", "R", "A", "B", "E"}));
    EXPECT_TRUE(NothingQueued());
}

// What is tested: the entry's execution count, executed and delayed flags and delay index.
// Actions: each row applies its effect to a unit's entry twice; then the end-of-turn reset.
// Expected: the count grows by one per apply, the others hold their value; the reset clears the
// flags and index but not the count.
TEST_F(TurnOrderEffectsTest, EntryEffectsSetTheirFieldAndCountEachExecution)
{
    NodeVexilWarrior* unit = Unit("A", 2, 300);
    const std::shared_ptr<ITurnEntity> entry = EntryOf(unit);
    struct Fields {
        int executions;
        bool executed;
        bool delayed;
        int delayIndex;
        bool operator==(const Fields&) const = default;
    };
    const auto read = [&] {
        return Fields{entry->GetNbExecution(), entry->IsExecuted(), entry->IsDelayed(), entry->DelayIndex()};
    };
    struct Case {
        const char* what;
        std::shared_ptr<GameEffect> effect;
        Fields once;
        Fields twice;
    };
    const std::vector<Case> cases = {
        {"execute", std::make_shared<GameEffectTurnEntityExecute>(entry), {1, false, false, 0}, {2, false, false, 0}},
        {"executed",
         std::make_shared<GameEffectTurnEntitySetExecuted>(entry, true),
         {0, true, false, 0},
         {0, true, false, 0}},
        {"delayed",
         std::make_shared<GameEffectTurnEntitySetDelay>(entry, true),
         {0, false, true, 0},
         {0, false, true, 0}},
        {"delay index",
         std::make_shared<GameEffectTurnEntitySetDelayIndex>(entry, 3),
         {0, false, false, 3},
         {0, false, false, 3}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        auto& fields = dynamic_cast<TurnEntity&>(*entry);
        fields.nbExecuted = 0;
        fields.isExecuted = false;
        fields.delayed = false;
        fields.delayedIndex = 0;
        row.effect->Apply();
        EXPECT_EQ(read(), row.once);
        row.effect->Apply();
        EXPECT_EQ(read(), row.twice);
        EXPECT_TRUE(NothingQueued());
    }
    // Resetting an entry at the end of a full turn takes the flags back, not the count.
    GameEffectTurnEntityExecute(entry).Apply();
    GameEffectTurnEntitySetExecuted(entry, true).Apply();
    GameEffectTurnEntitySetDelay(entry, true).Apply();
    GameEffectTurnEntitySetDelayIndex(entry, 2).Apply();
    GameEffectTurnEntitySetExecuted(entry, false).Apply();
    GameEffectTurnEntitySetDelay(entry, false).Apply();
    GameEffectTurnEntitySetDelayIndex(entry, 0).Apply();
    EXPECT_EQ(read(), (Fields{1, false, false, 0}));
}

// What is tested: effects missing their turn manager, entry or one of the units.
// Actions: each row makes its effect (which must not throw) and applies it.
// Expected: an error naming the effect and what is missing; list, turn and current entry unchanged.
TEST_F(TurnOrderEffectsTest, MissingTurnManagerEntryOrUnitIsAnErrorThatChangesNothing)
{
    TwoUnitBattle();
    ASSERT_FALSE(HasFatalFailure());
    turnManager->nbTurn = 3;
    turnManager->currentTurnEntity = EntryOf(a);
    const std::shared_ptr<ITurnEntity> none;
    struct Case {
        const char* effect;
        std::function<std::shared_ptr<GameEffect>()> make;
        const char* missing;
    };
    const std::vector<Case> cases = {
        {"GameEffectTurnClear", [&] { return std::make_shared<GameEffectTurnClear>(nullptr); }, "turn manager"},
        {"GameEffectTurnEntitySetup",
         [&] { return std::make_shared<GameEffectTurnEntitySetup>(nullptr, std::vector<INodeControllable*>{a}); },
         "turn manager"},
        {"GameEffectTurnEntitySetup",
         [&] {
             return std::make_shared<GameEffectTurnEntitySetup>(turnManager,
                                                                std::vector<INodeControllable*>{a, nullptr});
         },
         "unit"},
        {"GameEffectTurnEntitySet", [&] { return std::make_shared<GameEffectTurnEntitySet>(nullptr, fresh); },
         "turn manager"},
        {"GameEffectTurnEntityAddAfter",
         [&] { return std::make_shared<GameEffectTurnEntityAddAfter>(nullptr, fresh, none); }, "turn manager"},
        {"GameEffectTurnEntityAddAfter",
         [&] { return std::make_shared<GameEffectTurnEntityAddAfter>(turnManager, none, EntryOf(a)); }, "turn entry"},
        {"GameEffectTurnEntityAddBefore",
         [&] { return std::make_shared<GameEffectTurnEntityAddBefore>(nullptr, fresh, none); }, "turn manager"},
        {"GameEffectTurnEntityAddBefore",
         [&] { return std::make_shared<GameEffectTurnEntityAddBefore>(turnManager, none, EntryOf(a)); }, "turn entry"},
        {"GameEffectTurnEntityRemove", [&] { return std::make_shared<GameEffectTurnEntityRemove>(nullptr, fresh); },
         "turn manager"},
        {"GameEffectTurnEntityExecute", [&] { return std::make_shared<GameEffectTurnEntityExecute>(none); },
         "turn entry"},
        {"GameEffectTurnEntitySetExecuted",
         [&] { return std::make_shared<GameEffectTurnEntitySetExecuted>(none, true); }, "turn entry"},
        {"GameEffectTurnEntitySetDelay", [&] { return std::make_shared<GameEffectTurnEntitySetDelay>(none, true); },
         "turn entry"},
        {"GameEffectTurnEntitySetDelayIndex",
         [&] { return std::make_shared<GameEffectTurnEntitySetDelayIndex>(none, 2); }, "turn entry"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.effect) + " without " + row.missing);
        ExpectRefused(row.make, std::string(row.effect) + ": " + row.missing + " is missing");
        EXPECT_EQ(List(), (Entries{"V", "R", "A", "B", "E"}));
        EXPECT_EQ(turnManager->nbTurn, 3);
        EXPECT_EQ(turnManager->currentTurnEntity, EntryOf(a));
    }
    EXPECT_TRUE(NothingQueued());
}

} // namespace
} // namespace BlackboxTests
