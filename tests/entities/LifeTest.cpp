/*
 * Exercises EntityLife, which holds three pools (health, energetic and physical armour) and clamps
 * each to a maximum. Init binds a life to an attribute owner and registers the maxima there; from
 * then on they are looked up through the owner, while an unbound life uses its stored numbers. The
 * plain tests use a small Owner, and the fixture tests bind to a real swarm node, whose health
 * maximum comes from its definition instead of the attribute. In each bound case Init has to come
 * before modifiers, broken links or changes, because those act on what it set up.
 */
#include "EntityTestSupport.h"

#include "data/Attribute.h"
#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeModifierContainer.h"
#include "data/IAttributable.h"
#include "entities/EntityLife.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "entities/VexilWarrior.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <functional>
#include <typeinfo>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Data;
using TYPE = EntityLife::TYPE;
using Brasswick::Engine::LogType;

// An owner whose container can be swapped for an empty one (as after loading other data).
struct Owner : IAttributable {
    // Flipping useSpare redirects later lookups without another Init, so a life bound to this
    // owner suddenly meets an empty container.
    AttributeModifierContainer& GetAttributes() override { return useSpare ? spare : attributes; }
    AttributeModifierContainer attributes;
    AttributeModifierContainer spare;
    bool useSpare = false;
};

// hp 10/10, energy 2/4, physical 6/6.
EntityLife Authored()
{
    // The constructor takes the maxima in the order health, energetic, physical. The current
    // values are then written directly to the fields, without going through Set and its clamp.
    EntityLife life(10, 4, 6);
    life.hp = 10;
    life.armorEnergetic = 2;
    life.armorPhysical = 6;
    return life;
}

void AddHealthBonus(Owner& owner, float value)
{
    // Each bonus gets a fresh Guid, so it has its own identity in the container. With ADD, a value
    // of 10 on a maximum of 10 gives an effective 20.
    AttributeHPMax bonus;
    bonus.SetGuid(Brasswick::Engine::Guid::New());
    bonus.SetType(Attribute::TYPE::ADD).SetValue(value);
    owner.GetAttributes().AddModifier(bonus);
}

TEST(LifeTest, InitAddsTheThreeMaximaInOrder)
{
    Owner owner;
    EntityLife life = Authored();
    life.Init(&owner);
    const auto& all = owner.attributes.GetAll();
    // A fatal assertion, since the lines below index the container and would read past its end if
    // an entry were missing.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(typeid(*all[0]), typeid(AttributeHPMax));
    EXPECT_EQ(typeid(*all[1]), typeid(AttributeArmorEnergeticMax));
    EXPECT_EQ(typeid(*all[2]), typeid(AttributeArmorPhysicalMax));
    EXPECT_EQ(all[0]->GetValue(), 10.0f);
    EXPECT_EQ(all[1]->GetValue(), 4.0f);
    EXPECT_EQ(all[2]->GetValue(), 6.0f);
    EXPECT_EQ(life.GetAttributable(), &owner);
}

TEST(LifeTest, PoolsClampToTheirEffectiveMaxima)
{
    struct Case {
        const char* name;
        float healthBonus;  // an ADD modifier on the health maximum, 0 for none
        std::function<void(EntityLife&)> change;
        TYPE type;
        // max includes modifiers; rawMax is the life's stored figure. percent is measured against
        // rawMax, so it can pass 100: health 20 with a rawMax of 10 gives 200.
        int current, max, rawMax;
        float percent;
    };
    // Values outside the three pools. Writing to them must change nothing, and reading them gives
    // 0 for the current value, both maxima and the percentage.
    const auto noPool = static_cast<TYPE>(3);
    const auto negative = static_cast<TYPE>(-1);
    const Case cases[] = {
        {"set above the maximum", 0, [](EntityLife& l) { l.Set(TYPE::HEALTH, 15); }, TYPE::HEALTH, 10, 10, 10, 100},
        {"set below 0", 0, [](EntityLife& l) { l.Set(TYPE::ARMOR_PHYSICAL, -3); }, TYPE::ARMOR_PHYSICAL, 0, 6, 6, 0},
        {"add past 0", 0, [](EntityLife& l) { l.Add(TYPE::HEALTH, -20); }, TYPE::HEALTH, 0, 10, 10, 0},
        {"add within", 0, [](EntityLife& l) { l.Add(TYPE::ARMOR_ENERGETIC, 1); }, TYPE::ARMOR_ENERGETIC, 3, 4, 4, 75},
        {"add past the maximum", 0, [](EntityLife& l) { l.Add(TYPE::ARMOR_ENERGETIC, 100); }, TYPE::ARMOR_ENERGETIC, 4, 4, 4, 100},
        {"decrease", 0, [](EntityLife& l) { l.Decrease(TYPE::ARMOR_PHYSICAL, 2); }, TYPE::ARMOR_PHYSICAL, 4, 6, 6, 66.666664f},
        {"no pool 3", 0, [&](EntityLife& l) { l.Set(noPool, 5); l.Add(noPool, 5); l.SetMax(noPool, 5); }, noPool, 0, 0, 0, 0},
        {"no pool -1", 0, [&](EntityLife& l) { l.Decrease(negative, 5); }, negative, 0, 0, 0, 0},
        {"a bonus heals above hpMax", 10, [](EntityLife& l) { l.Add(TYPE::HEALTH, 100); }, TYPE::HEALTH, 20, 20, 10, 200},
        {"SetMax cuts the current value", 0, [](EntityLife& l) { l.SetMax(TYPE::HEALTH, 5); }, TYPE::HEALTH, 5, 5, 5, 100},
        {"SetMax does not raise it", 0, [](EntityLife& l) { l.Set(TYPE::HEALTH, 4); l.SetMax(TYPE::HEALTH, 8); }, TYPE::HEALTH, 4, 8, 8, 50},
        {"SetMax below 0: health keeps 1", 0, [](EntityLife& l) { l.SetMax(TYPE::HEALTH, -5); }, TYPE::HEALTH, 1, 1, 1, 100},
        {"SetMax below 0: armour 0", 0, [](EntityLife& l) { l.SetMax(TYPE::ARMOR_ENERGETIC, -5); }, TYPE::ARMOR_ENERGETIC, 0, 0, 0, 0},
        {"raw maximum holds the modifiers", 10, [](EntityLife& l) { l.SetMax(TYPE::HEALTH, 7); }, TYPE::HEALTH, 10, 17, 17, 58.823528f},
    };
    // Each row gets a new owner and life, so no change leaks into the next. The bonus goes in
    // after Init and before the change. In the last row SetMax(7) with a bonus of 10 stores 17,
    // and health stays 10, hence 10 / 17 = 58.82 percent.
    for (const Case& c : cases) {
        Owner owner;
        EntityLife life = Authored();
        life.Init(&owner);
        if (c.healthBonus != 0) AddHealthBonus(owner, c.healthBonus);
        c.change(life);
        EXPECT_EQ(life.Get(c.type), c.current) << c.name;
        EXPECT_EQ(life.GetMax(c.type), c.max) << c.name;
        EXPECT_EQ(life.GetRawMax(c.type), c.rawMax) << c.name;
        EXPECT_FLOAT_EQ(life.GetPercent(c.type), c.percent) << c.name;
    }
}

TEST(LifeTest, SetMaxCreatesAMissingAttributeAndUnboundRecordsUseTheirStoredMaxima)
{
    Owner owner;
    EntityLife life = Authored();
    life.Init(&owner);
    // Init filled the first container only, so SetMax now finds no armour attribute and has to add
    // one to the spare.
    owner.useSpare = true;
    life.SetMax(TYPE::ARMOR_PHYSICAL, 9);
    ASSERT_NE(owner.spare.Has<AttributeArmorPhysicalMax>(), nullptr);
    EXPECT_EQ(owner.spare.Has<AttributeArmorPhysicalMax>()->GetRawValue(), 9.0f);
    EXPECT_EQ(life.GetMax(TYPE::ARMOR_PHYSICAL), 9);

    // Never bound to an owner, so the constructor's maxima apply: 50 is clamped to 10, and
    // lowering the maximum to 3 pulls the current value down with it.
    EntityLife unbound = Authored();
    unbound.Set(TYPE::HEALTH, 50);
    EXPECT_EQ(unbound.Get(TYPE::HEALTH), 10);
    unbound.SetMax(TYPE::HEALTH, 3);
    EXPECT_EQ(unbound.GetMax(TYPE::HEALTH), 3);
    EXPECT_EQ(unbound.Get(TYPE::HEALTH), 3);

    // Dividing by this maximum would be 0 / 0; the result must be a plain 0.
    EntityLife empty;
    EXPECT_EQ(empty.GetPercent(TYPE::HEALTH), 0.0f) << "a stored maximum of 0";
}

class SwarmLifeTest : public ContentFixture {
protected:
    // A spawned swarm of the sample definition (miteHealth 5).
    std::shared_ptr<VexilMite> Spawn()
    {
        return SpawnEntity<VexilMite>("Vexil Mite");
    }
};

TEST_F(SwarmLifeTest, TheSwarmAlwaysHasFourMembersWorthOfHealth)
{
    auto mite = Spawn();
    NodeMites* node = mite->GetNodeComponent();
    ASSERT_NE(node, nullptr);
    EntityLife& life = mite->baseData->life;
    life.Init(node);
    // Four members at 5 health each. The count is fixed at four: with two members left the maximum
    // below is still 20, not 10.
    EXPECT_EQ(life.GetMax(TYPE::HEALTH), 20);
    std::dynamic_pointer_cast<NodeMitesData>(node->Data())->currentNumber = 2;
    EXPECT_EQ(node->GetMitesCount(), 2);
    EXPECT_EQ(life.GetMax(TYPE::HEALTH), 20);
    // The write reaches the attribute, yet both reads keep answering 20, because for a swarm the
    // definition wins over the attribute.
    life.SetMax(TYPE::HEALTH, 7);
    EXPECT_EQ(life.GetMax(TYPE::HEALTH), 20);
    EXPECT_EQ(life.GetRawMax(TYPE::HEALTH), 20);
    EXPECT_EQ(node->GetAttributes().Has<AttributeHPMax>()->GetRawValue(), 7.0f) << "the attribute did change";
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    // A kind derived from the swarm node uses its attributes.
    struct Brood : NodeMites {};
    auto* brood = scene->CreateGameObject("Brood")->AddComponent<Brood>();
    EntityLife broodLife = Authored();
    broodLife.Init(brood);
    // The fixed swarm total is not applied to a derived type, so the 10 that Init registered is
    // what comes back.
    EXPECT_EQ(broodLife.GetMax(TYPE::HEALTH), 10);
}

TEST_F(SwarmLifeTest, AMissingOrForeignLinkFallsBackToTheAttributeWithOneWarning)
{
    // Declared outside the loop because the second case stores a raw pointer to it, which must
    // stay valid while the life is queried.
    auto warrior = std::make_shared<VexilWarrior>();
    struct Case {
        const char* name;
        std::function<void(NodeMites&)> breakIt;
    };
    const Case cases[] = {
        {"no entity", [](NodeMites& n) { std::dynamic_pointer_cast<NodeMitesData>(n.Data())->entity = nullptr; }},
        {"an entity of another kind",
         [&](NodeMites& n) { std::dynamic_pointer_cast<NodeMitesData>(n.Data())->entity = warrior.get(); }},
        {"no definition copy",
         [](NodeMites& n) {
             auto* mite = dynamic_cast<VexilMite*>(std::dynamic_pointer_cast<NodeMitesData>(n.Data())->entity);
             mite->baseData = nullptr;
         }},
    };
    for (const Case& c : cases) {
        auto mite = Spawn();
        NodeMites* node = mite->GetNodeComponent();
        ASSERT_NE(node, nullptr);
        // A separate life rather than the definition's own, so it survives the case that drops
        // baseData. Its maximum of 10 also tells the fallback apart from the swarm's 20.
        EntityLife life = Authored();
        life.Init(node);
        // Cleared after the setup, so the count below covers only what follows the break.
        log.entries.clear();
        c.breakIt(*node);
        EXPECT_EQ(life.GetMax(TYPE::HEALTH), 10) << c.name;
        life.Add(TYPE::HEALTH, 5);
        EXPECT_EQ(life.Get(TYPE::HEALTH), 10) << c.name;
        // GetMax and the clamp in Add (10 + 5 held at 10) both need the maximum, yet the warning
        // may appear only once.
        EXPECT_EQ(log.Count(LogType::Warning, {"NodeMites", "falls back"}), 1) << c.name;
    }

    // Without any record the swarm has no attributes either: a clear error, not a guess.
    auto mite = Spawn();
    NodeMites* node = mite->GetNodeComponent();
    ASSERT_NE(node, nullptr);
    EntityLife life = Authored();
    life.Init(node);
    // Drops the record after Init, so the binding exists but the node can no longer supply
    // attributes.
    node->Data(nullptr);
    try {
        (void)life.GetMax(TYPE::HEALTH);
        // Reached only if GetMax returns normally. The handler takes std::logic_error alone, and
        // the message must contain the game object's name so the failing unit can be found.
        ADD_FAILURE() << "no error without a record";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(node->GetGameObject()->Name()), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace EntityTests
