/*
 * Checks how skill assets behave once loaded: their tags and kinds of use, the lookup of the move
 * skill, the refusals of the use checks and the count of uses per turn. The fixture loads two test
 * folders into the shared registry before each test body, and the tests then fetch assets by name.
 * Lookup is tested through the owner's own container, while the two table tests bind a standalone
 * skill to a fresh owner for each row and set the state they need by hand.
 */
#include "helpers/QueryStandIns.h"
#include "support/LoadErrors.h"

#include "data/BuffDisarm.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/ISkillInfo.h"
#include "data/SkillData.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"

#include <gtest/gtest.h>

#include <climits>

namespace SkillTests {
namespace {

using namespace QueryTests;
using ERROR = Data::ActionErrorConfig::ERROR;
using TAG = Data::SkillBehaviourTag::TAG;
using TYPE = Data::SkillBehaviourType::TYPE;

// The shipped content with the skill and equipment test assets loaded after it.
class SkillChecksTest : public QueryFixture {
protected:
    // Neither load is asserted to be free of errors, because the skills folder holds files that
    // must be refused.
    SkillChecksTest()
        : skills(content.registry.Load(SceneTests::ContentDir() / "testing" / "skills")),
          items(content.registry.Load(SceneTests::ContentDir() / "testing" / "equipment"))
    {
    }
    // The skill is bound to the owner but not put in its container. The item comes in as a raw
    // pointer, so the caller keeps the owning pointer alive as long as the skill is used; null
    // means a skill without an item.
    std::shared_ptr<Data::ISkill> Instance(const std::string& name, Probe& owner, Data::IEquipment* item = nullptr)
    {
        auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>(name), false);
        skill->Initialize(item, &owner);
        return skill;
    }

    // Kept so that a test can search the load errors. Members are initialised in declaration
    // order, so the skills load before the equipment.
    Engine::ContentLoadResult skills;
    Engine::ContentLoadResult items;
};

// Tags and kinds of use come from content; a value the game does not know refuses the file.
TEST_F(SkillChecksTest, TagsAndKindsOfUseAreReadFromContentAndUnknownValuesRefused)
{
    const auto stride = Asset<Data::Skill>("Stride");
    ASSERT_TRUE(stride && stride->tag);
    // Compares the whole list, so an extra tag would fail too. A behaviour the asset lacks is a
    // null pointer, not an empty object.
    EXPECT_EQ(stride->tag->GetTags(), std::vector<TAG>{TAG::MOVE});
    EXPECT_EQ(stride->type, nullptr);
    const auto slash = Asset<Data::Skill>("Warrior Slash");
    ASSERT_TRUE(slash && slash->tag && slash->type);
    EXPECT_TRUE(slash->tag->Has(TAG::BASE_ATTACK));
    EXPECT_FALSE(slash->tag->Has(TAG::MOVE));
    // One skill can have several kinds at once.
    EXPECT_TRUE(slash->type->Is(TYPE::ATTACK_MELEE));
    EXPECT_TRUE(slash->type->Is(TYPE::ACTION));
    EXPECT_FALSE(slash->type->Is(TYPE::PASSIVE));
    const auto bulwark = Asset<Data::Skill>("Warrior Bulwark");
    ASSERT_TRUE(bulwark && bulwark->type);
    EXPECT_TRUE(bulwark->type->Is(TYPE::PASSIVE));
    EXPECT_EQ(bulwark->tag, nullptr);

    // A refused file leaves no asset under its name, and its error names the file, the field and
    // the bad value.
    EXPECT_EQ(content.Named<Data::Skill>("Misfiled Lunge"), nullptr);
    EXPECT_EQ(content.Named<Data::Skill>("Misfiled Ward"), nullptr);
    EXPECT_TRUE(AnyErrorNames(skills, {"skill-unknown-tag.json", "tags", "77"}));
    EXPECT_TRUE(AnyErrorNames(skills, {"skill-unknown-type.json", "types", "40"}));
}

// The move skill is the first enabled skill tagged as one.
TEST_F(SkillChecksTest, TheMoveSkillIsTheFirstEnabledOneTaggedMove)
{
    Probe& unit = *Make("Walker");
    EXPECT_EQ(unit.skills.GetSkillMove(), nullptr) << "no skills";
    unit.Learn(Asset<Data::Skill>("Warrior Slash"))
        .Learn(Asset<Data::Skill>("Stride"))
        .Learn(Asset<Data::Skill>("Dash"));
    // Indices follow the learning order: 0 Warrior Slash, 1 Stride, 2 Dash. Disabling keeps a
    // skill in this list, so they stay valid below.
    const auto& all = unit.skills.GetAllSkills();
    EXPECT_EQ(unit.skills.GetSkillMove(), all[1]);
    EXPECT_EQ(unit.skills.Get(TAG::BASE_ATTACK), all[0]);
    unit.skills.Disable(all[1]);
    EXPECT_EQ(unit.skills.GetSkillMove(), all[2]) << "a disabled move skill is passed over";
    unit.skills.Disable(all[2]);
    EXPECT_EQ(unit.skills.GetSkillMove(), nullptr);
    unit.skills.Enable(all[1]);
    EXPECT_EQ(unit.skills.GetSkillMove(), all[1]);
}

// The default use checks, first refusal winning: a dead owner, then the item, then (to
// execute) the owner's action for a skill that spends one.
TEST_F(SkillChecksTest, UseChecksAnswerTheFirstRefusal)
{
    struct Row {
        const char* what;
        int hp;
        bool actionsLeft;
        bool disarmed;
        bool brokenItem;
        const char* skill;
        ERROR use, execute;
    };
    // The later rows stack causes to prove the order. The broken item's owner has no action left
    // either, yet the item is reported; the dead owner has all three causes and only the death is
    // reported.
    const std::vector<Row> rows{
        {"ready", 10, true, false, false, "Warrior Slash", ERROR::NONE, ERROR::NONE},
        {"no action left", 10, false, false, false, "Warrior Slash", ERROR::NONE, ERROR::CANT_ACTION},
        {"disarmed", 10, true, true, false, "Warrior Slash", ERROR::NONE, ERROR::CANT_ACTION},
        {"no action left, a move", 10, false, false, false, "Stride", ERROR::NONE, ERROR::NONE},
        {"broken item", 10, false, false, true, "Warrior Slash", ERROR::EQUIPMENT_BROKEN, ERROR::EQUIPMENT_BROKEN},
        {"dead, broken item, no action", 0, false, false, true, "Warrior Slash", ERROR::NODE_DEAD, ERROR::NODE_DEAD},
    };
    for (const Row& row : rows) {
        Probe& owner = Make(row.what)->Health(row.hp);
        owner.actionsLeft = row.actionsLeft;
        if (row.disarmed) owner.Hold<Data::BuffDisarm>();
        // Declared outside the branch so that the item outlives the skill made from it.
        std::shared_ptr<Data::EquipmentInstance> item;
        if (row.brokenItem) {
            item = std::make_shared<Data::EquipmentInstance>(Asset<Data::Equipment>("Test Broken Empty"), false);
            item->Initialize(&owner);
            item->GetData<Data::EquipmentBehaviourBreakableData>()->isBroken = true;
        }
        const auto skill = Instance(row.skill, owner, item.get());
        EXPECT_EQ(skill->GetInfo()->CanUse(false), row.use) << row.what;
        EXPECT_EQ(skill->GetInfo()->CanExecute(false), row.execute) << row.what;
    }
}

// A skill's uses per turn come from its limit attribute; an extra-use buff of the owner counts
// only for a skill that belongs to an item.
TEST_F(SkillChecksTest, UsesLeftInTheTurnAreTheLimitLessTheUsesMade)
{
    const struct {
        const char* skill;
        bool item;
        bool extraUse;
        int used;
        // What is left is the limit less the uses, not held at 0: 2 - 5 gives -3. With item and
        // buff, 2 + 1 = 3 and 3 - 2 leaves 1. An unlimited skill stays at INT_MAX even with both,
        // where adding one would overflow.
        int limit, left;
    } rows[] = {
        {"Warrior Slash", false, false, 3, INT_MAX, INT_MAX - 3},  // no limit attribute
        {"Limit Zero", true, true, 1, INT_MAX, INT_MAX - 1},
        {"Limit Fraction", false, false, 0, 2, 2},  // 2.7 truncated
        {"Warrior Cleave", false, false, 1, 2, 1},
        {"Warrior Cleave", false, true, 2, 2, 0},  // the buff is for items' skills
        {"Warrior Cleave", true, true, 2, 3, 1},
        {"Warrior Cleave", true, false, 5, 2, -3},
    };
    for (const auto& row : rows) {
        // Several rows share a skill, so the trace adds the flags to tell them apart.
        SCOPED_TRACE(std::string(row.skill) + (row.item ? " with item" : "") + (row.extraUse ? " with buff" : ""));
        Probe& owner = *Make(row.skill);
        if (row.extraUse) owner.Hold<Data::BuffEquipmentLimitUsePerTurn>();
        std::shared_ptr<Data::EquipmentInstance> item;
        if (row.item) {
            item = std::make_shared<Data::EquipmentInstance>(Asset<Data::Equipment>("Test Broken Empty"), false);
            item->Initialize(&owner);
        }
        const auto skill = Instance(row.skill, owner, item.get());
        // Writing the counter directly allows counts beyond the limit without any real use.
        skill->GetData()->nbUseInTurn = row.used;
        EXPECT_EQ(skill->GetLimitUseInTurn(), row.limit);
        EXPECT_EQ(skill->GetRemainingUseInTurn(), row.left);
    }
}

} // namespace
} // namespace SkillTests
