/*
 * Loads slot folders kept in the source tree through the current save code and checks what becomes
 * of them. Each test reads a kept folder into a map of names and bytes, copies it into slot 0 of
 * the temporary data folder, loads it and inspects the hub record through the campaign. The newest
 * slot must also survive a save unchanged, while the older ones lack certain fields and show which
 * values are filled in. The kept files are written in one place alone, when the fixture files are
 * being rewritten.
 */
#include "CampaignFixture.h"

#include "support/FixtureFiles.h"

#include "data/Equipment.h"
#include "entities/ForgewrightDataBase.h"
#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeModifierContainer.h"
#include "hub/ShipSkillAddDeploymentPoints.h"
#include "hub/ShipSkillAugmentCognitionGauge.h"
#include "hub/StatsContainer.h"
#include "hub/TroopBlueprint.h"
#include "platform/render/ShaderGlobals.h"
#include "saves/SaveDataStarholdBattle.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"

#include <algorithm>
#include <map>
#include <string>

namespace SaveTests {
namespace {

using Cindral::Dungeon::Entities::ForgewrightDataBase;
using Cindral::Hub::Canticle;
using Cindral::Hub::ForgewrightData;
using Cindral::Saves::SaveDataStarholdBattle;

// A slot saved by an earlier build, kept in the source tree: it loads, and saving it again
// writes every data file byte for byte as it was.
class SavedSlotFixtureTest : public CampaignTest {
protected:
    SavedSlotFixtureTest()
    {
        // These globals outlive a test, so they are reset before and after each one.
        Brasswick::Engine::ShaderGlobals::Reset();
        // The hub record refers to shipped assets. The types Populate uses are registered here,
        // before any slot is saved or loaded.
        RegisterAllOf<Canticle>();
        RegisterAllOf<ForgewrightDataBase>();
        RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts
        RegisterAllOf<Cindral::Hub::TroopBlueprint>();
        RegisterAllOf<Cindral::Hub::Blueprint>();
        RegisterAllOf<Cindral::Hub::ShipSkillAddDeploymentPoints>();
        RegisterAllOf<Cindral::Hub::ShipSkillAugmentCognitionGauge>();
    }
    ~SavedSlotFixtureTest() override { Brasswick::Engine::ShaderGlobals::Reset(); }

    // A campaign some missions in: commanders and troops, technology, canticles, battles fought,
    // statistics and finished runs.
    void Populate()
    {
        // The numbers set below are repeated as expectations in the tests, for example 140
        // resources, two commanders and level 3. Changing one means rewriting the kept slot and
        // adjusting the checks with it.
        auto& hub = Hub();
        auto& team = *hub.team;
        // Create returns a more general type, hence the cast. The order of these two calls fixes
        // the indices: Aldren is 0 and Tovan is 1.
        team.AddForgewright(std::dynamic_pointer_cast<ForgewrightData>(
            Cindral::Hub::EntityData::Create(content.Named<ForgewrightDataBase>("Forgewright_Aldren"))));
        team.AddForgewright(std::dynamic_pointer_cast<ForgewrightData>(
            Cindral::Hub::EntityData::Create(content.Named<ForgewrightDataBase>("Forgewright_Tovan"))));
        // Just the second commander is changed, so the slot holds one commander as created and one
        // with progress.
        team.forgewrightsData[1]->skillTreePoints = 4;
        team.forgewrightsData[1]->level = 3;
        team.UnlockedTroop(content.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_Vanguard"));
        team.UnlockedTroop(content.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_Ranger"));
        team.nbForgewrightSlots = 4;
        auto& tech = *hub.tech;
        tech.UnlockBlueprint(content.Named<Cindral::Hub::Blueprint>("Blueprint_SurgeAxe"));
        tech.AddShipSkill(content.Named<Cindral::Hub::ShipSkillAddDeploymentPoints>("ShipSkill_ExtraBerths"));
        // 12.5 has an exact binary form, so writing it as text and reading it back loses nothing.
        tech.reduceTroopDeploymentCost = 12.5f;
        hub.canticles->owneds.push_back(content.Named<Canticle>("Canticle_Yssalune"));
        hub.canticles->preSelected.push_back(content.Named<Canticle>("Canticle_Hushmere"));
        hub.resources->data = 140;
        hub.story->overallVexilCountdown = 37;
        // The room comes from the base fixture, which has already registered it.
        hub.battle->AddBattle(room, SaveDataStarholdBattle::TEMPLATE::TEMPLATE_2);
        hub.gameStats->missionDone = 3;
        hub.gameStats->kills = 58;
        hub.gameStats->playedTurns = 211;
        hub.deployments.push_back(std::make_shared<Cindral::Hub::Deployment>());
        hub.deployments.push_back(std::make_shared<Cindral::Hub::Deployment>());
        // A separate object, not one of the two in the list, so the list still counts two after
        // loading.
        hub.currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
    }

    // Every file of a folder with its bytes, by name.
    static std::map<std::string, std::string> Files(const fs::path& folder)
    {
        std::map<std::string, std::string> files;
        // Does not go into subfolders, unlike Snapshot. A missing folder throws here and ends the
        // test.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) files[entry.path().filename().string()] = FixtureFiles::Read(entry.path());
        }
        return files;
    }

    // Puts those files in slot 0 as the only save there and loads it as the current campaign.
    void LoadIntoSlotZero(const std::map<std::string, std::string>& files)
    {
        // The order matters: the manager lets go of its states, the old folder goes so that no
        // leftover file mixes with the copied ones, and the refresh comes once the new files are
        // in place, before the load by index.
        SaveManager::Unload();
        fs::remove_all(Slot("0"));
        for (const auto& [name, bytes] : files) FixtureFiles::Write(Slot("0") / name, bytes);
        SaveManager::RefreshSaveStates();
        SaveResult result;
        SaveManager::Load(0, result);
        // On failure campaign keeps its earlier value. The tests call this inside
        // ASSERT_NO_FATAL_FAILURE so that they do not go on to check the wrong campaign.
        ASSERT_TRUE(result.Succeeded()) << result.error;
        // Loading makes a new state, so campaign must be set again before the tests inspect it or
        // save it.
        campaign = SaveManager::Get(0);
        // The checks that follow reach into the hub record, so a state without one stops here.
        ASSERT_TRUE(campaign && campaign->dataStarhold);
    }

    fs::path kept = FixtureFiles::Path("saves/data/HubSlot");
};

} // namespace

TEST_F(SavedSlotFixtureTest, AKeptSlotLoadsAndSavesBackToTheSameBytes)
{
    // In rewriting mode the kept slot is first made anew from Populate, and the test then runs on
    // those new files. Such a run shows that saving is repeatable, not that older files still
    // load.
    if (FixtureFiles::Rewriting()) {
        Populate();
        SaveOk(campaign, TYPE::NORMAL);
        // Removes files that the present save no longer writes; writing over the folder would
        // leave them behind.
        fs::remove_all(kept);
        for (const auto& [name, bytes] : Files(Slot("0"))) FixtureFiles::Write(kept / name, bytes);
    }
    // Held in memory before loading, so the comparison below does not depend on what happens to
    // slot 0.
    const std::map<std::string, std::string> before = Files(kept);
    ASSERT_TRUE(before.count("Meta.sav") && before.count("Meta.sav.ref")) << kept;

    ASSERT_NO_FATAL_FAILURE(LoadIntoSlotZero(before));
    // Spot checks that the values were really read: equal bytes alone would not show what the
    // loaded record holds.
    EXPECT_EQ(Hub().resources->data, 140);
    EXPECT_EQ(Hub().team->forgewrightsData.size(), 2u);
    EXPECT_EQ(Hub().deployments.size(), 2u);
    EXPECT_EQ(Hub().team->forgewrightsData[1]->level, 3);

    SaveOk(campaign, TYPE::NORMAL);
    const std::map<std::string, std::string> after = Files(Slot("0"));
    // Goes through the kept files: each must be there again with the same bytes. A file found just
    // in the new save is not compared.
    for (const auto& [name, bytes] : before) {
        ASSERT_TRUE(after.count(name)) << name << " is written again";
        EXPECT_EQ(after.at(name), bytes) << name;
    }
}

// A slot written before commander records kept their names, progression, sheet and parts loads
// its commanders with their definitions' values and slot parts, ready to deploy.
TEST_F(SavedSlotFixtureTest, ASlotFromBeforeTheCommanderRecordTakesItsDefinitionsValuesAndParts)
{
    const std::map<std::string, std::string> before = Files(FixtureFiles::Path("saves/data/HubSlotBeforeCommanderRecord"));
    ASSERT_TRUE(before.count("Meta.sav"));
    // Guards the test itself. If the kept file were rewritten with the field in it, the checks
    // below would pass without any value being filled in.
    ASSERT_EQ(before.at("Meta.sav").find("\"augmentCapacity\""), std::string::npos) << "the slot predates the fields";
    ASSERT_NO_FATAL_FAILURE(LoadIntoSlotZero(before));
    ASSERT_EQ(Hub().team->forgewrightsData.size(), 2u);
    for (const auto& commander : Hub().team->forgewrightsData) {
        // The expected values come from the definition the commander refers to, not from fixed
        // numbers, so a change to the shipped content does not break the test.
        const auto definition = std::dynamic_pointer_cast<ForgewrightDataBase>(commander->baseData);
        ASSERT_NE(definition, nullptr);
        // Adds the definition's name to any failure in this pass of the loop.
        SCOPED_TRACE(definition->name);
        EXPECT_EQ(commander->firstname, definition->firstname);
        EXPECT_EQ(commander->lastname, definition->lastname);
        EXPECT_EQ(commander->xp, definition->xp);
        EXPECT_EQ(commander->augmentCapacity, definition->augmentCapacity);
        EXPECT_EQ(commander->GetCustomizations(), definition->GetSlotEquipments());
        ASSERT_NE(commander->statistics, nullptr);
        EXPECT_FALSE(commander->IsNaked());
    }
    // Filling in must not overwrite what the file does hold: level 3 comes from the slot.
    EXPECT_EQ(Hub().team->forgewrightsData[1]->level, 3) << "the saved level stays";
}

// A slot written before commanders had levels still loads, its commanders at level 0.
TEST_F(SavedSlotFixtureTest, ASlotFromBeforeLevelsLoadsWithItsCommandersAtLevelZero)
{
    const std::map<std::string, std::string> before = Files(FixtureFiles::Path("saves/data/HubSlotBeforeLevels"));
    ASSERT_TRUE(before.count("Meta.sav"));
    // The quotes are part of the search, so a longer key that merely contains the word does not
    // count.
    ASSERT_EQ(before.at("Meta.sav").find("\"level\""), std::string::npos) << "the slot predates levels";
    ASSERT_NO_FATAL_FAILURE(LoadIntoSlotZero(before));
    ASSERT_EQ(Hub().team->forgewrightsData.size(), 2u);
    EXPECT_EQ(Hub().team->forgewrightsData[0]->level, 0);
    // Populate gives this commander level 3, but this slot has no such field, so 0 shows the
    // default. The 4 skill points checked next come from the file.
    EXPECT_EQ(Hub().team->forgewrightsData[1]->level, 0);
    EXPECT_EQ(Hub().team->forgewrightsData[1]->skillTreePoints, 4) << "the rest of the record as saved";
    EXPECT_EQ(Hub().resources->data, 140);
}

// A slot written before unit records kept their attributes loads its commanders with the
// default attributes under that slot's own commander-health option (+50 %: raw health 12 gives
// 18), although no campaign is current while the slot is read; saving writes them.
TEST_F(SavedSlotFixtureTest, ASlotFromBeforeAttributesGivesItsCommandersTheDefaultsOfItsOwnOptions)
{
    const std::map<std::string, std::string> before = Files(FixtureFiles::Path("saves/data/HubSlotBeforeAttributes"));
    ASSERT_TRUE(before.count("Meta.sav"));
    ASSERT_EQ(before.at("Meta.sav").find("\"attributes\""), std::string::npos) << "the slot predates attributes";
    ASSERT_NO_FATAL_FAILURE(LoadIntoSlotZero(before));
    // Checked first because the expected health rests on it: without the 50 % the value would stay
    // at 12 rather than 18.
    ASSERT_EQ(Hub().Settings().ForgewrightLife(), 50);
    ASSERT_EQ(Hub().team->forgewrightsData.size(), 2u);
    for (const auto& commander : Hub().team->forgewrightsData) {
        // This 12 is the number of attributes and has nothing to do with the raw health of 12.
        EXPECT_EQ(commander->attributes.GetAll().size(), 12u);
        EXPECT_FLOAT_EQ(commander->attributes.GetValue<Cindral::Dungeon::Data::AttributeHPMax>(), 18.0f);
    }

    SaveOk(campaign, TYPE::NORMAL);
    // The same key was absent from the kept file above, so finding it now shows that the save
    // added the filled-in attributes to slot 0.
    EXPECT_NE(FixtureFiles::Read(Slot("0") / "Meta.sav").find("\"attributes\""), std::string::npos);
}

} // namespace SaveTests
