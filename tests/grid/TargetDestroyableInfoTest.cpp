/*
 * Checks what a result aimed at a destroyable target reports: the point it aims at relative to the
 * target, its damage values, and the skill and equipment behind its rule. Results are built in two
 * ways, from source and target alone or with the list of visible points, and the second way may
 * draw a random point. The fixture therefore installs a scripted random source, and a test asks
 * that script afterwards whether its draws were used up. Damages, skill and equipment are not
 * given to the constructor but are reached later through SetResearcher and OverrideDamages.
 */
#include "helpers/QueryStandIns.h"
#include "support/FixedRandom.h"

#include "data/Equipment.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace {

using namespace QueryTests;
using Cindral::Dungeon::Data::SkillBehaviourTargetInfo;
using Cindral::Dungeon::Data::SkillBehaviourTargetInfoValue;
using Cindral::Dungeon::Grids::DamageConstant;
using Cindral::Dungeon::Grids::IHitInfoDamage;
using Cindral::Dungeon::Grids::TargetDestroyableInfo;
using DAMAGE_TYPE = DamageConstant::DAMAGE_TYPE;

// A unit with a point the searches aim at when it has one.
class AimedProbe : public Probe {
public:
    // Not owned: the scene holds the object. Null stands for a unit without such a point.
    Engine::GameObject* defaultHitPoint = nullptr;
    Engine::GameObject* GetDefaultHitPoint() const override { return defaultHitPoint; }
};

class TargetDestroyableInfoTest : public QueryFixture {
protected:
    // The random source is global, so a script left installed would answer the draws of whatever
    // test runs next.
    ~TargetDestroyableInfoTest() override { Engine::Random::ResetSource(); }

    // The script is shared between the global source and the caller, which keeps its copy to ask
    // Done() once the draws have been made.
    std::shared_ptr<ScriptedRandom> Script(std::vector<ScriptedRandom::Draw> draws)
    {
        auto source = std::make_shared<ScriptedRandom>(std::move(draws));
        Engine::Random::SetSource(source);
        return source;
    }
    // A target standing at (2, 0, 3), with a default hit point 0.5 aside and 1.1 up when asked.
    AimedProbe* Target(bool withDefaultHitPoint)
    {
        auto* target = Make<AimedProbe>("Target");
        target->GetGameObject()->GetTransform().SetPosition({2.0f, 0.0f, 3.0f});
        if (withDefaultHitPoint) {
            Engine::GameObject* point = scene->CreateGameObject("POINT_HIT_DEFAULT");
            point->SetParent(target->GetGameObject());
            // Set in world coordinates after parenting, so the offset the tests expect is the
            // difference from the target: (2.5, 1.1, 3) - (2, 0, 3) = (0.5, 1.1, 0).
            point->GetTransform().SetPosition({2.5f, 1.1f, 3.0f});
            target->defaultHitPoint = point;
        }
        return target;
    }
};

TEST_F(TargetDestroyableInfoTest, BuiltOutsideASearchAimsAtTheTargetAndCarriesNothing)
{
    auto* source = Make("Source");
    auto* target = Target(true);
    // No draw is scripted, since a result built from source and target alone should not need one.
    auto random = Script({});

    TargetDestroyableInfo info(source, target);

    // The target does have a default hit point here, yet this constructor leaves the offset at
    // zero, which means the target's own position.
    EXPECT_EQ(info.targetRelativePoint, glm::vec3(0.0f));
    EXPECT_EQ(info.Source(), source);
    EXPECT_EQ(info.GetTarget(), target);
    EXPECT_FALSE(info.GetResearcher());
    EXPECT_TRUE(info.GetDamages().empty());
    EXPECT_EQ(info.GetSkill(), nullptr);
    EXPECT_EQ(info.GetEquipment(), nullptr);
    EXPECT_TRUE(random->Done()) << random->Report();
}

TEST_F(TargetDestroyableInfoTest, AFoundTargetIsAimedAtItsDefaultHitPointAfterTheDraw)
{
    struct Case {
        const char* name;
        bool defaultHitPoint;
        std::vector<glm::vec3> points;
        std::vector<ScriptedRandom::Draw> draws;
        // Expected aim as an offset from the target, in the same terms as `points`.
        glm::vec3 aimed;
    };
    const std::vector<glm::vec3> two{{0.0f, 0.5f, 0.0f}, {0.4f, 0.9f, -0.4f}};
    // Int(0, 2, 1) scripts a draw from 0 up to but not including 2 that answers 1, so without a
    // default point the aim is two[1] = (0.4, 0.9, -0.4). With a default point the aim is (0.5,
    // 1.1, 0) whichever index comes out, but the draw is still made; skipping it would shift each
    // later draw of the game.
    const std::vector<Case> cases{
        {"default point wins over the second point drawn", true, two, {ScriptedRandom::Int(0, 2, 1)}, {0.5f, 1.1f, 0.0f}},
        {"default point wins over the first point drawn", true, two, {ScriptedRandom::Int(0, 2, 0)}, {0.5f, 1.1f, 0.0f}},
        {"no default point: the drawn point", false, two, {ScriptedRandom::Int(0, 2, 1)}, {0.4f, 0.9f, -0.4f}},
        {"no visible point, no default point: the target itself", false, {}, {}, {0.0f, 0.0f, 0.0f}},
        {"no visible point: the default point without a draw", true, {}, {}, {0.5f, 1.1f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* source = Make("Source");
        auto* target = Target(c.defaultHitPoint);
        auto random = Script(c.draws);

        // No grid node is passed; the aim follows from the target and the points alone.
        TargetDestroyableInfo info(source, nullptr, target, c.points);

        // The tolerance absorbs float rounding in turning world positions into offsets.
        EXPECT_NEAR(info.targetRelativePoint.x, c.aimed.x, 1e-5f);
        EXPECT_NEAR(info.targetRelativePoint.y, c.aimed.y, 1e-5f);
        EXPECT_NEAR(info.targetRelativePoint.z, c.aimed.z, 1e-5f);
        // Catches a scripted draw that was not made, which matters in the rows where the default
        // point hides the drawn index.
        EXPECT_TRUE(random->Done()) << random->Report();
    }
}

TEST_F(TargetDestroyableInfoTest, OverridingEntriesReplaceTheRulesValues)
{
    auto rule = std::make_shared<SkillBehaviourTargetInfo>();
    // The null sits between two real values to show that skipping it neither ends the list early
    // nor disturbs the order of the rest.
    rule->values = SkillBehaviourTargetInfo::Values{std::make_shared<SkillBehaviourTargetInfoValue>(Brasswick::Utils::ValueRangeInt{3, 5}, DAMAGE_TYPE::PHYSICAL),
                    nullptr,
                    std::make_shared<SkillBehaviourTargetInfoValue>(Brasswick::Utils::ValueRangeInt{1, 1}, DAMAGE_TYPE::HEALTH)};
    const auto overriding = std::make_shared<SkillBehaviourTargetInfoValue>(Brasswick::Utils::ValueRangeInt{7, 9},
                                                                            DAMAGE_TYPE::ENERGETIC);
    auto* source = Make("Source");
    auto* target = Target(false);

    TargetDestroyableInfo info(source, target);
    info.SetResearcher(rule);
    // GetDamages hands out raw pointers to values the rule or the override owns. The checks
    // compare addresses, so equal copies would not pass.
    const std::vector<const IHitInfoDamage*> ruleValues = info.GetDamages();
    ASSERT_EQ(ruleValues.size(), 2u);  // the null value is skipped
    EXPECT_EQ(ruleValues[0], rule->values[0].get());
    EXPECT_EQ(ruleValues[1], rule->values[2].get());

    info.OverrideDamages({overriding, nullptr});
    const std::vector<const IHitInfoDamage*> overridden = info.GetDamages();
    ASSERT_EQ(overridden.size(), 1u);  // the null entry is skipped
    EXPECT_EQ(overridden[0], overriding.get());

    // An empty override still replaces the rule's values.
    info.OverrideDamages({});
    EXPECT_TRUE(info.GetDamages().empty());
}

// A rule standing in front of the skill's own rule, as a search may hand one on.
class ForwardingRule : public SkillBehaviourTargetInfo {
public:
    // Not owned, so the rule behind must outlive this one. Null means that no rule is named.
    const ITargetResearcher* inner = nullptr;
    const ITargetResearcher* Get() const override { return inner; }
};

TEST_F(TargetDestroyableInfoTest, TheSkillAndItsItemAreFoundThroughTheRule)
{
    auto* source = Make("Source");
    auto* target = Target(false);
    auto item = std::make_shared<Data::EquipmentInstance>(Asset<Data::Equipment>("Vanguard Gauntlets"), false);
    item->Initialize(source);
    auto withItem = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>("Breach"), false);
    withItem->Initialize(item.get(), source);
    auto withoutItem = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>("Breach"), false);
    withoutItem->Initialize(nullptr, source);

    auto ruleWithItem = std::make_shared<SkillBehaviourTargetInfo>();
    // SetSkill takes a raw pointer; the shared pointers in this test keep the skill and its item
    // alive until the last case has run.
    ruleWithItem->SetSkill(withItem.get());
    auto ruleWithoutItem = std::make_shared<SkillBehaviourTargetInfo>();
    ruleWithoutItem->SetSkill(withoutItem.get());
    auto forwarding = std::make_shared<ForwardingRule>();
    forwarding->inner = ruleWithItem.get();
    auto forwardingNowhere = std::make_shared<ForwardingRule>();
    forwardingNowhere->SetSkill(withItem.get());  // its own skill is not read: Get names the rule

    struct Case {
        const char* name;
        std::shared_ptr<const Cindral::Dungeon::Grids::ITargetResearcher> rule;
        Data::ISkill* skill;
        Data::IEquipment* equipment;
    };
    const std::vector<Case> cases{
        {"no rule", nullptr, nullptr, nullptr},
        {"a rule without skill", std::make_shared<SkillBehaviourTargetInfo>(), nullptr, nullptr},
        {"a skill with its item", ruleWithItem, withItem.get(), item.get()},
        {"a skill without item", ruleWithoutItem, withoutItem.get(), nullptr},
        {"the rule behind a forwarding rule", forwarding, withItem.get(), item.get()},
        {"a forwarding rule naming no rule", forwardingNowhere, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TargetDestroyableInfo info(source, target);
        // For the forwarding row, Get() leads to ruleWithItem, whose skill is withItem, whose item
        // is the gauntlets. A null at any step of that chain ends it, and both answers or just the
        // equipment come back null.
        info.SetResearcher(c.rule);
        EXPECT_EQ(info.GetSkill(), c.skill);
        EXPECT_EQ(info.GetEquipment(), c.equipment);
    }
}

} // namespace
