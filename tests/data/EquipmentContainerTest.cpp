/*
 * These tests cover the container that holds a unit's items: adding and removing by identity, and
 * typed walks over items and their behaviours. A typed walk is a view, not a snapshot, so it
 * reflects what the container holds when it is iterated. The last test checks the text of an
 * item's data and its hash code, which need no container.
 */
#include "EquipmentTestSupport.h"

#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourTag.h"
#include "data/EquipmentContainer.h"
#include "data/ISkill.h"
#include "data/Skill.h"

#include <vector>

namespace EquipmentTests {
namespace {

using EquipmentContainerTest = EquipmentFixture;

// The names come from the assets, so two items made from one asset read the same here. Passing a
// lazy walk runs it at this call.
std::vector<std::string> Names(const auto& items)
{
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->GetRefEquipment()->name);
    return names;
}

// Items are told apart by pointer and not by asset: sameAsset stays next to glaive although both
// are an Ember Glaive, while the repeated glaive is dropped by the single add and by the list add
// alike.
TEST_F(EquipmentContainerTest, AddKeepsEachItemOnceAndIgnoresNone)
{
    EquipmentContainer container;
    const std::shared_ptr<IEquipment> glaive = Make("Ember Glaive");
    const std::shared_ptr<IEquipment> sameAsset = Make("Ember Glaive");
    container.Add(glaive);
    container.Add(nullptr);
    container.Add(glaive);
    container.Add(std::vector<std::shared_ptr<IEquipment>>{sameAsset, glaive, Make("Field Mending Kit")});
    EXPECT_EQ(Names(container.Gets()), (std::vector<std::string>{"Ember Glaive", "Ember Glaive", "Field Mending Kit"}));
    container.Remove(glaive);
    // The remaining Ember Glaive is the second object, so the removal matched the item and not its
    // name.
    EXPECT_EQ(container.Gets().front(), sameAsset);
    container.Remove(glaive);
    EXPECT_EQ(container.Gets().size(), 2u) << "removing an item not held does nothing";
}

TEST_F(EquipmentContainerTest, TypedWalksAreLazyInListThenBehaviourOrder)
{
    BuffableUnit unit;
    EquipmentContainer container;
    for (const char* name : {"Field Mending Kit", "Ember Glaive", "Test Worn Kit"}) {
        auto item = Make(name);
        item->Initialize(&unit);
        container.Add(item);
    }
    // Both walks are made before the last two items are added, so any snapshot taken here would
    // miss them.
    const auto tagged = container.Gets<EquipmentBehaviourTag>();
    const auto stocks = container.GetEquipmentsBehaviour<EquipmentBehaviourConsumable>();
    auto late = Make("Test Stock One");
    late->Initialize(&unit);
    container.Add(late);
    // This item gets no owner, yet the tag walk finds it, because behaviours are copied when the
    // item is made.
    auto other = Make("Ember Glaive");
    container.Add(other);

    EXPECT_EQ(Names(tagged), (std::vector<std::string>{"Ember Glaive", "Ember Glaive"})) << "items added after the walk was made count";
    std::vector<int> capacities;
    for (const auto& stock : stocks) capacities.push_back(stock->GetMaxCapacity());
    // The order follows the list: the mending kit holds 3, the worn kit 2 and the late item 1. The
    // glaive has no stock behaviour and is passed over.
    EXPECT_EQ(capacities, (std::vector<int>{3, 2, 1}));
    container.Remove(other);
    EXPECT_EQ(Names(tagged), (std::vector<std::string>{"Ember Glaive"}));

    std::vector<std::string> skills;
    for (const auto& item : container.Gets()) {
        for (const auto& skill : item->GetAdditionalSkills()) skills.push_back(skill->GetRefSkill()->name);
    }
    // Skills come out item by item and, within an item, in its own order. Patch Up appears twice
    // because two different items give it; nothing merges equal names.
    EXPECT_EQ(skills, (std::vector<std::string>{"Patch Up", "Ember Reap", "Ember Thrust", "Patch Up", "Test Use Two",
                                                "Test Use One And A Half"}));
}

TEST_F(EquipmentContainerTest, TheDataTextGivesTheClassAndTheRecordCount)
{
    // The count is that of the behaviour records, one for each behaviour the item copied: nine for
    // the glaive and none for an item without behaviours.
    EXPECT_EQ(Make("Ember Glaive")->GetDefaultData().ToString(), "Cindral::Dungeon::Data::EquipmentData nbData: 9");
    EXPECT_EQ(Make("Warrior Carapace")->GetDefaultData().ToString(), "Cindral::Dungeon::Data::EquipmentData nbData: 0");
    const auto item = Make("Ember Glaive");
    EXPECT_EQ(item->ShowHashCode(), item->ShowHashCode());
    // The hash is stable for one item and differs between two items of the same asset.
    EXPECT_NE(item->ShowHashCode(), Make("Ember Glaive")->ShowHashCode());
}

} // namespace
} // namespace EquipmentTests
