/*
 * Checks how sound objects loaded from the shipped content choose their event name and delay. The
 * fixture registers the framework's asset types and loads the content for every test, and the
 * tests then look records up by name. For the random sound a scripted source replaces the engine's
 * shared one, so the chosen entry and the number of draws are known in advance. That source is
 * global state, so the fixture resets it when a test ends.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "framework/FrameworkTypes.h"
#include "framework/sound/FmodRandomSoundObject.h"
#include "framework/sound/FmodSingleSoundObject.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/IRandomSource.h"
#include "platform/core/Random.h"
#include "platform/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace SoundTests {
namespace {

namespace Engine = Brasswick::Engine;
using Brasswick::Sound::FmodRandomSoundObject;
using Brasswick::Sound::FmodSingleSoundObject;

// Hands out the given raw values in order and counts the draws.
class ScriptedSource : public Engine::IRandomSource {
public:
    explicit ScriptedSource(std::vector<std::uint32_t> values) : values(std::move(values)) {}
    // The bounds-checked at() throws once the script runs out, so a draw too many ends the test
    // instead of reading past the vector.
    std::uint32_t NextUInt32() override { return values.at(draws++); }

    std::vector<std::uint32_t> values;
    std::size_t draws = 0;
};

class FmodSoundObjectTest : public ::testing::Test {
protected:
    FmodSoundObjectTest()
    {
        EXPECT_TRUE(Brasswick::FrameworkTypes::RegisterAssets(registry));
        registry.Load(SceneTests::ContentDir());
    }
    ~FmodSoundObjectTest() override { Engine::Random::ResetSource(); }

    LogCapture log;  // the sample types are not registered here
    Engine::TypeRegistry types;
    // Built on `types`, so it must stay declared after it.
    Engine::ContentRegistry registry{types};
};

TEST_F(FmodSoundObjectTest, ARandomSoundDrawsOnceUniformlyOnEveryCall)
{
    auto random = registry.FindByName<FmodRandomSoundObject>("SfxUIClickRandom");
    ASSERT_NE(random, nullptr);
    ASSERT_EQ(random->randomEvents.size(), 3u);
    EXPECT_FLOAT_EQ(random->GetDelay(), 0.1f);
    // Over three entries a raw value r picks r % 3 (0 alone is rejected, see Random).
    auto source = std::make_shared<ScriptedSource>(std::vector<std::uint32_t>{4, 2, 3, 2});
    Engine::Random::SetSource(source);
    // 4 % 3 = 1, 2 % 3 = 2, 3 % 3 = 0 and again 2 % 3 = 2.
    const std::size_t expected[] = {1, 2, 0, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(random->GetFmodEventName(), random->randomEvents[expected[i]]) << i;
        EXPECT_EQ(source->draws, i + 1) << "one draw per call";
    }

    // The script is used up by now, so a draw here would throw as well as raise the count.
    FmodRandomSoundObject empty;
    EXPECT_EQ(empty.GetFmodEventName(), "");
    EXPECT_EQ(source->draws, 4u) << "an empty list draws nothing";
}

TEST_F(FmodSoundObjectTest, ASingleSoundGivesItsAuthoredEventAndDelay)
{
    auto single = registry.FindByName<FmodSingleSoundObject>("SfxUIRolloverSingle");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetFmodEventName(), "event:/UI/M_UI_Rollover_Cantiques");
    EXPECT_FLOAT_EQ(single->GetDelay(), 0.25f);
}

} // namespace
} // namespace SoundTests
