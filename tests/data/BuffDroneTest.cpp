#include "data/BuffTestSupport.h"
#include "support/LogCapture.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffLibrary.h"
#include "data/BuffOrbdroneAttack.h"
#include "data/BuffOrbdroneExtract.h"
#include "data/BuffOrbdroneForgewrightBuff.h"
#include "data/BuffOrbdroneRepair.h"
#include "data/BuffOrbdroneTroopBuff.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace BuffTests {
namespace {

using Brasswick::Libraries::BuffLibrary;

// The drone's lent objects live for the run: each test starts a fresh one.
class BuffDroneTest : public ::testing::Test {
protected:
    BuffDroneTest() { Reset(); }
    ~BuffDroneTest() override { Reset(); }
    static void Reset()
    {
        BuffOrbdroneRepair::ResetClassWideForTests();
        BuffOrbdroneForgewrightBuff::ResetClassWideForTests();
        BuffOrbdroneTroopBuff::ResetClassWideForTests();
    }

    LogCapture log;
};

TEST_F(BuffDroneTest, GettersGiveTheFields)
{
    BuffOrbdroneAttack attack;
    attack.nbDamage = 2;
    BuffOrbdroneExtract extract;
    extract.maxCollectPerTurn = 3;
    BuffOrbdroneRepair repair;
    repair.nbArmorPhys = 4;
    repair.nbArmorEner = 5;
    BuffOrbdroneTroopBuff troop;
    troop.nbDmg = 6;
    troop.nbMove = 1.5f;
    troop.nbCritical = 7;
    BuffOrbdroneForgewrightBuff commander;
    commander.nbDmg = 8;
    EXPECT_EQ(attack.GetNbDamage(), 2);
    EXPECT_EQ(extract.GetMaxCollectPerTurn(), 3);
    EXPECT_EQ(repair.GetNbArmorPhys(), 4);
    EXPECT_EQ(repair.GetNbArmorEner(), 5);
    EXPECT_EQ(troop.GetNbDmg(), 6);
    EXPECT_EQ(troop.GetNbMove(), 1.5f);
    EXPECT_EQ(troop.GetNbCritical(), 7);
    EXPECT_EQ(commander.GetNbDmg(), 8);
}

// What is tested: the troop and commander modifiers are class-wide, with the first asker's values.
// Actions: two troop buffs (1 and 3 damage) ask in turn; a commander buff with -2 damage asks.
// Expected: both troop buffs get the first one's objects; values floored or clamped, type ADD.
TEST_F(BuffDroneTest, LentModifiersAreBuiltOnceFromTheFirstAsker)
{
    BuffOrbdroneTroopBuff first;
    first.nbDmg = 1;
    first.dmgGuid = Engine::Guid::New();
    first.nbMove = 2.0f;
    first.moveGuid = Engine::Guid::New();
    first.nbCritical = 150;
    first.criticalGuid = Engine::Guid::New();
    BuffOrbdroneTroopBuff second;
    second.nbDmg = 3;
    second.dmgGuid = Engine::Guid::New();

    const auto damage = first.GetAttributeDamage();
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(second.GetAttributeDamage(), damage);
    EXPECT_EQ(second.GetAttributeMovement(), first.GetAttributeMovement());
    EXPECT_EQ(second.GetAttributeCritical(), first.GetAttributeCritical());
    EXPECT_EQ(damage->GetRawValue(), 1.0f);
    EXPECT_EQ(damage->GetGuid(), first.dmgGuid);
    EXPECT_EQ(damage->GetType(), Attribute::TYPE::ADD);
    EXPECT_EQ(first.GetAttributeMovement()->GetRawValue(), 2.0f);
    EXPECT_EQ(first.GetAttributeMovement()->GetGuid(), first.moveGuid);
    EXPECT_EQ(first.GetAttributeCritical()->GetRawValue(), 100.0f);
    EXPECT_EQ(first.GetAttributeCritical()->GetGuid(), first.criticalGuid);

    BuffOrbdroneForgewrightBuff commander;
    commander.nbDmg = -2;
    const auto commanderDamage = commander.GetAttributeDamage();
    EXPECT_EQ(commanderDamage->GetRawValue(), 0.0f);
    EXPECT_EQ(commanderDamage->GetGuid(), commander.GetGuid());
    EXPECT_EQ(commanderDamage->GetType(), Attribute::TYPE::ADD);
    BuffOrbdroneForgewrightBuff later;
    later.nbDmg = 5;
    EXPECT_EQ(later.GetAttributeDamage(), commanderDamage);
}

// What is tested: the lent armour buffs under the buff library's drone repair GUID.
// Actions: with a library, two repair buffs ask in turn. Expected: permanent buffs with the
// first asker's numbers and the library's GUID, shared by both askers; no error.
TEST_F(BuffDroneTest, LentArmourBuffsArePermanentUnderTheLibrarysGuid)
{
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Battle");
    auto* library = scene->CreateGameObject("Buffs")->AddComponent<BuffLibrary>();
    ASSERT_EQ(BuffLibrary::Instance(), library);
    library->buffOrbdroneRepairGuid = "b0ff0005-0000-4000-8000-000000000005";

    BuffOrbdroneRepair first;
    first.nbArmorPhys = 2;
    first.nbArmorEner = 3;
    BuffOrbdroneRepair second;
    second.nbArmorPhys = 9;
    second.nbArmorEner = 9;
    const auto energetic = first.GetBuffArmorEnergetic();
    const auto physical = first.GetBuffArmorPhysic();
    ASSERT_NE(energetic, nullptr);
    ASSERT_NE(physical, nullptr);
    EXPECT_EQ(second.GetBuffArmorEnergetic(), energetic);
    EXPECT_EQ(second.GetBuffArmorPhysic(), physical);
    EXPECT_EQ(energetic->armorEnergical, 3);
    EXPECT_EQ(physical->armorMelee, 2);
    EXPECT_EQ(energetic->nbTurn, -1);
    EXPECT_EQ(physical->nbTurn, -1);
    EXPECT_EQ(energetic->guid.ToString(), library->buffOrbdroneRepairGuid);
    EXPECT_EQ(physical->guid, energetic->guid);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// Without a usable GUID the lent buffs still pair up under one fresh GUID, with one error.
TEST_F(BuffDroneTest, WithoutAUsableLibraryGuidTheLentBuffsShareAFreshOne)
{
    for (const char* text : {"(no library)", "", "not-a-guid"}) {
        SCOPED_TRACE(text);
        Reset();
        log.entries.clear();
        Engine::Application app{SceneTests::ContentDir()};
        Engine::Scene* scene = app.Scenes().CreateScene("Battle");
        if (std::string(text) != "(no library)") {
            scene->CreateGameObject("Buffs")->AddComponent<BuffLibrary>()->buffOrbdroneRepairGuid = text;
        }
        BuffOrbdroneRepair repair;
        const auto energetic = repair.GetBuffArmorEnergetic();
        const auto physical = repair.GetBuffArmorPhysic();
        EXPECT_FALSE(energetic->guid.IsEmpty());
        EXPECT_EQ(physical->guid, energetic->guid);
        EXPECT_EQ(repair.GetBuffArmorEnergetic()->guid, energetic->guid);
        EXPECT_EQ(log.Count(Engine::LogType::Error, {"buffOrbdroneRepairGuid"}), 1);
    }
}

} // namespace
} // namespace BuffTests
