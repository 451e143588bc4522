#include "EquipmentTestSupport.h"

#include "actions/ActionEquipmentBehaviourVessantUse.h"
#include "data/AttributeSkillLimitUseInTurn.h"
#include "data/EquipmentBehaviourBreakable.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourConsumableData.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentContainer.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourVessant.h"
#include "data/SkillInstance.h"
#include "entities/NodeControllableData.h"
#include "tasks/unitturn/TaskIEquipmentReset.h"
#include "tasks/unitturn/TaskIEquipmentUse.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace EquipmentTests {
namespace {

using Cindral::Dungeon::UnitTurn::Tasks::TaskIEquipmentReset;
using Cindral::Dungeon::UnitTurn::Tasks::TaskIEquipmentUse;

// A unit carrying items, each initialised for it, their skills in the unit's skill set.
class EquipmentSpiritTest : public EquipmentFixture {
protected:
    std::shared_ptr<EquipmentInstance> Carry(const std::string& name)
    {
        auto item = Make(name);
        item->Initialize(&unit);
        unit.GetEquipments().Add(item);
        for (const auto& skill : item->GetAdditionalSkills()) {
            unit.GetSkills().Add(skill);
            unit.GetSkills().Enable(skill);
        }
        return item;
    }
    static std::shared_ptr<ISkill> MainSkill(const IEquipment& item) { return *item.GetAdditionalSkills().begin(); }
    void Use(const std::shared_ptr<EquipmentInstance>& item, const std::shared_ptr<ISkill>& skill, int nbUse = 1)
    {
        TaskIEquipmentUse task(item, skill, nbUse);
        auto routine = task.Execute();
        RunToEnd(routine);
    }
    void Reset()
    {
        TaskIEquipmentReset task(&unit);
        auto routine = task.Execute();
        RunToEnd(routine);
    }
    static int Level(const IEquipment& item) { return item.GetData<EquipmentBehaviourVessantData>()->spiritLevel; }
    static bool Angry(const IEquipment& item) { return item.GetData<EquipmentBehaviourVessantData>()->IsAngry(); }

    BuffableUnit unit;
};

// The weapon spirit of a blade that rages at 3, through four uses of its main skill.
// Actions: the item-use task four times, reading level, anger and the skill's form after each.
// Expected: levels 1, 2, 3, 0; angry only after the third, when the skill takes its angry form.
TEST_F(EquipmentSpiritTest, ASpiritOfThreeRagesOnTheThirdUseAndCalmsOnTheFourth)
{
    const auto blade = Carry("Test Spirit Blade");
    const auto strike = MainSkill(*blade);
    EXPECT_EQ(Level(*blade), 0);
    // What the skill received stays through the switches: a raised use limit and its counters.
    AttributeSkillLimitUseInTurn raise;
    raise.SetValue(1.0f).SetType(Attribute::TYPE::ADD);
    strike->GetAttributes().AddModifier(raise);
    strike->GetData()->nbUseInFight = 7;
    const struct {
        int level;
        bool angry;
        const char* form;
        int limit;
    } uses[] = {
        {1, false, "Test Spirit Strike", INT_MAX},
        {2, false, "Test Spirit Strike", INT_MAX},
        {3, true, "Test Spirit Strike Angry", 2},
        {0, false, "Test Spirit Strike", INT_MAX},
    };
    int count = 0;
    for (const auto& use : uses) {
        SCOPED_TRACE("use " + std::to_string(++count));
        Use(blade, strike);
        EXPECT_EQ(Level(*blade), use.level);
        EXPECT_EQ(Angry(*blade), use.angry);
        EXPECT_EQ(strike->GetRefSkill()->name, use.form);
        EXPECT_EQ(strike->GetLimitUseInTurn(), use.limit) << "the attributes follow the form, raised by 1";
        EXPECT_EQ(strike->GetEquipment(), blade.get());
        EXPECT_EQ(strike->GetData()->nbUseInFight, 7);
        EXPECT_EQ(blade->GetDefaultData().nbUseInTurn, count) << "each use is counted on the item";
    }
}

// A spirit whose maximum is 0: angry from the start and after every use.
// Actions: initialise, then use its skill twice through the spirit action itself.
// Expected: angry at level 0 each time; each use passes level 1 and falls back to 0, and the
// skill ends each use in its angry form.
TEST_F(EquipmentSpiritTest, ASpiritOfZeroIsAngryAtOnceAndAgainAfterEveryUse)
{
    const auto blade = Carry("Test Restless Blade");
    const auto strike = MainSkill(*blade);
    EXPECT_TRUE(Angry(*blade));
    EXPECT_EQ(strike->GetRefSkill()->name, "Test Spirit Strike") << "the form only changes on a use";
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        Cindral::Dungeon::Actions::ActionEquipmentBehaviourVessantUse action(
            blade, blade->Get<EquipmentBehaviourVessant>(), strike);
        action.ManageGameEffects();
        action.ManageSteps();
        EXPECT_EQ(Level(*blade), 0);
        EXPECT_TRUE(Angry(*blade));
        EXPECT_EQ(strike->GetRefSkill()->name, "Test Spirit Strike Angry");
    }
    EXPECT_EQ(blade->GetDefaultData().nbUseInTurn, 0) << "the action alone counts no use";
}

// The equipment reset at a battle's edge, after a fight left spirits raised and angry.
// Actions: rage one blade (its skill in the angry form), raise another, count uses, reset.
// Expected: every spirit at 0, every skill of a spirit item calm again, every item's turn uses 0;
// a skill the unit got from elsewhere keeps its form.
TEST_F(EquipmentSpiritTest, TheResetLeavesEverySpiritAtZeroAndEverySpiritSkillCalm)
{
    const auto raging = Carry("Test Spirit Blade");
    const auto raised = Carry("Test Spirit Blade");
    const auto satchel = Carry("Test Satchel Four");
    for (int i = 0; i < 3; ++i) Use(raging, MainSkill(*raging));
    Use(raised, MainSkill(*raised));
    Use(satchel, MainSkill(*satchel));
    ASSERT_EQ(MainSkill(*raging)->GetRefSkill()->name, "Test Spirit Strike Angry");
    // A skill in its angry form that belongs to no item is not the reset's to calm.
    auto loose = std::make_shared<SkillInstance>(Asset<Skill>("Test Spirit Strike Angry"), false);
    loose->Initialize(nullptr, &unit);
    unit.GetSkills().Add(loose);
    unit.GetSkills().Enable(loose);

    Reset();
    for (const auto& item : {raging, raised}) {
        EXPECT_EQ(Level(*item), 0);
        EXPECT_FALSE(Angry(*item));
        for (const auto& skill : item->GetAdditionalSkills()) EXPECT_NE(skill->GetRefSkill()->name, "Test Spirit Strike Angry");
    }
    for (const auto& item : {raging, raised, satchel}) EXPECT_EQ(item->GetDefaultData().nbUseInTurn, 0);
    EXPECT_EQ(loose->GetRefSkill()->name, "Test Spirit Strike Angry");
    EXPECT_EQ(satchel->GetData<EquipmentBehaviourConsumableData>()->itemsInStock, 1) << "stock is not refilled";

    // A reset on a unit whose spirit item has lost its skills still lowers the spirit.
    raging->GetData<EquipmentBehaviourVessantData>()->spiritLevel = 2;
    raging->RemoveBehaviour<EquipmentBehaviourSkillable>();
    Reset();
    EXPECT_EQ(Level(*raging), 0);
}

TEST_F(EquipmentSpiritTest, UsesTakeTheSkillsItemsFromTheStockAndBreakOrMendTheItem)
{
    const auto satchel = Carry("Test Satchel Four");
    const auto throwThree = MainSkill(*satchel);
    auto stock = satchel->GetData<EquipmentBehaviourConsumableData>();
    EXPECT_EQ(stock->itemsInStock, 4);
    Use(satchel, throwThree);
    EXPECT_EQ(stock->itemsInStock, 1);
    Use(satchel, throwThree);
    EXPECT_EQ(stock->itemsInStock, 0) << "never below 0";
    EXPECT_FALSE(satchel->GetData<EquipmentBehaviourBreakableData>()->isBroken) << "a skill without break attributes";

    const struct {
        const char* skill;
        bool brokenBefore;
        bool brokenAfter;
    } rows[] = {
        {"Breach", false, true},
        {"Test Mend", true, false},
        {"Test Break And Mend", false, true},
        {"Test Use Two", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skill);
        auto broken = satchel->GetData<EquipmentBehaviourBreakableData>();
        broken->isBroken = row.brokenBefore;
        auto skill = std::make_shared<SkillInstance>(Asset<Skill>(row.skill), false);
        skill->Initialize(satchel.get(), &unit);
        Use(satchel, skill);
        EXPECT_EQ(broken->isBroken, row.brokenAfter);
    }

    // Uses counted by the given number; an item-less use does nothing.
    satchel->GetDefaultData().nbUseInTurn = 0;
    Use(satchel, throwThree, 3);
    EXPECT_EQ(satchel->GetDefaultData().nbUseInTurn, 3);
    Use(nullptr, throwThree);
}

TEST(EquipmentSpiritContentTest, ASpiritPairThatDoesNotFitIsReportedWithItsFieldAndTheSkillNotLoaded)
{
    const struct {
        const char* row;
        const char* pair;
        std::vector<std::string> error;
    } rows[] = {
        {"calm form missing",
         R"({"$type": "SkillBehaviourVessant", "baseSkill": "0b0b0b0b-0000-4000-8000-000000000003", "vessantSkill": "0b0b0b0b-0000-4000-8000-0000000000e1"})",
         {"vessant", "baseSkill"}},
        {"angry form not given", R"({"$type": "SkillBehaviourVessant", "baseSkill": "0b0b0b0b-0000-4000-8000-0000000000e1"})",
         {"vessant", "vessantSkill", "missing"}},
        {"form of the wrong type",
         R"({"$type": "SkillBehaviourVessant", "baseSkill": 5, "vessantSkill": "0b0b0b0b-0000-4000-8000-0000000000e1"})",
         {"vessant.baseSkill"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        ExpectRefused<Skill>(
            "bad-skill.json", "Bad Strike",
            std::string(R"({"type": "Skill", "guid": "0b0b0b0b-0000-4000-8000-0000000000e1", "name": "Bad Strike", "info": {"$type": "SkillBehaviourInfo", "info": {"$type": "SkillInfoDefault"}}, "vessant": )") +
                row.pair + "}",
            row.error);
    }
}

} // namespace
} // namespace EquipmentTests
