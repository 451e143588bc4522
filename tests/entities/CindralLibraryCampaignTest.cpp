/*
 * Runs CindralLibrary inside a campaign, with its fields read from the shipped configuration
 * scene. The fixture loads those fields once, and the tests then change the campaign's settings,
 * unlocked blueprints and pending missions to see how default definitions, offered blueprints and
 * reward picks respond. Some tests edit the JSON kept by the fixture and load it again, to see
 * what a missing or unknown value does. The last test needs no campaign: it loads hand-written
 * definition files and checks that broken ones are reported and not registered.
 */
#include "saves/CampaignFixture.h"
#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/LogCapture.h"
#include "support/ShippedScene.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/VexilLordDataBase.h"
#include "entities/VexilWarriorDataBase.h"
#include "entities/VexilUnitOrderConfig.h"
#include "entities/VexilsConfig.h"
#include "hub/Blueprint.h"
#include "hub/ForgewrightXP.h"
#include "hub/MissionData.h"
#include "hub/TroopBlueprint.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldReader.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTech.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
namespace {

using Brasswick::Engine::LogType;
using Brasswick::Engine::Random;
using Hub::Blueprint;
using Hub::TroopBlueprint;
using Names = std::vector<std::string>;
using KIND = EntityDataBase::TYPE;

// Turns a list into names in list order, so a failed comparison prints readable text. A null item
// becomes "(null)" and shows up as a mismatch instead of crashing the test.
template <class T>
Names NamesOf(const std::vector<std::shared_ptr<T>>& list)
{
    Names names;
    for (const auto& item : list) names.push_back(item ? item->name : "(null)");
    return names;
}

// A campaign whose content library holds the shipped library fields of the configuration scene.
class CindralLibraryCampaignTest : public SaveTests::CampaignTest {
protected:
    // The JSON is kept in a member so that a test can remove or replace one field and call
    // LoadFields again with the rest unchanged.
    CindralLibraryCampaignTest()
    {
        libraryFields = ShippedComponentFields("Config", "CindralLibrary");
        cindral->LoadFields(Brasswick::Engine::FieldReader(libraryFields, "Config.json"));
    }
    // The random source is set through static calls and so outlives a test. Resetting it here
    // covers tests that end early on a failed assertion too.
    ~CindralLibraryCampaignTest() override { Random::ResetSource(); }

    // Returns a reference to the campaign's own settings, so changes made through it affect the
    // library's next answer.
    Saves::SaveDataStarholdSettings& Options() { return *Hub().settings; }
    std::shared_ptr<Blueprint> Named(const char* name) { return content.Named<Blueprint>(name); }
    // A pending mission that promises these blueprints.
    void Promise(std::vector<std::shared_ptr<Blueprint>> blueprints)
    {
        // Each call adds another pending mission and keeps the earlier ones, so promises add up
        // within a test.
        auto record = std::make_shared<Cindral::Hub::MissionData>();
        record->blueprintRewards = std::move(blueprints);
        Hub().story->GetPendingMissions().push_back(record);
    }
    // Turns a null pick into "(none)", so a test can compare results as text without checking the
    // pointer first.
    std::string Pick(float quality, bool isWeapon, bool isBackpack, std::vector<std::shared_ptr<Blueprint>> excluded = {})
    {
        const auto picked = cindral->GetRandomBlueprint(quality, isWeapon, isBackpack, excluded);
        return picked ? picked->name : "(none)";
    }

    nlohmann::json libraryFields;
};

TEST_F(CindralLibraryCampaignTest, EachPlayerKindHasItsDefaultDefinitionAndTheOthersRaise)
{
    const struct {
        KIND kind;
        const char* definition;
    } cases[] = {
        {KIND::FORGEWRIGHT, "Forgewright_Aldren"},
        {KIND::DRUDGE, "Troop_Drudge"},
        {KIND::HALVANNI_RANGER, "Troop_HalvanniRanger"},
        {KIND::HALVANNI_RANGER_MELEE, "Troop_HalvanniRangerMelee"},
        {KIND::HALVANNI_VANGUARD, "Troop_HalvanniVanguard"},
        {KIND::HALVANNI_VANGUARD_MELEE, "Troop_HalvanniVanguardMelee"},
        {KIND::BRULGOTH, "Troop_Brulgoth"},
        {KIND::ULMAROTH_ROBOT, "Troop_UlmarothRobot"},
        {KIND::MORVANE_INFILTRATOR, "Troop_MorvaneInfiltrator"},
        {KIND::MORVANE_THRANDEL, "Troop_MorvaneThrandel"},
    };
    // The type is checked as well as the name, which catches a definition that is listed under the
    // wrong kind.
    for (const auto& c : cases) {
        const auto definition = cindral->GetDefaultDataBase(c.kind);
        ASSERT_NE(definition, nullptr) << c.definition;
        EXPECT_EQ(definition->name, c.definition);
        EXPECT_EQ(definition->GetEntityType(), c.kind) << c.definition;
    }
    // These kinds have no default definition. The message carries the enumerator's name and not
    // its number.
    const struct {
        KIND kind;
        const char* message;
    } missing[] = {
        {KIND::ORBDRONE, "Default data for the entity: ORBDRONE missing!"},
        {KIND::VEXIL_WARRIOR, "Default data for the entity: VEXIL_WARRIOR missing!"},
        {KIND::NONE, "Default data for the entity: NONE missing!"},
        {KIND::KYRATHI_FORGEWRIGHT, "Default data for the entity: KYRATHI_FORGEWRIGHT missing!"},
    };
    for (const auto& c : missing) {
        // Only std::invalid_argument is caught. Another exception type would leave the test body
        // and be reported by GoogleTest as a failure, and no exception at all reaches ADD_FAILURE.
        try {
            cindral->GetDefaultDataBase(c.kind);
            ADD_FAILURE() << c.message << " was not raised";
        } catch (const std::invalid_argument& error) {
            // Compares the characters of the two C strings; EXPECT_EQ would compare their
            // addresses.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// What: which blueprints the campaign offers under its options, for each pair of list flags.
// Actions: set the expansion switch and the weapon options, list the blueprints with each flag pair.
// End state: the expansion's blueprints only with the switch; weapon options only on weapons;
// weapons come before backpacks.
TEST_F(CindralLibraryCampaignTest, OfferedBlueprintsFollowTheExpansionSwitchThenTheWeaponOptions)
{
    const Names weapons{"Blueprint_SurgeAxe", "Blueprint_ArcRifle", "Blueprint_ShardMortar", "Blueprint_ThornCarbine"};
    const Names packs{"Blueprint_PlateHelm", "Blueprint_WardenPack"};
    // With availableWeapon 0 no weapon is dropped by that option, 1 drops the axe and the blade,
    // and 2 keeps just those two. Turning aoeWeapon off drops the mortar. For example, {true, 1,
    // true} starts from five weapons and leaves rifle, mortar and carbine. The pack lists change
    // with the expansion switch alone.
    const struct {
        bool dlc;
        int availableWeapon;
        bool aoeWeapon;
        Names weapons;
        Names packs;
    } cases[] = {
        {false, 0, true, weapons, packs},
        {true, 0, true,
         {"Blueprint_SurgeAxe", "Blueprint_ArcRifle", "Blueprint_ShardMortar", "Blueprint_ThornCarbine", "Blueprint_VeilBlade"},
         {"Blueprint_PlateHelm", "Blueprint_WardenPack", "Blueprint_WispPack"}},
        {true, 1, true,
         {"Blueprint_ArcRifle", "Blueprint_ShardMortar", "Blueprint_ThornCarbine"},
         {"Blueprint_PlateHelm", "Blueprint_WardenPack", "Blueprint_WispPack"}},
        {true, 2, false, {"Blueprint_SurgeAxe", "Blueprint_VeilBlade"},
         {"Blueprint_PlateHelm", "Blueprint_WardenPack", "Blueprint_WispPack"}},
        {false, 2, true, {"Blueprint_SurgeAxe"}, packs},
        {false, 0, false, {"Blueprint_SurgeAxe", "Blueprint_ArcRifle", "Blueprint_ThornCarbine"}, packs},
    };
    for (const auto& c : cases) {
        // Every row sets all three options, so no row depends on what the one before it left
        // behind.
        Options().SchismarDlc(c.dlc);
        Options().AvailableWeapon(c.availableWeapon);
        Options().AoeWeapon(c.aoeWeapon);
        const std::string label = "dlc " + std::to_string(c.dlc) + ", weapon " + std::to_string(c.availableWeapon) +
                                  ", aoe " + std::to_string(c.aoeWeapon);
        EXPECT_EQ(CindralLibrary::ConstraintIsAvailable(Blueprint::CONSTRAINT::DLC_SCHISMAR), c.dlc) << label;
        // Equal flags, both false or both true, mean no filtering by kind, so both pairs must give
        // the weapons followed by the packs.
        Names both = c.weapons;
        both.insert(both.end(), c.packs.begin(), c.packs.end());
        EXPECT_EQ(NamesOf(cindral->GetWeaponBlueprints()), c.weapons) << label;
        EXPECT_EQ(NamesOf(cindral->GetBackpackBlueprints()), c.packs) << label;
        EXPECT_EQ(NamesOf(cindral->GetAvailableBlueprints(false, false)), both) << label;
        EXPECT_EQ(NamesOf(cindral->GetAvailableBlueprints(true, true)), both) << label;
        EXPECT_EQ(NamesOf(cindral->GetAvailableBlueprints(true, false)), c.weapons) << label;
        EXPECT_EQ(NamesOf(cindral->GetAvailableBlueprints(false, true)), c.packs) << label;
    }
    // The unlock goes through the same rule: the expansion's blade stays locked without it.
    Options().SchismarDlc(false);
    // The call returns without an exception, so the refusal shows only in the blueprint's own
    // state.
    CindralLibrary::UnlockBlueprint(Named("Blueprint_VeilBlade"));
    EXPECT_FALSE(Named("Blueprint_VeilBlade")->IsUnlocked());
}

TEST_F(CindralLibraryCampaignTest, TroopBlueprintsCheckOnlyTheirConstraint)
{
    // These two options would hide the axe, the blade and the mortar among the weapons. The troop
    // list below stays complete, which shows that it does not consult them.
    Options().AvailableWeapon(1);
    Options().AoeWeapon(false);
    const Names base{"TroopBlueprint_Drudge",         "TroopBlueprint_Ranger",      "TroopBlueprint_RangerMelee",
                     "TroopBlueprint_Vanguard",       "TroopBlueprint_VanguardMelee", "TroopBlueprint_Brulgoth",
                     "TroopBlueprint_UlmarothRobot", "TroopBlueprint_MorvaneInfiltrator"};
    EXPECT_EQ(NamesOf(cindral->GetAvailableTroopBlueprints()), base);
    Options().SchismarDlc(true);
    // The expansion's troop is listed last, so the expected list is the base list with one name
    // added at the end.
    Names all = base;
    all.push_back("TroopBlueprint_MorvaneThrandel");
    EXPECT_EQ(NamesOf(cindral->GetAvailableTroopBlueprints()), all);

    const auto ranger = content.Named<HalvanniRangerDataBase>("Troop_HalvanniRanger");
    EXPECT_EQ(cindral->GetTroopBlueprint(ranger.get()), content.Named<TroopBlueprint>("TroopBlueprint_Ranger"));
    // A valid definition that no troop blueprint refers to gives null, the same answer as a null
    // argument.
    EXPECT_EQ(cindral->GetTroopBlueprint(content.Named<VexilWarriorDataBase>("Vexil Warrior").get()), nullptr);
    EXPECT_EQ(cindral->GetTroopBlueprint(nullptr), nullptr) << "no troop definition names no blueprint";
    // Two blueprints of one troop: the first listed.
    auto second = std::make_shared<TroopBlueprint>();
    second->troop = ranger;
    // Inserted at the front, the new blueprint comes before the shipped one for the same troop.
    // The answer therefore changes from TroopBlueprint_Ranger to this one.
    cindral->allTroopBlueprints.insert(cindral->allTroopBlueprints.begin(), second);
    EXPECT_EQ(cindral->GetTroopBlueprint(ranger.get()), second);
}

TEST_F(CindralLibraryCampaignTest, OutsideACampaignOnlyUnconstrainedContentIsAvailable)
{
    // From here on there are no campaign settings to read. Constrained content counts as
    // unavailable and the weapon list comes back empty, while packs and troops without a
    // constraint are still offered.
    SaveManager::Unload();
    EXPECT_TRUE(CindralLibrary::ConstraintIsAvailable(Blueprint::CONSTRAINT::NONE));
    EXPECT_FALSE(CindralLibrary::ConstraintIsAvailable(Blueprint::CONSTRAINT::DLC_SCHISMAR));
    EXPECT_TRUE(cindral->GetAvailableBlueprints(true, false).empty());
    EXPECT_EQ(NamesOf(cindral->GetBackpackBlueprints()), (Names{"Blueprint_PlateHelm", "Blueprint_WardenPack"}));
    // No weapon is on offer without a campaign, so there is nothing to pick a reward from.
    EXPECT_EQ(Pick(0.5f, true, false), "(none)");
    EXPECT_EQ(cindral->GetAvailableTroopBlueprints().size(), 8u);
}

// What: the reward near a quality, among the shipped weapons (0.2, 0.3, 0.55, 0.9; window 0.12).
// Actions: pick for 0.5 while the within and below ones are excluded, unlocked or promised.
// End state: the one within, else the highest below, else the lowest above, else none.
TEST_F(CindralLibraryCampaignTest, TheRewardIsWithinTheWindowElseBelowElseAbove)
{
    const auto axe = Named("Blueprint_SurgeAxe");
    const auto rifle = Named("Blueprint_ArcRifle");
    const auto mortar = Named("Blueprint_ShardMortar");
    const auto carbine = Named("Blueprint_ThornCarbine");
    // The window around 0.5 runs from 0.38 to 0.62, and the mortar at 0.55 is the one weapon
    // inside it.
    EXPECT_EQ(Pick(0.5f, true, false), "Blueprint_ShardMortar");
    EXPECT_EQ(Pick(0.5f, true, false, {mortar}), "Blueprint_ArcRifle") << "the highest below";
    EXPECT_EQ(Pick(0.5f, true, false, {mortar, rifle, axe}), "Blueprint_ThornCarbine") << "only above";
    EXPECT_EQ(Pick(0.5f, true, false, {mortar, rifle, axe, carbine}), "(none)");
    // With the axe excluded nothing lies at or below 0.22, so the nearest one above 0.1 is taken:
    // the rifle at 0.3.
    EXPECT_EQ(Pick(0.1f, true, false, {axe}), "Blueprint_ArcRifle") << "the lowest above";
    // Nothing but the excluded carbine lies above 0.83, so the pick falls back to the highest
    // below, the mortar at 0.55.
    EXPECT_EQ(Pick(0.95f, true, false, {carbine}), "Blueprint_ShardMortar");

    // Unlocking and promising last for the following picks. With the mortar unlocked the rifle at
    // 0.3 is the highest below, and once the rifle is promised too, the axe at 0.2 remains below
    // 0.5.
    Hub().tech->UnlockBlueprint(mortar);
    EXPECT_EQ(Pick(0.5f, true, false), "Blueprint_ArcRifle") << "an unlocked one is never a reward";
    Promise({rifle});
    EXPECT_EQ(Pick(0.5f, true, false), "Blueprint_SurgeAxe") << "nor one a pending mission promises";

    // Without a gameplay configuration the window is empty: 0.55 lies above 0.5.
    cindral->gameplayConfig = nullptr;
    // Both the promise and the unlock are undone, so the two picks below differ from the first one
    // of this test only through the missing configuration.
    Hub().story->GetPendingMissions().clear();
    Hub().tech->unlockedBlueprints.clear();
    EXPECT_EQ(Pick(0.5f, true, false), "Blueprint_ArcRifle");
    // A blueprint whose quality equals the request still counts as within an empty window.
    EXPECT_EQ(Pick(0.55f, true, false), "Blueprint_ShardMortar");
}

TEST_F(CindralLibraryCampaignTest, BelowAndAboveTakeTheFirstOfEqualQualities)
{
    const auto make = [](const char* name, float quality) {
        auto blueprint = std::make_shared<Blueprint>();
        blueprint->name = name;
        blueprint->quality = quality;
        return blueprint;
    };
    const auto firstLow = make("first low", 0.2f);
    const auto secondLow = make("second low", 0.2f);
    const auto firstHigh = make("first high", 0.9f);
    const auto secondHigh = make("second high", 0.9f);
    // The list order decides, not the names: "second low" stands before "first low". The shipped
    // window of 0.12 around 0.5 reaches neither 0.2 nor 0.9, so the picks below go through the
    // below and above rules.
    cindral->backpackBlueprints = {firstHigh, secondLow, secondHigh, firstLow};
    EXPECT_EQ(Pick(0.5f, false, true), "second low");
    // With both low ones excluded, the first listed of the two at 0.9 wins.
    EXPECT_EQ(Pick(0.5f, false, true, {secondLow, firstLow}), "first high");
}

// What: the window's exact bounds, the shuffle of what lies within, and the prerequisite rules.
// Actions: backpacks of 0.25, 0.75 and 0.5 (needs the 0.75 one) around 0.5 with a 0.25 window;
// scripted draws; then unlock and promise the prerequisite, then promise the rest.
// End state: both bounds are within and the drawn one comes first; the dependent pack only once
// its prerequisite is unlocked and not promised; nothing once all are promised.
TEST_F(CindralLibraryCampaignTest, WithinTheWindowTheShuffleDecidesAndPrerequisitesMustBeUnlocked)
{
    // The wide window spans 0.25 to 0.75 around 0.5. These values are exact in binary floating
    // point, so the packs at the bounds are compared without rounding.
    cindral->gameplayConfig = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_WideReward");
    // The dependent pack, Blueprint_WispPack, is offered only with the expansion, so the switch
    // must be on for its prerequisite to matter.
    Options().SchismarDlc(true);
    const auto helm = Named("Blueprint_PlateHelm");
    const auto warden = Named("Blueprint_WardenPack");
    using Draw = ScriptedRandom::Draw;
    // Installs a fresh script for one pick and then checks that every scripted draw was used. The
    // number of draws thus also proves how many candidates the library shuffled.
    const auto pickWith = [&](std::vector<Draw> draws) {
        auto random = std::make_shared<ScriptedRandom>(std::move(draws));
        Random::SetSource(random);
        const std::string picked = Pick(0.5f, false, true);
        EXPECT_TRUE(random->Done()) << random->Report();
        return picked;
    };
    // The forward shuffle of two: a draw over [0, 2), then one over [1, 2).
    EXPECT_EQ(pickWith({ScriptedRandom::Int(0, 2, 0), ScriptedRandom::Int(1, 2, 1)}), "Blueprint_PlateHelm");
    // A first draw of 1 brings the second candidate to the front, so the warden pack wins where a
    // draw of 0 kept the helm. The wisp pack is no candidate yet, because its prerequisite is
    // still locked.
    EXPECT_EQ(pickWith({ScriptedRandom::Int(0, 2, 1), ScriptedRandom::Int(1, 2, 1)}), "Blueprint_WardenPack");

    // Unlocking the warden pack does two things at once: it stops being a reward itself and it
    // makes the wisp pack eligible. There are still two candidates, now the helm and the wisp
    // pack, and the draw of 1 picks the second.
    Hub().tech->UnlockBlueprint(warden);
    EXPECT_EQ(pickWith({ScriptedRandom::Int(0, 2, 1), ScriptedRandom::Int(1, 2, 1)}), "Blueprint_WispPack");
    Promise({warden});
    // The range [0, 1) shows that a single candidate is left, and that even one candidate costs a
    // draw.
    EXPECT_EQ(pickWith({ScriptedRandom::Int(0, 1, 0)}), "Blueprint_PlateHelm") << "its prerequisite is promised";
    Promise({helm});
    // An empty script means that no random number may be drawn when there is nothing to choose
    // from.
    EXPECT_EQ(pickWith({}), "(none)");
}

TEST_F(CindralLibraryCampaignTest, ShippedEnemyDefinitionsAndSectorsAreReadFromTheLibrary)
{
    // Errors about other content are tolerated. Only messages that mention one of these file
    // prefixes, which the library's lookups rely on, fail the test.
    for (const std::string& error : content.result.errors) {
        for (const char* file : {"Blueprint_", "VexilsConfig_", "VexilUnitOrder_", "Sector_", "GameplayConfig_"}) {
            EXPECT_EQ(error.find(file), std::string::npos) << error;
        }
    }
    ASSERT_NE(cindral->vexilsConfig, nullptr);
    const VexilsConfig& vexils = *cindral->vexilsConfig;
    // Compares pointers, so the table must refer to the same object that the registry holds, not
    // to an equal copy.
    EXPECT_EQ(vexils.GetConfig(KIND::VEXIL_WARRIOR), content.Named<VexilWarriorDataBase>("Vexil Warrior"));
    EXPECT_EQ(vexils.GetConfig(KIND::VEXIL_LORD), content.Named<VexilLordDataBase>("VexilLord_Default"));
    // A kind listed without a definition and a kind not listed at all give the same answer, so
    // callers cannot tell them apart.
    EXPECT_EQ(vexils.GetConfig(KIND::VEXIL_MITE), nullptr) << "listed without a definition";
    EXPECT_EQ(vexils.GetConfig(KIND::VEXIL_SORVETH), nullptr) << "not listed";

    using TILESET = Exploration::Room::TILESET;
    EXPECT_EQ(cindral->GetSectorColor(TILESET::MORKHAL), (Brasswick::Engine::Color{0.24f, 0.55f, 0.78f, 1.0f}));
    EXPECT_EQ(cindral->GetSectorSprite(TILESET::SETHNAR), "pictures/sectors/banner_sethnar.png");
    EXPECT_EQ(cindral->GetSectorSprite(TILESET::TIRZHEL), "pictures/sectors/banner_tirzhel.png");
    EXPECT_EQ(cindral->GetSectorSprite(TILESET::STARHOLD), "") << "no sector of that tileset";

    const auto order = content.Named<VexilUnitOrderConfig>("VexilUnitOrder_Default");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->first, (std::vector<KIND>{KIND::VEXIL_WARRIOR}));
    EXPECT_EQ(order->last, (std::vector<KIND>{KIND::VEXIL_LORD}));
}

TEST_F(CindralLibraryCampaignTest, AnEmptyIdentityListIsReportedAtLoad)
{
    // Created after the fixture's first load, so it counts messages from the reloads in this test
    // alone.
    LogCapture log;
    cindral->LoadFields(Brasswick::Engine::FieldReader(libraryFields, "Config.json"));
    EXPECT_EQ(log.Count(LogType::Error, {"forgewrightInfos"}), 0);
    // Removing the key has the same effect as an empty list. The reload also discards the
    // identities read before, which is why the lookup at the end gives null.
    libraryFields.erase("forgewrightInfos");
    cindral->LoadFields(Brasswick::Engine::FieldReader(libraryFields, "Config.json"));
    EXPECT_EQ(log.Count(LogType::Error, {"Config.json", "CindralLibrary", "forgewrightInfos", "empty"}), 1);
    EXPECT_EQ(cindral->GetNextForgewrightInfo(), nullptr);
}

TEST_F(CindralLibraryCampaignTest, TheLevelPriceTableIsTheShippedOneAndAnUnknownOneIsReportedNamingFileAndField)
{
    LogCapture log;
    cindral->LoadFields(Brasswick::Engine::FieldReader(libraryFields, "Config.json"));
    ASSERT_NE(cindral->forgewrightXpConfig, nullptr);
    // The GUID in the scene resolves to the registry's own object, and the next check makes sure
    // that its price table was filled.
    EXPECT_EQ(cindral->forgewrightXpConfig, content.Named<Cindral::Hub::ForgewrightXP>("ForgewrightXP_Default"));
    EXPECT_FALSE(cindral->forgewrightXpConfig->values.empty());
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // A well-formed GUID that no definition carries, so the reference fails to resolve while the
    // text itself is valid.
    libraryFields["forgewrightXpConfig"] = "00000000-0000-4000-8000-0000000000fe";
    cindral->LoadFields(Brasswick::Engine::FieldReader(libraryFields, "Config.json"));
    EXPECT_EQ(log.Count(LogType::Error, {"Config.json", "forgewrightXpConfig"}), 1);
    // The failed reference clears the field; the table from the earlier load is not kept.
    EXPECT_EQ(cindral->forgewrightXpConfig, nullptr);
}

// Writes four broken files and one good one into the same folder, to show that a broken definition
// neither gets registered nor hinders the others.
TEST(LibraryContentTest, BrokenOrdersAndEnemyTablesAreLoadErrorsNamingTheFile)
{
    DefinitionFolder folder;
    // The key 18 is a known kind, so the error has to come from 55 in "last".
    folder.Write("VexilUnitOrderConfig", "UnknownKind", R"("first": [18], "last": [55])");
    folder.Write("VexilUnitOrderConfig", "WordKind", R"("first": ["VEXIL_WARRIOR"])");
    // The key is valid here and the GUID is unknown. In the next file it is the key that is wrong,
    // written as a word where a number is required.
    folder.Write("VexilsConfig", "MissingDefinition", R"("vexils": [{"key": 18, "value": "00000000-0000-4000-8000-0000000000fe"}])");
    folder.Write("VexilsConfig", "WordKey", R"("vexils": [{"key": "VEXIL_WARRIOR", "value": null}])");
    folder.Write("VexilUnitOrderConfig", "GoodOrder", R"("first": [18, 26], "last": [14])");
    const auto& result = folder.Load();
    const struct {
        const char* type;
        const char* name;
    } broken[] = {{"VexilUnitOrderConfig", "UnknownKind"},
                  {"VexilUnitOrderConfig", "WordKind"},
                  {"VexilsConfig", "MissingDefinition"},
                  {"VexilsConfig", "WordKey"}};
    for (const auto& c : broken) {
        EXPECT_TRUE(folder.ErrorNames(c.name)) << c.name;
        // Looked up by its own type and name: a definition that failed partway must not be found
        // with some of its fields set.
        EXPECT_EQ(folder.registry.FindByName(c.type, c.name), nullptr) << c.name << " is not half-registered";
    }
    // The message also names the field, and for an unknown kind the offending number, so the
    // author can find the spot in the file.
    EXPECT_TRUE(folder.ErrorNames("vexils"));
    EXPECT_TRUE(folder.ErrorNames("last: 55 is not an entity type"));
    // No message may mention GoodOrder, even though it was loaded together with the broken files.
    for (const std::string& error : result.errors) EXPECT_EQ(error.find("Good"), std::string::npos) << error;
    const auto order = folder.registry.FindByName<VexilUnitOrderConfig>("GoodOrder");
    ASSERT_NE(order, nullptr);
    // Shows the mapping from number to kind and that list order is kept: 18 is VEXIL_WARRIOR, 26
    // is VEXIL_RAVAGER, and 14 in "last" is VEXIL_LORD.
    EXPECT_EQ(order->first, (std::vector<KIND>{KIND::VEXIL_WARRIOR, KIND::VEXIL_RAVAGER}));
    EXPECT_EQ(order->last, (std::vector<KIND>{KIND::VEXIL_LORD}));
}

} // namespace
} // namespace Cindral::Dungeon::Entities
