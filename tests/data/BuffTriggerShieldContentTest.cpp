#include "data/BuffTestSupport.h"
#include "support/LoadErrors.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include "data/BuffAggro.h"
#include "data/BuffBurn.h"
#include "data/BuffShield.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace BuffTests {
namespace {

using nlohmann::json;

// What is tested: shipped burn, taunt and shield templates load with their numbers and keep
// them through a save. Actions: load the content, hold a copy of each, save and read the list.
// Expected: the files' values, the constructor's where a file leaves a field out; same after.
TEST(BuffTriggerShieldContentTest, TemplatesLoadAndTheirHeldCopiesSurviveASave)
{
    BuffContent content;
    const auto burn = std::dynamic_pointer_cast<BuffBurn>(content.registry.FindByName("BuffBurn", "BuffBurn_Embers"));
    const auto aggro =
        std::dynamic_pointer_cast<BuffAggro>(content.registry.FindByName("BuffAggro", "BuffAggro_Provoke"));
    const auto shield =
        std::dynamic_pointer_cast<BuffShield>(content.registry.FindByName("BuffShield", "BuffShield_PrismShield"));
    ASSERT_TRUE(burn && aggro && shield);
    EXPECT_EQ(burn->damagePerTurn, 2);
    EXPECT_EQ(burn->stopPercentChance, 25.0f) << "left out of the file: the constructor's value";
    EXPECT_EQ(aggro->aggroRange, 3.5f);
    EXPECT_EQ(aggro->armorPhysical, 2);
    EXPECT_EQ(aggro->armorEnergic, 1);

    BuffContainer container;
    container.Add(burn);
    container.Add(aggro);
    container.Add(shield);
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Engine::SerializedData saved;
    ASSERT_TRUE(serializer.Serialize(container, saved).ok);
    BuffContainer loaded;
    const auto read = serializer.Deserialize(saved.json, saved.references, loaded);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(Held(loaded), Held(container));
    const auto& held = loaded.GetList();
    EXPECT_EQ(std::dynamic_pointer_cast<BuffBurn>(held[0])->damagePerTurn, 2);
    EXPECT_EQ(std::dynamic_pointer_cast<BuffAggro>(held[1])->aggroRange, 3.5f);
    const auto heldShield = std::dynamic_pointer_cast<BuffShield>(held[2]);
    ASSERT_NE(heldShield, nullptr);
    EXPECT_EQ(heldShield->shieldAmount, 4);
    EXPECT_EQ(heldShield->decreaseBehaviour, Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN);
}

// A field of the wrong type in one of these kinds is refused naming the file and the field.
TEST(BuffTriggerShieldContentTest, AFieldOfTheWrongTypeIsALoadErrorNamingIt)
{
    const struct {
        json buff;
        const char* field;
    } cases[] = {
        {{{"type", "BuffAggro"}, {"aggroRange", "far"}}, "aggroRange"},
        {{{"type", "BuffBurn"}, {"damagePerTurn", "lots"}}, "damagePerTurn"},
        {{{"type", "BuffCogVesperinStealth"}, {"buffGuid", 12}}, "buffGuid"},
        {{{"type", "BuffMultiTask"}, {"multiTaskActive", "yes"}}, "multiTaskActive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        json buff = c.buff;
        buff["guid"] = "44930aca-ddb2-47b0-bdc4-2b6a70681a89";
        buff["name"] = "Buff_Broken";
        buff["nbTurn"] = 2;
        TemporaryFolder folder;
        std::filesystem::create_directories(folder / "definitions");
        WriteText(folder / "definitions" / "Buff_Broken.json", buff.dump());
        LogCapture log;
        BuffContent content{folder.Path()};
        EXPECT_TRUE(AnyErrorNames(content.result, {"Buff_Broken.json", c.field}))
            << ::testing::PrintToString(content.result.errors);
        EXPECT_EQ(content.result.loaded, 0u);
    }
}

} // namespace
} // namespace BuffTests
