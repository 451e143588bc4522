/*
 * Checks the team record of the hub, and near the end the technology record beside it, both in
 * play and across a save. Tests change the records through their own calls, then query them
 * directly or save, load and look at the new ones. Loading does more than read: it publishes the
 * colours to the global shader values, drops empty commander entries and then hands out identities
 * by position. Unlocked troops that no longer resolve stay in their list, so the queries have to
 * pass over them.
 */
#include "CampaignFixture.h"

#include "data/Equipment.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "framework/Platform/AchievementConfig.h"
#include "hub/Blueprint.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/HalvanniRangerData.h"
#include "hub/ShipSkillAddDeploymentPoints.h"
#include "hub/ShipSkillAugmentCognitionGauge.h"
#include "hub/TroopBlueprint.h"
#include "platform/render/ShaderGlobals.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"

#include <set>

namespace SaveTests {
namespace {

using Brasswick::Engine::Color;
using Brasswick::Engine::ShaderGlobals;
using Brasswick::Platform::AchievementConfig;
using Brasswick::Platform::PlatformAchievement;
using Cindral::Boot::GameplayConfig;
using Cindral::Dungeon::Entities::EntityControllableDataBase;
using Cindral::Dungeon::Entities::ForgewrightDataBase;
using Cindral::Hub::EntityData;
using Cindral::Hub::ForgewrightData;
using Cindral::Hub::ForgewrightInfo;
using Cindral::Hub::TroopBlueprint;
using Cindral::Saves::SaveDataStarholdTeam;
using KIND = SaveDataStarholdTeam::TYPE;

class TeamRecordTest : public CampaignTest {
protected:
    // Shader values are global to the process, so they are reset on both sides: here against what
    // earlier tests left, and in the destructor for the tests that follow.
    TeamRecordTest() { ShaderGlobals::Reset(); }
    ~TeamRecordTest() override { ShaderGlobals::Reset(); }

    SaveDataStarholdTeam& Team() { return *Hub().team; }

    std::shared_ptr<TroopBlueprint> Troop(std::string_view name)
    {
        auto troop = content.Named<TroopBlueprint>(name);
        EXPECT_TRUE(troop) << name;
        return troop;
    }

    // Uses the record's own call instead of filling the list, so duplicates and achievements are
    // handled as in play. The order of names becomes the order of the unlocked list.
    void Unlock(const std::vector<std::string>& names)
    {
        for (const auto& name : names) Team().UnlockedTroop(Troop(name));
    }

    std::shared_ptr<ForgewrightData> Commander(std::string_view definition)
    {
        // The cast gives null when the created record isn't a commander's, and nothing here
        // reports that.
        return std::dynamic_pointer_cast<ForgewrightData>(
            EntityData::Create(content.Named<ForgewrightDataBase>(definition)));
    }

    // Reads the disk at each call, so a test that compares two saves must keep the first text
    // before it saves again.
    std::string MetaFile() { return ReadText(Slot(std::to_string(campaign->data.index)) / "Meta.sav"); }
    std::string MetaRefFile() { return ReadText(Slot(std::to_string(campaign->data.index)) / "Meta.sav.ref"); }

    // The unit definitions of records, by name, in order.
    static std::vector<std::string> Definitions(const std::vector<std::shared_ptr<EntityData>>& records)
    {
        std::vector<std::string> names;
        // The records themselves must not be null; only a missing definition is shown as a
        // placeholder name.
        for (const auto& record : records) names.push_back(record->baseData ? record->baseData->name : "<none>");
        return names;
    }
};

TEST_F(TeamRecordTest, ColoursMissingFromTheFileReadAsTheDefaultPresetAreStoredPublishedAndSavedAgain)
{
    Hub().team = std::make_shared<SaveDataStarholdTeam>();  // as an older file without colours
    // The file is written before the load fills in the colours. That is why this first file has
    // none of them and the file of the second trip has all three.
    SaveAndLoad();
    EXPECT_EQ(MetaFile().find("cindralPrimaryColor"), std::string::npos) << "the first file has no colour";

    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralPrimaryColor"), GameplayConfig::riraPrimaryColor);
    // Looking for the key as well tells a published intensity from one that was never set.
    EXPECT_EQ(ShaderGlobals::All().count("CindralPrimaryIntensity"), 1u);
    EXPECT_EQ(ShaderGlobals::GetGlobalFloat("CindralPrimaryIntensity"), GameplayConfig::riraPrimaryIntensity);
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralSecondaryColor"), GameplayConfig::riraSecondaryColor);
    EXPECT_EQ(Team().GetPrimaryColor(), GameplayConfig::riraPrimaryColor);

    SaveAndLoad();
    const std::string saved = MetaFile();
    for (const char* field : {"cindralPrimaryColor", "cindralPrimaryIntensity", "cindralSecondaryColor"}) {
        EXPECT_NE(saved.find(field), std::string::npos) << field << " is stored once read";
    }
}

TEST_F(TeamRecordTest, SettersPublishWhatReadsBackAndALoadPublishesAllThree)
{
    // Primary and secondary come from two different presets, so mixing up the two would be
    // noticed.
    Team().SetPrimaryColor(GameplayConfig::brenlowPrimaryColor);
    Team().SetPrimaryIntensity(GameplayConfig::brenlowPrimaryIntensity);
    Team().SetSecondaryColor(GameplayConfig::vorhelmPrimaryColor);
    EXPECT_EQ(Team().GetPrimaryColor(), GameplayConfig::brenlowPrimaryColor);
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralPrimaryColor"), GameplayConfig::brenlowPrimaryColor);
    EXPECT_EQ(ShaderGlobals::GetGlobalFloat("CindralPrimaryIntensity"), GameplayConfig::brenlowPrimaryIntensity);
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralSecondaryColor"), GameplayConfig::vorhelmPrimaryColor);

    // Wipes what the setters published, so the values checked below can come only from the load.
    ShaderGlobals::Reset();
    SaveAndLoad();
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralPrimaryColor"), GameplayConfig::brenlowPrimaryColor);
    EXPECT_EQ(ShaderGlobals::GetGlobalFloat("CindralPrimaryIntensity"), GameplayConfig::brenlowPrimaryIntensity);
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralSecondaryColor"), GameplayConfig::vorhelmPrimaryColor);
}

TEST_F(TeamRecordTest, AfterALoadEachCommanderTakesTheIdentityOfItsPosition)
{
    for (const char* name : {"ForgewrightInfo_Ember", "ForgewrightInfo_Frost", "ForgewrightInfo_Moss"}) {
        cindral->forgewrightInfos.push_back(content.Named<ForgewrightInfo>(name));
        ASSERT_TRUE(cindral->forgewrightInfos.back()) << name;
    }
    // Five commanders meet three identities, so the positions run past the end of the identity
    // list.
    for (int i = 0; i < 5; ++i) {
        Team().AddForgewright(Commander("Forgewright_Aldren"));
        // Each commander starts with the third identity, so four of the five must change on load
        // for the test to pass.
        Team().forgewrightsData.back()->info = cindral->forgewrightInfos[2];  // whatever it had before
    }
    RegisterAllOf<ForgewrightDataBase>();
    RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts
    RegisterAllOf<ForgewrightInfo>();
    SaveAndLoad();

    ASSERT_EQ(Team().forgewrightsData.size(), 5u);
    // The position modulo the number of identities: 0, 1 and 2 match directly, then 3 % 3 gives 0
    // and 4 % 3 gives 1.
    const int expected[] = {0, 1, 2, 0, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Team().forgewrightsData[static_cast<std::size_t>(i)]->info, cindral->forgewrightInfos[static_cast<std::size_t>(expected[i])])
            << "commander " << i;
    }

    // Without the content library the identities stay as they are.
    const auto first = Team().forgewrightsData[0]->info;
    Brasswick::Engine::GameObject::DestroyImmediate(cindral);
    // The object is destroyed by now, so the fixture must not keep pointing to it.
    cindral = nullptr;
    // With the library present, DataLoaded would give commander 0 the same identity again and the
    // last check would pass for the wrong reason. So its absence is made sure of first.
    ASSERT_EQ(CindralLibrary::Instance(), nullptr);
    Team().DataLoaded();
    EXPECT_EQ(Team().forgewrightsData[0]->info, first);
}

TEST_F(TeamRecordTest, AnEmptyCommanderEntryInTheFileIsDroppedAtLoadBeforeIdentitiesAreGiven)
{
    for (const char* name : {"ForgewrightInfo_Ember", "ForgewrightInfo_Frost"}) {
        cindral->forgewrightInfos.push_back(content.Named<ForgewrightInfo>(name));
    }
    // The gap lies between the two, so dropping it moves the second commander from position 2 to
    // 1. With two identities, position 2 would wrap round to the first one and position 1 takes
    // the second. The check on the identity therefore shows that the drop comes before the handing
    // out.
    Team().forgewrightsData = {Commander("Forgewright_Aldren"), nullptr, Commander("Forgewright_Tovan")};
    RegisterAllOf<ForgewrightDataBase>();
    RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts
    RegisterAllOf<ForgewrightInfo>();
    SaveAndLoad();

    ASSERT_EQ(Team().forgewrightsData.size(), 2u);
    ASSERT_NE(Team().forgewrightsData[1], nullptr);
    EXPECT_EQ(Team().forgewrightsData[1]->baseData, content.Named<ForgewrightDataBase>("Forgewright_Tovan"));
    EXPECT_EQ(Team().forgewrightsData[1]->info, cindral->forgewrightInfos[1]);
    // The dropped entry is reported once, so the loss can be seen in the log.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"forgewrightsData"}), 1);
}

TEST_F(TeamRecordTest, EachTroopKindOfTheTableUnlocksItsAchievementOnce)
{
    const struct {
        const char* blueprint;
        const PlatformAchievement* achievement;  // null: a kind without one
    } cases[] = {
        {"TroopBlueprint_Ranger", &AchievementConfig::ACH_BASE_16()},
        {"TroopBlueprint_RangerMelee", &AchievementConfig::ACH_BASE_15()},
        {"TroopBlueprint_Vanguard", &AchievementConfig::ACH_BASE_18()},
        {"TroopBlueprint_VanguardMelee", &AchievementConfig::ACH_BASE_17()},
        {"TroopBlueprint_Brulgoth", &AchievementConfig::ACH_BASE_19()},
        {"TroopBlueprint_UlmarothRobot", &AchievementConfig::ACH_BASE_20()},
        {"TroopBlueprint_MorvaneInfiltrator", &AchievementConfig::ACH_BASE_27()},
        {"TroopBlueprint_MorvaneThrandel", &AchievementConfig::ACH_BASE_28()},
        {"TroopBlueprint_Drudge", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blueprint);
        // Unlocks and achievements would pile up from row to row, so both the team and the
        // platform's list start afresh.
        Hub().team = SaveDataStarholdTeam::GetDefault();
        platform->unlocked.clear();
        const auto troop = Troop(c.blueprint);
        Team().UnlockedTroop(troop);
        // The second unlock must change nothing: the list keeps one entry and the platform has
        // received one achievement.
        Team().UnlockedTroop(troop);
        EXPECT_EQ(Team().unlockedTroops, std::vector<std::shared_ptr<TroopBlueprint>>{troop});
        // The blueprint's own answer and the team's answer by kind must agree.
        EXPECT_TRUE(troop->IsUnlocked());
        EXPECT_TRUE(Team().IsTroopUnlocked(troop->type));
        if (c.achievement) {
            EXPECT_EQ(platform->unlocked, std::vector<std::string>{c.achievement->steamId});
        } else {
            // This kind is unlocked like the others but has no achievement, so nothing may reach
            // the platform.
            EXPECT_TRUE(platform->unlocked.empty());
        }
    }
}

TEST_F(TeamRecordTest, TroopQueriesMatchKindAndExactTierAndSkipEntriesThatNoLongerResolve)
{
    // Placed first, so a query that walks the list from the front meets the null before it can
    // find a match.
    Team().unlockedTroops.push_back(nullptr);  // a reference that no longer resolves
    Unlock({"TroopBlueprint_Ranger", "TroopBlueprint_RangerVeteran"});

    // The two blueprints are tiers 1 and 2 of the ranger, so tier 3 has to be refused although
    // lower tiers of the same kind are there.
    EXPECT_TRUE(Team().IsTroopTierUnlocked(KIND::HALVANNI_RANGER, 1));
    EXPECT_TRUE(Team().IsTroopTierUnlocked(KIND::HALVANNI_RANGER, 2));
    EXPECT_FALSE(Team().IsTroopTierUnlocked(KIND::HALVANNI_RANGER, 3));
    EXPECT_FALSE(Team().IsTroopTierUnlocked(KIND::HALVANNI_VANGUARD, 1));
    EXPECT_TRUE(Team().IsTroopUnlocked(KIND::HALVANNI_RANGER));
    // An entry without an asset must not be taken for a troop of the kind NONE.
    EXPECT_FALSE(Team().IsTroopUnlocked(KIND::NONE));
    // The list does hold a null here, so a plain comparison of pointers would answer yes. A null
    // question has to be refused before or during the search.
    EXPECT_FALSE(Team().IsTroopUnlocked(nullptr));
    EXPECT_FALSE(Troop("TroopBlueprint_Vanguard")->IsUnlocked());

    // Only the higher tier unlocked: the lower one is not, the tier must match exactly.
    Team().unlockedTroops.clear();
    Unlock({"TroopBlueprint_RangerVeteran"});
    EXPECT_FALSE(Team().IsTroopTierUnlocked(KIND::HALVANNI_RANGER, 1));
    EXPECT_TRUE(Team().IsTroopTierUnlocked(KIND::HALVANNI_RANGER, 2));
    EXPECT_FALSE(Team().IsTroopTierUnlocked(KIND::HALVANNI_RANGER, 3));
}

// Kept as the research shop has it, though the hub's rewards use the opposite rule.
TEST_F(TeamRecordTest, ATierIsUnlockableWhileItsRequiredBlueprintIsStillLocked)
{
    // The first two rows carry the rule: the veteran is unlockable while the ranger is locked, and
    // no longer once the ranger is unlocked. The third and fifth rows show that a blueprint
    // already unlocked is refused as well.
    const struct {
        std::vector<std::string> unlocked;
        const char* blueprint;
        bool unlockable;
    } cases[] = {
        {{}, "TroopBlueprint_RangerVeteran", true},
        {{"TroopBlueprint_Ranger"}, "TroopBlueprint_RangerVeteran", false},
        {{"TroopBlueprint_RangerVeteran"}, "TroopBlueprint_RangerVeteran", false},
        {{}, "TroopBlueprint_Ranger", true},
        {{"TroopBlueprint_Ranger"}, "TroopBlueprint_Ranger", false},
    };
    for (const auto& c : cases) {
        // Each row needs a team with no unlocks from the row before, since an extra one could turn
        // the answer round.
        Hub().team = SaveDataStarholdTeam::GetDefault();
        Unlock(c.unlocked);
        EXPECT_EQ(Team().IsTroopTierUnlockable(*Troop(c.blueprint)), c.unlockable)
            << c.blueprint << " with " << c.unlocked.size() << " unlocked";
    }
}

TEST_F(TeamRecordTest, BestAvailableTroopsTakeTheHighestTierOfEachKindInTheOrderFirstMet)
{
    // The first two rows give the same veteran, so the order of unlocking doesn't decide the tier.
    // In the fourth row the ranger is met second, and its later upgrade takes over that second
    // place instead of going to the end. In the last row the kind whose troop can't be made is
    // left out with one error, and its other blueprint isn't used instead.
    const struct {
        const char* name;
        std::vector<std::string> unlocked;
        std::vector<std::string> definitions;
        int errors;
    } cases[] = {
        {"tiers 1 then 2", {"TroopBlueprint_Ranger", "TroopBlueprint_RangerVeteran"}, {"Troop_HalvanniRangerVeteran"}, 0},
        {"tiers 2 then 1", {"TroopBlueprint_RangerVeteran", "TroopBlueprint_Ranger"}, {"Troop_HalvanniRangerVeteran"}, 0},
        {"an equal tier later does not replace",
         {"TroopBlueprint_RangerVeteran", "TroopBlueprint_RangerSharpshooter"},
         {"Troop_HalvanniRangerVeteran"},
         0},
        {"kinds in the order first met",
         {"TroopBlueprint_Vanguard", "TroopBlueprint_Ranger", "TroopBlueprint_Brulgoth", "TroopBlueprint_RangerVeteran"},
         {"Troop_HalvanniVanguard", "Troop_HalvanniRangerVeteran", "Troop_Brulgoth"},
         0},
        {"a kind whose best troop cannot be made",
         {"TroopBlueprint_Drudge", "TroopBlueprint_UlmarothRobot", "TroopBlueprint_UlmarothPrototype"},
         {"Troop_Drudge"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hub().team = SaveDataStarholdTeam::GetDefault();
        // Every row also carries an entry without an asset, which must neither add a troop nor
        // cause an error.
        Team().unlockedTroops.push_back(nullptr);
        Unlock(c.unlocked);
        // Cleared after the unlocks, so only errors raised by the call below are counted.
        log.entries.clear();
        EXPECT_EQ(Definitions(Team().GetBestAvailableTroops()), c.definitions);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"An entity data has to be created"}), c.errors);
    }
}

TEST_F(TeamRecordTest, BestAvailableTroopsAreFreshRecordsOfTheirKindEveryCall)
{
    Unlock({"TroopBlueprint_Ranger", "TroopBlueprint_Vanguard"});
    const auto first = Team().GetBestAvailableTroops();
    const auto second = Team().GetBestAvailableTroops();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    // Two calls with two records each must give four different GUIDs. If a record were handed out
    // twice, a change to a troop from one call would reach the troop from the other.
    std::set<std::string> guids;
    for (const auto& records : {first, second}) {
        for (const auto& record : records) guids.insert(record->GetGuid().ToString());
    }
    EXPECT_EQ(guids.size(), 4u);
    // The record has to be of the ranger's own class, not just a general one that carries the
    // ranger's definition.
    EXPECT_NE(std::dynamic_pointer_cast<Cindral::Hub::HalvanniRangerData>(first[0]), nullptr);
    EXPECT_EQ(first[0]->baseData, Troop("TroopBlueprint_Ranger")->troop);

    const auto vanguard = Team().GetTroop(KIND::HALVANNI_VANGUARD);
    ASSERT_NE(vanguard, nullptr);
    EXPECT_EQ(vanguard->baseData, Troop("TroopBlueprint_Vanguard")->troop);
    // No troop of this kind is unlocked here, so there is nothing to build and the answer is null.
    EXPECT_EQ(Team().GetTroop(KIND::BRULGOTH), nullptr);
}

TEST_F(TeamRecordTest, APopulatedTeamAndTechnologyRecordReadBackEqualWithAssetsByReference)
{
    RegisterAllOf<ForgewrightDataBase>();
    RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts
    RegisterAllOf<TroopBlueprint>();
    RegisterAllOf<Cindral::Hub::Blueprint>();
    RegisterAllOf<Cindral::Hub::ShipSkillAddDeploymentPoints>();
    RegisterAllOf<Cindral::Hub::ShipSkillAugmentCognitionGauge>();
    Team().SetPrimaryColor(GameplayConfig::brenlowPrimaryColor);
    Team().SetPrimaryIntensity(GameplayConfig::brenlowPrimaryIntensity);
    Team().SetSecondaryColor(GameplayConfig::brenlowSecondaryColor);
    Team().AddForgewright(Commander("Forgewright_Aldren"));
    Team().AddForgewright(Commander("Forgewright_Tovan"));
    // Only the second commander gets points, so a load that swapped the two would show.
    Team().forgewrightsData[1]->skillTreePoints = 4;
    // The vanguard is unlocked first, so the comparison after the load checks the order as well as
    // the contents.
    Unlock({"TroopBlueprint_Vanguard", "TroopBlueprint_Ranger"});
    Team().nbForgewrightSlots = 4;
    Team().nbTroopSlots = 2;
    auto& tech = *Hub().tech;
    tech.UnlockBlueprint(content.Named<Cindral::Hub::Blueprint>("Blueprint_SurgeAxe"));
    tech.UnlockBlueprint(content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle"));
    tech.AddShipSkill(content.Named<Cindral::Hub::ShipSkillAugmentCognitionGauge>("ShipSkill_CognitionLens"));
    tech.AddShipSkill(content.Named<Cindral::Hub::ShipSkillAddDeploymentPoints>("ShipSkill_ExtraBerths"));
    // 12.5 is exact in binary, so the value can be compared with plain equality after its trip
    // through the file.
    tech.reduceTroopDeploymentCost = 12.5f;
    const std::string guid0 = Team().forgewrightsData[0]->GetGuid().ToString();
    const std::string guid1 = Team().forgewrightsData[1]->GetGuid().ToString();
    // The lists are copied because `tech` refers to the record from before the load. The checks
    // afterwards go through the hub again to reach the loaded one.
    const auto blueprints = tech.unlockedBlueprints;
    const auto shipSkills = tech.unlockedShipSkills;

    SaveAndLoad();
    // Kept now, because the save at the end of the test writes over the same file.
    const std::string firstFile = MetaFile();
    const std::string refs = MetaRefFile();
    // The second entry of each list is taken, so a side file that held only the first of each
    // would fail.
    const std::vector<std::shared_ptr<Brasswick::Engine::ContentAsset>> referenced = {
        content.Named<ForgewrightDataBase>("Forgewright_Tovan"), Troop("TroopBlueprint_Ranger"), blueprints[1],
        shipSkills[1]};
    for (const auto& asset : referenced) {
        EXPECT_NE(refs.find(asset->guid.ToString()), std::string::npos) << asset->name << " is listed by GUID";
    }
    EXPECT_EQ(firstFile.find("troopType"), std::string::npos) << "no asset is written inline";

    EXPECT_EQ(Team().GetPrimaryColor(), GameplayConfig::brenlowPrimaryColor);
    EXPECT_EQ(Team().GetPrimaryIntensity(), GameplayConfig::brenlowPrimaryIntensity);
    EXPECT_EQ(Team().GetSecondaryColor(), GameplayConfig::brenlowSecondaryColor);
    ASSERT_EQ(Team().forgewrightsData.size(), 2u);
    EXPECT_EQ(Team().forgewrightsData[0]->GetGuid().ToString(), guid0);
    EXPECT_EQ(Team().forgewrightsData[1]->GetGuid().ToString(), guid1);
    EXPECT_EQ(Team().forgewrightsData[1]->baseData, content.Named<ForgewrightDataBase>("Forgewright_Tovan"));
    EXPECT_EQ(Team().forgewrightsData[1]->skillTreePoints, 4);
    EXPECT_EQ(Team().unlockedTroops,
              (std::vector<std::shared_ptr<TroopBlueprint>>{Troop("TroopBlueprint_Vanguard"), Troop("TroopBlueprint_Ranger")}));
    EXPECT_EQ(Team().nbForgewrightSlots, 4);
    EXPECT_EQ(Team().nbTroopSlots, 2);
    EXPECT_EQ(Hub().tech->unlockedBlueprints, blueprints);
    EXPECT_EQ(Hub().tech->unlockedShipSkills, shipSkills);
    // The test sets neither of these two numbers itself; they follow from the ship skills added
    // above. A load that applied a skill on top of its saved bonus would give larger numbers.
    EXPECT_EQ(Hub().tech->additionalDeploymentPoints, 2);
    EXPECT_EQ(Hub().tech->cognitionBonusPoint, 1);
    EXPECT_EQ(Hub().tech->reduceTroopDeploymentCost, 12.5f);

    SaveAndLoad();
    EXPECT_EQ(MetaFile(), firstFile) << "the same record writes the same file";
}

TEST_F(TeamRecordTest, ATroopBlueprintGoneFromTheGameReadsAsAnEntryEveryQuerySkips)
{
    RegisterAllOf<TroopBlueprint>();
    Unlock({"TroopBlueprint_Vanguard", "TroopBlueprint_Ranger"});
    SaveResult result;
    // Save and load are called separately here, because the blueprint has to disappear between the
    // two.
    SaveManager::Save(campaign, TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;

    // A later version of the game no longer ships the vanguard blueprint.
    const auto vanguard = Troop("TroopBlueprint_Vanguard");
    std::erase_if(database.refObjects, [&vanguard](const auto& ref) { return ref->refObj == vanguard; });
    // The list of references was edited directly, so the database is rebuilt before the load looks
    // anything up in it.
    database.BuildDataBase();
    SaveManager::Load(campaign->data.index, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    // The load made a new campaign. Without this step the fixture would still hold the old one,
    // where both blueprints are present.
    campaign = SaveManager::Get(campaign->data.index);

    // The entry of the lost blueprint still takes up its place, so the size of this list is not
    // the number of usable troops.
    EXPECT_EQ(Team().unlockedTroops.size(), 2u);
    EXPECT_FALSE(Team().IsTroopUnlocked(KIND::HALVANNI_VANGUARD));
    EXPECT_TRUE(Team().IsTroopTierUnlocked(KIND::HALVANNI_RANGER, 1));
    EXPECT_EQ(Definitions(Team().GetBestAvailableTroops()), std::vector<std::string>{"Troop_HalvanniRanger"});
    // The blueprint object itself is still alive in the test, so it can be unlocked again. The
    // leftover entry must not be mistaken for it and block the unlock as a duplicate.
    Team().UnlockedTroop(vanguard);
    EXPECT_TRUE(Team().IsTroopUnlocked(vanguard.get()));
}

} // namespace
} // namespace SaveTests
