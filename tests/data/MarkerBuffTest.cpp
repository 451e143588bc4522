#include "data/BuffTestSupport.h"

#include "data/BuffDisable.h"
#include "data/BuffDisarm.h"
#include "data/BuffEscape.h"
#include "data/BuffImmobilize.h"
#include "data/BuffKnockDown.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>

namespace BuffTests {
namespace {

// The marker templates kept for these tests, one per kind.
class MarkerBuffTest : public ::testing::Test {
protected:
    MarkerBuffTest() : content(SceneTests::ContentDir() / "testing" / "markers") { }

    template <class T> std::shared_ptr<T> Marker(const char* name) const
    {
        auto found = content.registry.FindByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    BuffContent content;
};

// Each marker loads as its kind, and a holder keeps one of each however often it is given: the
// newest copy.
TEST_F(MarkerBuffTest, EachMarkerKindLoadsAndAHolderKeepsOne)
{
    EXPECT_TRUE(content.result.errors.empty());
    const std::vector<std::shared_ptr<Buff>> markers{
        Marker<BuffDisable>("Buff_Stunned"), Marker<BuffImmobilize>("Buff_Rooted"),
        Marker<BuffDisarm>("Buff_Disarmed"), Marker<BuffKnockDown>("Buff_Floored"),
        Marker<BuffEscape>("Buff_Slipaway"), Marker<BuffMorvaneInfiltratorStealth>("Buff_Shadowstep"),
    };
    BuffContainer holder;
    for (const auto& marker : markers) {
        ASSERT_NE(marker, nullptr);
        holder.Add(marker);
        holder.Add(marker);
    }
    EXPECT_EQ(Held(holder),
              (std::vector<std::string>{"Buff_Stunned#1", "Buff_Rooted#3", "Buff_Disarmed#5", "Buff_Floored#7",
                                        "Buff_Slipaway#9", "Buff_Shadowstep#11"}));
}

// Stealth is looked up by its abstract class, so every stealth kind counts; a held copy never
// runs the add task again.
TEST_F(MarkerBuffTest, AStealthKindCountsAsStealthAndItsCopyDoesNotRunTheAddTaskAgain)
{
    const auto shadowstep = Marker<BuffMorvaneInfiltratorStealth>("Buff_Shadowstep");
    ASSERT_NE(shadowstep, nullptr);
    EXPECT_TRUE(shadowstep->triggerAddTask);
    BuffContainer holder;
    const auto held = std::dynamic_pointer_cast<BuffStealth>(holder.Add(shadowstep));
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->triggerAddTask);
    EXPECT_EQ(holder.Get<BuffStealth>(), held);
    EXPECT_TRUE(held->IsInstanceOf(typeid(BuffStealth)));
    EXPECT_FALSE(holder.Has<BuffEscape>());
}

// Held markers come back from a save as their own kinds.
TEST_F(MarkerBuffTest, HeldMarkersComeBackFromASaveAsTheirKinds)
{
    BuffContainer holder;
    holder.Add(Marker<BuffKnockDown>("Buff_Floored"));
    holder.Add(Marker<BuffMorvaneInfiltratorStealth>("Buff_Shadowstep"));
    const Engine::Serializer& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Engine::SerializedData saved;
    ASSERT_TRUE(serializer.Serialize(holder, saved).ok);
    BuffContainer loaded;
    const auto read = serializer.Deserialize(saved.json, saved.references, loaded);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(loaded.GetList().size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<BuffKnockDown>(loaded.GetList()[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BuffMorvaneInfiltratorStealth>(loaded.GetList()[1]), nullptr);
}

} // namespace
} // namespace BuffTests
