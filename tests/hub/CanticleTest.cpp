#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LoadErrors.h"

#include "data/BuffPlayer.h"
#include "entities/Faction.h"
#include "framework/Localization/ILocalizable.h"
#include "grid/TargetSearchConstraint.h"
#include "grid/TargetSearchConstraintCindral.h"
#include "grid/TargetSearchConstraintForgewright.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/CanticleUnlockObjective.h"
#include "hub/CanticleUnlockObjectiveAttackDone.h"
#include "hub/StatsContainer.h"
#include "platform/util/Guid.h"
#include "tasks/buffs/TaskCanticleExecute.h"
#include "tasks/buffs/TaskCanticleExecuteCognitionGain.h"
#include "tasks/buffs/TaskCanticleExecuteHeal.h"
#include "tasks/buffs/TaskCanticleExecuteMove.h"
#include "tasks/buffs/TaskCanticleExecuteReduiceVessant.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace Cindral::Hub {
namespace {

using FACTION = Dungeon::Entities::Faction::TYPE;
using Dungeon::Buffs::Tasks::TaskCanticleExecute;

// GoogleTest builds a new fixture object for each test, so every test gets its own content member
// and nothing one test does to it carries over to the next.
class CanticleTest : public ::testing::Test {
protected:
    // Uses EXPECT because the fatal ASSERT macros only work in functions returning void. A missing
    // name is recorded as a failure and null is still returned, so a caller that goes on to
    // dereference the result has to assert it first.
    std::shared_ptr<Canticle> Named(const char* name)
    {
        auto canticle = content.Named<Canticle>(name);
        EXPECT_NE(canticle, nullptr) << name;
        return canticle;
    }
    // Unlike Named, this records no failure when the definition is missing; callers assert the
    // pointer themselves.
    std::shared_ptr<CanticleConfig> Config() { return content.Named<CanticleConfig>("CanticleConfig_Default"); }

    GameContent content;
};

// A description item that notes what it was initialised with, and when.
class NotingItem : public Brasswick::Localization::ILocalizable {
public:
    // Keeps a reference to the caller's vector, so that vector has to exist for as long as
    // Initialize may be called. Several items share one vector, which is what makes their relative
    // order visible.
    explicit NotingItem(std::vector<const NotingItem*>& order) : order(order) {}
    void Initialize(const std::any& linkedObject) override
    {
        // The pointer form of any_cast gives null instead of throwing when the held type differs.
        // The match is exact: an any holding a plain Canticle* would not count as const Canticle*,
        // and linked would end up null.
        const auto* canticle = std::any_cast<const Canticle*>(&linkedObject);
        linked = canticle ? *canticle : nullptr;
        // Noted even when the cast failed, so order tells that a call happened and linked tells
        // what it was given.
        order.push_back(this);
    }
    std::string GetTerm() const override { return {}; }
    std::vector<Brasswick::Localization::I2LocParamValue> GetParams() const override { return {}; }
    std::optional<std::string> ValueUseForPlural() const override { return std::nullopt; }
    void ValueUseForPlural(std::optional<std::string>) override {}

    const Canticle* linked = nullptr;
    std::vector<const NotingItem*>& order;
};

// A constraint with a fixed answer, counting its calls.
class FixedConstraint : public Dungeon::Grids::TargetSearchConstraint {
public:
    explicit FixedConstraint(bool answer) : answer(answer) {}
    // Never looks at the node, which is why the tests can pass nullptr to Canticle::IsValid.
    bool IsValid(Dungeon::Entities::INode*) const override
    {
        ++calls;
        return answer;
    }
    bool answer;
    // Mutable because IsValid is const in the base class and still has to count.
    mutable int calls = 0;
};

// The shipped canticles load whole: the set covers every goal kind, and buffs, constraints and
// effect tasks come through from their files; each has a picture of its own.
TEST_F(CanticleTest, ShippedCanticlesLoadTheirBuffsTargetsTasksAndEveryGoalKind)
{
    // Looks only at errors whose text contains "Canticle", which takes in names such as
    // CanticleConfig as well; load errors about other content do not fail this test.
    for (const std::string& error : content.result.errors) {
        EXPECT_EQ(error.find("Canticle"), std::string::npos) << error;
    }
    const auto config = Config();
    ASSERT_TRUE(config);
    std::set<std::string> kinds;
    std::set<std::string> pictures;
    for (const auto& canticle : config->GetAllCanticles()) {
        ASSERT_TRUE(canticle);
        // Every shipped canticle has a picture of its own for its cards and the battle's column.
        EXPECT_FALSE(canticle->icon.empty()) << canticle->name;
        // The icon is a path relative to the content folder. An empty icon fails here too, since
        // the joined path is then the folder itself and not a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CINDRAL_SOURCE_CONTENT_DIR) / canticle->icon))
            << canticle->name << ": " << canticle->icon;
        // insert reports false in second when the path is already in the set, so of two canticles
        // sharing a picture the later one in the list is named.
        EXPECT_TRUE(pictures.insert(canticle->icon).second) << canticle->name << " shares its picture";
        if (canticle->unlockObjective) {
            // An objective whose class has no registered name goes in as "(unregistered)". That
            // text is not in the expected set, so the comparison below fails and shows it.
            kinds.insert(content.types.NameOf(*canticle->unlockObjective) ? *content.types.NameOf(*canticle->unlockObjective)
                                                                          : "(unregistered)");
            EXPECT_FALSE(canticle->unlockObjective->GetUnlockRequirement().empty()) << canticle->name;
        }
        for (const auto* list : {&canticle->cindralBuffs, &canticle->vexilBuffs}) {
            for (const auto& buff : *list) EXPECT_TRUE(buff) << canticle->name;
        }
    }
    // Compares whole sets, so it fails both when one of these kinds is no longer used by a shipped
    // canticle and when a canticle uses a kind not listed here. A new goal kind in the content
    // needs its name added.
    EXPECT_EQ(kinds, (std::set<std::string>{
                         "CanticleUnlockObjectiveAttackDone", "CanticleUnlockObjectiveAttackSuffered",
                         "CanticleUnlockObjectiveCognitionCollected", "CanticleUnlockObjectiveCompleteMission",
                         "CanticleUnlockObjectiveCompleteMissionWithoutCanticle", "CanticleUnlockObjectiveKillBoss",
                         "CanticleUnlockObjectiveKillOrrivax", "CanticleUnlockObjectiveMove",
                         "CanticleUnlockObjectiveScanVexil", "CanticleUnlockObjectiveUseCanticle",
                         "CanticleUnlockObjectiveVessantFire"}));

    const auto yssalune = Named("Canticle_Yssalune");
    ASSERT_TRUE(yssalune);
    EXPECT_TRUE(yssalune->ShowInUI);
    EXPECT_FALSE(yssalune->canticleSecret);
    // targetConstraints is optional, so its presence is asserted before the list inside is read;
    // absent and empty are different states even though both admit every unit.
    ASSERT_TRUE(yssalune->targetConstraints);
    ASSERT_EQ(yssalune->targetConstraints->size(), 1u);
    EXPECT_TRUE(dynamic_cast<Dungeon::Grids::TargetSearchConstraintForgewright*>(yssalune->targetConstraints->front().get()));
    ASSERT_EQ(yssalune->cindralBuffs.size(), 1u);
    EXPECT_EQ(yssalune->cindralBuffs.front()->name, "BuffPlayer_Yssalune");
    EXPECT_TRUE(yssalune->vexilBuffs.empty());
    EXPECT_TRUE(dynamic_cast<Dungeon::Buffs::Tasks::TaskCanticleExecuteMove*>(yssalune->OnExecute.get()));

    const auto haloveths = Named("Canticle_OverwhelmingHaloveths");
    ASSERT_TRUE(haloveths);
    EXPECT_TRUE(haloveths->canticleSecret);
    EXPECT_FALSE(haloveths->targetConstraints) << "no list: every unit";

    // Returns a raw pointer after the shared pointer from Named is gone, so it relies on content
    // still holding the canticle. A missing name gives null, dynamic_cast passes null through, and
    // the joint assert below stops the test before any value is read.
    const auto task = [&](const char* name) { return Named(name) ? Named(name)->OnExecute.get() : nullptr; };
    const auto* gain = dynamic_cast<Dungeon::Buffs::Tasks::TaskCanticleExecuteCognitionGain*>(task("Canticle_CiphrantHarvest"));
    const auto* heal = dynamic_cast<Dungeon::Buffs::Tasks::TaskCanticleExecuteHeal*>(task("Canticle_PrayerOfTitanium"));
    const auto* vessant =
        dynamic_cast<Dungeon::Buffs::Tasks::TaskCanticleExecuteReduiceVessant*>(task("Canticle_TamingTheVessant"));
    ASSERT_TRUE(gain && heal && vessant);
    EXPECT_EQ(gain->cognitionPoints, 3);
    EXPECT_EQ(heal->healPoints, 4);
    EXPECT_EQ(vessant->reduiceVessant, 2);
}

// The lookup takes the first definition whose kind and level both match.
TEST_F(CanticleTest, GetCanticleTakesTheFirstOfThatKindAndLevel)
{
    const auto shipped = Config();
    ASSERT_TRUE(shipped);
    const auto yssalune = Named("Canticle_Yssalune");
    const auto chorus = Named("Canticle_YssaluneChorus");
    const auto hushmere = Named("Canticle_Hushmere");
    // Has the same kind and level as the shipped Hushmere but is a separate object. Results are
    // compared by address, so the test can tell which of the two was returned.
    auto twin = std::make_shared<Canticle>();
    twin->type = CANTICLE::HUSHMERE;
    twin->level = CANTICLE_LEVEL::LVL_1;

    CanticleConfig twinAfter;
    // Copies the list of shared pointers, not the canticles. The entries are the same objects as
    // in the shipped list, and adding the twin leaves the shipped config unchanged.
    twinAfter.canticles = shipped->canticles;
    twinAfter.canticles.push_back(twin);
    CanticleConfig twinFirst;
    twinFirst.canticles = shipped->canticles;
    twinFirst.canticles.insert(twinFirst.canticles.begin(), twin);

    const struct {
        const char* what;
        const CanticleConfig* config;
        CANTICLE type;
        CANTICLE_LEVEL level;
        std::shared_ptr<Canticle> expected;
    } cases[] = {
        {"level 1 of a kind at two levels", shipped.get(), CANTICLE::YSSALUNE, CANTICLE_LEVEL::LVL_1, yssalune},
        {"level 2 of a kind at two levels", shipped.get(), CANTICLE::YSSALUNE, CANTICLE_LEVEL::LVL_2, chorus},
        {"a kind only at another level", shipped.get(), CANTICLE::HUSHMERE, CANTICLE_LEVEL::LVL_2, nullptr},
        {"a kind not in the list", shipped.get(), CANTICLE::CIPHRANT_HARVEST, CANTICLE_LEVEL::LVL_2, nullptr},
        {"no kind", shipped.get(), CANTICLE::NONE, CANTICLE_LEVEL::LVL_1, nullptr},
        {"two alike, the shipped one first", &twinAfter, CANTICLE::HUSHMERE, CANTICLE_LEVEL::LVL_1, hushmere},
        {"two alike, the twin first", &twinFirst, CANTICLE::HUSHMERE, CANTICLE_LEVEL::LVL_1, twin},
    };
    // A null expected value means that nothing matched: Hushmere at level 2 finds nothing although
    // the kind exists at level 1, so the lookup does not fall back to another level.
    for (const auto& c : cases) EXPECT_EQ(c.config->GetCanticle(c.type, c.level), c.expected) << c.what;
    EXPECT_EQ(&shipped->GetAllCanticles(), &shipped->canticles) << "the list itself";
}

// The enemy side takes the enemy list; the player's, the neutral and the alien-tech sides take
// the player's.
TEST_F(CanticleTest, GetBuffsGivesTheEnemyListToVexilOnly)
{
    const auto canticle = Named("Canticle_OverwhelmingHaloveths");
    ASSERT_TRUE(canticle);
    ASSERT_FALSE(canticle->cindralBuffs.empty());
    ASSERT_FALSE(canticle->vexilBuffs.empty());
    // Compares the contents of the lists. The canticle has to carry two filled and differing
    // lists, or the choice of side would make no difference to the buffs handed out.
    ASSERT_NE(canticle->cindralBuffs, canticle->vexilBuffs);
    const struct {
        FACTION faction;
        const Canticle::Buffs* expected;
    } cases[] = {
        {FACTION::NEUTRAL, &canticle->cindralBuffs},
        {FACTION::CINDRAL, &canticle->cindralBuffs},
        {FACTION::VEXIL, &canticle->vexilBuffs},
        {FACTION::KYRATHI, &canticle->cindralBuffs},
    };
    // Compares addresses, so GetBuffs has to return a reference to the canticle's own member; a
    // copy with equal contents would fail. The cast prints the faction as a number.
    for (const auto& c : cases) EXPECT_EQ(&canticle->GetBuffs(c.faction), c.expected) << static_cast<int>(c.faction);
}

// Without a list or with an empty one every unit is affected; otherwise every constraint must
// hold.
TEST_F(CanticleTest, IsValidNeedsEveryConstraint)
{
    using List = std::vector<bool>;
    // The optional keeps two cases apart: nullopt leaves the canticle without a list, while List{}
    // gives it a list with nothing in it.
    const struct {
        const char* what;
        std::optional<List> answers;
        bool expected;
    } cases[] = {
        {"no list", std::nullopt, true},
        {"an empty list", List{}, true},
        {"one that holds", List{true}, true},
        {"two that hold", List{true, true}, true},
        {"the second of two fails", List{true, false}, false},
        {"the first of two fails", List{false, true}, false},
    };
    for (const auto& c : cases) {
        Canticle canticle;
        // Holds the same objects as the canticle's list but under their own type, so the call
        // counts can be read afterwards.
        std::vector<std::shared_ptr<FixedConstraint>> made;
        if (c.answers) {
            // Makes the list present but empty. For the empty case the loop then adds nothing and
            // the canticle is tested in just that state.
            canticle.targetConstraints.emplace();
            for (bool answer : *c.answers) {
                made.push_back(std::make_shared<FixedConstraint>(answer));
                canticle.targetConstraints->push_back(made.back());
            }
        }
        EXPECT_EQ(canticle.IsValid(nullptr), c.expected) << c.what;
        // Only the first constraint's count is checked. With {false, true} the answer is already
        // settled by the first, and the test leaves open whether the second is asked at all.
        if (!made.empty()) {
            EXPECT_EQ(made.front()->calls, 1) << c.what;
        }
    }
}

// Each description item is initialised with its canticle before it is handed out, in list
// order; a canticle without items gives none.
TEST_F(CanticleTest, GetDescriptionInitialisesEachItemWithTheCanticle)
{
    // Declared ahead of the items, which keep a reference to it.
    std::vector<const NotingItem*> order;
    Canticle canticle;
    EXPECT_TRUE(canticle.GetDescription().empty());
    auto first = std::make_shared<NotingItem>(order);
    auto second = std::make_shared<NotingItem>(order);
    canticle.canticleDescriptions = {first, second};

    const auto items = canticle.GetDescription();
    ASSERT_EQ(items.size(), 2u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i], canticle.canticleDescriptions[i]);
        // The static_cast is valid because the test put nothing but NotingItem objects into the
        // list.
        EXPECT_EQ(static_cast<const NotingItem*>(items[i].get())->linked, &canticle) << i;
    }
    // Besides the order, this shows that each item was initialised exactly once, as a second call
    // would have added another entry.
    EXPECT_EQ(order, (std::vector<const NotingItem*>{first.get(), second.get()}));

    // Another canticle sharing the items rebinds them to itself.
    Canticle other;
    other.canticleDescriptions = canticle.canticleDescriptions;
    // Initialize overwrites linked, so a shared item belongs to whichever canticle was asked last.
    // A description taken earlier from the first canticle now holds items bound to the other one.
    for (const auto& item : other.GetDescription()) EXPECT_EQ(static_cast<NotingItem*>(item.get())->linked, &other);
}

// A canticle file naming a kind that is not there, a damage type outside the enum, an effect
// value of another type or an asset that is not loaded is a load error naming the file and the
// field, as is an icon that is not a picture of the folder, or none on a canticle shown in the
// battle's column; a missing buff (or a missing canticle of the list) is left out and the rest is
// kept, and a missing effect value reads 0.
TEST_F(CanticleTest, BadCanticleFilesAreLoadErrorsNamingFileAndField)
{
    DefinitionFolder folder;
    // These two files have to be written first and in this order, because the ids below refer to
    // them by the numbers noted at the line ends. A write placed before them would shift those
    // numbers.
    folder.Write("BuffPlayer", "SideBuff", R"("nbTurn": -1)");           // ...000000000001
    folder.Write("Canticle", "Plain", R"("canticleType": 1, "level": 1)");  // ...000000000002
    // The quotes are part of the string, so it can be joined straight into a JSON array. The texts
    // below use only the tail of the missing id, without quotes.
    const std::string buff = "\"00000000-0000-4000-8000-000000000001\"";
    const std::string notABuff = "\"00000000-0000-4000-8000-000000000002\"";
    const std::string missing = "\"00000000-0000-4000-8000-000000009999\"";
    // Each case supplies the extra fields of one faulty file and the pieces of text its error is
    // expected to name: the file, the field and, in most cases, the offending value.
    const struct {
        const char* name;
        std::string fields;
        std::vector<std::string> texts;
    } cases[] = {
        {"UnknownConstraint", R"("targetConstraints": [{"$type": "TargetSearchConstraintNowhere"}])",
         {"UnknownConstraint.json", "targetConstraints", "TargetSearchConstraintNowhere"}},
        {"ConstraintOfAnotherFamily", R"("targetConstraints": [{"$type": "TaskCanticleExecuteHeal"}])",
         {"ConstraintOfAnotherFamily.json", "targetConstraints", "TaskCanticleExecuteHeal"}},
        {"UnknownTask", R"("OnExecute": {"$type": "TaskCanticleExecuteNowhere"})",
         {"UnknownTask.json", "OnExecute", "TaskCanticleExecuteNowhere"}},
        {"TaskOfAnotherFamily", R"("OnExecute": {"$type": "TargetSearchConstraintCindral"})",
         {"TaskOfAnotherFamily.json", "OnExecute", "TargetSearchConstraintCindral"}},
        {"TaskValueOfAnotherType", R"("OnExecute": {"$type": "TaskCanticleExecuteCognitionGain", "cognitionPoints": "three"})",
         {"TaskValueOfAnotherType.json", "cognitionPoints"}},
        {"UnknownGoal", R"("unlockObjective": {"$type": "CanticleUnlockObjectiveNowhere"})",
         {"UnknownGoal.json", "unlockObjective", "CanticleUnlockObjectiveNowhere"}},
        {"GoalDamageType", R"("unlockObjective": {"$type": "CanticleUnlockObjectiveAttackDone", "type": 12, "attacksDone": 3})",
         {"GoalDamageType.json", "unlockObjective", "type", "12"}},
        {"SufferedDamageType",
         R"("unlockObjective": {"$type": "CanticleUnlockObjectiveAttackSuffered", "type": 50, "damagedSuffered": 3})",
         {"SufferedDamageType.json", "unlockObjective", "type", "50"}},
        {"MissingPlayerBuff", "\"cindralBuffs\": [" + buff + ", " + missing + "]",
         {"MissingPlayerBuff.json", "cindralBuffs", "000000009999"}},
        {"NotABuff", "\"cindralBuffs\": [" + notABuff + "]", {"NotABuff.json", "cindralBuffs", "does not fit"}},
        {"MissingEnemyBuff", "\"vexilBuffs\": [" + missing + "]", {"MissingEnemyBuff.json", "vexilBuffs", "000000009999"}},
        {"IconNotThere", R"("icon": "pictures/nowhere.png")", {"IconNotThere.json", "icon", "pictures/nowhere.png"}},
        {"ShownWithoutIcon", R"("ShowInUI": true)", {"ShownWithoutIcon.json", "icon", "ShowInUI"}},
    };
    // Every faulty file starts with the same kind and level, so the added fields are what sets it
    // apart. Whole and Pictured use the same pair and are expected to load without errors, so a
    // repeated kind and level is no load error.
    for (const auto& c : cases) folder.Write("Canticle", c.name, R"("canticleType": 7, "level": 1, )" + c.fields);
    folder.Write("Canticle", "Whole", R"("canticleType": 7, "level": 1, "cindralBuffs": [)" + buff +
                                          R"(], "vexilBuffs": [)" + buff + R"(],
        "targetConstraints": [], "OnExecute": {"$type": "TaskCanticleExecuteHeal", "healPoints": 5},
        "unlockObjective": {"$type": "CanticleUnlockObjectiveAttackDone", "type": 30, "attacksDone": 4})");
    // A canticle shown in battle with a picture of the folder loads; "Plain" goes without one.
    std::filesystem::create_directories(folder.Root() / "pictures");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // load. It holds only three letters, so loading must accept the icon without needing real
    // image data.
    std::ofstream(folder.Root() / "pictures" / "icon.png") << "png";
    folder.Write("Canticle", "Pictured", R"("canticleType": 7, "level": 1, "ShowInUI": true, "icon": "pictures/icon.png")");
    folder.Write("Canticle", "TaskWithoutValue",
                 R"("canticleType": 12, "level": 1, "OnExecute": {"$type": "TaskCanticleExecuteReduiceVessant"})");
    folder.Write("CanticleConfig", "ConfigWithAHole", "\"canticles\": [" + notABuff + ", " + missing + "]");
    // Runs after the last write, since the registry lookups further down read what this load put
    // there.
    const auto& result = folder.Load();
    EXPECT_TRUE(AnyErrorNames(result, {"ConfigWithAHole.json", "canticles", "000000009999"}));
    for (const auto& c : cases) EXPECT_TRUE(AnyErrorNames(result, c.texts)) << c.name;
    // The faulty files are meant to leave the others alone. The search is for a part of the text,
    // so a new faulty case must not have a name ending in one of these names, such as "NotPlain",
    // or its error would match here.
    for (const std::string& error : result.errors) {
        EXPECT_EQ(error.find("Whole.json"), std::string::npos) << error;
        EXPECT_EQ(error.find("SideBuff.json"), std::string::npos) << error;
        EXPECT_EQ(error.find("Plain.json"), std::string::npos) << error;
        EXPECT_EQ(error.find("Pictured.json"), std::string::npos) << error;
        EXPECT_EQ(error.find("TaskWithoutValue.json"), std::string::npos) << error;
    }

    const auto withoutValue = folder.registry.FindByName<Canticle>("TaskWithoutValue");
    ASSERT_TRUE(withoutValue);
    const auto* lowering =
        dynamic_cast<Dungeon::Buffs::Tasks::TaskCanticleExecuteReduiceVessant*>(withoutValue->OnExecute.get());
    ASSERT_TRUE(lowering) << "a missing value field reads 0";
    EXPECT_EQ(lowering->reduiceVessant, 0);

    const auto whole = folder.registry.FindByName<Canticle>("Whole");
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->cindralBuffs.size(), 1u);
    EXPECT_EQ(whole->cindralBuffs.front()->name, "SideBuff");
    EXPECT_EQ(whole->GetBuffs(FACTION::VEXIL), whole->vexilBuffs);
    EXPECT_TRUE(whole->targetConstraints && whole->targetConstraints->empty());
    // The list is present but empty, so no constraint is there to look at the null node and the
    // result is true.
    EXPECT_TRUE(whole->IsValid(nullptr));
    auto* heal = dynamic_cast<Dungeon::Buffs::Tasks::TaskCanticleExecuteHeal*>(whole->OnExecute.get());
    ASSERT_TRUE(heal);
    EXPECT_EQ(heal->healPoints, 5);
    auto* goal = dynamic_cast<CanticleUnlockObjectiveAttackDone*>(whole->unlockObjective.get());
    ASSERT_TRUE(goal);
    // The file gives type 30, which has to arrive as this enum value; in the faulty cases 12 and
    // 50 are refused as outside the enum.
    EXPECT_EQ(goal->type, StatsContainer::DAMAGE_TYPE::HEALTH_ENERGETIC);
    EXPECT_EQ(goal->attacksDone, 4);

    const auto config = folder.registry.FindByName<CanticleConfig>("ConfigWithAHole");
    ASSERT_TRUE(config);
    // The file lists Plain and a missing id, and one entry remains rather than one entry and a
    // null. Shared pointers compare by address, so the config must hold the same object the
    // registry finds.
    EXPECT_EQ(config->canticles, (std::vector<std::shared_ptr<Canticle>>{folder.registry.FindByName<Canticle>("Plain")}))
        << "the entry that is not there is left out";

    const auto partial = folder.registry.FindByName<Canticle>("MissingPlayerBuff");
    ASSERT_TRUE(partial) << "the canticle stays, without the buff that is not there";
    ASSERT_EQ(partial->cindralBuffs.size(), 1u);
    EXPECT_EQ(partial->cindralBuffs.front()->name, "SideBuff");
    // Here the whole canticle is dropped, unlike MissingPlayerBuff above: an unknown $type or a
    // damage type outside the enum costs the definition, while a reference that is not found costs
    // only its list entry.
    for (const char* skipped : {"UnknownConstraint", "UnknownTask", "UnknownGoal", "GoalDamageType"}) {
        EXPECT_FALSE(folder.registry.FindByName<Canticle>(skipped)) << skipped;
    }
}

} // namespace
} // namespace Cindral::Hub
