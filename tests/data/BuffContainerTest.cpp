#include "data/BuffTestSupport.h"
#include "support/LogCapture.h"

#include "data/BuffPlayer.h"
#include "data/BuffPlayerCognitionPerTurn.h"
#include "data/BuffPlayerOnly.h"
#include "data/BuffPlayerReduceCognition.h"
#include "data/IBuffSingleton.h"
#include "data/IBuffTriggerRemove.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

namespace BuffTests {
namespace {

using Engine::LogType;

class BuffContainerTest : public ::testing::Test {
protected:
    std::shared_ptr<Buff> Template(std::string_view name) const { return content.Template(name); }

    // The instance numbers a walk yields, in its order.
    template <class Walk>
    static std::vector<int> Numbers(const Walk& walk)
    {
        std::vector<int> numbers;
        for (const auto& buff : walk) numbers.push_back(buff->GetBuff().instanceNumber);
        return numbers;
    }

    // Walks, removing each buff it is given by its number; the numbers met, in order.
    template <class Walk>
    static std::vector<int> RemoveEach(BuffContainer& held, const Walk& walk)
    {
        std::vector<int> met;
        for (const auto& buff : walk) {
            met.push_back(buff->instanceNumber);
            held.Remove(buff, buff->instanceNumber);
        }
        return met;
    }

    BuffContent content;
};

TEST_F(BuffContainerTest, AddingNullGivesNullAndChangesNothing)
{
    BuffContainer container;
    EXPECT_EQ(container.Add(nullptr), nullptr);
    container.Remove(nullptr);
    EXPECT_FALSE(container.Has(nullptr));
    EXPECT_TRUE(container.GetList().empty());
    EXPECT_EQ(container.GetBuffIndex(), 0);
}

// Two clones of one template: numbered in turn, equal to it, and told apart by number only.
TEST_F(BuffContainerTest, OneTemplateTwiceHoldsTwoNumberedClones)
{
    const auto fervour = Template("Buff_Fervour");
    BuffContainer container;
    const auto first = container.Add(fervour);
    const auto second = container.Add(fervour);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, fervour);
    EXPECT_EQ(first->instanceNumber, 0);
    EXPECT_EQ(second->instanceNumber, 1);
    EXPECT_TRUE(first->Equals(*fervour) && second->Equals(*fervour));
    EXPECT_EQ(fervour->instanceNumber, 0) << "the template is never numbered";

    const struct {
        std::optional<int> number;
        bool held;
    } has[] = {{std::nullopt, true}, {0, true}, {1, true}, {2, false}};
    for (const auto& c : has) EXPECT_EQ(container.Has(fervour, c.number), c.held) << c.number.value_or(-1);
    EXPECT_FALSE(container.Has(Template("Buff_DrudgeHaul")));
    EXPECT_TRUE(container.Has<Buff>());
    EXPECT_FALSE(container.Has<BuffPlayer>());
}

TEST_F(BuffContainerTest, RemoveTakesTheFirstAddedOrTheNumberGiven)
{
    const struct {
        const char* what;
        std::optional<int> number;
        std::vector<std::string> left;
    } cases[] = {
        {"no number: the first added", std::nullopt, {"Buff_Fervour#1"}},
        {"the second's number", 1, {"Buff_Fervour#0"}},
        {"the first's number", 0, {"Buff_Fervour#1"}},
        {"an unknown number", 7, {"Buff_Fervour#0", "Buff_Fervour#1"}},
    };
    const auto fervour = Template("Buff_Fervour");
    for (const auto& c : cases) {
        BuffContainer container;
        container.Add(fervour);
        container.Add(fervour);
        container.Remove(fervour, c.number);
        EXPECT_EQ(Held(container), c.left) << c.what;
    }
    BuffContainer container;
    container.Add(fervour);
    container.Remove(Template("Buff_DrudgeHaul"));
    EXPECT_EQ(Held(container), std::vector<std::string>{"Buff_Fervour#0"}) << "another template removes nothing";
}

// What is tested: instance numbers are never given twice, across removals and a save.
// Actions: add three, remove them all, add one; write and read the container; add again.
// Expected: the numbers go on 3, then 4 after the round trip, with the held copy's 3 kept.
TEST_F(BuffContainerTest, TheBuffIndexOnlyGrowsAlsoAcrossASave)
{
    const auto fervour = Template("Buff_Fervour");
    BuffContainer container;
    for (int i = 0; i < 3; ++i) container.Add(fervour);
    for (int i = 0; i < 3; ++i) container.Remove(fervour);
    ASSERT_TRUE(container.GetList().empty());
    EXPECT_EQ(container.Add(fervour)->instanceNumber, 3);

    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Engine::SerializedData saved;
    ASSERT_TRUE(serializer.Serialize(container, saved).ok);
    BuffContainer loaded;
    const auto read = serializer.Deserialize(saved.json, saved.references, loaded);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(loaded.GetBuffIndex(), 4);
    EXPECT_EQ(Held(loaded), std::vector<std::string>{"Buff_Fervour#3"});
    EXPECT_EQ(loaded.Add(fervour)->instanceNumber, 4);
}

// Held, oldest first: Fervour#0 (Buff), Rally#1 (BuffPlayer), Watchfire#2 (BuffPlayerOnly),
// Flow#3 (BuffPlayerCognitionPerTurn), Rally#4.
class BuffContainerLookupTest : public BuffContainerTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"Buff_Fervour", "BuffPlayer_Rally", "BuffPlayerOnly_Watchfire", "BuffPlayer_CognitionFlow",
                                 "BuffPlayer_Rally"}) {
            container.Add(Template(name));
        }
    }

    BuffContainer container;
};

TEST_F(BuffContainerLookupTest, GetFindsTheOldestOfTheKindSubclassesIncluded)
{
    const auto number = [](const std::shared_ptr<Buff>& buff) { return buff ? buff->instanceNumber : -1; };
    const auto rally = Template("BuffPlayer_Rally");
    const struct {
        const char* what;
        std::shared_ptr<Buff> found;
        int expected;
    } cases[] = {
        {"Get<Buff>", container.Get<Buff>(), 0},
        {"Get<BuffPlayer>", container.Get<BuffPlayer>(), 1},
        {"Get<BuffPlayerOnly>", container.Get<BuffPlayerOnly>(), 2},
        {"Get<BuffPlayerCognitionPerTurn>", container.Get<BuffPlayerCognitionPerTurn>(), 3},
        {"Get<BuffPlayerReduceCognition>", container.Get<BuffPlayerReduceCognition>(), -1},
        {"Get(BuffPlayerOnly)", container.Get(typeid(BuffPlayerOnly)), 2},
        {"Get(BuffPlayer)", container.Get(typeid(BuffPlayer)), 1},
        {"Get(BuffPlayerReduceCognition)", container.Get(typeid(BuffPlayerReduceCognition)), -1},
        {"Get<BuffPlayer>(Rally)", container.Get<BuffPlayer>(rally), 1},
        {"Get<BuffPlayerOnly>(Rally): not of that kind", container.Get<BuffPlayerOnly>(rally), -1},
        {"Get<Buff>(a template not held)", container.Get<Buff>(Template("Buff_DrudgeHaul")), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(number(c.found), c.expected) << c.what;
}

TEST_F(BuffContainerLookupTest, GetsRunNewestFirst)
{
    EXPECT_EQ(Numbers(container.Gets()), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(Numbers(container.Gets<BuffPlayer>()), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(Numbers(container.Gets<BuffPlayerOnly>()), (std::vector<int>{3, 2}));
    EXPECT_EQ(Numbers(container.Gets<BuffPlayerReduceCognition>()), std::vector<int>{});
    // The same kind as Watchfire: the held buffs of its class or an ancestor class, not Flow's
    // subclass.
    EXPECT_EQ(Numbers(container.Gets(Template("BuffPlayerOnly_Watchfire"))), (std::vector<int>{4, 2, 1, 0}));
}

// A caller that removes every buff it is given still meets each of the others once.
TEST_F(BuffContainerLookupTest, RemovingEachYieldedBuffMeetsEveryOtherOnce)
{
    const struct {
        const char* what;
        std::function<std::vector<int>(BuffContainer&)> walkAndRemove;
        std::vector<int> met;
        std::vector<std::string> left;
    } cases[] = {
        {"Gets()", [](BuffContainer& held) { return RemoveEach(held, held.Gets()); }, {4, 3, 2, 1, 0}, {}},
        {"Gets<BuffPlayer>()", [](BuffContainer& held) { return RemoveEach(held, held.Gets<BuffPlayer>()); },
         {4, 3, 2, 1}, {"Buff_Fervour#0"}},
        {"Gets(Watchfire)",
         [watchfire = Template("BuffPlayerOnly_Watchfire")](BuffContainer& held) { return RemoveEach(held, held.Gets(watchfire)); },
         {4, 2, 1, 0}, {"BuffPlayer_CognitionFlow#3"}},
    };
    for (const auto& c : cases) {
        BuffContainer held = container;
        EXPECT_EQ(c.walkAndRemove(held), c.met) << c.what;
        EXPECT_EQ(Held(held), c.left) << c.what;
    }
}

// Singleton eviction: the rows give what is held, what is added and what is left.
TEST_F(BuffContainerTest, ASingletonEvictsItsKindAndItsAncestorsOnly)
{
    // The singleton first: added later, it would evict the three before it.
    const std::vector<const char*> mixed = {"BuffPlayer_CognitionDrain", "Buff_Fervour", "BuffPlayer_Rally",
                                            "BuffPlayerOnly_Watchfire", "BuffPlayer_CognitionFlow"};
    const struct {
        const char* what;
        std::vector<const char*> held;
        const char* added;
        std::vector<std::string> left;
    } cases[] = {
        {"a singleton twice keeps the second", {"BuffPlayer_CognitionDrain"}, "BuffPlayer_CognitionDrain",
         {"BuffPlayer_CognitionDrain#1"}},
        {"ancestors and any template of the kind go, the sibling stays", mixed, "BuffPlayer_CognitionBlackout",
         {"BuffPlayer_CognitionFlow#4", "BuffPlayer_CognitionBlackout#5"}},
        {"a non-singleton evicts nothing", mixed, "Buff_Fervour",
         {"BuffPlayer_CognitionDrain#0", "Buff_Fervour#1", "BuffPlayer_Rally#2", "BuffPlayerOnly_Watchfire#3",
          "BuffPlayer_CognitionFlow#4", "Buff_Fervour#5"}},
    };
    for (const auto& c : cases) {
        BuffContainer container;
        for (const char* name : c.held) container.Add(Template(name));
        const auto added = container.Add(Template(c.added));
        EXPECT_EQ(Held(container), c.left) << c.what;
        EXPECT_EQ(added, container.GetList().back()) << c.what;
    }
}

// A singleton kind that counts the remove tasks asked of it.
class CountedSingleton : public BuffClass<CountedSingleton>, public virtual IBuffSingleton, public virtual IBuffTriggerRemove {
public:
    static inline int removeTasks = 0;

protected:
    std::shared_ptr<Cindral::Dungeon::Buffs::Tasks::ITaskBuff> NewTaskRemove() override
    {
        ++removeTasks;
        return nullptr;
    }
};

TEST_F(BuffContainerTest, EvictionRunsNoRemoveTrigger)
{
    CountedSingleton::removeTasks = 0;
    const auto counted = std::make_shared<CountedSingleton>();
    BuffContainer container;
    container.Add(counted);
    container.Add(counted);
    EXPECT_EQ(container.GetList().size(), 1u);
    EXPECT_EQ(CountedSingleton::removeTasks, 0);
}

// Templates built in code have no GUID until asked; two of them must still be told apart.
TEST_F(BuffContainerTest, TemplatesBuiltInCodeStayDistinct)
{
    const auto guard = std::make_shared<Buff>();
    const auto haste = std::make_shared<Buff>();
    BuffContainer container;
    container.Add(guard);
    EXPECT_TRUE(container.Has(guard));
    EXPECT_FALSE(container.Has(haste));
    container.Remove(haste);
    EXPECT_EQ(container.GetList().size(), 1u);
    EXPECT_EQ(container.GetList().front()->guid, guard->guid);
}

// What is tested: a saved index that would hand out a held number again is repaired.
// Actions: save a container holding numbers 0 and 4, lower its index to 2 in the file, read it.
// Expected: the index is 5, with one warning; the next add gets 5.
TEST_F(BuffContainerTest, ASavedIndexNotAboveTheHeldNumbersIsRaised)
{
    const auto fervour = Template("Buff_Fervour");
    BuffContainer container;
    for (int i = 0; i < 5; ++i) container.Add(fervour);
    for (int number : {1, 2, 3}) container.Remove(fervour, number);
    ASSERT_EQ(Held(container), (std::vector<std::string>{"Buff_Fervour#0", "Buff_Fervour#4"}));

    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Engine::SerializedData saved;
    ASSERT_TRUE(serializer.Serialize(container, saved).ok);
    nlohmann::json file = nlohmann::json::parse(saved.json);
    file["buffIndex"] = 2;
    LogCapture log;
    BuffContainer loaded;
    const auto read = serializer.Deserialize(file.dump(), saved.references, loaded);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(loaded.GetBuffIndex(), 5);
    EXPECT_EQ(log.Count(LogType::Warning, {"buffIndex", "2", "5"}), 1);
    EXPECT_EQ(loaded.Add(fervour)->instanceNumber, 5);
}

} // namespace
} // namespace BuffTests
