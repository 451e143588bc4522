/*
 * Exercises the campaign's hub record, its options, canticles, battles, dialog states, statistics
 * and run list, through defaults, saving and loading. Most tests put recognisable values into the
 * live record, save it, change the written JSON through a callback, load again and check both the
 * record and the warnings logged. Damage falls into two groups: a missing or empty part is
 * replaced by defaults or dropped and the load goes on, while a value of the wrong kind or outside
 * its enum fails the whole load. Live state is read through Hub(), which the tests call again
 * after a load instead of keeping earlier references.
 */
#include "CampaignFixture.h"

#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/CanticleUnlockObjectiveCompleteMission.h"
#include "hub/Deployment.h"
#include "hub/StatsContainer.h"
#include "saves/SaveDataStarholdBattle.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "tasks/exploration/RoomData.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Brasswick::Engine::LogType;
using Cindral::Hub::Canticle;
using Cindral::Saves::SaveDataStarhold;
using Cindral::Saves::SaveDataStarholdBattle;
using TEMPLATE = SaveDataStarholdBattle::TEMPLATE;
using json = nlohmann::json;

// A campaign whose slot file the test edits as a player (or a broken tool) might.
class HubRecordTest : public CampaignTest {
protected:
    // The member initialisers below run after the base class is built but before this body, so
    // their lookups cannot depend on the registrations or on the configuration set here. Whatever
    // the tests save and load does come after both.
    HubRecordTest()
    {
        RegisterAllOf<Canticle>();
        RegisterAllOf<Cindral::Dungeon::Exploration::RoomData>();
        cindral->canticleConfig = content.Named<Cindral::Hub::CanticleConfig>("CanticleConfig_Default");
    }

    // Uses EXPECT because ASSERT needs a function returning void. A name that is not found is
    // reported with its text and yields null, so a test that dereferences the result must assert
    // it first.
    std::shared_ptr<Canticle> Named(const char* name)
    {
        auto canticle = content.Named<Canticle>(name);
        EXPECT_TRUE(canticle) << name;
        return canticle;
    }

    // Writes the campaign without loading it back, for a test that wants to look at the text of
    // the file itself.
    void Save()
    {
        SaveOk(campaign, TYPE::NORMAL);
    }


    // The four differ in how they become available: at 0 missions only this one is, at 2 the
    // Vessant joins it, at 5 Hushmere does, and the Harvest appears only when owned. The expected
    // lists in the tests rest on these thresholds.
    std::shared_ptr<Canticle> yssalune = Named("Canticle_Yssalune");                  // no objective
    std::shared_ptr<Canticle> hushmere = Named("Canticle_Hushmere");                  // 5 missions
    std::shared_ptr<Canticle> vessant = Named("Canticle_TamingTheVessant");           // 2 missions
    std::shared_ptr<Canticle> ciphrant = Named("Canticle_CiphrantHarvest");           // not configured
    // A second room beside the fixture's own, needed to show that battles are grouped by room.
    std::shared_ptr<Cindral::Dungeon::Exploration::RoomData> otherRoom =
        content.Named<Cindral::Dungeon::Exploration::RoomData>("Morkhal_Fight_02");
};

// Checks the fresh record first, then dirties it and resets it, so the second half proves a real
// reset and not merely a good starting state.
TEST_F(HubRecordTest, GetDefaultMakesFreshSubRecordsAndSetDefaultValuesDropsEarlierContents)
{
    auto hub = SaveDataStarhold::GetDefault();
    ASSERT_TRUE(hub->settings && hub->canticles && hub->resources && hub->tech && hub->story && hub->team &&
                hub->battle && hub->gameStats);
    EXPECT_EQ(hub->Settings().NoctrineStart(), 300);
    EXPECT_TRUE(hub->canticles->owneds.empty() && hub->canticles->preSelected.empty());
    EXPECT_EQ(hub->resources->data, 0);
    EXPECT_TRUE(hub->battle->battlesDone.empty());
    // DialogStates hands out pointers to the owning slots, not to the states, so one dereference
    // gives the shared pointer and a second one the state.
    for (auto* state : hub->battle->DialogStates()) {
        ASSERT_TRUE(*state);
        EXPECT_FALSE((*state)->isEnded);
    }
    EXPECT_TRUE(hub->gameStats->sufferedDamageType && hub->gameStats->attacksDone && hub->gameStats->vexilsKilled);
    EXPECT_EQ(hub->gameStats->missionDone, 0);
    EXPECT_TRUE(hub->deployments.empty());
    EXPECT_FALSE(hub->currentDeployment);

    // These copies keep the old objects alive across the reset. Without them a new object could be
    // allocated at the freed address and the inequality checks would mean nothing.
    const auto oldSettings = hub->settings;
    const auto oldStats = hub->gameStats;
    // Moves one value in each of several parts off its default, so that a part the reset skipped
    // would show up below.
    hub->Settings().Difficulty(Cindral::Saves::SaveDataStarholdSettings::DIFFICULTY::HARD);
    hub->resources->data = 40;
    hub->canticles->owneds.push_back(yssalune);
    hub->battle->AddBattle(room, TEMPLATE::TEMPLATE_2);
    hub->gameStats->missionDone = 4;
    hub->deployments.push_back(std::make_shared<Cindral::Hub::Deployment>());
    hub->currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
    hub->SetDefaultValues();
    EXPECT_NE(hub->settings, oldSettings);
    EXPECT_NE(hub->gameStats, oldStats);
    EXPECT_EQ(hub->Settings().Difficulty(), Cindral::Saves::SaveDataStarholdSettings::DIFFICULTY::NORMAL);
    EXPECT_EQ(hub->resources->data, 0);
    EXPECT_TRUE(hub->canticles->owneds.empty());
    EXPECT_TRUE(hub->battle->battlesDone.empty());
    EXPECT_EQ(hub->gameStats->missionDone, 0);
    EXPECT_TRUE(hub->deployments.empty());
    EXPECT_FALSE(hub->currentDeployment);
}

TEST_F(HubRecordTest, AFileWithoutOptionsReadsThemAtTheirDefaultsAndKeepsTheRecordMadeThen)
{
    // Both options are set away from their defaults of NORMAL and 300, so old values that leaked
    // through the load would be noticed.
    Hub().Settings().Difficulty(Cindral::Saves::SaveDataStarholdSettings::DIFFICULTY::HARD);
    Hub().Settings().NoctrineStart(0);
    SaveAndEdit([](json& hub) { hub.erase("settings"); });
    ASSERT_TRUE(Load().Succeeded());
    ASSERT_TRUE(Hub().settings) << "made by the load hook";
    // Held so that the accessor calls that follow can be shown to return this same record and not
    // build another on each read.
    const auto made = Hub().settings;
    EXPECT_EQ(Hub().Settings().Difficulty(), Cindral::Saves::SaveDataStarholdSettings::DIFFICULTY::NORMAL);
    EXPECT_EQ(Hub().Settings().NoctrineStart(), 300);
    EXPECT_EQ(Hub().settings, made);

    Save();
    const json written = json::parse(ReadText(MetaFile()));
    ASSERT_TRUE(written.contains("settings"));
    // The fallback of -1 differs from the expected value, so an option absent from the file fails
    // here instead of passing by accident.
    EXPECT_EQ(written["settings"].value("noctrineStart", -1), 300);
    EXPECT_EQ(written["settings"].value("canticle", -1), 3) << "every option is stored, read or not";
}

TEST_F(HubRecordTest, APartialOptionsRecordKeepsWhatIsPresentEvenZeroAndFalse)
{
    // Rebuilds the options with the serializer's two bookkeeping keys and three chosen values.
    // False, 0 and -1 are the values a loader would lose if it took a falsy or negative value for
    // a missing one; noctrineStart would then read 300.
    SaveAndEdit([](json& hub) {
        json& settings = hub["settings"];
        json kept = {{"$type", settings["$type"]}, {"$id", settings["$id"]}};
        kept["awakening"] = false;
        kept["noctrineStart"] = 0;
        kept["extraMovement"] = -1;
        settings = kept;
    });
    ASSERT_TRUE(Load().Succeeded());
    auto& settings = Hub().Settings();
    EXPECT_FALSE(settings.Awakening());
    EXPECT_EQ(settings.NoctrineStart(), 0);
    EXPECT_EQ(settings.ExtraMovement(), -1);
    // From here on the options are absent from the file and must come from the defaults.
    EXPECT_EQ(settings.Canticle(), 3);
    EXPECT_TRUE(settings.NarrativeEvent());
    EXPECT_EQ(settings.AwakeningRoom(), 2);
    EXPECT_TRUE(settings.AchievementsDisabled());
}

TEST_F(HubRecordTest, UnlockedCanticlesAreTheUnlockedNotOwnedThenTheOwnedInTheirOrder)
{
    ASSERT_TRUE(yssalune && hushmere && vessant && ciphrant);
    // The canticle holds its objective through a base type, so the cast also proves which kind was
    // read from the content.
    auto objective = std::dynamic_pointer_cast<Cindral::Hub::CanticleUnlockObjectiveCompleteMission>(
        hushmere->unlockObjective);
    ASSERT_TRUE(objective) << "the objective is embedded in the canticle's content file";
    EXPECT_EQ(objective->missionToComplete, 5);
    EXPECT_EQ(yssalune->type, Cindral::Hub::CANTICLE::YSSALUNE);

    using List = std::vector<std::shared_ptr<Canticle>>;
    // In the case names A is yssalune, C is vessant and D is ciphrant. Take the last case: 5
    // missions unlock yssalune, hushmere and vessant, but yssalune is owned, so it is left out of
    // the first part and appended after the other two. Ciphrant is not configured and so enters a
    // list only by being owned.
    const struct {
        const char* name;
        int missionsDone;
        List owned;
        List expected;
    } cases[] = {
        {"nothing owned, one mission short", 1, {}, {yssalune}},
        {"objective met at exactly its threshold", 2, {}, {yssalune, vessant}},
        {"owned C then D", 2, {vessant, ciphrant}, {yssalune, vessant, ciphrant}},
        {"owned D then C", 2, {ciphrant, vessant}, {yssalune, ciphrant, vessant}},
        {"an owned entry that no longer resolves", 2, {nullptr, ciphrant}, {yssalune, vessant, ciphrant}},
        {"owned A moves to the end", 5, {yssalune}, {hushmere, vessant, yssalune}},
    };
    for (const auto& c : cases) {
        // Both inputs are replaced for each case, so no case leans on the one before it.
        Hub().gameStats->missionDone = c.missionsDone;
        Hub().canticles->owneds = c.owned;
        EXPECT_EQ(Hub().GetUnlockedCanticles(), c.expected) << c.name;
    }
    // Index 5 must stay the last case, because this check and the one below read the state that
    // the loop's final pass leaves behind.
    EXPECT_EQ(Hub().canticles->owneds, cases[5].owned) << "a new list; the owned set is left alone";

    // The mission count is still 5 here, yet hushmere and vessant vanish: unlocking by objective
    // goes through the configuration.
    cindral->canticleConfig = nullptr;
    EXPECT_EQ(Hub().GetUnlockedCanticles(), cases[5].owned) << "without a configuration only the owned";
}

TEST_F(HubRecordTest, OwnedCanticlesKeepTheirOrderThroughTheStoreAndStaySet)
{
    // The two lists order their shared entries differently, so sorting either one or copying one
    // into the other would be caught. Entries are compared by pointer, which means a loaded
    // canticle must resolve to the same content object.
    Hub().canticles->owneds = {vessant, yssalune, ciphrant};
    Hub().canticles->preSelected = {ciphrant, vessant};
    Hub().gameStats->missionDone = 3;
    Hub().gameStats->steps = 12.5f;
    Hub().gameStats->orrivaxKilled = true;
    (*Hub().gameStats->attacksDone)[Cindral::Hub::StatsContainer::DAMAGE_TYPE::HEALTH_ENERGETIC] = 7;
    SaveAndLoad();
    EXPECT_EQ(Hub().canticles->owneds, (std::vector<std::shared_ptr<Canticle>>{vessant, yssalune, ciphrant}));
    EXPECT_EQ(Hub().canticles->preSelected, (std::vector<std::shared_ptr<Canticle>>{ciphrant, vessant}));
    // This asks about ownership and not about objectives: yssalune is in the owned list, hushmere
    // is not, and null is answered with false.
    EXPECT_TRUE(Hub().canticles->IsCanticleUnlocked(yssalune));
    EXPECT_FALSE(Hub().canticles->IsCanticleUnlocked(hushmere));
    EXPECT_FALSE(Hub().canticles->IsCanticleUnlocked(nullptr));
    EXPECT_EQ(Hub().gameStats->missionDone, 3);
    EXPECT_FLOAT_EQ(Hub().gameStats->steps, 12.5f);
    EXPECT_TRUE(Hub().gameStats->orrivaxKilled);
    EXPECT_EQ(Hub().gameStats->attacksDone->at(Cindral::Hub::StatsContainer::DAMAGE_TYPE::HEALTH_ENERGETIC), 7);

    // A repeat and an empty entry written into the file are dropped at load.
    SaveAndEdit([](json& hub) {
        // The repeat is added before the null is put in front, since owneds[0] must still be a
        // real canticle when it is copied. The list becomes null, vessant, yssalune, ciphrant,
        // vessant, and the load must keep the first vessant, not the last, to give back the
        // original order.
        json& owneds = hub["canticles"]["owneds"];
        owneds.push_back(owneds[0]);
        owneds.insert(owneds.begin(), nullptr);
        hub["canticles"]["preSelected"].push_back(nullptr);
    });
    ASSERT_TRUE(Load().Succeeded());
    EXPECT_EQ(Hub().canticles->owneds, (std::vector<std::shared_ptr<Canticle>>{vessant, yssalune, ciphrant}));
    EXPECT_EQ(Hub().canticles->preSelected, (std::vector<std::shared_ptr<Canticle>>{ciphrant, vessant}));
    // The repeat is logged once under its canticle's name.
    EXPECT_EQ(log.Count(LogType::Warning, {"Canticle_TamingTheVessant", "twice"}), 1);
}

TEST_F(HubRecordTest, BattlesDoneKeepOneEntryPerRoomAndTemplatesInTheOrderAdded)
{
    auto& battle = *Hub().battle;
    battle.AddBattle(room, TEMPLATE::TEMPLATE_3);
    // Adding the same pair again must change nothing, neither the number of rooms nor the room's
    // template list.
    battle.AddBattle(room, TEMPLATE::TEMPLATE_3);
    ASSERT_EQ(battle.battlesDone.size(), 1u);
    EXPECT_EQ(battle.battlesDone[0].second, std::vector<TEMPLATE>{TEMPLATE::TEMPLATE_3});
    // The other room is added between two battles of the first one, so the later template has to
    // join an entry that is no longer the last. Templates stay in the order added, 3 before 1, and
    // are not sorted.
    battle.AddBattle(otherRoom, TEMPLATE::TEMPLATE_10);
    battle.AddBattle(room, TEMPLATE::TEMPLATE_1);
    // A battle already done does not by itself rule out having it again.
    EXPECT_TRUE(battle.CanHaveBattle(room, TEMPLATE::TEMPLATE_3));

    // A copy, since it is compared with the record that exists after the load.
    const auto expected = battle.battlesDone;
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(expected[0].first, room);
    EXPECT_EQ(expected[0].second, (std::vector<TEMPLATE>{TEMPLATE::TEMPLATE_3, TEMPLATE::TEMPLATE_1}));
    EXPECT_EQ(expected[1].first, otherRoom);

    SaveAndLoad();
    EXPECT_EQ(Hub().battle->battlesDone, expected);
    // Compares the full text of two successive saves, which also catches changes in order or
    // numbering that reading the record back would hide.
    const std::string first = ReadText(MetaFile());
    SaveAndLoad();
    EXPECT_EQ(ReadText(MetaFile()), first) << "the same record writes the same file";

    // A room that no longer resolves is dropped, the others stay in order.
    SaveAndEdit([](json& hub) { hub["battle"]["battlesDone"][0]["key"] = nullptr; });
    // Entry 0 was the first room with its two templates; both go with it, and the other room moves
    // up to index 0.
    ASSERT_TRUE(Load().Succeeded());
    ASSERT_EQ(Hub().battle->battlesDone.size(), 1u);
    EXPECT_EQ(Hub().battle->battlesDone[0].first, otherRoom);
    EXPECT_EQ(log.Count(LogType::Warning, {"battlesDone"}), 1);
}

TEST_F(HubRecordTest, DisableDialogEndsAllTwentyOneStatesThemselves)
{
    auto& battle = *Hub().battle;
    const auto states = battle.DialogStates();
    ASSERT_EQ(states.size(), 21u);
    std::vector<SaveDataStarholdBattle::BattleDialogState*> objects;
    // Remembers the address of each state before the call. Comparing them afterwards shows that
    // the flag was set in place, so a holder of a state sees it end.
    for (auto* state : states) objects.push_back(state->get());
    battle.DisableDialog();
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(states[i]->get(), objects[i]) << "state " << i << " is the object handed out";
        EXPECT_TRUE((*states[i])->isEnded) << "state " << i;
    }

    // Read back ended; a state missing from the file, or written empty, is a fresh one.
    SaveAndEdit([](json& hub) {
        // One state is removed and another written as null, because a loader can meet either form
        // and both must give a state that has not ended.
        hub["battle"].erase("dialogVexilWarriorStart");
        hub["battle"]["dialogVexilLordStart"] = nullptr;
    });
    ASSERT_TRUE(Load().Succeeded());
    auto& loaded = *Hub().battle;
    // Asserted before the fields are dereferenced below, as a null state would crash the test
    // instead of failing it.
    for (auto* state : loaded.DialogStates()) ASSERT_TRUE(*state);
    EXPECT_FALSE(loaded.dialogVexilWarriorStart->isEnded);
    EXPECT_FALSE(loaded.dialogVexilLordStart->isEnded);
    EXPECT_TRUE(loaded.dialogSpindrelScythidStart->isEnded);
    EXPECT_TRUE(loaded.dialogVexilHelmrikStart->isEnded);
}

TEST_F(HubRecordTest, MissingSubRecordsAreMadeWithTheirDefaultsAtLoad)
{
    // With one run in the list before the save, an empty list after the load can only come from
    // the erased field.
    Hub().deployments = {std::make_shared<Cindral::Hub::Deployment>()};
    // Settings are left out of these names because a test above covers their absence.
    SaveAndEdit([](json& hub) {
        for (const char* field : {"canticles", "resources", "tech", "story", "team", "battle", "gameStats", "deployments"}) {
            hub.erase(field);
        }
    });
    ASSERT_TRUE(Load().Succeeded());
    auto& hub = Hub();
    ASSERT_TRUE(hub.canticles && hub.resources && hub.tech && hub.story && hub.team && hub.battle && hub.gameStats);
    EXPECT_TRUE(hub.deployments.empty());
    EXPECT_TRUE(hub.gameStats->vexilsKilled && hub.gameStats->attacksDone);
    for (auto* state : hub.battle->DialogStates()) EXPECT_TRUE(*state && !(*state)->isEnded);
    // One warning is expected for each erased field, so the names here must match those erased
    // above.
    for (const char* field : {"canticles", "resources", "tech", "story", "team", "battle", "gameStats", "deployments"}) {
        EXPECT_EQ(log.Count(LogType::Warning, {"Hub record without", field}), 1) << field;
    }
    // The campaign goes on.
    EXPECT_EQ(hub.GetUnlockedCanticles(), std::vector<std::shared_ptr<Canticle>>{yssalune});
    hub.battle->AddBattle(room, TEMPLATE::TEMPLATE_1);
    SaveAndLoad();
    EXPECT_EQ(Hub().battle->battlesDone.size(), 1u);
    // The log keeps counting across loads, so 8 is the total of the first load alone; a warning
    // from the second would make it 9.
    EXPECT_EQ(log.Count(LogType::Warning, {"Hub record without"}), 8) << "nothing missing the second time";

    // An empty entry of the run list is dropped.
    Hub().deployments = {std::make_shared<Cindral::Hub::Deployment>()};
    // The file now lists one run and one null, and the run must survive.
    SaveAndEdit([](json& hub) { hub["deployments"].push_back(nullptr); });
    ASSERT_TRUE(Load().Succeeded());
    EXPECT_EQ(Hub().deployments.size(), 1u);
    EXPECT_FALSE(Hub().deployments[0] == nullptr);
}

TEST_F(HubRecordTest, StatisticsTablesMissingFromTheFileAreMadeAtLoadAndPresentOnesKept)
{
    using DAMAGE_TYPE = Cindral::Hub::StatsContainer::DAMAGE_TYPE;
    (*Hub().gameStats->attacksDone)[DAMAGE_TYPE::HEALTH_ENERGETIC] = 7;
    Hub().gameStats->missionDone = 2;
    // Erases two of the three tables and keeps the filled one, so the load has to repair the
    // container without replacing it.
    SaveAndEdit([](json& hub) {
        hub["gameStats"].erase("vexilsKilled");
        hub["gameStats"].erase("sufferedDamageType");
    });
    const SaveResult result = Load();
    ASSERT_TRUE(result.Succeeded()) << result.error;
    const auto& stats = *Hub().gameStats;
    ASSERT_TRUE(stats.vexilsKilled && stats.sufferedDamageType && stats.attacksDone);
    // The tables are made empty rather than left null, so code may index them without a check.
    EXPECT_TRUE(stats.vexilsKilled->empty() && stats.sufferedDamageType->empty());
    EXPECT_EQ(*stats.attacksDone, (std::map<DAMAGE_TYPE, int>{{DAMAGE_TYPE::HEALTH_ENERGETIC, 7}}));
    EXPECT_EQ(stats.missionDone, 2);
}

TEST_F(HubRecordTest, AValueOutsideItsEnumOrOfTheWrongKindFailsTheLoadAndTouchesNothing)
{
    // These two values are the marks looked for after each failed load. The battle also gives the
    // battlesDone case an entry to spoil.
    Hub().battle->AddBattle(room, TEMPLATE::TEMPLATE_2);
    Hub().resources->data = 77;
    // Each field is the name the load error has to mention. Template 10 is rejected although
    // TEMPLATE_10 exists, so the stored number is not the one in the enumerator's name. The flag
    // case writes 1, which must not pass for true, and the kill list shows that one bad element
    // among good ones is enough.
    const struct {
        const char* field;
        std::function<void(json&)> edit;
    } cases[] = {
        {"difficulty", [](json& hub) { hub["settings"]["difficulty"] = 4; }},
        {"startDifficulty", [](json& hub) { hub["settings"]["startDifficulty"] = -1; }},
        {"discipline", [](json& hub) { hub["settings"]["discipline"] = 3; }},
        {"discipline", [](json& hub) { hub["settings"]["discipline"] = -1; }},
        {"battlesDone", [](json& hub) { hub["battle"]["battlesDone"][0]["value"][0] = 10; }},
        {"data", [](json& hub) { hub["resources"]["data"] = "plenty"; }},
        {"awakening", [](json& hub) { hub["settings"]["awakening"] = 1; }},
        {"isEnded", [](json& hub) { hub["battle"]["dialogVexilLordStart"]["isEnded"] = "yes"; }},
        {"vexilsKilled", [](json& hub) { hub["gameStats"]["vexilsKilled"] = {3, 999}; }},
        {"sufferedDamageType",
         [](json& hub) { hub["gameStats"]["sufferedDamageType"] = json::array({{{"key", 7}, {"value", 1}}}); }},
        {"owneds", [](json& hub) { hub["canticles"]["owneds"] = 5; }},
    };
    for (const auto& c : cases) {
        // Saves from the live campaign again, so each case starts from a good file. That works
        // only because the failed load before it left the campaign untouched.
        SaveAndEdit(c.edit);
        // Taken after the edit, so it includes the damaged file: a failed load may neither repair
        // nor remove it.
        const std::string before = Snapshot(Root());
        const SaveState* current = SaveManager::Get();
        const SaveResult result = Load();
        EXPECT_FALSE(result.Succeeded()) << c.field;
        // rfind with position 0 returns 0 only when the text starts with this prefix.
        EXPECT_EQ(result.error.rfind("Fail to deserialize the save data Meta.sav", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.field), std::string::npos) << result.error;
        EXPECT_EQ(Snapshot(Root()), before) << c.field << ": the slot on disk is left alone";
        // The same pointer must still be current, so a half-read state never replaces it.
        EXPECT_EQ(SaveManager::Get(), current) << c.field;
        EXPECT_EQ(Hub().resources->data, 77) << c.field;
        EXPECT_EQ(Hub().battle->battlesDone.size(), 1u) << c.field;
    }
}

} // namespace
} // namespace SaveTests
