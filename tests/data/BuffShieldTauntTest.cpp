#include "helpers/QueryStandIns.h"

#include "data/BuffAggro.h"
#include "data/BuffAggroTarget.h"
#include "data/BuffCogVesperinStealth.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffShield.h"
#include "grid/AreaRangeCircle.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "saves/UniqueId.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace QueryTests;
using Cindral::Dungeon::Data::Buff;
using Cindral::Dungeon::Data::BuffAggro;
using Cindral::Dungeon::Data::BuffAggroTarget;
using Cindral::Dungeon::Data::BuffCogVesperinStealth;
using Cindral::Dungeon::Data::BuffDefensiveMatrix;
using Cindral::Dungeon::Data::BuffMorvaneInfiltratorStealth;
using Cindral::Dungeon::Data::BuffShield;
using DECREASE = Buff::DECREASE_BEHAVIOUR;
using Range = Brasswick::Utils::ValueRangeFloat;

// Held copies of these kinds take the duration rule their kind imposes, whatever the template's.
TEST(BuffShieldTauntTest, ClonesTakeTheDurationRuleOfTheirKind)
{
    const struct {
        const char* what;
        std::shared_ptr<Buff> buff;
        DECREASE authored;
        DECREASE held;
    } cases[] = {
        {"shield", std::make_shared<BuffShield>(), DECREASE::END_TURN, DECREASE::TIMELINE_TURN},
        {"taunt target", std::make_shared<BuffAggroTarget>(), DECREASE::FULL_TURN, DECREASE::END_TURN},
        {"defensive matrix", std::make_shared<BuffDefensiveMatrix>(), DECREASE::BASE_ATTACK, DECREASE::TIMELINE_TURN},
        {"taunt", std::make_shared<BuffAggro>(), DECREASE::FULL_TURN, DECREASE::FULL_TURN},
    };
    for (const auto& c : cases) {
        c.buff->decreaseBehaviour = c.authored;
        EXPECT_EQ(c.buff->Clone()->decreaseBehaviour, c.held) << c.what;
        EXPECT_EQ(c.buff->decreaseBehaviour, c.authored) << c.what << ": the template is left as it was";
    }
}

// What is tested: shield and taunt areas read their buff's range at each query.
// Actions: ask for the range with some current range, ask twice for the area, change the range.
// Expected: 0 to the buff's range whatever was given; one area, which sees the new range.
TEST(BuffShieldTauntTest, AreasAreMadeOnceAndFollowTheRange)
{
    BuffShield shield;
    shield.shieldRange = 2.0f;
    BuffAggro aggro;
    aggro.aggroRange = 3.5f;
    const struct {
        const char* what;
        std::function<Range(const Range&)> getRange;
        std::function<std::shared_ptr<Cindral::Dungeon::Grids::AreaRangeCircle>()> getArea;
        float* range;
    } cases[] = {
        {"shield", [&](const Range& r) { return shield.GetRange(r); }, [&] { return shield.GetArea(); },
         &shield.shieldRange},
        {"taunt", [&](const Range& r) { return aggro.GetRange(r); }, [&] { return aggro.GetArea(); },
         &aggro.aggroRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Range given = c.getRange(Range(5.0f, 9.0f));
        EXPECT_EQ(given.min, 0.0f);
        EXPECT_EQ(given.max, *c.range);
        const auto area = c.getArea();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(c.getArea(), area);
        EXPECT_EQ(area->GetRange().max, *c.range);
        *c.range = 6.0f;
        EXPECT_EQ(area->GetRange().max, 6.0f);
    }

    const auto researcher = shield.GetTargetResearcher();
    ASSERT_NE(researcher, nullptr);
    EXPECT_EQ(shield.GetTargetResearcher(), researcher);
    EXPECT_NE(shield.CloneAs<BuffShield>()->GetArea(), shield.GetArea()) << "a copy builds its own";
}

class BuffTargetTest : public QueryFixture {
protected:
    // A live unit registered under a GUID of its own.
    Probe* Registered(const std::string& name)
    {
        auto* unit = Make(name);
        unit->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(Engine::Guid::New());
        unit->GetGameObject()->AddComponent<Node>()->RefreshSearch();
        return unit;
    }
};

// What is tested: the unit a taunt target or a defensive matrix names, through its saved text.
// Actions: write a registered unit, read it; read absent, malformed, cut short and unknown text;
// take the unit out of the registry and read again. Expected: the unit, else null, never a throw.
TEST_F(BuffTargetTest, TargetsReadBackOnlyALiveUnitThroughAWellFormedGuid)
{
    auto* unit = Registered("Guarded");
    BuffAggroTarget taunt;
    BuffDefensiveMatrix matrix;
    taunt.SetTarget(unit);
    matrix.SetTarget(unit);
    Engine::Guid written;
    ASSERT_TRUE(Engine::Guid::TryParse(taunt.targetGuid, written));
    EXPECT_EQ(written, unit->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>()->GetGuid());
    EXPECT_EQ(matrix.targetGuid, taunt.targetGuid);
    EXPECT_EQ(taunt.Target(), unit);
    EXPECT_EQ(matrix.Target(), unit);
    EXPECT_EQ(taunt.CloneAs<BuffAggroTarget>()->Target(), unit) << "a held copy names the same unit";

    const std::string good = taunt.targetGuid;
    for (const std::string& text : {std::string(), std::string("not-a-guid"), good.substr(0, 20),
                                   Engine::Guid().ToString(), Engine::Guid::New().ToString()}) {
        taunt.targetGuid = text;
        matrix.targetGuid = text;
        EXPECT_NO_THROW(EXPECT_EQ(taunt.Target(), nullptr) << "'" << text << "'");
        EXPECT_NO_THROW(EXPECT_EQ(matrix.Target(), nullptr) << "'" << text << "'");
    }

    taunt.targetGuid = good;
    Search::Nodes.Remove(unit->GetGameObject()->GetComponent<Node>());
    EXPECT_EQ(taunt.Target(), nullptr) << "a unit gone from the registry";
    taunt.SetTarget(nullptr);
    EXPECT_EQ(taunt.targetGuid, "");
}

// What is tested: the stealth the cog infiltrator lends. Actions: ask twice; ask a copy read
// back from a save. Expected: one stealth with the buff's GUID, one turn, ended by a base
// attack, no add task; the read copy makes its own, equal one.
TEST(BuffShieldTauntTest, CogStealthLendsOneStealthAndRemakesItAfterALoad)
{
    auto cog = std::make_shared<BuffCogVesperinStealth>();
    cog->buffGuid = Engine::Guid::New();
    const auto stealth = cog->GetStealthBuff();
    ASSERT_NE(stealth, nullptr);
    EXPECT_EQ(cog->GetStealthBuff(), stealth);
    EXPECT_EQ(stealth->guid, cog->buffGuid);
    EXPECT_EQ(stealth->nbTurn, 1);
    EXPECT_EQ(stealth->decreaseBehaviour, DECREASE::BASE_ATTACK);
    EXPECT_FALSE(stealth->triggerAddTask);

    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    std::shared_ptr<Buff> written = cog;
    Engine::SerializedData saved;
    ASSERT_TRUE(serializer.Serialize(written, saved).ok);
    std::shared_ptr<Buff> read;
    ASSERT_TRUE(serializer.Deserialize(saved.json, saved.references, read).ok);
    auto loaded = std::dynamic_pointer_cast<BuffCogVesperinStealth>(read);
    ASSERT_NE(loaded, nullptr);
    const auto remade = loaded->GetStealthBuff();
    ASSERT_NE(remade, nullptr);
    EXPECT_NE(remade, stealth);
    EXPECT_EQ(remade->guid, cog->buffGuid);
    EXPECT_EQ(remade->decreaseBehaviour, DECREASE::BASE_ATTACK);
}

} // namespace
