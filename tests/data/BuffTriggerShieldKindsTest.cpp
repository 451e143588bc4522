#include "data/BuffTestSupport.h"

#include "blackbox/BlackboxText.h"
#include "data/IBuffSingleton.h"
#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "data/BuffCorruptedTechnologyAfterAttack.h"
#include "data/BuffIsotrelBullets.h"
#include "data/BuffCognitionPerKill.h"
#include "data/BuffCognitionPerTurn.h"
#include "data/BuffRepairPerTurn.h"
#include "data/BuffRepairPerTurnBeginTurn.h"
#include "data/BuffKnowledge.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "data/BuffMultiTask.h"
#include "data/BuffDeadScan.h"
#include "data/BuffGeneratorExplode.h"
#include "data/BuffGlimmartMark.h"
#include "data/BuffZorrikMovement.h"
#include "data/BuffVanthorn.h"
#include "data/BuffNoVessant.h"
#include "data/BuffUpdateHpMax.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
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

std::string Value(int value) { return std::to_string(value); }
std::string Value(bool value) { return value ? "true" : "false"; }
std::string Value(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}
std::string Value(const Engine::Guid& value) { return value.IsEmpty() ? "empty" : value.ToString(); }

// "name=value" for each pair, blank-separated.
inline std::string Fields() { return {}; }
template <class T, class... Rest>
std::string Fields(const char* name, const T& value, const Rest&... rest)
{
    const std::string tail = Fields(rest...);
    return std::string(name) + "=" + Value(value) + (tail.empty() ? "" : " " + tail);
}

// Moves a field off its constructor value, each kind its own way.
void Change(int& value) { value += 7; }
void Change(bool& value) { value = !value; }
void Change(float& value) { value += 2.5f; }
void Change(Engine::Guid& value) { value = Engine::Guid::New(); }

// One buff kind: its class, base, singleton rule, the constructor's values of its own fields
// and a change of every one of them.
struct KindRow {
    std::string name;
    const std::type_info* base;
    bool singleton;
    std::string initial;
    std::function<std::shared_ptr<Buff>()> make;
    std::function<std::string(const Buff&)> fields;
    std::function<void(Buff&)> change;
};

template <class T, class Base = Buff>
KindRow Kind(bool singleton, std::string initial, std::string (*fields)(const T&), void (*change)(T&))
{
    return {Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(T)),
            &typeid(Base),
            singleton,
            std::move(initial),
            [] { return std::make_shared<T>(); },
            [fields](const Buff& buff) { return fields(dynamic_cast<const T&>(buff)); },
            [change](Buff& buff) { change(dynamic_cast<T&>(buff)); }};
}

const std::vector<KindRow>& Kinds()
{
    static const std::vector<KindRow> rows = {
        Kind<BuffAcid>(true, "damagePerTurn=1", [](const BuffAcid& b) { return Fields("damagePerTurn", b.damagePerTurn); },
                 [](BuffAcid& b) { Change(b.damagePerTurn); }),
        Kind<BuffBurn>(true, "damagePerTurn=1 stopPercentChance=25", [](const BuffBurn& b) { return Fields("damagePerTurn", b.damagePerTurn, "stopPercentChance", b.stopPercentChance); },
                 [](BuffBurn& b) { Change(b.damagePerTurn); Change(b.stopPercentChance); }),
        Kind<BuffCorruptedTechnologyAfterAttack>(false, "damagePerAttack=1", [](const BuffCorruptedTechnologyAfterAttack& b) { return Fields("damagePerAttack", b.damagePerAttack); },
                 [](BuffCorruptedTechnologyAfterAttack& b) { Change(b.damagePerAttack); }),
        Kind<BuffIsotrelBullets>(false, "damagePerAttack=1", [](const BuffIsotrelBullets& b) { return Fields("damagePerAttack", b.damagePerAttack); },
                 [](BuffIsotrelBullets& b) { Change(b.damagePerAttack); }),
        Kind<BuffCognitionPerKill>(false, "cpPerKill=1", [](const BuffCognitionPerKill& b) { return Fields("cpPerKill", b.cpPerKill); },
                 [](BuffCognitionPerKill& b) { Change(b.cpPerKill); }),
        Kind<BuffCognitionPerTurn>(false, "pointPerTurn=1", [](const BuffCognitionPerTurn& b) { return Fields("pointPerTurn", b.pointPerTurn); },
                 [](BuffCognitionPerTurn& b) { Change(b.pointPerTurn); }),
        Kind<BuffRepairPerTurn>(false, "pointPerTurn=1", [](const BuffRepairPerTurn& b) { return Fields("pointPerTurn", b.pointPerTurn); },
                 [](BuffRepairPerTurn& b) { Change(b.pointPerTurn); }),
        Kind<BuffRepairPerTurnBeginTurn>(false, "pointPerTurn=1", [](const BuffRepairPerTurnBeginTurn& b) { return Fields("pointPerTurn", b.pointPerTurn); },
                 [](BuffRepairPerTurnBeginTurn& b) { Change(b.pointPerTurn); }),
        Kind<BuffKnowledge>(false, "criticalPerMissingHp=1 criticalGuid=empty criticalBonus=0", [](const BuffKnowledge& b) { return Fields("criticalPerMissingHp", b.criticalPerMissingHp, "criticalGuid", b.criticalGuid, "criticalBonus", b.criticalBonus); },
                 [](BuffKnowledge& b) { Change(b.criticalPerMissingHp); Change(b.criticalGuid); Change(b.criticalBonus); }),
        Kind<BuffMorvaneThrandelCriticalUpAfterAttack>(true, "nbAttack=0 criticalUpAfterAttack=0 criticalBonus=0", [](const BuffMorvaneThrandelCriticalUpAfterAttack& b) { return Fields("nbAttack", b.nbAttack, "criticalUpAfterAttack", b.criticalUpAfterAttack, "criticalBonus", b.criticalBonus); },
                 [](BuffMorvaneThrandelCriticalUpAfterAttack& b) { Change(b.nbAttack); Change(b.criticalUpAfterAttack); Change(b.criticalBonus); }),
        Kind<BuffMorvaneThrandelDamageUpAfterAttack>(true, "damageUpAfterAttack=0 damageBonus=0", [](const BuffMorvaneThrandelDamageUpAfterAttack& b) { return Fields("damageUpAfterAttack", b.damageUpAfterAttack, "damageBonus", b.damageBonus); },
                 [](BuffMorvaneThrandelDamageUpAfterAttack& b) { Change(b.damageUpAfterAttack); Change(b.damageBonus); }),
        Kind<BuffReanimationProtocolBeginTurn>(true, "reanimationMax=0 reanimationHeal=0 reanimationCount=0", [](const BuffReanimationProtocolBeginTurn& b) { return Fields("reanimationMax", b.reanimationMax, "reanimationHeal", b.reanimationHeal, "reanimationCount", b.reanimationCount); },
                 [](BuffReanimationProtocolBeginTurn& b) { Change(b.reanimationMax); Change(b.reanimationHeal); Change(b.reanimationCount); }),
        Kind<BuffMultiTask>(true, "multiTaskActive=true", [](const BuffMultiTask& b) { return Fields("multiTaskActive", b.multiTaskActive); },
                 [](BuffMultiTask& b) { Change(b.multiTaskActive); }),
        Kind<BuffDeadScan>(true, "", [](const BuffDeadScan&) { return Fields(); },
                 [](BuffDeadScan&) {}),
        Kind<BuffGeneratorExplode>(false, "", [](const BuffGeneratorExplode&) { return Fields(); },
                 [](BuffGeneratorExplode&) {}),
        Kind<BuffGlimmartMark>(true, "", [](const BuffGlimmartMark&) { return Fields(); },
                 [](BuffGlimmartMark&) {}),
        Kind<BuffZorrikMovement>(true, "", [](const BuffZorrikMovement&) { return Fields(); },
                 [](BuffZorrikMovement&) {}),
        Kind<BuffVanthorn>(true, "", [](const BuffVanthorn&) { return Fields(); },
                 [](BuffVanthorn&) {}),
        Kind<BuffNoVessant>(true, "", [](const BuffNoVessant&) { return Fields(); },
                 [](BuffNoVessant&) {}),
        Kind<BuffUpdateHpMax>(false, "hp=0", [](const BuffUpdateHpMax& b) { return Fields("hp", b.hp); },
                 [](BuffUpdateHpMax& b) { Change(b.hp); }),
        Kind<BuffUpdateArmorEnergicalMax>(false, "armorEnergical=0", [](const BuffUpdateArmorEnergicalMax& b) { return Fields("armorEnergical", b.armorEnergical); },
                 [](BuffUpdateArmorEnergicalMax& b) { Change(b.armorEnergical); }),
        Kind<BuffUpdateArmorPhysicalMax>(false, "armorMelee=0", [](const BuffUpdateArmorPhysicalMax& b) { return Fields("armorMelee", b.armorMelee); },
                 [](BuffUpdateArmorPhysicalMax& b) { Change(b.armorMelee); }),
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
        SCOPED_TRACE(row.name);
        auto buff = row.make();
        EXPECT_EQ(buff->TypeName(), row.name);
        EXPECT_TRUE(buff->IsInstanceOf(*row.base));
        EXPECT_EQ(dynamic_cast<const Cindral::Dungeon::Data::IBuffSingleton*>(buff.get()) != nullptr, row.singleton);
        EXPECT_EQ(row.fields(*buff), row.initial);

        row.change(*buff);
        const std::string changed = row.fields(*buff);
        const Engine::Guid guid = buff->GetGuid();
        const auto copy = buff->Clone();
        EXPECT_EQ(copy->TypeName(), row.name);
        EXPECT_EQ(copy->guid, guid);
        EXPECT_EQ(row.fields(*copy), changed);

        Engine::SerializedData saved;
        ASSERT_TRUE(serializer.Serialize(buff, saved).ok);
        std::shared_ptr<Buff> loaded;
        const auto read = serializer.Deserialize(saved.json, saved.references, loaded);
        ASSERT_TRUE(read.ok) << read.error;
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->TypeName(), row.name);
        EXPECT_EQ(loaded->guid, guid);
        EXPECT_EQ(row.fields(*loaded), changed);
    }
}

} // namespace
} // namespace BuffTests
