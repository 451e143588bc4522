/*
 * Checks the buffs a hit consults, outside the hit calculation itself: whom a defensive matrix
 * names, what a copied buff keeps, whom a shield covers and which items auto-critical accepts.
 * Templates come from the content registry through one helper, and the tests clone them or
 * question them directly. A matrix finds its unit by GUID, so the test that needs a live unit
 * gives it an id and refreshes its node's search entry first.
 */
#include "helpers/QueryStandIns.h"

#include "data/BuffAutoCritical.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/BuffShield.h"
#include "data/BuffVessant.h"
#include "data/Equipment.h"
#include "grid/AreaRange.h"
#include "grid/TargetResearcherPrismShield.h"
#include "saves/UniqueId.h"

#include <gtest/gtest.h>

namespace {

using namespace QueryTests;
using Cindral::Dungeon::Data::Buff;
using Cindral::Dungeon::Data::BuffAutoCritical;
using Cindral::Dungeon::Data::BuffDefensiveMatrix;
using Cindral::Dungeon::Data::BuffShield;
using Cindral::Dungeon::Data::BuffVessant;

class HitBuffsTest : public QueryFixture {
protected:
    // A missing entry, or one of another type, is reported here but does not stop the test, since
    // EXPECT_TRUE goes on and null is returned.
    template <class T>
    std::shared_ptr<T> Template(const std::string& kind, const std::string& name) const
    {
        auto found = std::dynamic_pointer_cast<T>(content.registry.FindByName(kind, name));
        EXPECT_TRUE(found) << "no " << kind << " named " << name;
        return found;
    }
};

TEST_F(HitBuffsTest, AMatrixNamesALiveUnitOnlyThroughAWellFormedGuid)
{
    const Engine::Guid guid = Engine::Guid::New();
    auto* unit = Make("Guarded");
    // The id is set before the node refreshes its search entry, because the last case expects the
    // unit to be found under exactly this GUID.
    unit->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(guid);
    unit->GetGameObject()->AddComponent<Node>()->RefreshSearch();

    struct Case {
        const char* name;
        std::string text;
        INodeSkillable* target;
    };
    // All but the last case must end in null. The 20-character text is the beginning of the live
    // unit's own GUID, so a lookup that accepted a partial match would be caught.
    const std::vector<Case> cases{
        {"absent", "", nullptr},
        {"malformed", "not-a-guid", nullptr},
        {"cut short", guid.ToString().substr(0, 20), nullptr},
        {"the empty GUID", Engine::Guid::Empty().ToString(), nullptr},
        {"nobody registered under it", Engine::Guid::New().ToString(), nullptr},
        {"a live unit", guid.ToString(), unit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuffDefensiveMatrix matrix;
        matrix.targetGuid = c.text;
        // The comparison runs inside EXPECT_NO_THROW, so an exception from parsing is reported for
        // this case and the loop still reaches the others.
        EXPECT_NO_THROW(EXPECT_EQ(matrix.Target(), c.target));
    }

    // A malformed GUID in content loads and names nobody.
    auto unbound = Template<BuffDefensiveMatrix>("BuffDefensiveMatrix", "BuffDefensiveMatrix_Unbound");
    ASSERT_TRUE(unbound);
    EXPECT_EQ(unbound->Target(), nullptr);
    EXPECT_EQ(unbound->dodgePercent, 100.0f) << "a matrix without percent dodges everything";
}

TEST_F(HitBuffsTest, HeldCopiesKeepTheirValuesAndShieldsAndMatricesLastUntilTheTimelineEnds)
{
    auto matrix = Template<BuffDefensiveMatrix>("BuffDefensiveMatrix", "BuffDefensiveMatrix_Partial");
    auto shield = Template<BuffShield>("BuffShield", "BuffShield_PrismShield");
    ASSERT_TRUE(matrix && shield);
    EXPECT_EQ(matrix->dodgePercent, 30.0f);
    EXPECT_EQ(shield->shieldAmount, 4);
    EXPECT_EQ(shield->shieldRange, 2.0f);

    // The template is switched to END_TURN first, so the copy's TIMELINE_TURN has to come from
    // cloning and cannot be the template's value carried over.
    matrix->decreaseBehaviour = Buff::DECREASE_BEHAVIOUR::END_TURN;
    auto matrixCopy = matrix->CloneAs<BuffDefensiveMatrix>();
    EXPECT_EQ(matrixCopy->targetGuid, matrix->targetGuid);
    EXPECT_EQ(matrixCopy->dodgePercent, 30.0f);
    EXPECT_EQ(matrixCopy->decreaseBehaviour, Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN);

    shield->decreaseBehaviour = Buff::DECREASE_BEHAVIOUR::END_TURN;
    auto shieldCopy = shield->CloneAs<BuffShield>();
    EXPECT_EQ(shieldCopy->shieldAmount, 4);
    EXPECT_EQ(shieldCopy->shieldRange, 2.0f);
    EXPECT_EQ(shieldCopy->decreaseBehaviour, Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN);

    BuffVessant vessant;
    vessant.type = BuffVessant::TYPE::HALF;
    EXPECT_EQ(vessant.CloneAs<BuffVessant>()->type, BuffVessant::TYPE::HALF);
}

TEST_F(HitBuffsTest, AShieldCoversItsOwnSideWithinTheRangeItHoldsNow)
{
    auto shield = Template<BuffShield>("BuffShield", "BuffShield_PrismShield")->CloneAs<BuffShield>();
    const auto& rule = shield->GetTargetResearcher();
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule.get(), shield->GetTargetResearcher().get()) << "made once";
    EXPECT_EQ(rule->GetTargetRelations(), std::vector<Faction::RELATION_TYPE>{Faction::RELATION_TYPE::SAME});
    ASSERT_NE(rule->GetAreaRange(), nullptr);
    EXPECT_EQ(rule->GetAreaRange()->GetRange().Max(), 2.0f);

    // The rule already exists when the range goes from 2 to 3.5, so its area range has to read the
    // shield's current field and not a number stored when the rule was made.
    shield->shieldRange = 3.5f;
    EXPECT_EQ(rule->GetAreaRange()->GetRange().Min(), 0.0f);
    EXPECT_EQ(rule->GetAreaRange()->GetRange().Max(), 3.5f) << "a later range is seen";
    // A rule shared with the copy would tie the copy's reach to the first shield's range.
    EXPECT_NE(shield->CloneAs<BuffShield>()->GetTargetResearcher().get(), rule.get()) << "a copy builds its own";
}

TEST_F(HitBuffsTest, AutoCriticalAppliesToWeaponsOnly)
{
    auto mastery = Template<BuffAutoCritical>("BuffAutoCritical", "BuffAutoCritical_WeaponMastery");
    ASSERT_TRUE(mastery);
    struct Case {
        const char* item;
        bool applies;
    };
    // The two refusals have different reasons, a customisation of another kind and none at all, so
    // neither path can hide behind the other.
    const std::vector<Case> cases{
        {"Vanguard Gauntlets", true},   // a weapon
        {"Orbdrone Cradle", false},     // a backpack item
        {"Field Mending Kit", false},   // no customisation at all
    };
    auto* owner = Make("Owner");
    // Null stands for no item and has to be refused without being dereferenced.
    EXPECT_FALSE(mastery->ShouldApply(nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Data::EquipmentInstance item(Asset<Data::Equipment>(c.item), false);
        item.Initialize(owner);
        EXPECT_EQ(mastery->ShouldApply(&item), c.applies);
    }
}

} // namespace
