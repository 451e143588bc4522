/*
 * Checks what single equipment behaviours and their saved records answer once an item has been
 * started for a unit. Items come from the shared fixture by asset name, and Initialize or Load
 * ties behaviours, records, skills and description lines to the item. Several checks then remove
 * or replace a behaviour while still holding its record, because a record asks its item for the
 * behaviour at the moment of the query. The last test needs no item: it fills in the fields of a
 * commander part by hand and reads its derived answers.
 */
#include "EquipmentTestSupport.h"

#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffStealth.h"
#include "data/BuffBurn.h"
#include "data/EquipmentBehaviourDescription.h"
#include "data/EquipmentBehaviourModelCustomize.h"
#include "data/EquipmentBehaviourModelCustomizeData.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentBehaviourOwnerBuffable.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourTag.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentBehaviourConsumableData.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "framework/Localization/ILocalizable.h"

#include <any>
#include <limits>
#include <utility>
#include <vector>

namespace EquipmentTests {
namespace {

using Cindral::Hub::EQUIPMENT;
using Cindral::Hub::SLOT;
using Pairs = std::vector<std::pair<std::string, float>>;
using TAG = EquipmentBehaviourTag::TAG;

// A description line that keeps the object it was bound to.
class RecordingLine : public Brasswick::Localization::ILocalizable {
public:
    // The pointer form of any_cast matches the exact held type and gives null otherwise. A binding
    // made with some other pointer type would therefore raise the count but leave linked null, so
    // the two fields tell "not called" apart from "called with the wrong object".
    void Initialize(const std::any& linkedObject) override
    {
        ++initialized;
        if (const auto* item = std::any_cast<IEquipment*>(&linkedObject)) linked = *item;
    }
    std::string GetTerm() const override { return "Equipment/Test/Line"; }
    std::vector<Brasswick::Localization::I2LocParamValue> GetParams() const override { return {}; }
    std::optional<std::string> ValueUseForPlural() const override { return std::nullopt; }
    void ValueUseForPlural(std::optional<std::string>) override {}

    // Not owned; it is compared by address with the item under test.
    IEquipment* linked = nullptr;
    int initialized = 0;
};

// Names come back in list order, so callers can check order as well as content. Each skill must
// have an asset, since the reference is followed without a check.
std::vector<std::string> SkillNames(const IEquipment& item)
{
    std::vector<std::string> names;
    for (const auto& skill : item.GetAdditionalSkills()) names.push_back(skill->GetRefSkill()->name);
    return names;
}

using EquipmentKindsTest = EquipmentFixture;

TEST_F(EquipmentKindsTest, TheKindsAnswerTheirQueriesAndRecordsFallBackWithoutTheirBehaviour)
{
    // Declared before the items, so it is destroyed after these local handles to them.
    BuffableUnit unit;
    const auto blade = Make("Test Spirit Blade");
    const auto restless = Make("Test Restless Blade");
    const auto empty = Make("Test Empty Skills");
    const auto satchel = Make("Test Satchel Four");
    for (const auto& item : {blade, restless, empty, satchel}) item->Initialize(&unit);

    // Main skill: the first asset; none for an empty list.
    EXPECT_EQ(blade->Get<EquipmentBehaviourSkillable>()->GetMainSkill()->name, "Test Spirit Strike");
    // An empty asset list has to give null here rather than a read of a missing first element.
    EXPECT_EQ(empty->Get<EquipmentBehaviourSkillable>()->GetMainSkill(), nullptr);
    EXPECT_TRUE(SkillNames(*empty).empty());

    // Tags.
    EXPECT_TRUE(empty->GetBehaviourTag()->Has(TAG::WEAPON_RANGE));
    EXPECT_FALSE(empty->GetBehaviourTag()->Has(TAG::WEAPON_MELEE));

    // Spirit: angry only at exactly its maximum.
    const struct {
        // Three rows share the blade and its one record. Each row writes its own level before
        // asking, so the rows don't depend on their order.
        const char* row;
        std::shared_ptr<EquipmentInstance> item;
        int level;
        int max;
        bool angry;
    } spirits[] = {
        {"below", blade, 2, 3, false},
        {"at", blade, 3, 3, true},
        {"past (equality, not at least)", blade, 4, 3, false},
        {"maximum 0 at rest", restless, 0, 0, true},
    };
    for (const auto& row : spirits) {
        SCOPED_TRACE(row.row);
        auto record = row.item->GetData<EquipmentBehaviourVessantData>();
        // Written straight to the field, which is how level 4 can be set against a maximum of 3
        // for the "past" row.
        record->spiritLevel = row.level;
        EXPECT_EQ(record->GetMaxCapacity(), row.max);
        EXPECT_EQ(record->IsAngry(), row.angry);
    }
    // The record is fetched before the behaviour is removed and kept by this handle, so it can
    // still be queried afterwards.
    auto spirit = blade->GetData<EquipmentBehaviourVessantData>();
    blade->RemoveBehaviour<EquipmentBehaviourVessant>();
    // Level 3 was angry while the maximum was 3. Without the behaviour the maximum becomes the
    // largest int, so 3 no longer equals it and the same level is calm.
    spirit->spiritLevel = 3;
    EXPECT_EQ(spirit->GetMaxCapacity(), std::numeric_limits<int>::max()) << "spirit removed";
    EXPECT_FALSE(spirit->IsAngry()) << "so the record left behind is never angry";

    // Stock: the consumable's maximum, and what the record starts with.
    const auto stock = satchel->GetData<EquipmentBehaviourConsumableData>();
    EXPECT_EQ(stock->GetConsumableMaxCapacity(), 4);
    EXPECT_EQ(stock->itemsInStock, 4);

    // Buffs: the first that is a T, subclasses included.
    const auto pack = Make("Test Buff Pack")->Get<EquipmentBehaviourOwnerBuffable>();
    ASSERT_NE(pack, nullptr);
    // Pointers are compared, so the answer has to be the very entry in the list and not an equal
    // copy. Entry 1 answers both for its own class and for BuffStealth, while a type with no match
    // gives null.
    EXPECT_EQ(pack->GetBuff<Buff>(), pack->buffs[0]);
    EXPECT_EQ(pack->GetBuff<BuffStealth>(), pack->buffs[1]) << "a subclass counts";
    EXPECT_EQ(pack->GetBuff<BuffMorvaneInfiltratorStealth>(), pack->buffs[1]);
    EXPECT_EQ(pack->GetBuff<BuffBurn>(), nullptr);
    // begin and end come from two separate calls, so this relies on both calls handing out the
    // same range.
    std::vector<std::shared_ptr<Buff>> walked(pack->GetBuffs().begin(), pack->GetBuffs().end());
    EXPECT_EQ(walked, pack->buffs);
}

TEST_F(EquipmentKindsTest, AnimatorPairsComeFromThePlainCustomisationThenTheRecord)
{
    BuffableUnit unit;
    const auto animated = Make("Test Model Animated");
    animated->Initialize(&unit);
    auto record = animated->GetData<EquipmentBehaviourModelCustomizeData>();
    ASSERT_NE(record, nullptr);
    // The record holds no pairs of its own yet, so both of these come from the behaviour.
    EXPECT_EQ(record->GetAnimatorParameters(), (Pairs{{"Glow", 1.0f}, {"Open", 0.5f}}));

    record->AddAnimatorParameter("Tilt", 1.0f);
    // The second call with the same name replaces 1.0 by 2.0 instead of adding an entry.
    record->AddAnimatorParameter("Tilt", 2.0f);
    EXPECT_EQ(record->animatorParameters, (std::map<std::string, float>{{"Tilt", 2.0f}})) << "one pair, the last value";
    // "Open" is now both authored (0.5) and in the record (0.75). The two are not merged: both are
    // listed, and the record's value comes later. Own pairs follow the map's name order, so "Open"
    // precedes "Tilt" although "Tilt" was added first.
    record->AddAnimatorParameter("Open", 0.75f);
    EXPECT_EQ(record->GetAnimatorParameters(), (Pairs{{"Glow", 1.0f}, {"Open", 0.5f}, {"Open", 0.75f}, {"Tilt", 2.0f}}))
        << "authored pairs first, then the record's own";

    // A commander part's behaviour is of the subclass, which the exact-class lookup passes over.
    const auto gauntlets = Make("Vanguard Gauntlets");
    gauntlets->Initialize(&unit);
    auto partRecord = gauntlets->GetData<EquipmentBehaviourModelCustomizeData>();
    ASSERT_NE(partRecord, nullptr);
    // Shows that the part does have authored pairs, so the empty answer below is due to the lookup
    // and not to missing data.
    EXPECT_FALSE(gauntlets->Get<EquipmentBehaviourModelCustomizeForgewright>()->GetAnimatorParameters().empty());
    EXPECT_TRUE(partRecord->GetAnimatorParameters().empty());
    partRecord->AddAnimatorParameter("GripWidth", 0.9f);
    EXPECT_EQ(partRecord->GetAnimatorParameters(), (Pairs{{"GripWidth", 0.9f}}));

    // Only the authored half disappears; the record held since the start of the test keeps its own
    // two pairs.
    animated->RemoveBehaviour<EquipmentBehaviourModelCustomize>();
    EXPECT_EQ(record->GetAnimatorParameters(), (Pairs{{"Open", 0.75f}, {"Tilt", 2.0f}})) << "behaviour gone: own pairs";
}

TEST_F(EquipmentKindsTest, EveryInitializeOrLoadBuildsOneNewSkillPerAssetWithTheItemsCacheFlag)
{
    BuffableUnit unit;
    // The flag given to Make has to reach each skill instance the item builds, so both values are
    // tried.
    for (const bool cache : {false, true}) {
        SCOPED_TRACE(cache ? "preview item" : "unit item");
        const auto blade = Make("Test Spirit Blade", cache);
        for (const char* step : {"Initialize", "Load", "Initialize again"}) {
            SCOPED_TRACE(step);
            // These copies share ownership of the old skills, keeping them alive through the
            // restart. A new skill can't then be given a freed one's address, which is what makes
            // the pointer inequality below meaningful.
            const std::vector<std::shared_ptr<ISkill>> before(blade->GetAdditionalSkills().begin(),
                                                              blade->GetAdditionalSkills().end());
            if (std::string(step) == "Load") {
                blade->Load(&unit);
            } else {
                blade->Initialize(&unit);
            }
            const std::vector<std::shared_ptr<ISkill>> after(blade->GetAdditionalSkills().begin(),
                                                             blade->GetAdditionalSkills().end());
            EXPECT_EQ(SkillNames(*blade), (std::vector<std::string>{"Test Spirit Strike", "Test Use Two"}))
                << "one per asset, in order, the old ones cleared";
            for (std::size_t i = 0; i < after.size(); ++i) {
                SCOPED_TRACE(i);
                // The guard covers a previous list shorter than the new one, where there is no old
                // skill to compare with.
                if (i < before.size()) { EXPECT_NE(after[i], before[i]); }
                // The list holds the skill interface, while the cache flag, item and owner are
                // read from the concrete class. A failed cast ends the test before the null
                // pointer is used.
                const auto instance = std::dynamic_pointer_cast<SkillInstance>(after[i]);
                ASSERT_NE(instance, nullptr);
                EXPECT_EQ(instance->IsCached(), cache);
                EXPECT_EQ(instance->GetEquipment(), blade.get());
                EXPECT_EQ(instance->GetOwner(), &unit);
            }
        }
    }

    // The tag kind does not run the base start, so skills it was given are not cleared.
    const auto tagged = Make("Test Empty Skills");
    auto tag = tagged->Get<EquipmentBehaviourTag>();
    auto loose = std::make_shared<SkillInstance>(Asset<Skill>("Test Use Two"), false);
    tag->AdditionalsSkills({loose});
    // Starts this one behaviour directly with the item, so the item's own start and its other
    // behaviours play no part in the result.
    static_cast<IEquipmentBehaviour&>(*tag).Initialize(tagged.get());
    EXPECT_EQ(tag->GetAdditionalSkills(), (std::vector<std::shared_ptr<ISkill>>{loose}));
    EXPECT_EQ(tag->GetEquipment(), tagged.get());
    auto skills = tagged->Get<EquipmentBehaviourSkillable>();
    // The same loose skill goes to a kind that does run the base start. This item's asset lists no
    // skills, so nothing refills the list after clearing, and an empty result shows that the loose
    // one was dropped.
    skills->AdditionalsSkills({loose});
    static_cast<IEquipmentBehaviour&>(*skills).Initialize(tagged.get());
    EXPECT_TRUE(skills->GetAdditionalSkills().empty()) << "the other kinds clear them";
}

TEST_F(EquipmentKindsTest, DescriptionLinesAreBoundToTheirItemOnInitializeAndLoad)
{
    BuffableUnit unit;
    const auto item = Make("Test Described Drone");
    auto description = item->Get<EquipmentBehaviourDescription>();
    ASSERT_NE(description, nullptr);
    auto first = std::make_shared<RecordingLine>();
    auto second = std::make_shared<RecordingLine>();
    // Replaces the item's lines before it is started. The null in the middle checks that binding
    // steps over it and still reaches the line after it.
    description->behaviourDescriptions = {first, nullptr, second};

    item->Initialize(&unit);
    EXPECT_EQ(first->linked, item.get());
    EXPECT_EQ(second->linked, item.get());
    EXPECT_EQ(first->initialized, 1);
    // Compared by pointer, so the lines must be the two objects put in above, with the null left
    // out.
    std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>> lines(description->GetDescription().begin(),
                                                                              description->GetDescription().end());
    EXPECT_EQ(lines, (std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>>{first, second}))
        << "in order, empty entries passed over";

    // Lines are run-time only (an item's Load makes fresh copies), so the kind's own Load is driven.
    auto reloaded = Make("Test Described Drone");
    // This item was not initialized, so the count of 1 below can come from nothing but the Load
    // call.
    auto copy = reloaded->Get<EquipmentBehaviourDescription>();
    auto line = std::make_shared<RecordingLine>();
    copy->behaviourDescriptions = {line};
    copy->Load(reloaded.get());
    EXPECT_EQ(line->linked, reloaded.get());
    EXPECT_EQ(line->initialized, 1);
}

TEST(EquipmentCommanderPartTest, PlugCostAndWeaponKindFollowTypeLevelAndSlots)
{
    using LEVEL = EQUIPMENT_LEVEL;
    // Lets a row use a type value by number, including values at the edges of the weapon range.
    const auto kind = [](int value) { return static_cast<EQUIPMENT>(value); };
    // Cost follows the level: tier 4 costs 4, while the tutorial level and the unlisted level 7
    // both cost 1. The drone launcher is the exception and costs 0 at each level tried, so its
    // type has to be looked at before the level.
    const struct {
        const char* row;
        EQUIPMENT type;
        LEVEL level;
        // HANDS makes a part melee and either weapon slot makes it ranged, so a part with both is
        // both. The scourge ignores this rule: it stays melee and not ranged, with two weapon
        // slots or with none.
        std::vector<SLOT> slots;
        int cost;
        // The weapon answer depends on the type alone. The weapon marker itself counts and the
        // backpack marker does not, so 9998 is in and 998 is out. Melee is decided separately: 998
        // with HANDS is melee without being a weapon.
        bool weapon, melee, range, tendrach;
    } rows[] = {
        {"drone launcher, tier 3", EQUIPMENT::ORBDRONE, LEVEL::LVL_3, {SLOT::BACKPACK_1}, 0, false, false, false, false},
        {"drone launcher, tier 5", EQUIPMENT::ORBDRONE, LEVEL::LVL_5, {}, 0, false, false, false, false},
        {"drone launcher, tutorial", EQUIPMENT::ORBDRONE, LEVEL::TUTORIAL, {}, 0, false, false, false, false},
        {"tier 1", kind(1000), LEVEL::LVL_1, {SLOT::HANDS}, 1, true, true, false, false},
        {"tier 2", kind(1000), LEVEL::LVL_2, {SLOT::HANDS}, 2, true, true, false, false},
        {"tier 3", kind(1000), LEVEL::LVL_3, {SLOT::WEAPON_RIGHT}, 3, true, false, true, false},
        {"tier 4", kind(1025), LEVEL::LVL_4, {SLOT::WEAPON_LEFT}, 4, true, false, true, false},
        {"tier 5", kind(1025), LEVEL::LVL_5, {SLOT::HANDS, SLOT::WEAPON_LEFT}, 5, true, true, true, false},
        {"tutorial", kind(1000), LEVEL::TUTORIAL, {SLOT::HANDS}, 1, true, true, false, false},
        {"a level outside the list", kind(1000), static_cast<LEVEL>(7), {}, 1, true, false, false, false},
        {"the weapon marker", EQUIPMENT::WEAPONS, LEVEL::LVL_1, {}, 1, true, false, false, false},
        {"last value below the backpack marker", kind(9998), LEVEL::LVL_1, {}, 1, true, false, false, false},
        {"the backpack marker", EQUIPMENT::BACKPACK_ITEMS, LEVEL::LVL_1, {}, 1, false, false, false, false},
        {"below the weapons", kind(998), LEVEL::LVL_1, {SLOT::HANDS}, 1, false, true, false, false},
        {"scourge with a weapon slot", EQUIPMENT::ZEPHEL_SCOURGE, LEVEL::LVL_2, {SLOT::WEAPON_LEFT, SLOT::WEAPON_RIGHT}, 2, true, true, false, false},
        {"scourge without slots", EQUIPMENT::ZEPHEL_SCOURGE, LEVEL::LVL_1, {}, 1, true, true, false, false},
        {"neither hands nor a weapon slot", kind(1003), LEVEL::LVL_1, {SLOT::HEAD, SLOT::TORSO}, 1, true, false, false, false},
        {"left tentacle", EQUIPMENT::TENDRACH_LIMBS, LEVEL::LVL_1, {SLOT::TENTACLE_LEFT}, 1, false, false, false, true},
        {"right tentacle", kind(1000001), LEVEL::LVL_1, {SLOT::TENTACLE_RIGHT}, 1, false, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // A new part for each row, so no slot or level carries over from the row before.
        EquipmentBehaviourModelCustomizeForgewright part;
        part.equipmentType = row.type;
        part.equipmentLevel = row.level;
        part.availableSlots = row.slots;
        EXPECT_EQ(part.GetPlugCost(), row.cost);
        EXPECT_EQ(part.IsWeapon(), row.weapon);
        EXPECT_EQ(part.IsMeleeWeapon(), row.melee);
        EXPECT_EQ(part.IsRangeWeapon(), row.range);
        EXPECT_EQ(part.IsTendrach(), row.tendrach);
    }
}

} // namespace
} // namespace EquipmentTests
