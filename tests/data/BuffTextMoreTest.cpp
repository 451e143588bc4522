/*
 * Checks the text that each kind of description parameter gives for a buff, and the plural text it
 * sets beside it. Most checks call a parameter directly through ReadParam; the others go through
 * GetDescription, where the value lands in a translated sentence. Two pieces of process-wide state
 * matter, the current language and the list DungeonManager::players, and the fixture puts both
 * back after each test. The litany parameter is the one here whose number depends on that list as
 * well as on the buff.
 */
#include "data/BuffTestSupport.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/BuffContainer.h"
#include "data/BuffCritical.h"
#include "data/BuffEnergyDamage.h"
#include "data/BuffI2LocBuffCritical.h"
#include "data/BuffI2LocBuffEnergyDamage.h"
#include "data/BuffI2LocBuffPhysicalDamage.h"
#include "data/BuffI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffI2LocBuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffI2LocBuffPlayerIncantationsOfTheBrathmoorUpdateDamage.h"
#include "data/BuffI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/BuffI2LocBuffPlayerUpdateArmorEner.h"
#include "data/BuffI2LocBuffPlayerUpdateArmorPhys.h"
#include "data/BuffI2LocBuffPlayerUpdateDamage.h"
#include "data/BuffI2LocBuffPlayerUpdateMovement.h"
#include "data/BuffI2LocBuffUlmarothDefenseProtocolEner.h"
#include "data/BuffI2LocBuffUlmarothDefenseProtocolPhys.h"
#include "data/BuffI2LocItem.h"
#include "data/BuffPhysicalDamage.h"
#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "data/BuffPlayerUpdateDamage.h"
#include "data/BuffPlayerUpdateMovement.h"
#include "data/BuffUlmarothDefenseProtocol.h"
#include "entities/Faction.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace BuffTests {
namespace {

using Brasswick::Localization::I2LocParamValue;
using Cindral::Dungeon::Exploration::DungeonManager;
using PARAM = BuffI2LocDynamicValue::PARAM_NAME;

// What the parameter gives for `buff`: its value, "(unset)" without one; and the plural text.
struct Read {
    // "(unset)" stands for a missing value, which keeps it apart from an empty text: a critical
    // parameter gives "" for a critical buff with no critical modifier, but no value at all for
    // another kind of buff.
    std::string value;
    std::optional<std::string> plural;
};
Read ReadParam(const BuffI2LocDynamicValue& param, const Buff* buff)
{
    // Starts empty, so it still has no value afterwards if the parameter did not write to it.
    std::optional<std::string> plural;
    const I2LocParamValue result = param.GetDynamicParam(buff, plural);
    return {result.Value ? *result.Value : "(unset)", plural};
}

// Builds a default T and sets one field through a member pointer. T is deduced from that pointer,
// and &Derived::field has the base's type when the field is declared in a base. The object built
// is therefore of the class that declares the field, which may not be the class named at the call.
template <class T, class Field> std::shared_ptr<T> With(Field T::*field, int value)
{
    auto buff = std::make_shared<T>();
    // The raw pointer is needed because std::shared_ptr has no ->* operator.
    buff.get()->*field = value;
    return buff;
}

class BuffTextMoreTest : public ::testing::Test {
protected:
    BuffTextMoreTest()
    {
        Engine::LocalizationManager::Reset();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(Engine::LocalizationManager::SetCurrentLanguage("English"));
    }
    ~BuffTextMoreTest() override
    {
        // The list holds plain pointers, and the litany test puts the address of a local side in
        // it. Clearing it here keeps the next test from finding a side that no longer exists.
        DungeonManager::players.clear();
        Engine::LocalizationManager::Reset();
    }
};

// Each kind reads its own field of its own buff kind, and nothing from any other kind.
TEST_F(BuffTextMoreTest, EachKindReadsItsOwnFieldAndNothingFromAnotherKind)
{
    // One buff serves two rows below. Its two armours differ, so a parameter that reads the wrong
    // one is caught.
    auto protocol = std::make_shared<BuffUlmarothDefenseProtocol>();
    protocol->armorPhys = 3;
    protocol->armorEner = 5;
    auto critical = std::make_shared<BuffCritical>();
    // Comes before the critical modifier on purpose: the parameter has to pass over it, or it
    // would read 80.
    critical->AddModifier(Attribute::CreateDefault<AttributeDamage>(Engine::Guid::New(), 80.0f));
    auto chance = Attribute::CreateDefault<AttributeCritical>(Engine::Guid::New(), 12.6f);
    // A modifier on the modifier: the effective value is 12.6 + 5 = 17.6, written as "17". The raw
    // value would give "12" and rounding would give "18".
    chance->AddModifier(Attribute::CreateDefault<AttributeCritical>(Engine::Guid::New(), 5.0f));
    critical->AddModifier(chance);

    // Each row has a different expected number, so a value taken from another row's buff cannot
    // pass by chance. The litany row relies on the list of players being empty, in which case the
    // buff's own count is used.
    const struct {
        const char* what;
        std::shared_ptr<BuffI2LocDynamicValue> param;
        std::shared_ptr<Buff> buff;
        std::string expected;
    } rows[] = {
        {"critical: the first critical modifier's effective value, whole", std::make_shared<BuffI2LocBuffCritical>(),
         critical, "17"},
        {"energy damage", std::make_shared<BuffI2LocBuffEnergyDamage>(), With(&BuffEnergyDamage::damageAdded, 4), "4"},
        {"physical damage", std::make_shared<BuffI2LocBuffPhysicalDamage>(), With(&BuffPhysicalDamage::damageAdded, 6),
         "6"},
        {"protocol, physical", std::make_shared<BuffI2LocBuffUlmarothDefenseProtocolPhys>(), protocol, "3"},
        {"protocol, energetic", std::make_shared<BuffI2LocBuffUlmarothDefenseProtocolEner>(), protocol, "5"},
        {"side damage", std::make_shared<BuffI2LocBuffPlayerUpdateDamage>(), With(&BuffPlayerUpdateDamage::damage, 7),
         "7"},
        {"side movement", std::make_shared<BuffI2LocBuffPlayerUpdateMovement>(),
         With(&BuffPlayerUpdateMovement::movement, 2), "2"},
        {"side physical armour", std::make_shared<BuffI2LocBuffPlayerUpdateArmorPhys>(),
         With(&BuffPlayerUpdateArmorPhysicalMax::armorPhysical, 8), "8"},
        {"side energetic armour", std::make_shared<BuffI2LocBuffPlayerUpdateArmorEner>(),
         With(&BuffPlayerUpdateArmorEnergeticMax::armorEnergical, 9), "9"},
        {"energetic canticle", std::make_shared<BuffI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic>(),
         With(&BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::damageAdded, 11), "11"},
        {"physical canticle", std::make_shared<BuffI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical>(),
         With(&BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::damageAdded, 12), "12"},
        {"damage canticle", std::make_shared<BuffI2LocBuffPlayerIncantationsOfTheBrathmoorUpdateDamage>(),
         With(&BuffPlayerIncantationOfTheBrathmoorUpdateDamage::damageAdded, 13), "13"},
        {"physical armour break", std::make_shared<BuffI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor>(),
         With(&BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::armorBreak, 14), "14"},
        {"energetic armour break", std::make_shared<BuffI2LocBuffPlayerHushmereBreakEnergyArmor>(),
         With(&BuffPlayerHushmereBreakEnergyArmor::armorBreak, -15), "-15"},
        {"litany, no side", std::make_shared<BuffI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor>(),
         With(&BuffPlayerLitanyOfTheZaphrineIgnoreArmor::nbAttack, 16), "16"},
    };
    for (const auto& row : rows) {
        const Read own = ReadParam(*row.param, row.buff.get());
        EXPECT_EQ(own.value, row.expected) << row.what;
        EXPECT_EQ(own.plural, row.expected) << row.what << ": the value written picks the plural";
        EXPECT_EQ(ReadParam(*row.param, nullptr).value, "(unset)") << row.what << ": no buff";
        // Every parameter is also tried on the buffs of the other rows. A buff of the wrong kind
        // must give neither a value nor a plural text.
        for (const auto& other : rows) {
            const Buff& otherBuff = *other.buff;
            const Buff& rowBuff = *row.buff;
            // Typeid on these references gives the dynamic type. This skips the row itself and
            // also the pair of protocol rows, where both parameters rightly read the same buff.
            if (typeid(otherBuff) == typeid(rowBuff)) continue;
            const Read read = ReadParam(*row.param, other.buff.get());
            EXPECT_EQ(read.value, "(unset)") << row.what << " over " << other.what;
            EXPECT_EQ(read.plural, std::nullopt) << row.what << " over " << other.what;
        }
    }
}

// A critical value that is not a usable number still gives a whole number, never an undefined
// conversion; a buff without a critical modifier gives the empty text.
TEST_F(BuffTextMoreTest, CriticalTextIsAlwaysAWholeNumberOrEmpty)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    // In C++, converting a float outside the int range to int is undefined, so such values need
    // handling before the conversion. Finite values stop at the nearest limit, so 1e30 gives
    // 2147483647, while NaN and both infinities give 0. Fractions are cut, not floored: -2.7 gives
    // -2, not -3.
    const struct {
        const char* what;
        std::vector<float> criticals;
        std::string expected;
    } cases[] = {
        {"no critical modifier", {}, ""},
        {"the first of two", {12.0f, 50.0f}, "12"},
        {"a negative fraction truncates toward zero", {-2.7f}, "-2"},
        {"far above the int range saturates", {1e30f}, "2147483647"},
        {"far below the int range saturates", {-1e30f}, "-2147483648"},
        {"not a number", {std::numeric_limits<float>::quiet_NaN()}, "0"},
        {"plus infinity", {inf}, "0"},
        {"minus infinity", {-inf}, "0"},
    };
    const BuffI2LocBuffCritical param;
    for (const auto& c : cases) {
        BuffCritical buff;
        // Present in every row, so the first row shows that a buff with modifiers, but none of
        // them critical, still reads empty.
        buff.AddModifier(Attribute::CreateDefault<AttributeDamage>(Engine::Guid::New(), 30.0f));
        for (float value : c.criticals)
            buff.AddModifier(Attribute::CreateDefault<AttributeCritical>(Engine::Guid::New(), value));
        const Read read = ReadParam(param, &buff);
        // The first row expects "" and not "(unset)": the buff is of the right kind, so a value is
        // given, only an empty one.
        EXPECT_EQ(read.value, c.expected) << c.what;
        EXPECT_EQ(read.plural, c.expected) << c.what;
    }

    auto critical = std::make_shared<BuffI2LocBuffCritical>();
    // The parameter's name is what ties its value to the placeholder in the translated term.
    critical->SetParamName(PARAM::CRITICAL);
    auto buff = std::make_shared<BuffCritical>();
    buff->hasDescription = true;
    // No fixed parameters and a single dynamic one, so the only number in the sentence comes from
    // the buff.
    buff->buffDescription = std::make_shared<BuffI2LocItem>(
        "Buffs/RaggantBloodlust_Description", std::vector<I2LocParamValue>{},
        std::vector<std::shared_ptr<BuffI2LocDynamicValue>>{critical});
    // This buff has no modifiers at all, so the empty text takes the placeholder's place and
    // leaves "+%", not "+0%".
    EXPECT_EQ(buff->GetDescription(), "+% critical chance");
}

// What is tested: the litany's tooltip shows the attacks left on the player's side's copy.
// Actions: describe a unit's copy of the shipped litany with no side, a side without it, then
// a side holding another litany and a copy with 1 attack left. Expected: 2, 2, then 1 (singular).
TEST_F(BuffTextMoreTest, TheLitanyShowsTheAttacksLeftOnTheSidesCopy)
{
    BuffContent content;
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // the empty error list of a good load.
    ASSERT_TRUE(content.result.Ok()) << content.result.errors.front();
    // Looked up in the registry by its exact type name, because BuffContent::Template searches a
    // fixed list of types that does not include this one.
    auto litany = std::dynamic_pointer_cast<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>(
        content.registry.FindByName("BuffPlayerLitanyOfTheZaphrineIgnoreArmor", "BuffPlayer_LitanyOfTheZaphrine"));
    ASSERT_NE(litany, nullptr);
    // Plays the unit's copy. Its own count stays at 2 to the end, so any other number in its text
    // must come from the side.
    const auto held = litany->CloneAs<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>();
    EXPECT_EQ(held->GetDescription(), "Hits ignore armour for 2 more attacks") << "no side: the buff's own";

    auto faction = std::make_shared<Cindral::Dungeon::Entities::Faction>();
    faction->type = Cindral::Dungeon::Entities::Faction::TYPE::CINDRAL;
    auto player = std::make_shared<Cindral::Dungeon::Entities::Player>();
    player->faction = faction;
    Cindral::Dungeon::Entities::NodePlayer side;
    side.GetNodePlayerData()->player = player;
    // The list does not own the side, which has to stay alive for the descriptions that follow.
    DungeonManager::players.push_back(&side);
    EXPECT_EQ(held->GetDescription(), "Hits ignore armour for 2 more attacks") << "the side holds none";

    // Same class, but not a copy of the shipped litany, and added first. A lookup that took the
    // first buff of the class would show 5.
    auto stranger = std::make_shared<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>();
    stranger->nbAttack = 5;
    side.GetBuffs().Add(stranger);
    // Add returns the buff that the side now holds, so lowering its count below changes what the
    // tooltip finds there.
    auto copy = std::dynamic_pointer_cast<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>(side.GetBuffs().Add(litany));
    ASSERT_NE(copy, nullptr);
    copy->nbAttack = 1;
    EXPECT_EQ(held->GetDescription(), "Hits ignore armour for 1 more attack");
    // The side's count is only shown, not written back: the unit's copy keeps its own 2.
    EXPECT_EQ(held->nbAttack, 2);
}

} // namespace
} // namespace BuffTests
