#include "helpers/QueryStandIns.h"
#include "support/DefinitionFolder.h"
#include "support/LoadErrors.h"

#include "blackbox/BlackboxText.h"
#include "data/AttributeWeaponCognitionCost.h"
#include "data/AttributeConstraintWeaponMelee.h"
#include "data/AttributeConstraintWeaponRange.h"
#include "data/Skill.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourCooldownScanner.h"
#include "data/SkillBehaviourCounter.h"
#include "data/SkillBehaviourCustomGetDamageToDeal.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourMainBar.h"
#include "data/SkillBehaviourOpportunityAttack.h"
#include "data/SkillBehaviourOwnerAttributeModifier.h"
#include "data/SkillBehaviourOwnerBuffable.h"
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillBehaviourSound.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillInstance.h"
#include "entities/ColorConstant.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace SkillTests {
namespace {

using namespace QueryTests;
using Cindral::Dungeon::Entities::ColorConstant;

std::vector<std::string> KindsOf(const std::vector<std::shared_ptr<Data::SkillBehaviour>>& behaviours)
{
    std::vector<std::string> kinds;
    for (const auto& behaviour : behaviours) {
        const std::string name = Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*behaviour));
        kinds.push_back(name.starts_with("SkillBehaviour") ? name.substr(14) : name);
    }
    return kinds;
}

class SkillAssetTest : public QueryFixture {
protected:
    std::shared_ptr<Data::SkillInstance> Bound(const std::string& name, Probe& owner, bool cache = false)
    {
        auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>(name), cache);
        skill->Initialize(nullptr, &owner);
        return skill;
    }
};

// The filled slots come in slot order whatever the file's order, each once, then the extras in
// list order; a skill without extras ends with its last slot.
TEST_F(SkillAssetTest, BehavioursEnumerateInSlotOrderThenExtras)
{
    struct Row {
        const char* skill;
        std::vector<std::string> kinds;
    };
    const std::vector<Row> rows{
        {"Sample Strike",
         {"Description", "Sound", "MainBar", "Tag", "Info", "Type", "Task", "TacticalPointCost", "Cooldown", "Target",
          "OpportunityAttack", "Counter"}},
        {"Sample Shot",
         {"Description", "Icons", "Sound", "MainBar", "InfoDisplay", "Tag", "Info", "Type", "Task", "TacticalPointCost",
          "Target", "CustomGetDamageToDeal", "CustomGetDamageToDeal"}},
        {"Sample Stride", {"Description", "Icons", "Sound", "Tag", "Info", "Type"}},
        {"Sample Vigil", {"Description", "Icons", "Info", "Type", "OwnerAttributeModifier", "OwnerBuffableInitialize"}},
        {"Sample Mend",
         {"Description", "Icons", "Sound", "MainBar", "InfoDisplay", "Tag", "Info", "Type", "Target", "OwnerBuffable",
          "TargetBuffable"}},
    };
    for (const Row& row : rows) {
        const auto asset = Asset<Data::Skill>(row.skill);
        ASSERT_NE(asset, nullptr) << row.skill;
        EXPECT_EQ(KindsOf(asset->GetBehaviours()), row.kinds) << row.skill;
    }
}

// A lookup by kind answers the first behaviour of that kind or of a kind derived from it; the
// four buff lists are unrelated and never answer for one another.
TEST_F(SkillAssetTest, LookupsByKindTakeDerivedKindsButNotSiblings)
{
    const auto mend = Asset<Data::Skill>("Sample Mend");
    EXPECT_EQ(mend->Get<Data::SkillBehaviourOwnerBuffable>(), mend->ownerBuffable);
    EXPECT_EQ(mend->Get<Data::SkillBehaviourTargetBuffable>(), mend->targetBuffable);
    EXPECT_EQ(mend->Get<Data::SkillBehaviourOwnerBuffableInitialize>(), nullptr);
    EXPECT_EQ(mend->Get<Data::SkillBehaviourOwnerBuffableBeforeAttack>(), nullptr);
    const auto vigil = Asset<Data::Skill>("Sample Vigil");
    EXPECT_EQ(vigil->Get<Data::SkillBehaviourOwnerBuffable>(), nullptr);
    ASSERT_NE(vigil->Get<Data::SkillBehaviourOwnerBuffableInitialize>(), nullptr);
    EXPECT_EQ(vigil->Get<Data::SkillBehaviourOwnerBuffableInitialize>()->GetBuffs().size(), 1u);

    const auto shot = Asset<Data::Skill>("Sample Shot");
    EXPECT_EQ(shot->Get<Data::SkillBehaviourCustomGetDamageToDeal>(), shot->customs[0]) << "first extra";

    // A derived cooldown kind in the cooldown slot answers for the base kind.
    DefinitionFolder folder;
    folder.WriteSkill("scanner-cooldown", R"("cooldown": {"$type": "SkillBehaviourCooldownScanner"})");
    folder.Load();
    const auto scanner = folder.registry.FindByName<Data::Skill>("scanner-cooldown");
    ASSERT_NE(scanner, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Data::SkillBehaviourCooldownScanner>(scanner->Get<Data::SkillBehaviourCooldown>()),
              nullptr);
    EXPECT_EQ(scanner->Get<Data::SkillBehaviourCooldown>()->cooldown, 1) << "a cooldown defaults to 1";
    EXPECT_EQ(scanner->Get<Data::SkillBehaviourTag>(), nullptr) << "an absent slot is no such aspect";
}

// Kinds resolve only through the registered ones: an unknown kind, a kind that does not fit its
// slot, and a slot kind in the extras each refuse the file, naming it, the field and the value.
TEST_F(SkillAssetTest, UnknownOrMisplacedKindsRefuseTheFile)
{
    DefinitionFolder folder;
    folder.WriteSkill("unknown-kind", R"("sounds": {"$type": "SkillBehaviourSoundd"})");
    folder.WriteSkill("wrong-slot", R"("icons": {"$type": "SkillBehaviourSound"})");
    folder.WriteSkill("slot-in-extras", R"("customs": [{"$type": "SkillBehaviourCounter"}])");
    folder.WriteSkill("extras-absent", R"("counter": {"$type": "SkillBehaviourCounter"})");
    // Icons name pictures of the content folder, which must be there.
    std::filesystem::create_directories(folder.Root() / "sprites");
    WriteText(folder.Root() / "sprites" / "here.png", "picture");
    folder.WriteSkill("icon-present", R"("icons": {"$type": "SkillBehaviourIcons", "icon": "sprites/here.png"})");
    folder.WriteSkill("icon-missing", R"("icons": {"$type": "SkillBehaviourIcons", "icon": "sprites/gone.png"})");
    folder.WriteSkill("icon-outside", R"("icons": {"$type": "SkillBehaviourIcons", "icon": "../sprites/here.png"})");
    folder.Load();
    for (const char* name : {"unknown-kind", "wrong-slot", "slot-in-extras", "icon-missing", "icon-outside"}) {
        EXPECT_EQ(folder.registry.FindByName<Data::Skill>(name), nullptr) << name;
    }
    EXPECT_TRUE(AnyErrorNames(folder.result, {"unknown-kind.json", "sounds", "SkillBehaviourSoundd"}));
    EXPECT_TRUE(AnyErrorNames(folder.result, {"wrong-slot.json", "icons", "SkillBehaviourSound"}));
    EXPECT_TRUE(AnyErrorNames(folder.result, {"slot-in-extras.json", "customs", "SkillBehaviourCounter"}));
    EXPECT_TRUE(AnyErrorNames(folder.result, {"icon-missing.json", "icons", "icon", "sprites/gone.png"}));
    EXPECT_TRUE(AnyErrorNames(folder.result, {"icon-outside.json", "icons", "icon", "../sprites/here.png"}));
    const auto pictured = folder.registry.FindByName<Data::Skill>("icon-present");
    ASSERT_NE(pictured, nullptr);
    EXPECT_EQ(pictured->icons->icon, "sprites/here.png");
    const auto plain = folder.registry.FindByName<Data::Skill>("extras-absent");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(KindsOf(plain->GetBehaviours()), (std::vector<std::string>{"Info", "Counter"}));
}

// The cost adds the owner's weapon-cost attribute, read through the skill's constraints, and
// truncates toward zero before the floor at 0; the bar colour follows the action kind and cost.
TEST_F(SkillAssetTest, CostAndBarColourFollowTheOwnersAttribute)
{
    struct Row {
        const char* skill;
        float attribute;
        bool matchingConstraint;
        int cost;
        const Brasswick::Engine::Color* colour;
    };
    const std::vector<Row> rows{
        {"Sample Strike", 0.0f, true, 0, &ColorConstant::cognitionNoCost},
        {"Sample Shot", -5.0f, true, 0, &ColorConstant::cognitionNoCost},
        {"Sample Shot", 1.9f, true, 2, &ColorConstant::cognitionCost},
        {"Sample Shot", 1.9f, false, 1, &ColorConstant::cognitionCost},
        {"Sample Strike", 2.5f, true, 2, &ColorConstant::cognitionCost},
        {"Sample Shot", -0.5f, true, 0, &ColorConstant::cognitionNoCost},
        {"Sample Mend", 0.0f, true, -1, &ColorConstant::cognitionNoCost},
        {"Sample Volley", -5.0f, true, 0, &ColorConstant::cognitionNoCost},
        {"Sample Volley", 1.9f, true, 3, &ColorConstant::cognitionCost},
    };
    for (const Row& row : rows) {
        const std::string what = std::string(row.skill) + " with " + std::to_string(row.attribute);
        Probe& owner = *Make(what);
        Data::AttributeWeaponCognitionCost base;
        owner.attributes.Add(base);
        if (row.attribute != 0.0f) {
            Data::AttributeWeaponCognitionCost modifier;
            modifier.SetValue(row.attribute);
            // The strike reads melee modifiers, the shot ranged ones.
            const bool melee = std::string(row.skill) == "Sample Strike";
            if (row.matchingConstraint == melee) {
                modifier.AddConstraints({std::make_shared<Data::AttributeConstraintWeaponMelee>()});
            } else {
                modifier.AddConstraints({std::make_shared<Data::AttributeConstraintWeaponRange>()});
            }
            owner.attributes.AddModifier(modifier);
        }
        const auto skill = Bound(row.skill, owner);
        const auto cost = skill->Get<Data::SkillBehaviourTacticalPointCost>();
        if (row.cost >= 0) {
            ASSERT_NE(cost, nullptr) << what;
            EXPECT_EQ(cost->GetCost(), row.cost) << what;
        } else {
            EXPECT_EQ(cost, nullptr) << what;
        }
        const auto bar = skill->Get<Data::SkillBehaviourMainBar>();
        ASSERT_NE(bar, nullptr) << what;
        EXPECT_EQ(bar->GetUseColor(), *row.colour) << what;
    }
    // A non-action skill with no cost is a free action.
    DefinitionFolder folder;
    folder.WriteSkill("free-support", R"("mainBar": {"$type": "SkillBehaviourMainBar"},
        "skillType": {"$type": "SkillBehaviourType", "types": [4]})");
    folder.Load();
    Probe& owner = *Make("free");
    Data::SkillInstance free(folder.registry.FindByName<Data::Skill>("free-support"), false);
    free.Initialize(nullptr, &owner);
    EXPECT_EQ(free.Get<Data::SkillBehaviourMainBar>()->GetUseColor(), ColorConstant::freeActionUse);
}

// The icon is the skill's own, else none without an item; sounds are the authored events.
TEST_F(SkillAssetTest, IconAndSoundsComeFromTheSkill)
{
    Probe& owner = *Make("owner");
    const auto stride = Bound("Sample Stride", owner);
    EXPECT_EQ(stride->Get<Data::SkillBehaviourIcons>()->GetIcon(), std::optional<std::string>("sprites/skills/stride.png"));
    const auto shot = Bound("Sample Shot", owner);
    EXPECT_EQ(shot->Get<Data::SkillBehaviourIcons>()->GetIcon(), std::nullopt) << "no icon and no item";
    const auto sounds = stride->Get<Data::SkillBehaviourSound>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->GetSelectionEvent(), "event:/SFX/UI_Skill_Select_Move");
    EXPECT_EQ(sounds->GetUseEvent(), "event:/SFX/M_Step_Confirm");
    EXPECT_EQ(sounds->GetCancelEvent(), "");
    EXPECT_EQ(sounds->GetHoverEvent(), "event:/SFX/UI_Hover");
}

// Run-time skills hold copies: two plain ones of one asset hold distinct copies, two caching
// ones the very same objects (an asset's two extras of one class are then one copy twice); a
// shared copy answers the skill bound last, and none once that skill is gone.
TEST_F(SkillAssetTest, CopiesArePrivateOrSharedPerAssetAndKeepTheirSkillWeakly)
{
    Probe& owner = *Make("owner");
    const auto asset = Asset<Data::Skill>("Sample Shot");
    const auto first = Bound("Sample Shot", owner);
    const auto second = Bound("Sample Shot", owner);
    const auto& a = first->GetBehaviourContainer().GetAll();
    const auto& b = second->GetBehaviourContainer().GetAll();
    ASSERT_EQ(a.size(), asset->GetBehaviours().size());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NE(a[i], b[i]) << i;
        EXPECT_NE(a[i], asset->GetBehaviours()[i]) << "never the asset's own " << i;
        EXPECT_EQ(a[i]->GetSkill(), first.get()) << i;
    }
    EXPECT_NE(a[a.size() - 2], a[a.size() - 1]) << "two extras of one class, two copies";
    EXPECT_EQ(asset->tag->GetSkill(), nullptr) << "the asset's behaviours stay unbound";

    auto cachedOne = Bound("Sample Shot", owner, true);
    const auto cachedTwo = Bound("Sample Shot", owner, true);
    const auto& c = cachedOne->GetBehaviourContainer().GetAll();
    const auto& d = cachedTwo->GetBehaviourContainer().GetAll();
    ASSERT_EQ(c.size(), d.size());
    for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i], d[i]) << i;
    EXPECT_EQ(c[c.size() - 2], c[c.size() - 1]) << "one copy per class";
    EXPECT_EQ(c[0]->GetSkill(), cachedTwo.get()) << "the last bound";
    EXPECT_NE(cachedOne->GetInfo(), cachedTwo->GetInfo()) << "use checks are never shared";

    // Bound to a skill that is then gone: the shared copy answers none.
    const std::shared_ptr<Data::SkillBehaviour> shared = c[0];
    {
        Data::SkillInstance passing(asset, true);
        passing.Initialize(nullptr, &owner);
        EXPECT_EQ(shared->GetSkill(), &passing);
    }
    EXPECT_EQ(shared->GetSkill(), nullptr);
}

// Binding sets owner, behaviours and the counters' back reference; switching the asset makes
// new copies bound to the skill and keeps owner, item and counters; a new owner changes only
// the owner. Without an item the slot is 0.
TEST_F(SkillAssetTest, BindingAndSwitchingKeepCountersAndRebuildCopies)
{
    Probe& owner = *Make("owner");
    Probe& other = *Make("other");
    const auto skill = Bound("Sample Strike", owner);
    EXPECT_EQ(skill->GetData()->skill, skill.get());
    EXPECT_EQ(skill->GetData()->GetEquipmentSlot(), Cindral::Hub::SLOT::NONE);
    EXPECT_EQ(skill->GetNodeSkillable(), &owner);
    skill->GetData()->nbUseTotal = 4;
    skill->GetData()->cooldown = 1;
    const auto before = skill->GetBehaviourContainer().GetAll();

    skill->UpdateSkill(Asset<Data::Skill>("Sample Shot"));
    EXPECT_EQ(skill->GetRefSkill()->name, "Sample Shot");
    EXPECT_EQ(skill->GetData()->nbUseTotal, 4);
    EXPECT_EQ(skill->GetCooldown(), 1);
    EXPECT_EQ(skill->GetSkillable(), &owner);
    ASSERT_NE(skill->Get<Data::SkillBehaviourTacticalPointCost>(), nullptr);
    EXPECT_EQ(skill->Get<Data::SkillBehaviourTacticalPointCost>()->GetSkill(), skill.get());
    EXPECT_EQ(skill->Get<Data::SkillBehaviourCooldown>(), nullptr) << "the shot has none";
    for (const auto& old : before) {
        for (const auto& now : skill->GetBehaviourContainer().GetAll()) EXPECT_NE(old, now);
    }

    skill->UpdateSkillable(&other);
    EXPECT_EQ(skill->GetSkillable(), &other);
    EXPECT_EQ(skill->Get<Data::SkillBehaviourTag>()->GetSkill(), skill.get());

    // Load rebuilds the copies and keeps the restored counters.
    const auto loadedBefore = skill->GetBehaviourContainer().GetAll();
    skill->Load(nullptr, &owner);
    EXPECT_EQ(skill->GetData()->nbUseTotal, 4);
    EXPECT_EQ(skill->GetSkillable(), &owner);
    EXPECT_NE(skill->GetBehaviourContainer().GetAll().front(), loadedBefore.front());
    EXPECT_EQ(skill->GetBehaviourContainer().GetAll().front()->GetSkill(), skill.get());
}

} // namespace
} // namespace SkillTests
