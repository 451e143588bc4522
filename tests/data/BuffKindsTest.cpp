/*
 * Runs the same checks over a table of buff classes: construction, cloning and a save round trip.
 * A row pairs a factory with the expected base, singleton flag and constructor values, plus
 * accessors that read and change its saved fields through a plain Buff reference, so the tests
 * need no code per class. The tests build a buff from its row, change its fields, copy or reload
 * it, and compare fields as text. A last test covers the one buff whose payload is a list of other
 * buffs, which the table cannot express.
 */
#include "data/BuffTestSupport.h"

#include "data/BuffArmorBreaker.h"
#include "data/BuffAutoCritical.h"
#include "data/BuffBattleScout.h"
#include "data/BuffBattlefieldOptimization.h"
#include "data/BuffBlessedWeapons.h"
#include "data/BuffCleansePassive.h"
#include "data/BuffCounterAttack.h"
#include "data/BuffCounterExecuteSkill.h"
#include "data/BuffCounterMove.h"
#include "data/BuffCritical.h"
#include "data/BuffDamageIncrease.h"
#include "data/BuffDisableScan.h"
#include "data/BuffDodge.h"
#include "data/BuffDungeonModifierVexilInitiative.h"
#include "data/BuffEnergizableOverload.h"
#include "data/BuffEnergyDamage.h"
#include "data/BuffEnhancedBrainCanister.h"
#include "data/BuffEnhancedElectricGenerator.h"
#include "data/BuffEnhancedPlasmaPowerCell.h"
#include "data/BuffEnhancedPrismShield.h"
#include "data/BuffEnhancedRepair.h"
#include "data/BuffEnhancedSanctusCanister.h"
#include "data/BuffEnhancedScanner.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/BuffFastXP.h"
#include "data/BuffFleshProtocol.h"
#include "data/BuffGeneric.h"
#include "data/BuffInitiative.h"
#include "data/BuffMovement.h"
#include "data/BuffNodeGeneratorFreeze.h"
#include "data/BuffOthrinTech.h"
#include "data/BuffPhysicalDamage.h"
#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffPlayerCognitionPerTurn.h"
#include "data/BuffPlayerDamageEnergeticUndodgeable.h"
#include "data/BuffPlayerDamagePhysicalUndodgeable.h"
#include "data/BuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/BuffPlayerLumivellDamageIncrease.h"
#include "data/BuffPlayerOnly.h"
#include "data/BuffPlayerReduceCognition.h"
#include "data/BuffPlayerReduceDamageEnergeticTaken.h"
#include "data/BuffPlayerReduceDamagePhysicalTaken.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "data/BuffPlayerUpdateDamage.h"
#include "data/BuffPlayerUpdateHpMax.h"
#include "data/BuffPlayerUpdateMovement.h"
#include "data/BuffPlayerUpdateRange.h"
#include "data/BuffPlayerVexilReviveAccelerated.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "data/BuffRaggantMovement.h"
#include "data/BuffRandomTarget.h"
#include "data/BuffSepulchanBerserk.h"
#include "data/BuffStimulate.h"
#include "data/BuffUlmarothDefenseProtocol.h"
#include "data/BuffUnitBuffPlayer.h"
#include "data/BuffWeaponCostFree.h"
#include "data/IBuffSingleton.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <type_traits>

namespace BuffTests {
namespace {

// One saved field of a kind: read as text, and set to a value no constructor gives.
struct Field {
    // Both functions take the base class, which lets fields of different types and classes sit in
    // one vector.
    std::function<std::string(const Buff&)> text;
    // The int is the field's position in its row, used to give neighbouring fields different
    // values.
    std::function<void(Buff&, int)> vary;
};

// Text is the common form for comparing fields, so the expected values in the table can be written
// as one string whatever the member types are.
template <class M>
std::string Text(const M& value)
{
    std::ostringstream out;
    if constexpr (std::is_enum_v<M>) {
        // Enumerations print as their number, which is why the table says skillTag=0 and not a
        // name. The cast is also what lets a scoped enumeration be streamed at all.
        out << static_cast<long long>(value);
    } else if constexpr (std::is_same_v<M, Engine::Guid>) {
        out << value.ToString();
    } else {
        // Default stream formatting drops a zero fraction, so a float of 0 and an int of 0 both
        // give "0", while 41.5f gives "41.5".
        out << value;
    }
    return out.str();
}

// Picks a value away from the constructor's one, so a copy or load that loses the field falls back
// to the default and shows up as a difference.
template <class M>
void Vary(M& value, int index)
{
    if constexpr (std::is_enum_v<M>) {
        value = M{1};  // a member of every enumeration here
    } else if constexpr (std::is_same_v<M, Engine::Guid>) {
        // Differs from the empty GUID that the table expects of a new buff. It is random, so tests
        // must compare with the source object and not with a fixed text.
        value = Engine::Guid::New();
    } else {
        // For index 1 a float becomes 41.5, while an int becomes 41 because 0.5 cast to int is 0.
        // The half reveals a float that was stored as a whole number, and it is exact in binary,
        // so it prints cleanly.
        value = static_cast<M>(40 + index) + static_cast<M>(0.5);
    }
}

// Builds one entry of a row's field list. T and M are both deduced from the member pointer, so a
// row names only the text label and the member.
template <class T, class M>
std::pair<const char*, Field> F(const char* name, M T::*member)
{
    // The static_cast is unchecked: the buff handed in must really be a T, so a row's accessors
    // may only be used on buffs of that row's class. The member pointer is captured by value,
    // since the lambdas outlive this call.
    return {name, Field{[member](const Buff& buff) { return Text(static_cast<const T&>(buff).*member); },
                        [member](Buff& buff, int index) { Vary(static_cast<T&>(buff).*member, index); }}};
}

// A row of the table: the class, its base, whether a holder keeps one, its saved fields with
// the constructor's values as "name=value" text.
struct Kind {
    // Serves both as the expected result of TypeName() and as the trace label that tells which row
    // failed.
    std::string type;
    std::function<std::shared_ptr<Buff>()> make;
    // One of Buff, BuffPlayer or BuffPlayerOnly, and the most derived of them that applies,
    // because HasBase rejects a broader answer.
    const std::type_info* base;
    bool singleton;
    // Must match the output of Fields exactly: same names, same order, one space between pairs.
    // Empty GUIDs are written through Engine::Guid().ToString(), so the table does not depend on
    // how they are formatted.
    std::string defaults;
    // Only members listed here are compared after a clone or a load. A new saved field needs an
    // entry here and a matching pair in defaults, or the tests pass without looking at it.
    std::vector<std::pair<const char*, Field>> fields;

    std::string Fields(const Buff& buff) const
    {
        std::string text;
        // The space goes in front of every pair but the first, giving for example "armorPhys=0
        // armorEner=0". A kind without fields gives an empty string, the default for defaults.
        for (const auto& [name, field] : fields) text += (text.empty() ? "" : " ") + std::string(name) + "=" + field.text(buff);
        return text;
    }
    void VaryAll(Buff& buff) const
    {
        // Counting up from 0 gives the first numeric field 40 and the second 41, so two fields
        // swapped by a copy or a load do not pass as equal.
        int index = 0;
        for (const auto& [name, field] : fields) field.vary(buff, index++);
    }
};

// The last two parameters default to empty, so a kind with no saved fields of its own needs just
// its base and singleton flag.
template <class T>
Kind K(const std::type_info& base, bool singleton, std::string defaults = "",
       std::vector<std::pair<const char*, Field>> fields = {})
{
    // The factory makes a new object on each call, so changes made by one test never reach
    // another. Keeping the address of base is fine because type_info objects last until the
    // program ends.
    return Kind{Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(T)), [] { return std::make_shared<T>(); },
                &base, singleton, std::move(defaults), std::move(fields)};
}

// Short names for the three possible bases keep the rows below readable; they are references
// because type_info cannot be copied.
const std::type_info& B = typeid(Buff);
const std::type_info& P = typeid(BuffPlayer);
const std::type_info& PO = typeid(BuffPlayerOnly);

const std::vector<Kind>& Kinds()
{
    // Built once, on the first call, and constant afterwards. Every caller sees the same order,
    // which the save test relies on when it matches loaded buffs to rows by index. To cover a new
    // class, add one row; the table tests pick it up by themselves.
    static const std::vector<Kind> kinds{
        // Markers and modifier carriers.
        K<BuffCounterAttack>(B, true), K<BuffCounterMove>(B, true),
        K<BuffCounterExecuteSkill>(B, true, "skillTag=0", {F("skillTag", &BuffCounterExecuteSkill::skillTag)}),
        K<BuffBattleScout>(B, true), K<BuffDisableScan>(B, true), K<BuffBlessedWeapons>(B, true),
        K<BuffCleansePassive>(B, false), K<BuffRaggantBleedingTarget>(B, true), K<BuffRaggantMovement>(B, true),
        K<BuffSepulchanBerserk>(B, true), K<BuffEnergizableOverload>(B, true), K<BuffGeneric>(B, false),
        K<BuffCritical>(B, false), K<BuffDodge>(B, false), K<BuffInitiative>(B, false), K<BuffMovement>(B, false),
        K<BuffDamageIncrease>(B, false), K<BuffBattlefieldOptimization>(B, false), K<BuffStimulate>(B, false),
        K<BuffWeaponCostFree>(B, false), K<BuffNodeGeneratorFreeze>(B, false), K<BuffRandomTarget>(B, false),
        // Value kinds.
        K<BuffArmorBreaker>(B, false, "energyDecrease=1 physicalDecrease=1",
                            {F("energyDecrease", &BuffArmorBreaker::energyDecrease),
                             F("physicalDecrease", &BuffArmorBreaker::physicalDecrease)}),
        K<BuffEnergyDamage>(B, false, "damageAdded=1", {F("damageAdded", &BuffEnergyDamage::damageAdded)}),
        K<BuffPhysicalDamage>(B, false, "damageAdded=1", {F("damageAdded", &BuffPhysicalDamage::damageAdded)}),
        K<BuffFleshProtocol>(B, false, "nbDamage=1", {F("nbDamage", &BuffFleshProtocol::nbDamage)}),
        K<BuffEquipmentLimitUsePerTurn>(B, false, "toAdd=1", {F("toAdd", &BuffEquipmentLimitUsePerTurn::toAdd)}),
        K<BuffEnhancedBrainCanister>(B, true, "cooldownReduction=1",
                                     {F("cooldownReduction", &BuffEnhancedBrainCanister::cooldownReduction)}),
        K<BuffEnhancedSanctusCanister>(B, true, "cooldownReduction=1",
                                       {F("cooldownReduction", &BuffEnhancedSanctusCanister::cooldownReduction)}),
        K<BuffEnhancedScanner>(B, true, "cooldownReduction=1",
                               {F("cooldownReduction", &BuffEnhancedScanner::cooldownReduction)}),
        K<BuffEnhancedRepair>(B, true, "cooldownReduction=1 healIncrease=2",
                              {F("cooldownReduction", &BuffEnhancedRepair::cooldownReduction),
                               F("healIncrease", &BuffEnhancedRepair::healIncrease)}),
        K<BuffEnhancedPrismShield>(B, true, "cooldownReduction=1 strength=2",
                                   {F("cooldownReduction", &BuffEnhancedPrismShield::cooldownReduction),
                                    F("strength", &BuffEnhancedPrismShield::strength)}),
        K<BuffEnhancedElectricGenerator>(B, true, "cognitionReduction=1",
                                         {F("cognitionReduction", &BuffEnhancedElectricGenerator::cognitionReduction)}),
        K<BuffEnhancedPlasmaPowerCell>(B, true, "cooldownReduction=1",
                                       {F("cooldownReduction", &BuffEnhancedPlasmaPowerCell::cooldownReduction)}),
        K<BuffFastXP>(B, true, "xpPercentToAdd=0", {F("xpPercentToAdd", &BuffFastXP::xpPercentToAdd)}),
        K<BuffUlmarothDefenseProtocol>(B, false, "armorPhys=0 armorEner=0",
                                       {F("armorPhys", &BuffUlmarothDefenseProtocol::armorPhys),
                                        F("armorEner", &BuffUlmarothDefenseProtocol::armorEner)}),
        K<BuffOthrinTech>(B, true, "radius=0", {F("radius", &BuffOthrinTech::radius)}),
        K<BuffAutoCritical>(B, true),
        // Side-wide: attribute modifiers.
        K<BuffPlayerUpdateDamage>(P, false, "damage=0", {F("damage", &BuffPlayerUpdateDamage::damage)}),
        K<BuffPlayerUpdateMovement>(P, false, "movement=0", {F("movement", &BuffPlayerUpdateMovement::movement)}),
        K<BuffPlayerUpdateRange>(P, false, "range=0", {F("range", &BuffPlayerUpdateRange::range)}),
        K<BuffPlayerReduceDamageEnergeticTaken>(P, false, "reduiceDamage=0",
                                                {F("reduiceDamage", &BuffPlayerReduceDamageEnergeticTaken::reduiceDamage)}),
        K<BuffPlayerReduceDamagePhysicalTaken>(P, false, "reduiceDamage=0",
                                               {F("reduiceDamage", &BuffPlayerReduceDamagePhysicalTaken::reduiceDamage)}),
        K<BuffPlayerDamagePhysicalUndodgeable>(P, false), K<BuffPlayerDamageEnergeticUndodgeable>(P, false),
        // Side-wide: canticles.
        K<BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic>(
            P, false, "damageAdded=1 buffGuidAdded=" + Engine::Guid().ToString(),
            {F("damageAdded", &BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::damageAdded),
             F("buffGuidAdded", &BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic::buffGuidAdded)}),
        K<BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical>(
            P, false, "damageAdded=1 buffGuidAdded=" + Engine::Guid().ToString(),
            {F("damageAdded", &BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::damageAdded),
             F("buffGuidAdded", &BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical::buffGuidAdded)}),
        K<BuffPlayerIncantationOfTheBrathmoorUpdateDamage>(
            P, false, "damageAdded=1 buffGuidAdded=" + Engine::Guid().ToString(),
            {F("damageAdded", &BuffPlayerIncantationOfTheBrathmoorUpdateDamage::damageAdded),
             F("buffGuidAdded", &BuffPlayerIncantationOfTheBrathmoorUpdateDamage::buffGuidAdded)}),
        K<BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor>(
            P, false, "armorBreak=0 buffGuidAdded=" + Engine::Guid().ToString(),
            {F("armorBreak", &BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::armorBreak),
             F("buffGuidAdded", &BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor::buffGuidAdded)}),
        K<BuffPlayerHushmereBreakEnergyArmor>(P, false, "armorBreak=0 buffGuidAdded=" + Engine::Guid().ToString(),
                                              {F("armorBreak", &BuffPlayerHushmereBreakEnergyArmor::armorBreak),
                                               F("buffGuidAdded", &BuffPlayerHushmereBreakEnergyArmor::buffGuidAdded)}),
        K<BuffPlayerLitanyOfTheZaphrineIgnoreArmor>(
            P, false, "nbAttack=0 buffGuidAdded=" + Engine::Guid().ToString(),
            {F("nbAttack", &BuffPlayerLitanyOfTheZaphrineIgnoreArmor::nbAttack),
             F("buffGuidAdded", &BuffPlayerLitanyOfTheZaphrineIgnoreArmor::buffGuidAdded)}),
        // Side-wide: life maxima and the rest.
        K<BuffPlayerUpdateHpMax>(P, false, "hp=0", {F("hp", &BuffPlayerUpdateHpMax::hp)}),
        K<BuffPlayerUpdateArmorEnergeticMax>(P, false, "armorEnergical=0",
                                             {F("armorEnergical", &BuffPlayerUpdateArmorEnergeticMax::armorEnergical)}),
        K<BuffPlayerUpdateArmorPhysicalMax>(P, false, "armorPhysical=0",
                                            {F("armorPhysical", &BuffPlayerUpdateArmorPhysicalMax::armorPhysical)}),
        K<BuffPlayerLumivellDamageIncrease>(P, false, "nbDamage=0",
                                            {F("nbDamage", &BuffPlayerLumivellDamageIncrease::nbDamage)}),
        K<BuffPlayerCognitionPerTurn>(PO, false, "cognitionPerTurn=0",
                                      {F("cognitionPerTurn", &BuffPlayerCognitionPerTurn::cognitionPerTurn)}),
        K<BuffPlayerReduceCognition>(PO, true, "type=0", {F("type", &BuffPlayerReduceCognition::type)}),
        K<BuffPlayerVexilReviveAccelerated>(PO, true, "type=0", {F("type", &BuffPlayerVexilReviveAccelerated::type)}),
        K<BuffDungeonModifierVexilInitiative>(PO, true), K<BuffUnitBuffPlayer>(B, false),
    };
    return kinds;
}

// A direct child of Buff is no side buff; a side buff passed on is no side-only one.
bool HasBase(const Buff& buff, const std::type_info& base)
{
    // The lines after this one rule out a base that is true but too broad.
    // BuffPlayerReduceCognition is listed under PO; listed under P it would fail, being a
    // BuffPlayerOnly as well.
    if (!buff.IsInstanceOf(base)) return false;
    if (base == typeid(Buff)) return !buff.IsInstanceOf(typeid(BuffPlayer));
    if (base == typeid(BuffPlayer)) return !buff.IsInstanceOf(typeid(BuffPlayerOnly));
    // Reached for BuffPlayerOnly, which has no narrower family to exclude. The check tells the
    // three families apart, not the direct parent: a class two steps below Buff still passes for
    // B.
    return true;
}

TEST(BuffKindsTest, EachKindHasItsBaseSingletonFlagAndConstructorValues)
{
    for (const Kind& kind : Kinds()) {
        // Adds the class name to any failure in this pass. The checks below are EXPECTs, so one
        // wrong row does not hide the rows after it.
        SCOPED_TRACE(kind.type);
        const auto buff = kind.make();
        EXPECT_EQ(buff->TypeName(), kind.type);
        EXPECT_TRUE(HasBase(*buff, *kind.base));
        // A cast across to an interface that is looked up at run time, null when the class lacks
        // it. Comparing with the flag catches both a missing and an unwanted IBuffSingleton.
        EXPECT_EQ(dynamic_cast<IBuffSingleton*>(buff.get()) != nullptr, kind.singleton);
        EXPECT_EQ(kind.Fields(*buff), kind.defaults);
        EXPECT_EQ(buff->nbTurn, 0);
        // Even the kinds that carry attribute modifiers must start with none; whoever sets up the
        // buff adds them.
        EXPECT_TRUE(buff->modifiers.empty());
    }
}

TEST(BuffKindsTest, ACloneIsOfTheSameKindWithTheSameGuidAndSavedFields)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.type);
        const auto buff = kind.make();
        // Called before Clone and its result dropped: the GUID has to be settled on the original
        // before the copy is taken, as the two are compared below.
        buff->GetGuid();
        // Any value but the constructor's 0 would do; a clone that was merely default-constructed
        // would show 0 here.
        buff->nbTurn = 3;
        kind.VaryAll(*buff);
        const auto copy = buff->Clone();
        // Stops the whole test, not just this kind, since everything after it dereferences copy.
        ASSERT_NE(copy, nullptr);
        // Compares the pointers, so returning the same object does not count as a clone.
        EXPECT_NE(copy, buff);
        EXPECT_EQ(copy->TypeName(), kind.type);
        EXPECT_EQ(copy->guid, buff->guid);
        EXPECT_EQ(copy->nbTurn, 3);
        // Compared with the original and not with literals, because VaryAll puts new random GUIDs
        // into the buffGuidAdded fields.
        EXPECT_EQ(kind.Fields(*copy), kind.Fields(*buff));
    }
}

// What is tested: every kind survives a save as its own class with its saved fields.
// Actions: a holder keeps a copy of each kind with non-default fields; it is saved and read back.
// Expected: the loaded copies have the same classes, GUIDs, turn counts and field values.
TEST(BuffKindsTest, ASaveRoundTripKeepsTheClassAndTheSavedFields)
{
    BuffContainer holder;
    std::vector<std::shared_ptr<Buff>> given;
    for (const Kind& kind : Kinds()) {
        auto buff = kind.make();
        buff->GetGuid();
        buff->nbTurn = 2;
        kind.VaryAll(*buff);
        // Keeps what Add returns, not buff, because the holder stores its own copy and that copy
        // is what gets saved. Each row is a different class, so a rule of one singleton per holder
        // never makes two rows collide.
        given.push_back(holder.Add(buff));
    }
    const Engine::Serializer& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Engine::SerializedData saved;
    const auto written = serializer.Serialize(holder, saved);
    ASSERT_TRUE(written.ok) << written.error;
    BuffContainer loaded;
    // Reading needs both parts of the saved data, the JSON text and the references written beside
    // it. It fills a container that starts empty, so everything found there came from the save.
    const auto read = serializer.Deserialize(saved.json, saved.references, loaded);
    ASSERT_TRUE(read.ok) << read.error;
    // Has to be an ASSERT: the loop below indexes the loaded list by row number. It also shows
    // that no kind was dropped or merged on the way.
    ASSERT_EQ(loaded.GetList().size(), Kinds().size());
    // Row i, given[i] and the loaded entry i belong together, so the test also requires that
    // saving keeps the order of the buffs.
    for (std::size_t i = 0; i < Kinds().size(); ++i) {
        const Kind& kind = Kinds()[i];
        SCOPED_TRACE(kind.type);
        const auto& back = loaded.GetList()[i];
        // Checked first because the row's field accessors are meant for this class only; a buff
        // read back as plain Buff would have no such fields.
        EXPECT_EQ(back->TypeName(), kind.type);
        EXPECT_EQ(back->guid, given[i]->guid);
        EXPECT_EQ(back->nbTurn, 2);
        EXPECT_EQ(kind.Fields(*back), kind.Fields(*given[i]));
    }
}

// The unit buff lends the same side buffs from every copy, through a save too.
TEST(BuffKindsTest, AUnitBuffPlayerCopySharesItsListOfSideBuffs)
{
    auto lending = std::make_shared<BuffUnitBuffPlayer>();
    auto rally = std::make_shared<BuffPlayerUpdateDamage>();
    // Not the constructor's 0, so the value read after the load can only have come from the save.
    rally->damage = 2;
    rally->GetGuid();
    lending->buffPlayers = {rally};
    const auto copy = lending->CloneAs<BuffUnitBuffPlayer>();
    ASSERT_EQ(copy->buffPlayers.size(), 1u);
    // Pointer equality: cloning copies the list but not the buffs in it, so a change to rally is
    // seen through both.
    EXPECT_EQ(copy->buffPlayers[0], rally);

    BuffContainer holder;
    holder.Add(lending);
    const Engine::Serializer& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Engine::SerializedData saved;
    ASSERT_TRUE(serializer.Serialize(holder, saved).ok);
    BuffContainer loaded;
    ASSERT_TRUE(serializer.Deserialize(saved.json, saved.references, loaded).ok);
    // at() throws on an empty list instead of reading past its end, and the cast gives null if the
    // buff came back as another class.
    const auto back = std::dynamic_pointer_cast<BuffUnitBuffPlayer>(loaded.GetList().at(0));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->buffPlayers.size(), 1u);
    // The element type of the list is a base class, so this cast shows that the save kept the
    // concrete class of the lent buff too. From here on it is compared by damage and GUID, not by
    // address as above.
    const auto lent = std::dynamic_pointer_cast<BuffPlayerUpdateDamage>(back->buffPlayers[0]);
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(lent->damage, 2);
    EXPECT_EQ(lent->guid, rally->guid);
}

} // namespace
} // namespace BuffTests
