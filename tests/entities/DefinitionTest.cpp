/*
 * Checks unit definitions from content loading to use: what a definition makes for itself, what it
 * answers about cost and score, which template it finds, and how bad files are reported. The
 * shared definitions are read as loaded, and tests that change one do so on a copy. Create turns
 * the referenced assets into the copy's own items and skills, which the getters then enumerate.
 * Prefab paths run against a copied content folder, while the load tests write JSON files to a
 * temporary folder, load them through a registry of their own and compare the errors, warnings and
 * surviving definitions.
 */
#include "EntityTestSupport.h"

#include "data/Equipment.h"
#include "data/IEquipmentInfo.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/EntityPrefab.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/AreaRange.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Dungeon::Data::Equipment;
using Cindral::Dungeon::Data::IEquipment;
using Cindral::Dungeon::Data::ISkill;
using Cindral::Dungeon::Data::Skill;
using Cindral::Hub::SLOT;

// Holds the loaded warrior as a read-only reference point. Create changes the definition it is
// called on, so the tests below call it on copies and leave this one as the content gave it.
class DefinitionTest : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // The streamed message is evaluated only when the assertion fails, so front() is not
        // reached on an empty list. A fatal failure here also keeps the test body from running.
        ASSERT_TRUE(EntityErrors().empty()) << EntityErrors().front();
        warrior = Definition<VexilWarriorDataBase>("Vexil Warrior");
        ASSERT_NE(warrior, nullptr);
    }
    void TearDown() override
    {
        // The save state is set through a static call and outlives the test object. Clearing it
        // keeps the last campaign of the cost test from reaching whichever test runs next.
        Cindral::Saves::SaveManager::Set(nullptr);
        ContentFixture::TearDown();
    }

    // Returns null when the copy fails or is of another class, and records the loader's reason as
    // a test failure at that point.
    std::shared_ptr<VexilWarriorDataBase> Copy(const std::shared_ptr<VexilWarriorDataBase>& definition)
    {
        std::string error;
        auto copy = std::dynamic_pointer_cast<VexilWarriorDataBase>(EntityContent::Copy(*definition, &error));
        EXPECT_NE(copy, nullptr) << error;
        return copy;
    }

    std::shared_ptr<VexilWarriorDataBase> warrior;
};

// Reads the name from the asset behind the item and keeps order and duplicates, so two items made
// from one asset show up as the same name twice.
std::vector<std::string> Names(const std::vector<std::shared_ptr<IEquipment>>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->GetRefEquipment()->name);
    return names;
}

TEST_F(DefinitionTest, CreateMakesTheCopysOwnItemsAndSkillsOnceInOrder)
{
    auto copy = Copy(warrior);
    copy->Create();
    // The second call must change nothing: a repeat pass would double the three items and three
    // skills expected below.
    copy->Create();
    EXPECT_TRUE(copy->isCreated);
    EXPECT_FALSE(warrior->isCreated) << "the shared definition is never created";

    // Plain ones in list order, then the slot one (the same asset as the glaive) with its slot.
    const auto items = copy->GetEquipments().ToList();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Warrior Glaive", "Warrior Carapace", "Warrior Glaive"}));
    EXPECT_EQ(items[0]->GetInfo().Slot(), SLOT::NONE);
    EXPECT_EQ(items[2]->GetInfo().Slot(), SLOT::WEAPON_LEFT);
    // These compare pointers: entries 0 and 2 are distinct items, yet both lead back to the one
    // glaive asset.
    EXPECT_NE(items[0], items[2]);
    EXPECT_EQ(items[0]->GetRefEquipment(), items[2]->GetRefEquipment()) << "assets are shared, items are not";

    std::vector<std::string> skills;
    for (const auto& skill : copy->GetSkills()) skills.push_back(skill->GetRefSkill()->name);
    EXPECT_EQ(skills, (std::vector<std::string>{"Warrior Slash", "Warrior Sweep", "Stride"})) << "the move skill last";

    auto unplaced = Copy(Definition<VexilWarriorDataBase>("Vexil Warrior Unplaced"));
    unplaced->Create();
    EXPECT_EQ(unplaced->GetSkills().ToList().size(), 1u) << "no move skill, none added";

    // Every item and skill is the copy's own.
    auto other = Copy(warrior);
    other->Create();
    const auto otherItems = other->GetEquipments().ToList();
    const auto otherSkills = other->GetSkills().ToList();
    const auto copySkills = copy->GetSkills().ToList();
    // Both copies come from the same definition, so index i stands for the same asset in both
    // lists and a shared pointer would mean shared state between two units.
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_NE(items[i], otherItems[i]);
    for (std::size_t i = 0; i < copySkills.size(); ++i) EXPECT_NE(copySkills[i], otherSkills[i]);
}

TEST_F(DefinitionTest, OnCreatedIsAllOrNothing)
{
    auto copy = Copy(warrior);
    // AddEquipment accepts the null and stores it; the failure comes later, when Create tries to
    // make an item from it.
    copy->AddEquipment(SLOT::HEAD, nullptr);  // the slot map now fails part way
    EXPECT_THROW(copy->Create(), std::invalid_argument);
    // The flag has to stay false after the throw, because a definition marked as created ignores
    // further calls and the retry below would make nothing.
    EXPECT_FALSE(copy->isCreated);
    EXPECT_TRUE(copy->GetEquipments().ToList().empty()) << "nothing kept from the failed pass";
    EXPECT_TRUE(copy->GetSkills().ToList().empty());

    copy->slotEquipments.erase(SLOT::HEAD);
    copy->Create();
    // Two plain items and one slot item. Anything left over from the failed pass would push the
    // count above three.
    EXPECT_EQ(copy->GetEquipments().ToList().size(), 3u) << "no duplicates from the failed pass";
    EXPECT_EQ(copy->GetSkills().ToList().size(), 3u);
}

TEST_F(DefinitionTest, EnumerationsReadTheLiveLists)
{
    auto copy = Copy(warrior);
    // Both sequences are taken before Create and before the extra skill is added. They must look
    // at the lists when iterated, not keep a snapshot from this moment.
    const auto refSkills = copy->GetRefSkills();
    const auto skills = copy->GetSkills();
    EXPECT_TRUE(skills.ToList().empty());
    copy->Create();
    // This adds an asset after creation, and no item of the copy is made from it. The referenced
    // skills become Slash, Sweep and Mite Bite, without the move skill, while the created ones
    // stay Slash, Sweep and Stride, hence three in both checks for different reasons.
    copy->AddSkills({Definition<Skill>("Mite Bite")});
    std::vector<std::string> names;
    for (const auto& skill : refSkills) names.push_back(skill->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Warrior Slash", "Warrior Sweep", "Mite Bite"}));
    int count = 0;
    // Iterates the sequence object that was found empty earlier, which shows that a pass does not
    // use it up. Null entries would not be counted.
    for (const auto& skill : skills) count += skill ? 1 : 0;
    EXPECT_EQ(count, 3) << "the same sequence, a fresh pass";
    EXPECT_EQ(copy->GetRefEquipments().ToList().size(), 2u) << "the slot map is not among the plain ones";
    // The left weapon slot already holds the glaive. Adding to a taken slot overwrites its entry
    // and neither fails nor keeps both.
    copy->AddEquipment(SLOT::WEAPON_LEFT, Definition<Equipment>("Warrior Carapace"));
    EXPECT_EQ(copy->GetSlotEquipments().at(SLOT::WEAPON_LEFT)->name, "Warrior Carapace") << "replaced";
}

TEST_F(DefinitionTest, CostsAndScoresReadTheCampaign)
{
    struct Case {
        const char* name;
        bool withSave;
        bool withHub;
        float reduction;
        int modifier;
        int cost;
        int score;
    };
    // The warrior's plain cost and score are both 10. A reduction of 25 gives 7.5, rounded to 8,
    // and 35 gives 6.5, rounded to the even 6. For the score, modifier 100 gives 10 * (1 + 1) =
    // 20, 150 rounds 1.5 to 2 for 10 * (1 + 2) = 30, and 50 rounds 0.5 to 0 and leaves 10. The
    // first two rows carry figures that must have no effect, since no hub record exists to hold
    // them.
    const Case cases[] = {
        {"no save loaded", false, false, 25.0f, 150, 10, 10},
        {"no hub record", true, false, 25.0f, 150, 10, 10},
        {"nothing won", true, true, 0.0f, 0, 10, 10},
        {"a quarter off, half to even", true, true, 25.0f, 50, 8, 10},
        {"modifier 100", true, true, 0.0f, 100, 10, 20},
        {"modifier 150 rounds to 2", true, true, 0.0f, 150, 10, 30},
        {"modifier 49", true, true, 35.0f, 49, 6, 10},
    };
    for (const Case& c : cases) {
        // Built anew for each row so that no figure carries over. It stays null for the row
        // without a save, and Set receives that null.
        std::shared_ptr<Cindral::Saves::SaveState> state;
        if (c.withSave) {
            state = std::make_shared<Cindral::Saves::SaveState>();
            if (c.withHub) {
                state->dataStarhold = Cindral::Saves::SaveDataStarhold::GetDefault();
                state->dataStarhold->tech->reduceTroopDeploymentCost = c.reduction;
                state->dataStarhold->Settings().NoctrineModifier(c.modifier);
            }
        }
        Cindral::Saves::SaveManager::Set(state);
        EXPECT_EQ(warrior->GetMissionDeploymentCost(), c.cost) << c.name;
        EXPECT_EQ(warrior->GetResourceEndMissionScore(), c.score) << c.name;
    }
}

TEST_F(DefinitionTest, RandomEnemiesAreTheFourteenOrdinaryKinds)
{
    using TYPE = EntityDataBase::TYPE;
    const std::set<TYPE> expected{
        TYPE::VEXIL_SPINDREL_CRAWLITH, TYPE::VEXIL_RAGGANT,         TYPE::VEXIL_DEATHLESS_NERROW,
        TYPE::VEXIL_DEATHLESS_ZORRIK,  TYPE::VEXIL_SENTINEL_THALVERN, TYPE::VEXIL_SENTINEL_PC,
        TYPE::VEXIL_MITE,              TYPE::VEXIL_WARRIOR,         TYPE::VEXIL_SEPULCHAN_SHIELD,
        TYPE::VEXIL_SORVETH,           TYPE::VEXIL_SPINDREL_SCYTHID, TYPE::VEXIL_UMBRATH,
        TYPE::VEXIL_HELMRIK,           TYPE::VEXIL_RAVAGER,
    };
    // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
    // then.
    Brasswick::Engine::Random::InitState(1234);
    std::set<TYPE> seen;
    // With fourteen kinds, an even spread would give about 143 draws apiece. Comparing whole sets
    // then catches a kind that is never drawn as well as one that should not be.
    for (int i = 0; i < 2000; ++i) seen.insert(EntityDataBase::GetRandomEnemy());
    EXPECT_EQ(seen, expected);
}

// The entity content in a folder of its own, so a test may add broken templates and links.
struct CopiedContent {
    CopiedContent()
    {
        namespace fs = std::filesystem;
        const fs::path source = SceneTests::ContentDir();
        for (const char* part : {"definitions/entities", "templates/Entities"}) {
            // A recursive copy creates the last directory of its target but not the parents, so
            // these come first. Keeping the relative paths lets names such as
            // Entities/VexilWarrior resolve as in the real content.
            fs::create_directories(folder.Path() / part);
            fs::copy(source / part, folder.Path() / part, fs::copy_options::recursive);
        }
    }
    TemporaryFolder folder;
};

// The order of the bases matters: CopiedContent is built first, so the folder is filled before
// ContentFixture receives its path, and it is removed only after ContentFixture is gone. Private
// inheritance hides the folder from the test bodies, which use contentRoot instead.
class PrefabPathTest : private CopiedContent, public ContentFixture {
protected:
    PrefabPathTest() : ContentFixture(folder.Path()) {}
};

TEST_F(PrefabPathTest, TheLoadedTemplateIsNoInstanceAndBadPathsGiveNone)
{
    auto warrior = Definition<VexilWarriorDataBase>("Vexil Warrior");
    ASSERT_NE(warrior, nullptr);
    // Counted before the template is loaded, so that an instance placed in the scene by the load
    // would show as an extra root.
    const std::size_t roots = scene->RootCount();
    std::string error;
    auto prefab = warrior->GetLoadedPrefabEntity(&error);
    ASSERT_NE(prefab, nullptr) << error;
    EXPECT_EQ(prefab->Path(), "Entities/VexilWarrior");
    EXPECT_EQ(scene->RootCount(), roots) << "loading is not instantiating";

    TemporaryFolder outside;
    // The temporary streams close at the end of their statements, so the files are complete before
    // they are read.
    std::ofstream(outside.Path() / "Evil.json") << R"({"name": "Evil"})";
    std::ofstream(contentRoot / "templates" / "Entities" / "NotAnObject.json") << "[1, 2, 3]";
    // The link has an acceptable name inside the templates folder, but its target lies in another
    // temporary folder. It therefore passes the name check and has to be refused for where it
    // leads.
    std::filesystem::create_symlink(outside.Path() / "Evil.json", contentRoot / "templates" / "Entities" / "Leak.json");

    struct Case {
        const char* path;
        const char* says;
    };
    // Each path is paired with a fragment of its expected reason, so a refusal for the wrong cause
    // fails too. Entities/../../scenes/Demo starts in a proper folder, then climbs past templates
    // to the content root; it is refused by name, before any file is looked up.
    const Case cases[] = {
        {"", "no template path"},
        {"Entities/Missing", "Missing"},
        {"Entities/NotAnObject", "not a scene object"},
        {"/etc/passwd", "not a valid content name"},
        {"../scenes/Demo", "not a valid content name"},
        {"Entities/../../scenes/Demo", "not a valid content name"},
        {"Entities/Leak", "outside"},
    };
    // The path is rewritten for each case, which must not happen on the definition the content
    // shares.
    auto copy = std::dynamic_pointer_cast<VexilWarriorDataBase>(EntityContent::Copy(*warrior));
    ASSERT_NE(copy, nullptr);
    for (const Case& c : cases) {
        copy->resourcesPrefabPath = c.path;
        // The string is reused across cases. Without clearing it, the previous case's message
        // could satisfy the check for the definition's name.
        error.clear();
        EXPECT_EQ(copy->GetLoadedPrefabEntity(&error), nullptr) << c.path;
        EXPECT_NE(error.find("VexilWarriorDataBase 'Vexil Warrior'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
    }
}

// Broken definitions, in a content folder of their own.
class BrokenDefinitionTest : public ::testing::Test {
protected:
    // The file name matters beyond storage: load errors and warnings name the file, and the tests
    // search for it. Writing the same name again replaces the content.
    void Write(const std::string& file, const std::string& text)
    {
        std::filesystem::create_directories(folder.Path() / "definitions");
        std::ofstream(folder.Path() / "definitions" / file) << text;
    }
    // The entity types must be registered before the files are read. Definitions that loaded stay
    // in the registry after Unregister, and the tests look them up there afterwards.
    Brasswick::Engine::ContentLoadResult Load()
    {
        EXPECT_TRUE(EntityContent::Register(registry));
        auto result = registry.Load(folder.Path());
        EntityContent::Unregister(registry);
        return result;
    }
    // Both fragments must occur in the same error. A file named in one message and a field in
    // another do not count as a match.
    static bool Says(const Brasswick::Engine::ContentLoadResult& result, const std::string& a, const std::string& b)
    {
        for (const std::string& error : result.errors) {
            if (error.find(a) != std::string::npos && error.find(b) != std::string::npos) return true;
        }
        return false;
    }

    LogCapture log;
    TemporaryFolder folder;
    // Declared before the registry, which is constructed from it; members are built in order of
    // declaration.
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry registry{types};
};

TEST_F(BrokenDefinitionTest, WrongFieldsAndMissingAssetsAreLoadErrorsAndLoadNothing)
{
    Write("skill.json", R"({"type": "Skill", "guid": "11111111-1111-4111-8111-111111111111", "name": "Slash", "info": {"$type": "SkillBehaviourInfo", "info": {"$type": "SkillInfoDefault"}}})");
    Write("item.json", R"({"type": "Equipment", "guid": "22222222-2222-4222-8222-222222222222", "name": "Blade"})");
    // The GUID is left open two digits short. Each use appends a two-digit number and the closing
    // quote, so every definition gets a full GUID of its own.
    const std::string head = R"({"type": "VexilWarriorDataBase", "name": "Broken", "guid": "33333333-3333-4333-8333-3333333333)";
    struct Case {
        const char* file;
        const char* fields;
        const char* field;
    };
    // The last column is the fragment the error must contain, down to the list index. In the
    // equipment case the first entry resolves to the Blade, so the error has to point at index 1.
    const Case cases[] = {
        {"wrong-type.json", R"("damage": "lots")", "damage"},
        {"wrong-life.json", R"("life": {"hp": [1]})", "hp"},
        {"missing-equipment.json", R"("equipments": ["22222222-2222-4222-8222-222222222222", "99999999-9999-4999-8999-999999999999"])", "equipments[1]"},
        {"missing-slot.json", R"("slotEquipments": [{"key": 9, "value": "99999999-9999-4999-8999-999999999999"}])", "slotEquipments"},
        {"missing-skill.json", R"("skills": ["99999999-9999-4999-8999-999999999999"])", "skills[0]"},
        {"missing-move.json", R"("skillMove": "99999999-9999-4999-8999-999999999999")", "skillMove"},
        {"null-skill.json", R"("skills": [null])", "skills[0]"},
    };
    // Starting at 10 keeps the suffix at two digits, as the unfinished GUID needs: the seven cases
    // take 10 to 16, and the sound file takes 99.
    int index = 10;
    for (const Case& c : cases) Write(c.file, head + std::to_string(index++) + "\", " + c.fields + "}");
    Write("fine.json", head + "99\", \"skills\": [\"11111111-1111-4111-8111-111111111111\"]}");

    const auto result = Load();

    for (const Case& c : cases) EXPECT_TRUE(Says(result, c.file, c.field)) << c.file;
    // One bad field or unresolved reference drops a warrior definition entirely, so none of the
    // seven broken files adds to the count.
    EXPECT_EQ(result.loaded, 3u) << "the skill, the item and the fine definition only";
    const auto& loaded = registry.AllOfType("VexilWarriorDataBase");
    ASSERT_EQ(loaded.size(), 1u);
    auto fine = std::dynamic_pointer_cast<VexilWarriorDataBase>(loaded.front());
    ASSERT_EQ(fine->skills.size(), 1u);
    EXPECT_NE(fine->skills.front(), nullptr);
    // Fields left out keep the constructor's defaults.
    EXPECT_EQ(fine->size, 1);
    EXPECT_EQ(fine->damage, 0);
    EXPECT_EQ(fine->GetSkillMove(), nullptr);
    EXPECT_TRUE(fine->equipments.empty());
}

// Authored figures the game's rules bound: a skill's range ends of -3 and 1e30 are held to
// 0..kMaxRange, a unit's hpMax of -5, 0 and 2147483647 to 1..kMaxContentHp, each with a warning
// naming the file and the field, and the definitions keep every other field. A range that is
// no number is a load error naming the file and field.
TEST_F(BrokenDefinitionTest, RangesAndLivesOutsideTheRulesAreHeldWithAWarningAndNaNIsRefused)
{
    // The range is pasted in as raw JSON, which lets a row supply negative numbers, exponents or a
    // string. Callers pass the file name as the skill's name, so the skill can later be looked up
    // by it.
    const auto skill = [](const std::string& guid, const std::string& name, const char* range) {
        return R"({"type": "Skill", "guid": ")" + guid + R"(", "name": ")" + name + R"(", "info": {"$type": "SkillBehaviourInfo", "info": {"$type": "SkillInfoDefault"}},
            "target": {"$type": "SkillBehaviourTarget", "targetInfos": [{"$type": "SkillBehaviourTargetInfo", "fovLevel": 5,
            "areaRange": {"$type": "AreaRangeCircle", "range": )" + range + "}}]}}";
    };
    // The min and max columns are the values expected after loading. 1e30 still fits a float, so
    // it counts as a finite number and is held to the limit, not refused.
    const struct {
        const char* file;
        const char* range;
        float min;
        float max;
        const char* warned;  // null: no warning
    } ranges[] = {
        {"skill-sound.json", R"({"min": 1.0, "max": 1.5})", 1.0f, 1.5f, nullptr},
        {"skill-negative.json", R"({"min": -3, "max": 4})", 0.0f, 4.0f, "range.min -3"},
        {"skill-far.json", R"({"min": 0, "max": 1e30})", 0.0f, Cindral::Dungeon::Grids::AreaRange::kMaxRange, "range.max"},
    };
    int n = 0;
    // One digit completes the GUID here, which leaves room for ten rows at most. The units below
    // use another prefix, so restarting the counter at 0 causes no clash.
    for (const auto& r : ranges) Write(r.file, skill("a1111111-1111-4111-8111-11111111111" + std::to_string(n++), r.file, r.range));
    // JSON has no literal for NaN, so it is written as a string. The expected error speaks of a
    // number that is not finite.
    Write("skill-nan.json", skill("a2222222-2222-4222-8222-222222222222", "skill-nan.json", R"({"min": 0, "max": "NaN"})"));
    const struct {
        const char* name;
        const char* life;
        int hpMax;
        int hp;
    } units[] = {
        {"Sound", R"({"hpMax": 12, "hp": 12})", 12, 12},
        {"Negative", R"({"hpMax": -5, "hp": -5})", 1, 1},
        {"Zero", R"({"hpMax": 0, "hp": 0})", 1, 1},
        {"Widest", R"({"hpMax": 2147483647, "hp": 2147483647})", EntityControllableDataBase::kMaxContentHp,
         EntityControllableDataBase::kMaxContentHp},
    };
    n = 0;
    for (const auto& u : units) {
        Write(std::string("unit-") + u.name + ".json",
              std::string(R"({"type": "VexilWarriorDataBase", "name": ")") + u.name + R"(", "guid": "b3333333-3333-4333-8333-33333333333)" +
                  std::to_string(n++) + R"(", "damage": 4, "life": )" + u.life + "}");
    }

    const auto result = Load();

    // Fatal on purpose, since the next check reads errors[0]. Held values must appear as warnings
    // and leave this list alone.
    ASSERT_EQ(result.errors.size(), 1u) << ::testing::PrintToString(result.errors);
    EXPECT_TRUE(Says(result, "skill-nan.json", "range.max: not a finite number")) << result.errors[0];
    // Three skills and four units make seven; the skill with the NaN range is not among them.
    EXPECT_EQ(result.loaded, std::size(ranges) + std::size(units));
    // Counts matches, so a field that is warned about twice fails as surely as one passed over in
    // silence.
    const auto warns = [&](const std::string& file, const std::string& field) {
        return std::count_if(result.warnings.begin(), result.warnings.end(), [&](const std::string& w) {
            return w.find(file) != std::string::npos && w.find(field) != std::string::npos;
        });
    };
    EXPECT_EQ(registry.AllOfType("Skill").size(), std::size(ranges));
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.file);
        const auto loaded = std::dynamic_pointer_cast<Skill>(registry.FindByName("Skill", r.file));
        // Stops before the element access below if any link from the skill to its single target
        // info is absent.
        ASSERT_TRUE(loaded && loaded->target && loaded->target->targetInfos.size() == 1u);
        const auto range = loaded->target->targetInfos[0]->GetAreaRange()->GetRawRange();
        EXPECT_EQ(range.Min(), r.min);
        EXPECT_EQ(range.Max(), r.max);
        if (r.warned) EXPECT_EQ(warns(r.file, r.warned), 1) << ::testing::PrintToString(result.warnings);
    }
    for (const auto& u : units) {
        SCOPED_TRACE(u.name);
        const auto unit = std::dynamic_pointer_cast<VexilWarriorDataBase>(registry.FindByName("VexilWarriorDataBase", u.name));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->life.hpMax, u.hpMax);
        EXPECT_EQ(unit->life.hp, u.hp);
        EXPECT_EQ(unit->damage, 4) << "the rest of the file is kept";
        // Searches for life.hpMax because the shorter life.hp would also match the hpMax warning.
        // The separate hp warning is covered by the total at the end. Only the sound unit has 12
        // and expects none.
        EXPECT_EQ(warns(std::string("unit-") + u.name + ".json", "life.hpMax"), u.hpMax == 12 ? 0 : 1);
    }
    // Two ranges plus two fields for each of three units gives eight. The exact total also rules
    // out warnings for the sound skill and the sound unit, or for fields not searched above.
    EXPECT_EQ(result.warnings.size(), 2u + 3u * 2u) << "each held field once: two ranges, hpMax and hp of three units";
}

// A commander naming gear the content lacks still loads, with the gear that resolves: the load
// names the file, the field and the GUID, the definition keeps its other skill and item.
TEST_F(BrokenDefinitionTest, ACommanderKeepsTheGearThatResolvesAndTheLoadNamesTheRest)
{
    Write("skill.json", R"({"type": "Skill", "guid": "11111111-1111-4111-8111-111111111111", "name": "Slash", "info": {"$type": "SkillBehaviourInfo", "info": {"$type": "SkillInfoDefault"}}})");
    Write("item.json", R"({"type": "Equipment", "guid": "22222222-2222-4222-8222-222222222222", "name": "Blade"})");
    const std::string missing = "99999999-9999-4999-8999-999999999999";
    // The unresolved GUID stands second among the skills, first among the equipment and alone in
    // the slot map, so the definition has to drop entries from different positions.
    Write("commander.json", R"({"type": "ForgewrightDataBase", "name": "Lacking", "guid": "44444444-4444-4444-8444-444444444444",
        "skills": ["11111111-1111-4111-8111-111111111111", ")" + missing + R"("],
        "equipments": [")" + missing + R"(", "22222222-2222-4222-8222-222222222222"],
        "slotEquipments": [{"key": 0, "value": ")" + missing + R"("}]})");

    const auto result = Load();

    EXPECT_TRUE(Says(result, "commander.json", "skills[1]")) << ::testing::PrintToString(result.errors);
    EXPECT_TRUE(Says(result, "commander.json", missing));
    // The commander counts as loaded although the load reported errors for it, where a warrior
    // with the same kind of gap would be left out.
    EXPECT_EQ(result.loaded, 3u) << ::testing::PrintToString(result.errors);
    const auto& loaded = registry.AllOfType("ForgewrightDataBase");
    ASSERT_EQ(loaded.size(), 1u);
    const auto commander = std::dynamic_pointer_cast<ForgewrightDataBase>(loaded.front());
    // Unresolved entries are removed, not kept as nulls, so the lists shrink to the one entry that
    // resolved.
    ASSERT_EQ(commander->skills.size(), 1u);
    EXPECT_EQ(commander->skills.front()->name, "Slash");
    ASSERT_EQ(commander->equipments.size(), 1u);
    EXPECT_NE(commander->equipments.front(), nullptr);
    EXPECT_TRUE(commander->GetSlotEquipments().empty());
    // One logged error for each dropped reference: a skill, an equipment entry and a slot entry.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"ForgewrightDataBase 'Lacking'"}), 3);
}

} // namespace
} // namespace EntityTests
