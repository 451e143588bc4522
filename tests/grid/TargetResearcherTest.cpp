#include "grid/AreaRangeCircle.h"
#include "grid/TargetResearcherCircle.h"
#include "grid/TargetResearcherFov.h"
#include "grid/TargetResearcherLumivell.h"
#include "grid/TargetResearcherMitesTrap.h"
#include "grid/TargetResearcherPrismShield.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace TargetResearcherTests {
namespace {

using namespace Cindral::Dungeon::Grids;
using Brasswick::Utils::ValueRangeFloat;
using RELATION = ITargetResearcher::RELATION_TYPE;
using ENVIRONMENT = ITargetResearcher::ENVIRONMENT;
using ERROR = Cindral::Dungeon::Data::ActionErrorConfig::ERROR;

constexpr float kLargest = std::numeric_limits<float>::max();

TEST(TargetResearcherTest, EachResearcherStartsFromItsSettings)
{
    const std::vector<RELATION> all{RELATION::FRIEND, RELATION::HOSTILE, RELATION::NEUTRAL, RELATION::SAME};
    const auto upTo = [](float reach) {
        return [reach](const ValueRangeFloat&) { return ValueRangeFloat{0.0f, reach}; };
    };
    const struct {
        const char* what;
        std::function<std::unique_ptr<TargetResearcherCircle>()> make;
        bool stealth;
        std::vector<RELATION> relations;
        ENVIRONMENT fov;
        std::vector<RELATION> ignored;
        // None: the rule has no area.
        std::optional<ValueRangeFloat> range;
        bool heightBounds;
    } cases[] = {
        {"bare circle, no stealth", [] { return std::make_unique<TargetResearcherCircle>(false); }, false, {},
         ENVIRONMENT::NONE, {}, std::nullopt, false},
        {"bare circle, stealth", [] { return std::make_unique<TargetResearcherCircle>(true); }, true, {},
         ENVIRONMENT::NONE, {}, std::nullopt, false},
        {"field of view", [] { return std::make_unique<TargetResearcherFov>(); }, true, {RELATION::HOSTILE},
         ENVIRONMENT::Obstacle2, {RELATION::SAME}, ValueRangeFloat{0, kLargest}, false},
        {"data net", [&] { return std::make_unique<TargetResearcherLumivell>(upTo(6.5f)); }, true, all,
         ENVIRONMENT::NONE, {}, ValueRangeFloat{0, 6.5f}, false},
        {"shield", [&] { return std::make_unique<TargetResearcherPrismShield>(upTo(2.0f)); }, true, {RELATION::SAME},
         ENVIRONMENT::NONE, {}, ValueRangeFloat{0, 2.0f}, false},
        {"swarm trap", [] { return std::make_unique<TargetResearcherMitesTrap>(4.0f); }, true, all,
         ENVIRONMENT::Obstacle2, {}, ValueRangeFloat{0, 4.0f}, true},
    };
    for (const auto& c : cases) {
        const auto researcher = c.make();
        EXPECT_EQ(researcher->Get(), researcher.get()) << c.what;
        EXPECT_EQ(researcher->CanTargetStealth(), c.stealth) << c.what;
        EXPECT_EQ(researcher->GetTargetRelations(), c.relations) << c.what;
        EXPECT_EQ(researcher->GetFovLevel(), c.fov) << c.what;
        EXPECT_EQ(researcher->IgnoreNodeControllableRelations(), c.ignored) << c.what;
        EXPECT_FALSE(researcher->CanTargetOwner()) << c.what;
        EXPECT_FALSE(researcher->AllowMovementWhenCover()) << c.what;
        EXPECT_FALSE(researcher->SearchOnlyOnDefaultSearchPoint()) << c.what;
        EXPECT_EQ(researcher->GetConstraints(), nullptr) << c.what;
        EXPECT_TRUE(researcher->GetValues().empty()) << c.what;
        EXPECT_FALSE(researcher->ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS::IGNORE_DODGE)) << c.what;
        EXPECT_FALSE(researcher->ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS::NO_CRITICAL)) << c.what;
        EXPECT_EQ(researcher->CanTarget(nullptr), ERROR::NONE) << c.what;
        // The derived researchers hold an empty values list, the bare rule none.
        EXPECT_EQ(researcher->values.has_value(), c.range.has_value()) << c.what;

        AreaRange* area = researcher->GetAreaRange();
        ASSERT_EQ(area != nullptr, c.range.has_value()) << c.what;
        if (!area) continue;
        EXPECT_NE(dynamic_cast<AreaRangeCircle*>(area), nullptr) << c.what;
        EXPECT_EQ(area->GetRange().Min(), c.range->Min()) << c.what;
        EXPECT_EQ(area->GetRange().Max(), c.range->Max()) << c.what;
        EXPECT_EQ(area->HasYConstraint(), c.heightBounds) << c.what;
        if (c.heightBounds) {
            EXPECT_EQ(area->GetYConstraint().Min(), -0.5f) << c.what;
            EXPECT_EQ(area->GetYConstraint().Max(), 0.5f) << c.what;
        }
    }
}

TEST(TargetResearcherTest, RulesAnswerTheirListsOnceSet)
{
    TargetResearcherCircle rule(false);
    rule.hitBehaviours.emplace({DamageConstant::HIT_BEHAVIOURS::NO_CRITICAL});
    EXPECT_TRUE(rule.ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS::NO_CRITICAL));
    EXPECT_FALSE(rule.ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS::IGNORE_DODGE));

    rule.constraints.emplace();
    ASSERT_NE(rule.GetConstraints(), nullptr);
    EXPECT_TRUE(rule.GetConstraints()->empty());

    // A bare rule takes a range function without an area to hand it to.
    rule.Initialize([](const ValueRangeFloat&) { return ValueRangeFloat{0, 1}; });
    EXPECT_EQ(rule.GetAreaRange(), nullptr);

    // Initialize replaces the area's function.
    TargetResearcherLumivell net([](const ValueRangeFloat&) { return ValueRangeFloat{0, 1}; });
    net.Initialize([](const ValueRangeFloat&) { return ValueRangeFloat{0, 3}; });
    EXPECT_EQ(net.GetAreaRange()->GetRange().Max(), 3.0f);
}

// The rules that bound a search by distance, seen from the origin with the look-at ahead.
TEST(TargetResearcherTest, TrapAndShieldRulesBoundTheirAreasByTheFlooredDistance)
{
    TargetResearcherMitesTrap trap(4.0f);
    float shieldRange = 0.0f;
    TargetResearcherPrismShield shield([&](const ValueRangeFloat&) { return ValueRangeFloat{0.0f, shieldRange}; });
    const struct {
        const char* what;
        const ITargetResearcher& rule;
        glm::vec3 point;
        bool inside;
    } cases[] = {
        {"a trap 4.05 away (floored 4.0)", trap, {0, 0, 4.05f}, true},
        {"a trap 4.15 away (floored 4.1)", trap, {0, 0, 4.15f}, false},
        {"a trap 0.5 above", trap, {0, 0.5f, 1}, true},
        {"a trap 0.6 above", trap, {0, 0.6f, 1}, false},
        {"a trap 0.6 below", trap, {0, -0.6f, 1}, false},
        {"a shield of range 0: 0.09 away (floored 0)", shield, {0.09f, 0, 0}, true},
        {"a shield of range 0: 0.1 away", shield, {0.1f, 0, 0}, false},
        {"a shield of range 0: the holder itself", shield, {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule.GetAreaRange()->InArea(glm::vec3(0.0f), {0, 0, 1}, c.point), c.inside) << c.what;
    }
    // The shield's range is read at every query.
    shieldRange = 2.0f;
    EXPECT_TRUE(shield.GetAreaRange()->InArea(glm::vec3(0.0f), {0, 0, 1}, {0, 0, 2}));
}

} // namespace
} // namespace TargetResearcherTests
