/*
 * Puts a list of buff kinds through one generic check, driven by a table with a row per kind. Each
 * row hides its concrete class behind functions that make a buff, print its own fields as one line
 * of text and change those fields. Because the fields are reduced to text, a fresh buff, its clone
 * and its copy read back from a save can all be compared as strings. The test builds the buff,
 * compares it with the constructor text, changes it, records the new text, and then expects that
 * text from the clone and the loaded copy. The printed names, order and spacing therefore have to
 * agree exactly with the text written in the row.
 */
#include "data/BuffTestSupport.h"

#include "blackbox/BlackboxText.h"
#include "data/BuffAcid.h"
#include "data/BuffAggro.h"
#include "data/BuffAggroTarget.h"
#include "data/BuffArdelionBuff.h"
#include "data/BuffBurn.h"
#include "data/BuffCogVesperinStealth.h"
#include "data/BuffCognitionPerKill.h"
#include "data/BuffCognitionPerTurn.h"
#include "data/BuffCorruptedTechnologyAfterAttack.h"
#include "data/BuffDeadScan.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/BuffGeneratorExplode.h"
#include "data/BuffGlimmartMark.h"
#include "data/BuffIsotrelBullets.h"
#include "data/BuffKnowledge.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "data/BuffMultiTask.h"
#include "data/BuffNoVessant.h"
#include "data/BuffOrbdroneAttack.h"
#include "data/BuffOrbdroneExtract.h"
#include "data/BuffOrbdroneForgewrightBuff.h"
#include "data/BuffOrbdroneRepair.h"
#include "data/BuffOrbdroneTroopBuff.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "data/BuffRepairPerTurn.h"
#include "data/BuffRepairPerTurnBeginTurn.h"
#include "data/BuffShield.h"
#include "data/BuffStealth.h"
#include "data/BuffTraveller.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "data/BuffUpdateHpMax.h"
#include "data/BuffVanthorn.h"
#include "data/BuffVessant.h"
#include "data/BuffZorrikMovement.h"
#include "data/IBuffSingleton.h"
#include "platform/serialization/Serializer.h"
#include "platform/util/Guid.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace BuffTests {
namespace {

// These overloads have to stand before the Fields template: int, bool and float belong to no
// namespace, so argument-dependent lookup would not find an overload declared later.
std::string Value(int value) { return std::to_string(value); }
// Without this overload a bool would be promoted to int and print as 1 or 0, and a row such as
// "multiTaskActive=true" would not match.
std::string Value(bool value) { return value ? "true" : "false"; }
std::string Value(float value)
{
    // A stream drops trailing zeros, so 25.0f prints as "25" and 27.5f as "27.5". std::to_string
    // would give "25.000000" and break the short numbers written in the rows.
    std::ostringstream text;
    text << value;
    return text.str();
}
// An empty GUID prints as a fixed word, so a row can state it without spelling out the GUID's own
// text.
std::string Value(const Engine::Guid& value) { return value.IsEmpty() ? "empty" : value.ToString(); }
// The quotes keep an empty string visible, as in "targetGuid=''", and tell a text field from an
// Engine::Guid field, which prints without quotes.
std::string Value(const std::string& value) { return "'" + value + "'"; }

// "name=value" for each pair, blank-separated.
inline std::string Fields() { return {}; }
// Takes one name and value off the front and calls itself with the rest until the overload without
// arguments ends the recursion. Arguments must come in pairs, as a name left over without a value
// does not compile. The type of each value picks its Value overload, so one call can mix numbers,
// flags and GUIDs.
template <class T, class... Rest> std::string Fields(const char* name, const T& value, const Rest&... rest)
{
    // Empty for the last pair, and that decides below whether a separating blank is added. Two
    // pairs give "nbArmorPhys=0 nbArmorEner=0" with no blank at the end, which the exact
    // comparison with the row needs.
    const std::string tail = Fields(rest...);
    return std::string(name) + "=" + Value(value) + (tail.empty() ? "" : " " + tail);
}

// Moves a field off its constructor value, each kind its own way.
void Change(int& value) { value += 7; }
// Flipping works from either starting value, so the result is sure to differ from the
// constructor's.
void Change(bool& value) { value = !value; }
// The step has a fraction that binary floats hold exactly: 0 becomes 2.5 and 25 becomes 27.5. A
// copy or save that cut the value to a whole number would show up in the text.
void Change(float& value) { value += 2.5f; }
// The new value cannot be known beforehand, so the test records the text after the change instead
// of comparing with a literal.
void Change(Engine::Guid& value) { value = Engine::Guid::New(); }
// Appending makes '' into 'changed', and the result differs from the old text whatever that was.
void Change(std::string& value) { value += "changed"; }

// One buff kind: its class, base, singleton rule, the constructor's values of its own fields
// and a change of every one of them.
struct KindRow {
    // Compared with the TypeName() of the fresh buff, of its clone and of the loaded copy.
    std::string name;
    // A plain pointer is enough, since type_info objects live until the program ends.
    const std::type_info* base;
    // True if the kind must implement IBuffSingleton, false if it must not; the test checks both
    // directions.
    bool singleton;
    // The exact output of `fields` for a newly made buff; empty for a kind whose row reads no
    // fields.
    std::string initial;
    // Returns the base pointer, so the test body handles every kind through Buff alone.
    std::function<std::shared_ptr<Buff>()> make;
    // Expects a buff of the row's own class, because it casts the reference down before reading.
    std::function<std::string(const Buff&)> fields;
    // Has to touch each field that `fields` prints. A field left out would keep its constructor
    // value, and a clone or save that lost it would still compare equal.
    std::function<void(Buff&)> change;
};

// T has to be named at the call: the lambdas in the table convert to these function pointers only
// because T is already fixed and need not be deduced from them. Base defaults to Buff and is given
// only where a row checks a closer base class.
template <class T, class Base = Buff>
KindRow Kind(bool singleton, std::string initial, std::string (*fields)(const T&), void (*change)(T&))
{
    // The values fill KindRow in the order its members are declared, so reordering the struct
    // means reordering this list. The two wrappers capture the typed function pointers and cast
    // the Buff reference to T; a buff of another class would make the cast throw std::bad_cast.
    return {Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(T)),
            &typeid(Base),
            singleton,
            std::move(initial),
            [] { return std::make_shared<T>(); },
            [fields](const Buff& buff) { return fields(dynamic_cast<const T&>(buff)); },
            [change](Buff& buff) { change(dynamic_cast<T&>(buff)); }};
}

// Returns a reference to a table that outlives the call, so the loop in the test can walk it
// directly. A new kind is covered by adding a row here, with no change to the test body.
const std::vector<KindRow>& Kinds()
{
    // Built once, on the first call, and kept for the rest of the run.
    static const std::vector<KindRow> rows = {
        Kind<BuffAcid>(
            true, "damagePerTurn=1", [](const BuffAcid& b) { return Fields("damagePerTurn", b.damagePerTurn); },
            [](BuffAcid& b) { Change(b.damagePerTurn); }),
        Kind<BuffBurn>(
            true, "damagePerTurn=1 stopPercentChance=25",
            [](const BuffBurn& b) {
                // The order of the pairs must follow the row's text above, since the comparison is
                // on the whole string.
                return Fields("damagePerTurn", b.damagePerTurn, "stopPercentChance", b.stopPercentChance);
            },
            [](BuffBurn& b) {
                Change(b.damagePerTurn);
                Change(b.stopPercentChance);
            }),
        Kind<BuffCorruptedTechnologyAfterAttack>(
            false, "damagePerAttack=1",
            [](const BuffCorruptedTechnologyAfterAttack& b) { return Fields("damagePerAttack", b.damagePerAttack); },
            [](BuffCorruptedTechnologyAfterAttack& b) { Change(b.damagePerAttack); }),
        Kind<BuffIsotrelBullets>(
            false, "damagePerAttack=1",
            [](const BuffIsotrelBullets& b) { return Fields("damagePerAttack", b.damagePerAttack); },
            [](BuffIsotrelBullets& b) { Change(b.damagePerAttack); }),
        Kind<BuffCognitionPerKill>(
            false, "cpPerKill=1", [](const BuffCognitionPerKill& b) { return Fields("cpPerKill", b.cpPerKill); },
            [](BuffCognitionPerKill& b) { Change(b.cpPerKill); }),
        Kind<BuffCognitionPerTurn>(
            false, "pointPerTurn=1",
            [](const BuffCognitionPerTurn& b) { return Fields("pointPerTurn", b.pointPerTurn); },
            [](BuffCognitionPerTurn& b) { Change(b.pointPerTurn); }),
        Kind<BuffRepairPerTurn>(
            false, "pointPerTurn=1", [](const BuffRepairPerTurn& b) { return Fields("pointPerTurn", b.pointPerTurn); },
            [](BuffRepairPerTurn& b) { Change(b.pointPerTurn); }),
        Kind<BuffRepairPerTurnBeginTurn>(
            false, "pointPerTurn=1",
            [](const BuffRepairPerTurnBeginTurn& b) { return Fields("pointPerTurn", b.pointPerTurn); },
            [](BuffRepairPerTurnBeginTurn& b) { Change(b.pointPerTurn); }),
        Kind<BuffKnowledge>(
            false, "criticalPerMissingHp=1 criticalGuid=empty criticalBonus=0",
            [](const BuffKnowledge& b) {
                // Numbers and a GUID share one line here: criticalGuid goes through the
                // Engine::Guid overload and reads "empty" until it is changed.
                return Fields("criticalPerMissingHp", b.criticalPerMissingHp, "criticalGuid", b.criticalGuid,
                              "criticalBonus", b.criticalBonus);
            },
            [](BuffKnowledge& b) {
                Change(b.criticalPerMissingHp);
                // Turns the printed "empty" into the text of a new GUID, which the clone and the
                // loaded copy must then repeat.
                Change(b.criticalGuid);
                Change(b.criticalBonus);
            }),
        Kind<BuffMorvaneThrandelCriticalUpAfterAttack>(
            true, "nbAttack=0 criticalUpAfterAttack=0 criticalBonus=0",
            [](const BuffMorvaneThrandelCriticalUpAfterAttack& b) {
                return Fields("nbAttack", b.nbAttack, "criticalUpAfterAttack", b.criticalUpAfterAttack, "criticalBonus",
                              b.criticalBonus);
            },
            [](BuffMorvaneThrandelCriticalUpAfterAttack& b) {
                Change(b.nbAttack);
                Change(b.criticalUpAfterAttack);
                Change(b.criticalBonus);
            }),
        Kind<BuffMorvaneThrandelDamageUpAfterAttack>(
            true, "damageUpAfterAttack=0 damageBonus=0",
            [](const BuffMorvaneThrandelDamageUpAfterAttack& b) {
                return Fields("damageUpAfterAttack", b.damageUpAfterAttack, "damageBonus", b.damageBonus);
            },
            [](BuffMorvaneThrandelDamageUpAfterAttack& b) {
                Change(b.damageUpAfterAttack);
                Change(b.damageBonus);
            }),
        Kind<BuffReanimationProtocolBeginTurn>(
            true, "reanimationMax=0 reanimationHeal=0 reanimationCount=0",
            [](const BuffReanimationProtocolBeginTurn& b) {
                return Fields("reanimationMax", b.reanimationMax, "reanimationHeal", b.reanimationHeal,
                              "reanimationCount", b.reanimationCount);
            },
            [](BuffReanimationProtocolBeginTurn& b) {
                Change(b.reanimationMax);
                Change(b.reanimationHeal);
                Change(b.reanimationCount);
            }),
        Kind<BuffMultiTask>(
            true, "multiTaskActive=true",
            [](const BuffMultiTask& b) { return Fields("multiTaskActive", b.multiTaskActive); },
            [](BuffMultiTask& b) { Change(b.multiTaskActive); }),
        Kind<BuffDeadScan>(
            true, "", [](const BuffDeadScan&) { return Fields(); }, [](BuffDeadScan&) {}),
        Kind<BuffGeneratorExplode>(
            false, "", [](const BuffGeneratorExplode&) { return Fields(); }, [](BuffGeneratorExplode&) {}),
        Kind<BuffGlimmartMark>(
            true, "", [](const BuffGlimmartMark&) { return Fields(); }, [](BuffGlimmartMark&) {}),
        Kind<BuffZorrikMovement>(
            true, "", [](const BuffZorrikMovement&) { return Fields(); }, [](BuffZorrikMovement&) {}),
        Kind<BuffVanthorn>(
            true, "", [](const BuffVanthorn&) { return Fields(); }, [](BuffVanthorn&) {}),
        Kind<BuffNoVessant>(
            true, "", [](const BuffNoVessant&) { return Fields(); }, [](BuffNoVessant&) {}),
        Kind<BuffUpdateHpMax>(
            false, "hp=0", [](const BuffUpdateHpMax& b) { return Fields("hp", b.hp); },
            [](BuffUpdateHpMax& b) { Change(b.hp); }),
        Kind<BuffUpdateArmorEnergicalMax>(
            false, "armorEnergical=0",
            [](const BuffUpdateArmorEnergicalMax& b) { return Fields("armorEnergical", b.armorEnergical); },
            [](BuffUpdateArmorEnergicalMax& b) { Change(b.armorEnergical); }),
        Kind<BuffUpdateArmorPhysicalMax>(
            false, "armorMelee=0",
            [](const BuffUpdateArmorPhysicalMax& b) { return Fields("armorMelee", b.armorMelee); },
            [](BuffUpdateArmorPhysicalMax& b) { Change(b.armorMelee); }),
        // Shields, taunts, stealth, drone and conditional kinds.
        Kind<BuffShield>(
            true, "shieldAmount=0 shieldRange=0",
            [](const BuffShield& b) { return Fields("shieldAmount", b.shieldAmount, "shieldRange", b.shieldRange); },
            [](BuffShield& b) {
                Change(b.shieldAmount);
                Change(b.shieldRange);
            }),
        Kind<BuffAggro>(
            true, "aggroRange=0 armorPhysical=0 armorEnergic=0",
            [](const BuffAggro& b) {
                return Fields("aggroRange", b.aggroRange, "armorPhysical", b.armorPhysical, "armorEnergic",
                              b.armorEnergic);
            },
            [](BuffAggro& b) {
                // aggroRange goes from 0 to 2.5, so its fraction has to survive both the clone and
                // the save.
                Change(b.aggroRange);
                Change(b.armorPhysical);
                Change(b.armorEnergic);
            }),
        Kind<BuffAggroTarget>(
            true, "targetGuid=''", [](const BuffAggroTarget& b) { return Fields("targetGuid", b.targetGuid); },
            [](BuffAggroTarget& b) { Change(b.targetGuid); }),
        Kind<BuffDefensiveMatrix>(
            false, "targetGuid='' dodgePercent=100",
            [](const BuffDefensiveMatrix& b) {
                // targetGuid is a std::string here, not an Engine::Guid, which is why the row
                // expects '' and not the word empty.
                return Fields("targetGuid", b.targetGuid, "dodgePercent", b.dodgePercent);
            },
            [](BuffDefensiveMatrix& b) {
                // Becomes 'changed', which has no GUID form, so the field must travel through
                // clone and save as plain text.
                Change(b.targetGuid);
                Change(b.dodgePercent);
            }),
        // Its own field, `triggerAddTask`, is left out of copies on purpose (see the clone test).
        Kind<BuffMorvaneInfiltratorStealth, BuffStealth>(
            true, "", [](const BuffMorvaneInfiltratorStealth&) { return Fields(); },
            [](BuffMorvaneInfiltratorStealth&) {}),
        Kind<BuffCogVesperinStealth>(
            false, "buffGuid=empty criticalGuid=empty criticalBonus=0",
            [](const BuffCogVesperinStealth& b) {
                return Fields("buffGuid", b.buffGuid, "criticalGuid", b.criticalGuid, "criticalBonus", b.criticalBonus);
            },
            [](BuffCogVesperinStealth& b) {
                // Each call creates its own GUID, so buffGuid and criticalGuid end up different,
                // and a copy that mixed them up would not give the recorded text.
                Change(b.buffGuid);
                Change(b.criticalGuid);
                Change(b.criticalBonus);
            }),
        Kind<BuffOrbdroneAttack>(
            true, "nbDamage=0", [](const BuffOrbdroneAttack& b) { return Fields("nbDamage", b.nbDamage); },
            [](BuffOrbdroneAttack& b) { Change(b.nbDamage); }),
        Kind<BuffOrbdroneExtract>(
            true, "maxCollectPerTurn=0",
            [](const BuffOrbdroneExtract& b) { return Fields("maxCollectPerTurn", b.maxCollectPerTurn); },
            [](BuffOrbdroneExtract& b) { Change(b.maxCollectPerTurn); }),
        Kind<BuffOrbdroneRepair>(
            true, "nbArmorPhys=0 nbArmorEner=0",
            [](const BuffOrbdroneRepair& b) {
                return Fields("nbArmorPhys", b.nbArmorPhys, "nbArmorEner", b.nbArmorEner);
            },
            [](BuffOrbdroneRepair& b) {
                Change(b.nbArmorPhys);
                Change(b.nbArmorEner);
            }),
        Kind<BuffOrbdroneForgewrightBuff>(
            true, "nbDmg=0", [](const BuffOrbdroneForgewrightBuff& b) { return Fields("nbDmg", b.nbDmg); },
            [](BuffOrbdroneForgewrightBuff& b) { Change(b.nbDmg); }),
        Kind<BuffOrbdroneTroopBuff>(
            true, "nbDmg=0 dmgGuid=empty nbMove=0 moveGuid=empty nbCritical=0 criticalGuid=empty",
            [](const BuffOrbdroneTroopBuff& b) {
                // Amounts and GUIDs alternate, in the same order as in the row's text; moving a
                // pair means changing both places.
                return Fields("nbDmg", b.nbDmg, "dmgGuid", b.dmgGuid, "nbMove", b.nbMove, "moveGuid", b.moveGuid,
                              "nbCritical", b.nbCritical, "criticalGuid", b.criticalGuid);
            },
            [](BuffOrbdroneTroopBuff& b) {
                Change(b.nbDmg);
                Change(b.dmgGuid);
                Change(b.nbMove);
                Change(b.moveGuid);
                Change(b.nbCritical);
                Change(b.criticalGuid);
            }),
        Kind<BuffVessant>(
            true, "type=0", [](const BuffVessant& b) { return Fields("type", static_cast<int>(b.type)); },
            [](BuffVessant& b) { b.type = BuffVessant::TYPE::CRITICAL; }),
        Kind<BuffTraveller>(
            false, "", [](const BuffTraveller&) { return Fields(); }, [](BuffTraveller&) {}),
        Kind<BuffArdelionBuff>(
            false, "", [](const BuffArdelionBuff&) { return Fields(); }, [](BuffArdelionBuff&) {}),
    };
    return rows;
}

// What is tested: every kind of the trigger, shield, taunt, stealth, drone and conditional
// families against its row. Actions: make one, check its values; change every field, clone it,
// write and read it back through the save types. Expected: the row's base, singleton rule and
// values; the clone and the read copy keep the class, the GUID and every changed field.
TEST(BuffTriggerShieldKindsTest, EachKindHasItsValuesAndKeepsThemThroughCloneAndSave)
{
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    for (const auto& row : Kinds()) {
        // Adds the kind's name to each failure reported in this pass of the loop, as the
        // assertions themselves are the same for all rows.
        SCOPED_TRACE(row.name);
        auto buff = row.make();
        EXPECT_EQ(buff->TypeName(), row.name);
        // The base is Buff for the rows that name no other; BuffMorvaneInfiltratorStealth is held
        // to BuffStealth.
        EXPECT_TRUE(buff->IsInstanceOf(*row.base));
        // The cast gives null when the kind lacks the interface, so comparing with the flag
        // catches a missing singleton as well as an unexpected one.
        EXPECT_EQ(dynamic_cast<const Cindral::Dungeon::Data::IBuffSingleton*>(buff.get()) != nullptr, row.singleton);
        // Must run before the change below, while the fields still hold what the constructor gave
        // them.
        EXPECT_EQ(row.fields(*buff), row.initial);

        // Does nothing for kinds without listed fields; for those the later checks come down to
        // the class and the GUID.
        row.change(*buff);
        // Recorded from the changed buff because new GUIDs differ from run to run. It is the
        // reference for both the clone and the loaded copy.
        const std::string changed = row.fields(*buff);
        // Held as a separate value, so the later comparisons do not depend on the buff itself.
        const Engine::Guid guid = buff->GetGuid();
        const auto copy = buff->Clone();
        EXPECT_EQ(copy->TypeName(), row.name);
        EXPECT_EQ(copy->guid, guid);
        EXPECT_EQ(row.fields(*copy), changed);

        // Carries two parts, the json and the references, and reading back takes both.
        Engine::SerializedData saved;
        // Saves the changed original and not the clone, so a fault in cloning cannot affect the
        // save checks. A failed assertion ends the whole test here, and the remaining rows are not
        // run.
        ASSERT_TRUE(serializer.Serialize(buff, saved).ok);
        // Starts as null and is typed only as Buff, so the object and its concrete class have to
        // come from the saved data.
        std::shared_ptr<Buff> loaded;
        const auto read = serializer.Deserialize(saved.json, saved.references, loaded);
        ASSERT_TRUE(read.ok) << read.error;
        ASSERT_NE(loaded, nullptr);
        // Shows that the derived class was restored, and with it makes sure the cast inside
        // row.fields below can succeed.
        EXPECT_EQ(loaded->TypeName(), row.name);
        EXPECT_EQ(loaded->guid, guid);
        EXPECT_EQ(row.fields(*loaded), changed);
    }
}

} // namespace
} // namespace BuffTests
