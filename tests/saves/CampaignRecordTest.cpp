// The hub record as a whole: filled as a campaign fills it, written into its slot, read back and
// written again; and the shipped save database, which must list every asset a hub record can
// name.

#include "StoryFixture.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/SectorConfig.h"
#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/MissionData.h"
#include "hub/ShipSkillAddDeploymentPoints.h"
#include "hub/ShipSkillAugmentCognitionGauge.h"
#include "hub/ShipSkillReduceTroopDeploymentCost.h"
#include "hub/StatsContainer.h"
#include "hub/TroopBlueprint.h"
#include "saves/SaveDataStarholdBattle.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/RoomData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Cindral::Hub::Blueprint;
using Cindral::Hub::Canticle;
using Cindral::Hub::TroopBlueprint;
using Cindral::Dungeon::Exploration::Glyph;
using Cindral::Dungeon::Exploration::RoomData;
using TEMPLATE = Cindral::Saves::SaveDataStarholdBattle::TEMPLATE;

// Supplies a campaign whose hub record is filled part by part, and the raw text of the files it is
// saved to. Tests can therefore compare both the objects read back and the exact bytes written.
class CampaignRecordTest : public StoryTest {
protected:
    // The asset kinds that FillCampaign puts into the record are registered here, before a test
    // body runs. A new kind of asset in FillCampaign needs its line here too.
    CampaignRecordTest()
    {
        RegisterAllOf<Mission>();
        RegisterAllOf<Canticle>();
        RegisterAllOf<SectorConfig>();
        RegisterAllOf<Glyph>();
        RegisterAllOf<Blueprint>();
        RegisterAllOf<Cindral::Hub::ShipSkillAddDeploymentPoints>();
        RegisterAllOf<Cindral::Hub::ShipSkillAugmentCognitionGauge>();
        RegisterAllOf<Cindral::Hub::ShipSkillReduceTroopDeploymentCost>();
        RegisterAllOf<TroopBlueprint>();
        RegisterAllOf<RoomData>();
        RegisterAllOf<Cindral::Hub::ForgewrightInfo>();
        RegisterAllOf<Cindral::Dungeon::Entities::ForgewrightDataBase>();
        RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts
        // The order matters: a commander's position indexes this list, so position 0 gets Ember
        // and position 1 gets Frost.
        cindral->forgewrightInfos = {content.Named<Cindral::Hub::ForgewrightInfo>("ForgewrightInfo_Ember"),
                                     content.Named<Cindral::Hub::ForgewrightInfo>("ForgewrightInfo_Frost")};
    }

    // Looks up a shipped asset by type and name. A missing asset fails the test by name but still
    // returns null to the caller.
    template <class T>
    std::shared_ptr<T> Asset(std::string_view name)
    {
        auto asset = content.Named<T>(name);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so work only
        // in functions returning void.
        EXPECT_TRUE(asset) << "no shipped asset " << name;
        return asset;
    }

    // Every part of the hub record holds something, inserted out of name order so an ordering
    // by name or by address would show.
    void FillCampaign()
    {
        auto& hub = Hub();
        auto& options = hub.Settings();
        options.Difficulty(Cindral::Saves::SaveDataStarholdSettings::DIFFICULTY::HARD);
        options.Awakening(false);
        // Zero is a real choice here and not "unset". An unset NoctrineStart reads as 300, so a
        // save that dropped zeros would show up after loading.
        options.NoctrineStart(0);
        options.Canticle(1);

        // By name Hushmere would come first. Starting with TamingTheVessant exposes a save or load
        // that sorts the list.
        hub.canticles->owneds = {Asset<Canticle>("Canticle_TamingTheVessant"), Asset<Canticle>("Canticle_Hushmere"),
                                 Asset<Canticle>("Canticle_Yssalune")};
        // The same asset is also in the owned list, so the record names it twice.
        hub.canticles->preSelected = {Asset<Canticle>("Canticle_Hushmere")};
        hub.resources->data = 420;

        hub.tech->UnlockBlueprint(Asset<Blueprint>("Blueprint_SurgeAxe"));
        hub.tech->UnlockBlueprint(Asset<Blueprint>("Blueprint_ArcRifle"));
        // Adding a skill also applies its effect: this one raises additionalDeploymentPoints,
        // which the round trip later expects to be exactly 2.
        hub.tech->AddShipSkill(Asset<Cindral::Hub::ShipSkillAddDeploymentPoints>("ShipSkill_ExtraBerths"));
        hub.tech->AddShipSkill(Asset<Cindral::Hub::ShipSkillAugmentCognitionGauge>("ShipSkill_CognitionLens"));

        auto& story = *hub.story;
        story.EndIntroTutorial();
        // Only this hub tutorial is marked as ended. The team tutorial stays open, so the reader
        // can check that the two flags are kept apart.
        story.tutoHubMissions->isEnded = true;
        // The two countdowns get different values, 37 and 41, so that swapping them on the way
        // through the file is noticed.
        story.OverallVexilCountdown(37);
        story.VirtualOverallVexilCountdown(41);
        // The mission stays in a variable because its awake gauge is shared with the current
        // deployment further down.
        auto offered = Pending("Mission_Sethnar_02");
        offered->awakeGauge->SetAwakeValue(12);
        offered->blueprintRewards.push_back(Asset<Blueprint>("Blueprint_PlateHelm"));
        // One failed mission and one with the helper's default state: both belong to the missions
        // done, which must number 2 after loading.
        Done("Mission_Morkhal_01", MISSION_STATE::FAILED);
        Done("Mission_Sethnar_01");
        story.AddUnlockedSector(sethnar);
        story.AddUnlockedSector(morkhal);
        // Tide, Ember, Tide gives two entries and not three: Tide first with a count of 2, then
        // Ember with 1. The repeat must raise the count without moving or doubling the entry.
        story.IncreaseGlyph(Asset<Glyph>("Glyph_Tide"));
        story.IncreaseGlyph(Asset<Glyph>("Glyph_Ember"));
        story.IncreaseGlyph(Asset<Glyph>("Glyph_Tide"));

        auto& team = *hub.team;
        team.SetPrimaryColor({0.1f, 0.2f, 0.3f, 1.0f});
        team.SetPrimaryIntensity(0.5f);
        int position = 0;
        for (const char* name : {"Forgewright_Tovan", "Forgewright_Aldren"}) {
            // Create returns the general entity record, so it is cast down to the commander's
            // type. The cast gives null if the data base produced another kind.
            auto record = std::dynamic_pointer_cast<Cindral::Hub::ForgewrightData>(Cindral::Hub::EntityData::Create(
                content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>(name)));
            // A fatal assertion leaves only this helper, not the test that called it. A caller
            // that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(record) << name;
            // As a loaded campaign has them: the identity of the commander's position.
            record->info = cindral->GetForgewrightInfo(position++);
            team.AddForgewright(record);
        }
        team.UnlockedTroop(Asset<TroopBlueprint>("TroopBlueprint_Vanguard"));
        team.UnlockedTroop(Asset<TroopBlueprint>("TroopBlueprint_Ranger"));
        // Different slot counts, 4 and 2, keep the two fields from being mistaken for each other.
        team.nbForgewrightSlots = 4;
        team.nbTroopSlots = 2;

        // Three calls for two rooms: the second battle in Sethnar_Fight_02 joins that room's
        // entry, giving TEMPLATE_3 then TEMPLATE_2, in the order played.
        hub.battle->AddBattle(Asset<RoomData>("Sethnar_Fight_02"), TEMPLATE::TEMPLATE_3);
        hub.battle->AddBattle(Asset<RoomData>("Morkhal_Fight_01"), TEMPLATE::TEMPLATE_1);
        hub.battle->AddBattle(Asset<RoomData>("Sethnar_Fight_02"), TEMPLATE::TEMPLATE_2);
        hub.battle->dialogVexilWarriorStart->isEnded = true;

        hub.gameStats->missionDone = 2;
        (*hub.gameStats->vexilsKilled).push_back(Cindral::Dungeon::Entities::EntityDataBase::TYPE::VEXIL_WARRIOR);
        auto run = std::make_shared<Cindral::Hub::Deployment>();
        // The run points at the very gauge of the offered mission, not at a copy. Saving must keep
        // this sharing, or the two would drift apart after a load.
        run->awakeGauge = offered->awakeGauge;
        hub.currentDeployment = run;
        auto finished = std::make_shared<Cindral::Hub::Deployment>();
        // The finished deployment gets a gauge of its own, so the record holds both a shared and
        // an unshared one.
        finished->awakeGauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
        hub.deployments = {finished};
    }

    // The record itself and the side file with its asset references are read as plain text, both
    // from slot 0.
    std::string MetaFile() { return ReadText(Slot("0") / "Meta.sav"); }
    std::string MetaRefs() { return ReadText(Slot("0") / "Meta.sav.ref"); }
};

// Saves, loads and saves again. Equal files show that nothing was lost or reordered between the
// two writes, and the field checks after them show that the loaded objects hold the intended
// values.
TEST_F(CampaignRecordTest, AFullHubRecordReadsBackAsItWasWrittenAndWritesTheSameFileAgain)
{
    ASSERT_NO_FATAL_FAILURE(FillCampaign());
    SaveOk(campaign, TYPE::NORMAL);
    // Both texts are kept now, because the saves that follow write to the same slot.
    const std::string first = MetaFile();
    const std::string firstRefs = MetaRefs();
    // Messages logged while the campaign was filled and first saved are dropped, so the counts
    // below cover just the next save and load.
    log.entries.clear();

    const auto loaded = SaveAndLoad();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning), 0);
    // It is the loaded campaign that is written here, not the one filled by hand, so the
    // comparison covers what loading produced.
    SaveOk(loaded, TYPE::NORMAL);
    EXPECT_EQ(MetaFile(), first) << "a record read back writes the very same file";
    EXPECT_EQ(MetaRefs(), firstRefs);

    auto& hub = *loaded->dataStarhold;
    EXPECT_EQ(hub.Settings().Difficulty(), Cindral::Saves::SaveDataStarholdSettings::DIFFICULTY::HARD);
    EXPECT_FALSE(hub.Settings().Awakening());
    EXPECT_EQ(hub.Settings().NoctrineStart(), 0);
    EXPECT_EQ(hub.canticles->owneds,
              (std::vector<std::shared_ptr<Canticle>>{Asset<Canticle>("Canticle_TamingTheVessant"),
                                                     Asset<Canticle>("Canticle_Hushmere"),
                                                     Asset<Canticle>("Canticle_Yssalune")}))
        << "the owned canticles keep the order they were gained in";
    EXPECT_EQ(hub.resources->data, 420);
    // The skill is in the loaded list and its effect is in the stored number. Applying the skill
    // again at load would push the total above 2.
    EXPECT_EQ(hub.tech->additionalDeploymentPoints, 2) << "effects are stored, not applied again at load";
    EXPECT_EQ(hub.tech->unlockedShipSkills.size(), 2u);
    EXPECT_EQ(hub.story->OverallVexilCountdown(), 37);
    EXPECT_EQ(hub.story->VirtualOverallVexilCountdown(), 41);
    EXPECT_TRUE(hub.story->tutoHubMissions->isEnded);
    EXPECT_FALSE(hub.story->tutoHubTeam->isEnded);
    ASSERT_EQ(hub.story->GetPendingMissions().size(), 1u);
    const auto& offered = hub.story->GetPendingMissions().front();
    EXPECT_EQ(offered->awakeGauge->GetAwakeValue(), 12);
    // Comparing shared pointers compares addresses, so a second gauge with the same value of 12
    // would fail.
    EXPECT_EQ(hub.currentDeployment->awakeGauge, offered->awakeGauge) << "the run and its offer share one gauge";
    EXPECT_EQ(hub.story->GetMissionsDone().size(), 2u);
    EXPECT_EQ(hub.story->GetGlyphCount(Asset<Glyph>("Glyph_Tide").get()), 2);
    ASSERT_EQ(hub.story->glyphs.size(), 2u);
    EXPECT_EQ(hub.story->glyphs.front().first, Asset<Glyph>("Glyph_Tide")) << "glyphs keep the order found";
    ASSERT_EQ(hub.team->forgewrightsData.size(), 2u);
    // The second commander, at position 1, must get back the Frost identity as the same object
    // that the configuration lists.
    EXPECT_EQ(hub.team->forgewrightsData[1]->info, cindral->forgewrightInfos[1]);
    // 0.5 has an exact binary form, so a plain equality check on the float is sound.
    EXPECT_EQ(hub.team->GetPrimaryIntensity(), 0.5f);
    EXPECT_EQ(hub.team->nbTroopSlots, 2);
    ASSERT_EQ(hub.battle->battlesDone.size(), 2u);
    EXPECT_EQ(hub.battle->battlesDone[0].first, Asset<RoomData>("Sethnar_Fight_02"));
    // The templates stay under their room in the order the battles were added, not sorted by
    // template.
    EXPECT_EQ(hub.battle->battlesDone[0].second, (std::vector<TEMPLATE>{TEMPLATE::TEMPLATE_3, TEMPLATE::TEMPLATE_2}));
    EXPECT_TRUE(hub.battle->dialogVexilWarriorStart->isEnded);
    EXPECT_EQ(hub.gameStats->missionDone, 2);
    EXPECT_EQ(hub.deployments.size(), 1u);
}

// The record file holds values and the side file holds asset GUIDs. The test also checks that an
// option nobody set or read leaves no key in the file.
TEST_F(CampaignRecordTest, AssetsAreWrittenAsReferencesByGuidAndUnreadOptionsStayOut)
{
    FillCampaign();
    // A campaign record as an older file leaves it: options never read are not written.
    Hub().settings = std::make_shared<Cindral::Saves::SaveDataStarholdSettings>();
    // The fresh settings replace those FillCampaign had set, so Permadeath is the one option with
    // a value. Calling other getters before the save could fill in more options and spoil the
    // check.
    Hub().settings->Permadeath(true);
    SaveOk(campaign, TYPE::NORMAL);

    const nlohmann::json meta = nlohmann::json::parse(MetaFile());
    const nlohmann::json& options = meta["settings"];
    EXPECT_EQ(options["permadeath"], true);
    for (const char* absent : {"difficulty", "ironmanMod", "awakening", "canticle"}) {
        EXPECT_FALSE(options.contains(absent)) << absent;
    }
    const std::string refs = MetaRefs();
    // A braced list in a loop needs a single element type, so the different assets are cast to
    // their common base, which carries the guid and name used below.
    for (const auto& asset : {std::static_pointer_cast<Brasswick::Engine::ContentAsset>(Asset<Canticle>("Canticle_Hushmere")),
                              std::static_pointer_cast<Brasswick::Engine::ContentAsset>(Named("Mission_Sethnar_02")),
                              std::static_pointer_cast<Brasswick::Engine::ContentAsset>(Asset<Glyph>("Glyph_Tide")),
                              std::static_pointer_cast<Brasswick::Engine::ContentAsset>(Asset<RoomData>("Sethnar_Fight_02")),
                              std::static_pointer_cast<Brasswick::Engine::ContentAsset>(morkhal)}) {
        // The two checks belong together: the GUID must be in the side file and must not be in the
        // record as well.
        EXPECT_NE(refs.find(asset->guid.ToString()), std::string::npos) << asset->name << " by GUID in the side file";
        EXPECT_EQ(MetaFile().find(asset->guid.ToString()), std::string::npos) << asset->name << " not in the record";
    }
}

TEST_F(CampaignRecordTest, SkippingTheTutorialGoesThroughTheHubRecord)
{
    // The difficulty is chosen before the skip, so the 500 resources expected below are those of a
    // casual campaign.
    Hub().Settings().Difficulty(Cindral::Saves::SaveDataStarholdSettings::DIFFICULTY::CASUAL);
    Hub().SkipTutorial();
    EXPECT_TRUE(TheStory().IsIntroTutorialEnded());
    EXPECT_TRUE(TheStory().IsBackFromTutorialEnded());
    EXPECT_EQ(Hub().resources->data, 500);
    // Comparing vectors checks the order as well: Morkhal has to be unlocked before Sethnar.
    EXPECT_EQ(TheStory().GetUnlockedSectors(), (std::vector<std::shared_ptr<SectorConfig>>{morkhal, sethnar}));
}

// The mission is offered before the skill is gained, and the same object must then report more
// points. The capacity is therefore worked out when asked, not fixed when the mission is offered.
TEST_F(CampaignRecordTest, AnOfferedMissionTakesTheBaseCapacityAndTheShipUpgrades)
{
    const auto offered = Pending("Mission_Sethnar_01");
    const int base = cindral->gameplayConfig->baseMissionDeploymentCapacity;
    EXPECT_EQ(offered->GetDeploymentPoints(), base);
    Hub().tech->AddShipSkill(Asset<Cindral::Hub::ShipSkillAddDeploymentPoints>("ShipSkill_ExtraBerths"));
    EXPECT_EQ(offered->GetDeploymentPoints(), base + Hub().tech->additionalDeploymentPoints);
    // Without this check, a skill that added 0 points would satisfy the sum above.
    EXPECT_GT(Hub().tech->additionalDeploymentPoints, 0);
}

} // namespace
} // namespace SaveTests

namespace SaveTests {
namespace {

// Saving a campaign writes each asset it names by its entry in the configuration scene's save
// database; an asset missing there could not be saved. Every shipped asset of the kinds a hub,
// mission or battle record holds must therefore be listed (the shipped folder alone: the tests'
// own rooms are no asset of the game).
TEST(ShippedSaveDataBaseTest, ListsEveryAssetAHubRecordCanName)
{
    LogCapture log;
    GameContent content{CINDRAL_SOURCE_CONTENT_DIR};
    ASSERT_TRUE(content.result.Ok()) << content.result.errors.front();
    Brasswick::Engine::Application app{CINDRAL_SOURCE_CONTENT_DIR};
    // The component types have to be known before the scene is loaded, since the scene's objects
    // are built from them.
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    ASSERT_NE(app.Scenes().LoadScene("Config"), nullptr);
    app.Tick();
    // The database is an object of the Config scene, so it is fetched after the scene has loaded
    // and the application has run one tick.
    const auto* database = Cindral::Saves::SaveDataBaseObject::Instance();
    ASSERT_NE(database, nullptr);
    // Counts the assets compared, so that finding no assets at all cannot pass as success.
    int checked = 0;
    for (const char* type : {"Mission", "Canticle", "SectorConfig", "Glyph", "Blueprint", "TroopBlueprint", "RoomData",
                             "ForgewrightInfo", "ForgewrightDataBase", "ShipSkillAddDeploymentPoints",
                             "ShipSkillAddForgewright", "ShipSkillAugmentCognitionGauge",
                             "ShipSkillReduceTroopDeploymentCost", "HalvanniRangerDataBase", "HalvanniVanguardDataBase",
                             "Player", "VexilWarriorDataBase", "VexilMiteDataBase", "DungeonEvent", "DungeonModifier",
                             "Buff", "BuffPlayer", "BuffPlayerOnly", "BuffPlayerReduceCognition",
                             "BuffPlayerCognitionPerTurn", "BuffIconData", "Skill"}) {
        for (const auto& asset : content.registry.AllOfType(type)) {
            const auto ref = database->GetRef(asset);
            ASSERT_NE(ref, nullptr);
            // Getting a reference back is not enough. It must carry the asset's own GUID, which is
            // how a listed asset is told from one that is absent.
            EXPECT_EQ(ref->guid, asset->guid.ToString()) << type << " " << asset->name << " is not in the save database";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    // Every part a commander can plug (the slot parts) is written by reference with its record.
    int parts = 0;
    for (const auto& asset : content.registry.AllOfType("Equipment")) {
        const auto equipment = std::dynamic_pointer_cast<Cindral::Dungeon::Data::Equipment>(asset);
        // Skips equipment without the commander customisation behaviour, as well as assets that
        // are not Equipment once cast. Just the parts a commander can plug are counted and
        // checked.
        if (!equipment || !equipment->Get<Cindral::Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>()) continue;
        const auto ref = database->GetRef(asset);
        ASSERT_NE(ref, nullptr);
        EXPECT_EQ(ref->guid, asset->guid.ToString()) << "the part " << asset->name << " is not in the save database";
        ++parts;
    }
    // The filter above could drop everything, so at least one part must have reached the check.
    EXPECT_GT(parts, 0);
}

} // namespace
} // namespace SaveTests
