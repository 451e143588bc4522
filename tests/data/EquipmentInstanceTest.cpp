/*
 * These tests follow one item through its life: construction copies the asset's behaviours and
 * makes a default record for each, and Initialize attaches the owner, builds the skills and resets
 * the records. Load attaches an owner too but keeps the records as they are. Behaviours describe
 * what an item can do, while the records hold what changes in play, and the use checks combine
 * both with the count of uses in the turn. Preview items share their behaviour copies, and unit
 * items own theirs.
 */
#include "EquipmentTestSupport.h"

#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/EquipmentBehaviourAttributable.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/EquipmentBehaviourConsumableData.h"
#include "data/EquipmentBehaviourDescription.h"
#include "data/EquipmentBehaviourIcon.h"
#include "data/EquipmentBehaviourMainBar.h"
#include "data/EquipmentBehaviourModelCustomize.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentBehaviourPrice.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourTag.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentInfoDefault.h"
#include "data/Skill.h"
#include "data/SkillInfo.h"
#include "data/SkillInstance.h"
#include "entities/EntityContent.h"
#include "hub/EntityEmpty.h"

#include <limits>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace EquipmentTests {
namespace {

using ERROR = ActionErrorConfig::ERROR;
using Cindral::Hub::SLOT;
using Cindral::Hub::SLOT_ITEM;

// Marks an item without a limit. It is the largest int, so uses can be subtracted from it without
// overflow.
constexpr int kUnlimited = std::numeric_limits<int>::max();

// Takes the dynamic class of each behaviour. Dereferencing a null inside typeid would throw, so
// this suits an item's container, which skips empties, and not an asset's sequence.
std::vector<std::type_index> Classes(const EquipmentBehaviourContainer::Behaviours& behaviours)
{
    std::vector<std::type_index> classes;
    for (const auto& behaviour : behaviours) classes.emplace_back(typeid(*behaviour));
    return classes;
}

// Does the same for the records, in their stored order, so that the result can be compared with
// the order of the behaviours.
std::vector<std::type_index> RecordClasses(const EquipmentData& data)
{
    std::vector<std::type_index> classes;
    for (const auto& record : data.behavioursData) classes.emplace_back(typeid(*record));
    return classes;
}

using EquipmentInstanceTest = EquipmentFixture;

TEST_F(EquipmentInstanceTest, AFreshItemCopiesItsAssetsBehavioursInOrderWithOneDefaultRecordEach)
{
    const auto glaive = Make("Ember Glaive");
    EXPECT_EQ(Classes(glaive->GetBehaviours().Gets()),
              (std::vector<std::type_index>{typeid(EquipmentBehaviourDescription), typeid(EquipmentBehaviourMainBar),
                                            typeid(EquipmentBehaviourIcon), typeid(EquipmentBehaviourSkillable),
                                            typeid(EquipmentBehaviourAttributable), typeid(EquipmentBehaviourTag),
                                            typeid(EquipmentBehaviourVessant), typeid(EquipmentBehaviourModelCustomizeForgewright),
                                            typeid(EquipmentBehaviourPrice)}))
        << "empty asset fields are skipped";
    // The expected list is built from what each behaviour names as its data type, so the check
    // covers the order as well as the classes.
    std::vector<std::type_index> expectedRecords;
    for (const auto& behaviour : glaive->GetBehaviours().Gets()) expectedRecords.emplace_back(*behaviour->GetDataType().type);
    EXPECT_EQ(RecordClasses(glaive->GetDefaultData()), expectedRecords) << "one record per behaviour, of its data type";

    // The item's own attribute lists start empty, even though this asset has an attributable
    // behaviour.
    EXPECT_TRUE(glaive->GetAttributes().GetModifierList().empty());
    EXPECT_TRUE(glaive->GetAttributes().GetAll().empty());
    EXPECT_EQ(glaive->GetDefaultData().nbUseInTurn, 0);
    // Casting to a reference throws if the info is of another class, so the cast is a check in
    // itself.
    auto& info = dynamic_cast<EquipmentInfoDefault&>(glaive->GetInfo());
    EXPECT_EQ(info.Slot(), SLOT::NONE);
    EXPECT_EQ(info.SlotItem(), SLOT_ITEM::B) << "its model behaviour's variant";
    EXPECT_FALSE(info.overrideSlotItem);
    EXPECT_EQ(info.GetEquipment(), glaive.get());
    EXPECT_EQ(glaive->GetSkillable(), nullptr) << "no owner before Initialize";
    // Compares the two ends because the skills come as a range; equal ends mean that it is empty.
    EXPECT_TRUE(glaive->GetAdditionalSkills().begin() == glaive->GetAdditionalSkills().end()) << "skills come with the owner";

    // A null asset is accepted and gives the same result as an asset without behaviours: no
    // behaviours and no records.
    for (const auto& bare : {Make("Warrior Carapace"), std::make_shared<EquipmentInstance>(nullptr, false)}) {
        EXPECT_TRUE(bare->GetBehaviours().Gets().empty());
        EXPECT_TRUE(bare->GetDefaultData().behavioursData.empty());
    }
}

TEST_F(EquipmentInstanceTest, UnitItemsOwnTheirCopiesWhilePreviewItemsShareOneCopyPerClass)
{
    const auto asset = Asset("Ember Glaive");
    const EquipmentInstance first(asset, false);
    const EquipmentInstance second(asset, false);
    const auto& a = first.GetBehaviours().Gets();
    const auto& b = second.GetBehaviours().Gets();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(a[i], b[i]);
        // Looks up the asset's own object of the same class, so each unit item is shown to differ
        // from the asset as well as from the other item.
        EXPECT_NE(a[i], asset->Get(typeid(*a[i])));
    }

    const EquipmentInstance previewA(asset, true);
    const EquipmentInstance previewB(asset, true);
    // Vectors of shared pointers compare by address, so equality here means the very same objects
    // in the same order.
    EXPECT_EQ(previewA.GetBehaviours().Gets(), previewB.GetBehaviours().Gets());
    // Even the shared copy is not the asset's own object, so the template stays apart from preview
    // items too.
    for (const auto& shared : previewA.GetBehaviours().Gets()) EXPECT_NE(shared, asset->Get(typeid(*shared)));
    EXPECT_NE(previewA.GetDefaultData().behavioursData, previewB.GetDefaultData().behavioursData)
        << "records stay per item";

    // With no serializer to copy through, a unit item cannot be made, but a third preview item
    // still can: it copies nothing.
    Cindral::Dungeon::Entities::EntityContent::Unregister(content.registry);
    // This has to come after the first previews, which created the shared copies that previewC
    // relies on. It also comes last in the test, because no unit item can be made from here on.
    EXPECT_THROW((EquipmentInstance{asset, false}), std::logic_error);
    const EquipmentInstance previewC(asset, true);
    EXPECT_EQ(previewC.GetBehaviours().Gets(), previewA.GetBehaviours().Gets());
}

TEST_F(EquipmentInstanceTest, InitializeAttachesTheOwnerAndResetsEveryRecordButTheTurnUses)
{
    BuffableUnit unit;
    RecordOwner record;
    // Three kinds of owner are accepted, but only the unit is also a node in the scene; for the
    // other two the node lookup must give null.
    const struct {
        const char* owner;
        Cindral::Dungeon::Data::ISkillable* skillable;
        Entities::INodeSkillable* node;
    } owners[] = {
        {"unit", &unit, &unit},
        {"hub record", &record, nullptr},
        {"placeholder", &Cindral::Hub::EntityEmpty::Get(), nullptr},
    };
    for (const auto& row : owners) {
        SCOPED_TRACE(row.owner);
        // A new item for each owner, so no row sees state left by the one before.
        const auto item = Make("Test Worn Kit");
        item->Initialize(row.skillable);
        EXPECT_EQ(item->GetSkillable(), row.skillable);
        EXPECT_EQ(item->GetNodeSkillable(), row.node);

        auto stock = item->GetData<EquipmentBehaviourConsumableData>();
        auto broken = item->GetData<EquipmentBehaviourBreakableData>();
        auto spirit = item->GetData<EquipmentBehaviourVessantData>();
        ASSERT_TRUE(stock && broken && spirit);
        EXPECT_EQ(stock->itemsInStock, 2) << "stocked to its maximum";
        EXPECT_EQ(stock->equipment, item.get());
        // The behaviour copy points back to its item, which is how it can reach the item's
        // records.
        EXPECT_EQ(item->Get<EquipmentBehaviourVessant>()->GetEquipment(), item.get());
        // Copying the skills out keeps the first one alive, so the later comparison by address
        // cannot be fooled by a new skill placed in the same memory.
        std::vector<std::shared_ptr<ISkill>> skills(item->GetAdditionalSkills().begin(), item->GetAdditionalSkills().end());
        ASSERT_EQ(skills.size(), 1u);
        EXPECT_EQ(skills[0]->GetEquipment(), item.get());
        EXPECT_EQ(std::dynamic_pointer_cast<SkillInstance>(skills[0])->GetOwner(), row.skillable);
        EXPECT_FALSE(std::dynamic_pointer_cast<SkillInstance>(skills[0])->IsCached());

        // Every value is moved away from its default, so that the second Initialize has something
        // to undo.
        stock->itemsInStock = 0;
        broken->isBroken = true;
        spirit->spiritLevel = 3;
        item->GetDefaultData().nbUseInTurn = 2;
        item->Initialize(row.skillable);
        // Read through the pointers taken before the second Initialize: the records are reset in
        // place and stay the same objects.
        EXPECT_EQ(stock->itemsInStock, 2);
        EXPECT_FALSE(broken->isBroken);
        EXPECT_EQ(spirit->spiritLevel, 0);
        EXPECT_EQ(item->GetDefaultData().nbUseInTurn, 2) << "the turn reset owns the use counter";
        EXPECT_NE(*item->GetAdditionalSkills().begin(), skills[0]) << "skills are built again";
    }
}

TEST_F(EquipmentInstanceTest, LoadMakesFreshBehaviourCopiesAndKeepsTheRecordsAsTheyAre)
{
    BuffableUnit unit;
    const auto item = Make("Test Worn Kit");
    item->Initialize(&unit);
    // Both lists are copies and not references. The old behaviours stay alive through them, which
    // makes the comparison by address below reliable, and the old record list is kept to compare
    // against.
    const auto before = item->GetBehaviours().Gets();
    const auto records = item->GetDefaultData().behavioursData;
    // Each value differs from what Initialize would write, for example 1 in stock against a
    // maximum of 2, so a reset during Load would be noticed.
    item->GetData<EquipmentBehaviourConsumableData>()->itemsInStock = 1;
    item->GetData<EquipmentBehaviourBreakableData>()->isBroken = true;
    item->GetData<EquipmentBehaviourVessantData>()->spiritLevel = 2;
    item->GetDefaultData().nbUseInTurn = 1;

    item->Load(&unit);
    const auto& after = item->GetBehaviours().Gets();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << i;
    // Same record objects in the same order, which a mere comparison of their values would not
    // show.
    EXPECT_EQ(item->GetDefaultData().behavioursData, records) << "no record added or replaced";
    EXPECT_EQ(item->GetData<EquipmentBehaviourConsumableData>()->itemsInStock, 1);
    EXPECT_TRUE(item->GetData<EquipmentBehaviourBreakableData>()->isBroken);
    EXPECT_EQ(item->GetData<EquipmentBehaviourVessantData>()->spiritLevel, 2);
    EXPECT_EQ(item->GetDefaultData().nbUseInTurn, 1);
    EXPECT_EQ(item->GetNodeSkillable(), &unit);
    EXPECT_EQ((*item->GetAdditionalSkills().begin())->GetEquipment(), item.get()) << "skills rebuilt for the item";
}

TEST_F(EquipmentInstanceTest, TheTurnLimitComesFromTheItemsAttributeAndTheOwnersBuffs)
{
    BuffableUnit buffed;
    // Two buffs raise a limit of 2 to 4. They do not create a limit: an item without one stays
    // unlimited for the same owner.
    for (int i = 0; i < 2; ++i) buffed.buffs.Add(std::make_shared<BuffEquipmentLimitUsePerTurn>());
    Entities::NodeControllable plain;
    // With a limit of 4, three uses leave 1 and the item is usable; the fourth leaves 0 and it is
    // refused. For the plain owner the same item stops at 2. An unlimited item still subtracts its
    // uses, so 3 uses leave the largest int less 3.
    const struct {
        const char* item;
        Cindral::Dungeon::Data::ISkillable* owner;
        int uses;
        int limit;
        int remaining;
        ERROR canUse;
    } rows[] = {
        {"Warrior Carapace", &buffed, 3, kUnlimited, kUnlimited - 3, ERROR::NONE},
        {"Test Limit Missing", &buffed, 0, kUnlimited, kUnlimited, ERROR::NONE},
        {"Test Limit Fraction", &buffed, 5, kUnlimited, kUnlimited - 5, ERROR::NONE},
        {"Test Limit Two", &buffed, 3, 4, 1, ERROR::NONE},
        {"Test Limit Two", &buffed, 4, 4, 0, ERROR::LIMIT_USE_REACH},
        {"Test Limit Two", &plain, 1, 2, 1, ERROR::NONE},
        {"Test Limit Two", &plain, 2, 2, 0, ERROR::LIMIT_USE_REACH},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " with " + std::to_string(row.uses) + " uses");
        const auto item = Make(row.item);
        item->Initialize(row.owner);
        item->GetDefaultData().nbUseInTurn = row.uses;
        EXPECT_EQ(item->GetLimitUseInTurn(), row.limit);
        EXPECT_EQ(item->GetRemainingUseInTurn(), row.remaining);
        // No skill is passed, so this also shows that the turn limit is answered without one.
        EXPECT_EQ(item->GetInfo().CanUse(nullptr), row.canUse);
    }
}

TEST_F(EquipmentInstanceTest, TheUseCheckAnswersTheTurnLimitThenTheBrokenFlagThenTheStock)
{
    BuffableUnit unit;
    // The first three rows use one item and take away one obstacle at a time, so each answer shows
    // which check comes first. The skill that takes 1.5 is refused with 1 in stock, which holds
    // only if the amount is not cut down to a whole 1. An angry spirit does not block use.
    const struct {
        const char* row;
        const char* item;
        const char* skill;
        int uses;
        bool broken;
        int stock;
        ERROR expected;
    } rows[] = {
        {"limit reached before broken and empty", "Test Broken Empty", "Test Use Two", 1, true, 0, ERROR::LIMIT_USE_REACH},
        {"broken before out of stock", "Test Broken Empty", "Test Use Two", 0, true, 0, ERROR::EQUIPMENT_BROKEN},
        {"whole but out of stock", "Test Broken Empty", "Test Use Two", 0, false, 0, ERROR::NOT_ENOUGHT_ITEM},
        {"takes 2, 1 in stock", "Test Stock One", "Test Use Two", 0, false, 1, ERROR::NOT_ENOUGHT_ITEM},
        {"takes 2, 2 in stock", "Test Stock One", "Test Use Two", 0, false, 2, ERROR::NONE},
        {"takes 1.5, 1 in stock (floats)", "Test Stock One", "Test Use One And A Half", 0, false, 1, ERROR::NOT_ENOUGHT_ITEM},
        {"angry spirit", "Test Angry Spirit", "Warrior Slash", 0, false, 0, ERROR::NONE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        const auto item = Make(row.item);
        item->Initialize(&unit);
        item->GetDefaultData().nbUseInTurn = row.uses;
        // Not every item in the table has these records; where one is absent, the row's value is
        // left unused.
        if (auto broken = item->GetData<EquipmentBehaviourBreakableData>()) broken->isBroken = row.broken;
        if (auto stock = item->GetData<EquipmentBehaviourConsumableData>()) stock->itemsInStock = row.stock;
        auto skill = std::make_shared<SkillInstance>(Asset<Skill>(row.skill), false);
        skill->Initialize(item.get(), &unit);
        // CheckEquipment is declared on SkillInfo, so the general info has to be cast before it
        // can be called.
        const auto* checks = dynamic_cast<const SkillInfo*>(skill->GetInfo());
        ASSERT_NE(checks, nullptr) << "the skill's own copy of its asset's checks";
        EXPECT_EQ(checks->CheckEquipment(), row.expected);
        // The skill's check and the item's check must agree, as callers can ask either one.
        EXPECT_EQ(item->GetInfo().CanUse(skill.get()), row.expected);
    }
    const auto spirit = Make("Test Angry Spirit");
    spirit->Initialize(&unit);
    // Confirms that the angry spirit row really had an angry spirit; otherwise its result would
    // prove nothing.
    EXPECT_TRUE(spirit->GetData<EquipmentBehaviourVessantData>()->IsAngry());

    // This skill is never initialised, so it has no item, and the equipment check has nothing to
    // refuse even though the skill takes stock.
    SkillInstance loose(Asset<Skill>("Test Use Two"), false);
    const auto* looseChecks = dynamic_cast<const SkillInfo*>(loose.GetInfo());
    ASSERT_NE(looseChecks, nullptr);
    EXPECT_EQ(looseChecks->CheckEquipment(), ERROR::NONE) << "a skill without an item";
}

TEST_F(EquipmentInstanceTest, LookupsTakeTheExactClassWhileRemovalsTakeSubclasses)
{
    const auto gauntlets = Make("Vanguard Gauntlets");
    const auto asset = gauntlets->GetRefEquipment();
    // Asking for the base class finds nothing on the item or on the asset, although both hold the
    // subclass. Callers of Get have to name the concrete class.
    EXPECT_EQ(gauntlets->Get<EquipmentBehaviourModelCustomize>(), nullptr);
    EXPECT_EQ(asset->Get<EquipmentBehaviourModelCustomize>(), nullptr);
    EXPECT_NE(gauntlets->Get<EquipmentBehaviourModelCustomizeForgewright>(), nullptr);
    EXPECT_NE(asset->Get<EquipmentBehaviourModelCustomizeForgewright>(), nullptr);
    // The walk with a type does accept subclasses, unlike Get, so the base class finds the one
    // part behaviour and the interface finds them all.
    EXPECT_EQ(gauntlets->GetBehaviours().Gets<EquipmentBehaviourModelCustomize>().size(), 1u);
    EXPECT_EQ(gauntlets->GetBehaviours().Gets<IEquipmentBehaviour>().size(), gauntlets->GetBehaviours().Gets().size());

    auto& data = gauntlets->GetDefaultData();
    const auto firstModelRecord = data.GetData<EquipmentBehaviourModelCustomizeData>();
    // AddData adds a second record of a class that is already present and does not replace the
    // first; lookups keep returning the first until it is removed.
    const auto secondModelRecord = data.AddData(EquipmentBehaviourData::Type::Of<EquipmentBehaviourModelCustomizeData>());
    const std::size_t records = data.behavioursData.size();
    gauntlets->RemoveBehaviourData<EquipmentBehaviourModelCustomizeData>();
    EXPECT_EQ(data.behavioursData.size(), records - 1) << "the first record only";
    EXPECT_EQ(data.GetData<EquipmentBehaviourModelCustomizeData>(), secondModelRecord);
    EXPECT_NE(firstModelRecord, secondModelRecord);
    const auto firstRecord = data.behavioursData.front();
    // Every record derives from this class, so the first one in the list is taken, and again only
    // that one.
    data.RemoveData<EquipmentBehaviourData>();
    EXPECT_EQ(data.behavioursData.size(), records - 2);
    EXPECT_NE(data.behavioursData.front(), firstRecord) << "any record is a base record";

    // Removal by base class reaches the subclass that Get by base class could not find.
    gauntlets->RemoveBehaviour<EquipmentBehaviourModelCustomize>();
    EXPECT_EQ(gauntlets->Get<EquipmentBehaviourModelCustomizeForgewright>(), nullptr) << "the subclass is a base";
    EXPECT_NE(asset->Get<EquipmentBehaviourModelCustomizeForgewright>(), nullptr) << "the asset keeps it";
    // One call with the interface type empties the container, so a broad type must be passed with
    // care.
    gauntlets->RemoveBehaviour<IEquipmentBehaviour>();
    EXPECT_TRUE(gauntlets->GetBehaviours().Gets().empty());
}

TEST_F(EquipmentInstanceTest, TagsAndSlotItemsHaveTheirFallbacks)
{
    const auto carapace = Make("Warrior Carapace");
    const auto untagged = carapace->GetBehaviourTag();
    ASSERT_NE(untagged, nullptr);
    EXPECT_FALSE(untagged->Has(EquipmentBehaviourTag::TAG::WEAPON_MELEE));
    // The first tag is still held here, so a different address means that a new object was made.
    EXPECT_NE(carapace->GetBehaviourTag(), untagged) << "a new empty tag on every call";
    EXPECT_TRUE(carapace->GetBehaviours().Gets().empty()) << "and the item does not keep it";
    const auto glaive = Make("Ember Glaive");
    // An item that has a tag behaviour returns that very object, so there the caller shares it
    // with the item.
    EXPECT_EQ(glaive->GetBehaviourTag(), glaive->Get<EquipmentBehaviourTag>());
    EXPECT_TRUE(glaive->GetBehaviourTag()->Has(EquipmentBehaviourTag::TAG::WEAPON_MELEE));
    EXPECT_FALSE(glaive->GetBehaviourTag()->Has(EquipmentBehaviourTag::TAG::WEAPON_RANGE));

    // Without an override the slot item comes from the model behaviour, or is DEFAULT for the
    // plain model. The override A differs from the rifle's D and the glaive's B, so reading A
    // shows that the set value wins.
    const struct {
        const char* item;
        bool override;
        SLOT_ITEM expected;
    } rows[] = {
        {"Test Part Rifle", false, SLOT_ITEM::D},
        {"Test Part Rifle", true, SLOT_ITEM::A},
        {"Ember Glaive", false, SLOT_ITEM::B},
        {"Ember Glaive", true, SLOT_ITEM::A},
        {"Test Model Plain", false, SLOT_ITEM::DEFAULT},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.item) + (row.override ? " overridden" : ""));
        const auto item = Make(row.item);
        if (row.override) item->GetInfo().SlotItem(SLOT_ITEM::A);
        EXPECT_EQ(item->GetInfo().SlotItem(), row.expected);
    }
}

TEST_F(EquipmentInstanceTest, RecordsLeftWithoutTheirBehaviourAnswerAsIfTheItemHadNone)
{
    BuffableUnit unit;
    const auto kit = Make("Test Worn Kit");
    kit->Initialize(&unit);
    // The record is fetched before its behaviour goes and is used afterwards, which shows that it
    // asks the item for the behaviour on each call and does not keep the old capacity.
    const auto spirit = kit->GetData<EquipmentBehaviourVessantData>();
    EXPECT_EQ(spirit->GetMaxCapacity(), 3);
    // Reaching the capacity is enough for anger: 3 of 3 counts as angry.
    spirit->spiritLevel = 3;
    EXPECT_TRUE(spirit->IsAngry());
    kit->GetData<EquipmentBehaviourBreakableData>()->isBroken = true;
    EXPECT_EQ(kit->GetInfo().CanUse(nullptr), ERROR::EQUIPMENT_BROKEN);

    kit->RemoveBehaviour<EquipmentBehaviourVessant>();
    // Without the behaviour there is no capacity to reach, so the unchanged level of 3 no longer
    // makes the spirit angry.
    EXPECT_EQ(spirit->GetMaxCapacity(), kUnlimited);
    EXPECT_FALSE(spirit->IsAngry());
    kit->RemoveBehaviourData<EquipmentBehaviourBreakableData>();
    EXPECT_EQ(kit->GetInfo().CanUse(nullptr), ERROR::NONE) << "a breakable item without its record is not broken";
    kit->RemoveBehaviourData<EquipmentBehaviourConsumableData>();
    // The skill is not bound to the kit; it is only handed to the check, which learns from it that
    // 2 would be taken.
    SkillInstance greedy(Asset<Skill>("Test Use Two"), false);
    EXPECT_EQ(kit->GetInfo().CanUse(&greedy), ERROR::NONE) << "nor short of stock";
}

TEST_F(EquipmentInstanceTest, PreviewItemsBuildSharedSkillsForThePlaceholderOwner)
{
    auto& placeholder = Cindral::Hub::EntityEmpty::Get();
    // The placeholder is one shared object, so whatever is attached to it would be seen by every
    // preview.
    EXPECT_EQ(&placeholder, &Cindral::Hub::EntityEmpty::Get());
    EXPECT_TRUE(placeholder.GetAttributes().GetModifierList().empty());
    EXPECT_TRUE(placeholder.GetSkills().GetAllSkills().empty());

    const auto preview = Make("Ember Glaive", true);
    preview->Initialize(&placeholder);
    std::vector<std::string> names;
    for (const auto& skill : preview->GetAdditionalSkills()) {
        names.push_back(skill->GetRefSkill()->name);
        // Skills of a preview are marked as cached, whereas those of a unit item are not.
        EXPECT_TRUE(std::dynamic_pointer_cast<SkillInstance>(skill)->IsCached());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ember Reap", "Ember Thrust"}));
    EXPECT_EQ(preview->Get<EquipmentBehaviourSkillable>()->GetMainSkill()->name, "Ember Reap");
    // The placeholder is no node, so a preview has an owner but no place in a scene.
    EXPECT_EQ(preview->GetNodeSkillable(), nullptr);
}

} // namespace
} // namespace EquipmentTests
