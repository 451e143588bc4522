/*
 * Tests a mission from two sides: how it loads from JSON definitions, and what it works out from
 * its fields. The loading tests read the shipped content, or write small definitions to a folder,
 * load them in one go and look the results up by name. The others fill a mission by hand and
 * change its fields between calls, which works because the getters follow the current fields.
 * Fights, rewards and objectives all come through the primary objective and its dungeon objective,
 * so many cases turn on one of these being absent. Tests of warnings create their log capture
 * before the loading, or the messages would be missed. The last test applies the same warning
 * check to the mission library.
 */
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include "hub/Mission.h"
#include "hub/MissionLibrary.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardData.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "platform/core/Application.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/util/Guid.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/RoomData.h"
#include "ui/Character.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/vec3.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace Cindral::Hub {
namespace {

using TILESET = Dungeon::Exploration::Room::TILESET;

// References are compared as shared pointers. A loader that made a second copy of a mission or a
// character would give equal fields and still fail here.
TEST(MissionTest, ShippedMissionsHoldTheirFieldsAndReferencesByIdentity)
{
    GameContent content;
    const auto final = content.Named<Mission>("Mission_Velkhor_Final");
    const auto morkhal = content.Named<Mission>("Mission_Morkhal_01");
    const auto sethnar = content.Named<Mission>("Mission_Sethnar_01");
    const auto giver = content.Named<UI::Character>("Character_Archivist");
    ASSERT_NE(final, nullptr);
    ASSERT_NE(morkhal, nullptr);
    ASSERT_NE(sethnar, nullptr);
    ASSERT_NE(giver, nullptr);

    EXPECT_EQ(final->missionName, "Missions/Mission_Velkhor_Final");
    EXPECT_EQ(final->missionGiver, giver);
    EXPECT_EQ(final->tileset, TILESET::VELKHOR);
    EXPECT_TRUE(final->isSectorBoss);
    EXPECT_FLOAT_EQ(final->vexilAwakeningRequirement, 45.0f);
    // The final mission follows the five lords.
    std::vector<std::string> required;
    for (const auto& mission : final->requiredMissions) required.push_back(mission ? mission->name : "<none>");
    EXPECT_EQ(required, (std::vector<std::string>{"Mission_Sethnar_Boss", "Mission_Morkhal_Boss", "Mission_Tirzhel_Boss",
                                                  "Mission_Quthran_Boss", "Mission_Ashbarad_Boss"}));
    EXPECT_TRUE(final->additionalRequirements.empty());
    EXPECT_FALSE(final->IsMissionDlcSchismar());
    EXPECT_EQ(final->dlcSchismarRoomData, nullptr);
    EXPECT_EQ(final->cinematicPrefab, "Cinematics/VelkhorFinal");

    // The chain of requirements is made of the same assets.
    ASSERT_EQ(morkhal->requiredMissions.size(), 1u);
    EXPECT_EQ(morkhal->requiredMissions[0], sethnar);
    EXPECT_EQ(morkhal->tileset, TILESET::MORKHAL);
    EXPECT_FALSE(morkhal->isSectorBoss);
}

TEST(MissionTest, AbsentListsAndEmptyRequirementsLoadButUnknownTilesetsAndEndlessRequirementsDoNot)
{
    DefinitionFolder folder;
    // Each row is one definition and whether it may load. The wide tileset is 2 to the power of 32
    // plus 2: cut to 32 bits it would become 2, which is a valid tileset, so the range has to be
    // checked before the number is narrowed. NaN and infinity are written as strings because JSON
    // has no number for them. The limit on counts is met from both sides, with 64 accepted and 65
    // refused.
    const struct {
        const char* name;
        const char* fields;
        bool loads;
    } cases[] = {
        // The lists may be absent; requirements may hold empty entries.
        {"Sparse", R"("tileset": 3)", true},
        {"EmptyEntries", R"("tileset": 4, "additionalRequirements": [null, null])", true},
        {"BadTileset", R"("tileset": 8)", false},
        {"WideTileset", R"("tileset": 4294967298)", false},
        {"NaNRequirement", R"("tileset": 1, "vexilAwakeningRequirement": "NaN")", false},
        {"EndlessRequirement", R"("tileset": 1, "vexilAwakeningRequirement": "Infinity")", false},
        {"Impossible", R"("tileset": 1, "overrideDifficulty": 1000)", true},
        // Only the six difficulty values: no value in between, none beyond.
        {"BetweenDifficulties", R"("tileset": 1, "overrideDifficulty": 100)", false},
        {"BeyondDifficulties", R"("tileset": 1, "overrideDifficulty": 2000)", false},
        // Room and event counts up to the most rooms a map may have, no more.
        {"MostRooms", R"("tileset": 1, "minNbRooms": 64, "minAutoFights": 64)", true},
        {"ThousandRooms", R"("tileset": 1, "minNbRooms": 1000)", false},
        {"ManyHiddenEvents", R"("tileset": 1, "minNbRooms": 8, "nbHiddenEvents": 65)", false},
    };
    // All rows are written first and loaded together, so the test also shows that a refused
    // definition doesn't keep its neighbours from loading.
    for (const auto& c : cases) folder.Write("Mission", c.name, c.fields);
    const auto& result = folder.Load();
    auto& registry = folder.registry;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mission = registry.FindByName<Mission>(c.name);
        // An error and a loaded mission exclude each other: a refused row must be named in the
        // errors and be absent from the registry, an accepted one the reverse.
        EXPECT_EQ(folder.ErrorNames(c.name), !c.loads);
        EXPECT_EQ(mission != nullptr, c.loads);
    }
    // Eight is the number of rows marked false, one error for each. A new refused row needs this
    // number raised.
    EXPECT_EQ(result.errors.size(), 8u);
    // Being refused isn't enough: the message has to name the field, and for the two counts also
    // the offending value, so that an author can find the entry.
    for (auto [refused, field] : {std::pair{"BetweenDifficulties", "overrideDifficulty"},
                                  std::pair{"BeyondDifficulties", "overrideDifficulty"},
                                  std::pair{"ThousandRooms", "minNbRooms 1000 is more than the 64 rooms"},
                                  std::pair{"ManyHiddenEvents", "nbHiddenEvents 65"}}) {
        SCOPED_TRACE(refused);
        std::string error;
        for (const std::string& each : result.errors) {
            // If no error names the definition, the string stays empty and the search below fails.
            if (each.find(refused) != std::string::npos) error = each;
        }
        EXPECT_NE(error.find(field), std::string::npos) << error;
    }
    const auto impossible = registry.FindByName<Mission>("Impossible");
    ASSERT_NE(impossible, nullptr);
    EXPECT_EQ(impossible->overrideDifficulty, Mission::DIFFICULTY::IMPOSSIBLE);
    // The value of the enumerator is itself the difficulty, so the 1000 in the definition comes
    // back unchanged.
    EXPECT_EQ(impossible->GetDifficulty(), 1000);
    const auto sparse = registry.FindByName<Mission>("Sparse");
    ASSERT_NE(sparse, nullptr);
    EXPECT_TRUE(sparse->requiredMissions.empty());
    EXPECT_TRUE(sparse->additionalRequirements.empty());
    EXPECT_EQ(sparse->missionGiver, nullptr);
    const auto empties = registry.FindByName<Mission>("EmptyEntries");
    ASSERT_NE(empties, nullptr);
    // Empty entries keep their places in the list, so code that walks it has to expect null.
    ASSERT_EQ(empties->additionalRequirements.size(), 2u);
    EXPECT_EQ(empties->additionalRequirements[0], nullptr);
}

TEST(MissionTest, TheDifficultyIsTheOverrideElseFollowsTheNumberOfFights)
{
    using EventType = Dungeon::Exploration::DungeonEvent::TYPE;
    // Builds a dungeon event with nothing but its type set, which is all that the counting looks
    // at here.
    auto event = [](EventType type) {
        auto made = std::make_shared<Dungeon::Exploration::DungeonEvent>();
        made->type = type;
        return made;
    };
    Mission mission;
    EXPECT_EQ(mission.GetDifficulty(), -500) << "no objective: no fight";
    mission.primaryObjective = std::make_shared<MissionObjective>();
    mission.primaryObjective->completeSpecificsEvents = std::make_shared<ObjectiveCompleteSpecificsEvents>();
    // A reference into the mission's own objective. Assigning to it in the loop changes what the
    // mission counts, without building a new mission for each row.
    auto& events = mission.primaryObjective->completeSpecificsEvents->dungeonEvents;
    // The difficulty rises by 250 with each fight up to three, then falls back: three fights give
    // 250, but four or five give 0. The rows above three are there to hold that drop.
    const struct {
        int fights;
        int difficulty;
    } cases[] = {{0, -500}, {1, -250}, {2, 0}, {3, 250}, {4, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fights);
        // Other events and empty entries never count.
        events = {event(EventType::GLYPH), nullptr};
        // For two fights the list is a glyph, a null and two fights. Four entries, of which two
        // count, give a difficulty of 0.
        for (int i = 0; i < c.fights; ++i) events.push_back(event(EventType::FIGHT));
        EXPECT_EQ(mission.GetNbFights(), c.fights);
        EXPECT_EQ(mission.GetDifficulty(), c.difficulty);
    }
    // Five fights are still in the list from the last row and would give 0 by themselves, so the
    // 1000 can only come from the override.
    mission.overrideDifficulty = Mission::DIFFICULTY::IMPOSSIBLE;
    EXPECT_EQ(mission.GetDifficulty(), 1000) << "whatever the fights";
    // Without fights the count would give -500, so the 0 below has to come from the override. This
    // is why the field is optional: a plain number could not tell an override of 0 from none.
    events.clear();
    mission.overrideDifficulty = Mission::DIFFICULTY::MEDIUM;
    EXPECT_EQ(mission.GetDifficulty(), 0) << "an override of zero is an override";
}

TEST(MissionTest, TheEnemyKindsShownJoinTheAddedKindsAndTheSpawnKindsUnlessHidden)
{
    GameContent content;
    const auto spawn = content.Named<Dungeon::Exploration::RandomSpawnConfig>("SpawnConfig_Default");
    ASSERT_NE(spawn, nullptr);
    const auto spawned = spawn->GetAvailableTypes();
    // With an empty spawn set the joined and the hidden results would be the same, and the test
    // would prove nothing.
    ASSERT_FALSE(spawned.empty());
    using UNIT = Dungeon::Entities::EntityDataBase::TYPE;

    Mission mission;
    mission.randomSpawnConfig = spawn;
    mission.vexilAvailableTypeToAdd = {UNIT::VEXIL_LORD_TIRZHEL, UNIT::VEXIL_MITE};
    auto expected = spawned;
    // The result is a set, so an added kind that the spawn configuration already has appears once.
    expected.insert({UNIT::VEXIL_LORD_TIRZHEL, UNIT::VEXIL_MITE});
    EXPECT_EQ(mission.GetAvailableVexilTypes(), expected);

    // Hiding drops the kinds of the spawn configuration but keeps the added ones. With nothing
    // added either, the result is empty.
    mission.vexilAvailableTypeHide = true;
    EXPECT_EQ(mission.GetAvailableVexilTypes(), (std::set<UNIT>{UNIT::VEXIL_MITE, UNIT::VEXIL_LORD_TIRZHEL}));
    mission.vexilAvailableTypeToAdd.clear();
    EXPECT_TRUE(mission.GetAvailableVexilTypes().empty());

    // A new set each time: changing one leaves the next one whole.
    mission.vexilAvailableTypeHide = false;
    auto first = mission.GetAvailableVexilTypes();
    first.clear();
    // The additions were cleared above, so the spawn kinds alone are left to be returned.
    EXPECT_EQ(mission.GetAvailableVexilTypes(), spawned);
}

TEST(MissionTest, ObjectivesAndRewardsComeFromThePrimaryObjectiveInOrder)
{
    GameContent content;
    const auto vigil = content.Named<Mission>("Mission_Tirzhel_Vigil");
    ASSERT_NE(vigil, nullptr);
    EXPECT_EQ(vigil->missionDescription, "Missions/Mission_Tirzhel_Vigil_Description");
    // An absent key leaves the optional empty, which is what lets the difficulty follow the
    // fights.
    EXPECT_FALSE(vigil->overrideDifficulty.has_value()) << "no override in the file";
    const auto objectives = vigil->GetObjectives();
    ASSERT_EQ(objectives.size(), 1u);
    EXPECT_EQ(objectives[0], vigil->primaryObjective->GetObjective());
    EXPECT_EQ(objectives[0]->objectiveName, "Objectives/Tirzhel_Vigil");

    const auto rewards = vigil->GetRewards();
    // The count is asserted before the entries are read by index. The casts then check the kind at
    // each place, since the order in the definition is the order shown: blueprint, data, troop,
    // ship skill, data.
    ASSERT_EQ(rewards.size(), 5u);
    EXPECT_NE(dynamic_cast<MissionRewardBlueprint*>(rewards[0].get()), nullptr);
    const auto* data = dynamic_cast<MissionRewardData*>(rewards[1].get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->overridedData, 120);
    EXPECT_NE(dynamic_cast<MissionRewardTroop*>(rewards[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<MissionRewardShipSkill*>(rewards[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<MissionRewardData*>(rewards[4].get()), nullptr);

    // A mission without a primary objective answers with empty lists, so callers can loop over
    // them without a check of their own.
    Mission bare;
    EXPECT_TRUE(bare.GetObjectives().empty());
    EXPECT_TRUE(bare.GetRewards().empty());
}

// Every shipped mission whose map has an objective counts its fights there and pays its rewards.
TEST(MissionTest, ShippedObjectivesCountTheirFightsAndHoldTheirRewards)
{
    GameContent content;
    // The difficulties follow from the fights as in the test above, since none of these results is
    // an override's: one fight gives -250, two give 0, three give 250.
    const struct {
        const char* mission;
        int fights;
        int difficulty;
        std::size_t rewards;
    } cases[] = {
        {"Mission_Sethnar_01", 1, -250, 2},
        {"Mission_Sethnar_02", 2, 0, 2},
        {"Mission_Morkhal_01", 3, 250, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        const auto mission = content.Named<Mission>(c.mission);
        ASSERT_NE(mission, nullptr);
        // This also guards the next line. Without a primary objective the list would be empty and
        // the test would end here, before the pointer is followed.
        ASSERT_EQ(mission->GetObjectives().size(), 1u);
        const auto& events = mission->primaryObjective->GetEvents();
        EXPECT_FALSE(events.empty());
        for (const auto& event : events) EXPECT_NE(event, nullptr) << "every event resolves";
        EXPECT_EQ(mission->GetNbFights(), c.fights);
        EXPECT_EQ(mission->GetDifficulty(), c.difficulty);
        const auto rewards = mission->GetRewards();
        ASSERT_EQ(rewards.size(), c.rewards);
        for (const auto& reward : rewards) EXPECT_NE(reward, nullptr);
        EXPECT_NE(dynamic_cast<MissionRewardData*>(rewards[0].get()), nullptr) << "each pays currency first";
        EXPECT_FALSE(mission->introMessage.empty());
        EXPECT_GT(mission->minNbRooms, 0);
    }
    const auto morkhal = content.Named<Mission>("Mission_Morkhal_01");
    // Not checked for null again: both missions read here are in the table above, and a missing
    // one would have ended the test in the loop.
    EXPECT_TRUE(morkhal->straightLine);
    EXPECT_FLOAT_EQ(morkhal->angleY, 210.0f);
    EXPECT_EQ(morkhal->coordinates, glm::vec3(25.0f, 210.0f, 0.0f));
    const auto sethnar = content.Named<Mission>("Mission_Sethnar_02");
    EXPECT_TRUE(sethnar->limitExtraFight);
    EXPECT_EQ(sethnar->extraFightMax, 1);
}

TEST(MissionTest, EveryFieldLoadsUnderItsKeyAndANewMissionsListsAreEmpty)
{
    // Built without any loading, so these are the defaults that a definition with absent keys
    // falls back to.
    const Mission fresh;
    EXPECT_TRUE(fresh.introDialog.empty());
    EXPECT_TRUE(fresh.mapDialog.empty());
    EXPECT_TRUE(fresh.successDialog.empty());
    EXPECT_TRUE(fresh.failDialog.empty());
    EXPECT_TRUE(fresh.requiredMissions.empty());
    EXPECT_TRUE(fresh.additionalRequirements.empty());
    EXPECT_TRUE(fresh.customEvents.empty());
    EXPECT_FALSE(fresh.overrideDifficulty.has_value());

    DefinitionFolder folder;
    // The numbers differ from field to field and from zero, such as 9 rooms, 3 hidden events, 4
    // automatic fights and 1 glyph event. A key that is read into the wrong field, or not at all,
    // therefore shows up.
    folder.Write("Mission", "Full", R"("tileset": 2,
        "missionSuccessHide": true, "missionSuccess": "Missions/Won", "missionFailHide": true, "missionFail": "Missions/Lost",
        "coordinates": [1.5, -2.0, 3.0], "angleY": 95.5, "introMessage": "Missions/Hello", "cantEvacuate": true,
        "isLastDlcSchismarMission": true, "introDialog": ["Story/A", "Story/B"], "mapDialog": ["Story/C"],
        "overrideDifficulty": -250, "straightLine": true, "limitExtraFight": true, "extraFightMax": 2, "minNbRooms": 9,
        "nbHiddenEvents": 3, "minAutoFights": 4, "minGlyphEvents": 1, "cinematicPrefab": "Cinematics/Full",
        "successDialog": ["Story/D"], "failDialog": ["Story/E", "Story/F"])");
    // The cinematic is a reference to a template, so a minimal one is written where the definition
    // points to.
    std::filesystem::create_directories(folder.Root() / "templates" / "Cinematics");
    WriteText(folder.Root() / "templates" / "Cinematics" / "Full.json", R"({"name": "Full", "components": []})");
    folder.Load();
    // The message is built only when the assertion fails, so front() isn't called on an empty
    // list.
    ASSERT_TRUE(folder.result.errors.empty()) << folder.result.errors.front();
    const auto full = folder.registry.FindByName<Mission>("Full");
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->missionSuccessHide);
    EXPECT_EQ(full->missionSuccess, "Missions/Won");
    EXPECT_TRUE(full->missionFailHide);
    EXPECT_EQ(full->missionFail, "Missions/Lost");
    EXPECT_EQ(full->coordinates, glm::vec3(1.5f, -2.0f, 3.0f));
    EXPECT_FLOAT_EQ(full->angleY, 95.5f);
    EXPECT_EQ(full->introMessage, "Missions/Hello");
    EXPECT_TRUE(full->cantEvacuate);
    EXPECT_TRUE(full->isLastDlcSchismarMission);
    EXPECT_EQ(full->introDialog, (std::vector<std::string>{"Story/A", "Story/B"}));
    EXPECT_EQ(full->mapDialog, (std::vector<std::string>{"Story/C"}));
    EXPECT_EQ(full->successDialog, (std::vector<std::string>{"Story/D"}));
    EXPECT_EQ(full->failDialog, (std::vector<std::string>{"Story/E", "Story/F"}));
    // The mission has no objective and would give -500 by itself, so the -250 shows that the
    // override was loaded.
    EXPECT_EQ(full->GetDifficulty(), -250);
    EXPECT_TRUE(full->straightLine);
    EXPECT_TRUE(full->limitExtraFight);
    EXPECT_EQ(full->extraFightMax, 2);
    EXPECT_EQ(full->minNbRooms, 9);
    EXPECT_EQ(full->nbHiddenEvents, 3);
    EXPECT_EQ(full->minAutoFights, 4);
    EXPECT_EQ(full->minGlyphEvents, 1);
    EXPECT_EQ(full->cinematicPrefab, "Cinematics/Full");
}

TEST(MissionTest, WithoutAPrimaryOrDungeonObjectiveThereAreNoObjectivesRewardsOrFights)
{
    auto fight = std::make_shared<Dungeon::Exploration::DungeonEvent>();
    fight->type = Dungeon::Exploration::DungeonEvent::TYPE::FIGHT;
    // Has a reward but no dungeon objective. The object is shared with the table below and
    // completed after the loop, so the loop has to run before those changes.
    auto withoutDungeon = std::make_shared<MissionObjective>();
    withoutDungeon->rewards = {std::make_shared<MissionRewardData>()};
    const struct {
        const char* name;
        std::shared_ptr<MissionObjective> primary;
    } cases[] = {{"no primary objective", nullptr}, {"no dungeon objective", withoutDungeon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mission mission;
        mission.primaryObjective = c.primary;
        mission.customEvents = {fight};  // story events are not the objective's
        // All the getters must agree: an objective without its dungeon part counts as none, and
        // its reward isn't paid out either.
        EXPECT_TRUE(mission.GetMissionObjectives().empty());
        EXPECT_TRUE(mission.GetObjectives().empty());
        EXPECT_TRUE(mission.GetRewards().empty());
        EXPECT_EQ(mission.GetNbFights(), 0);
        EXPECT_EQ(mission.GetDifficulty(), -500);
    }

    // With the dungeon objective the same rewards count, empty entries passed on.
    Mission mission;
    mission.primaryObjective = withoutDungeon;
    // The null is added on purpose. GetRewards passes the list on as it is, now a reward and a
    // null, so whoever shows the rewards has to skip empty entries.
    withoutDungeon->rewards.push_back(nullptr);
    // This one pointer is all that separates the objective from the one the loop tested. Setting
    // it makes the objective, its rewards and its fight count.
    withoutDungeon->completeSpecificsEvents = std::make_shared<ObjectiveCompleteSpecificsEvents>();
    withoutDungeon->completeSpecificsEvents->dungeonEvents = {fight};
    EXPECT_EQ(mission.GetMissionObjectives(), std::vector<std::shared_ptr<MissionObjective>>{withoutDungeon});
    EXPECT_EQ(mission.GetRewards(), withoutDungeon->rewards);
    EXPECT_EQ(mission.GetNbFights(), 1);
}

TEST(MissionTest, AnObjectiveIsFoundByItsGuidButNeverByTheEmptyOne)
{
    Mission mission;
    mission.primaryObjective = std::make_shared<MissionObjective>();
    auto objective = std::make_shared<ObjectiveCompleteSpecificsEvents>();
    mission.primaryObjective->completeSpecificsEvents = objective;
    // An objective authored without a GUID is not what a record without one points to.
    ASSERT_TRUE(objective->guid.IsEmpty());
    // A plain comparison of the two identifiers would match here, since both are empty. The lookup
    // has to refuse the empty one before it compares.
    EXPECT_EQ(mission.GetObjective(Brasswick::Engine::Guid::Empty()), nullptr);

    objective->guid = Brasswick::Engine::Guid::New();
    EXPECT_EQ(mission.GetObjective(objective->guid), objective);
    // A newly made identifier belongs to no objective, so an unknown one gives null as well.
    EXPECT_EQ(mission.GetObjective(Brasswick::Engine::Guid::New()), nullptr);
    EXPECT_EQ(mission.GetObjective(Brasswick::Engine::Guid::Empty()), nullptr);
}

TEST(MissionTest, TheSpawnConfigurationIsTheMissionsElseTheDungeonLibrarysDefault)
{
    GameContent content;
    Mission mission;
    // Has to come before the application is created, while there is no dungeon library to fall
    // back on.
    EXPECT_EQ(mission.GetRandomSpawnConfig(), nullptr) << "no library, no configuration";

    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    // The scene holds the library as a component, so the types must be registered before it is
    // loaded.
    ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
    ASSERT_NE(app.Scenes().LoadScene("TestDungeonLibrary"), nullptr);
    // One frame lets the library start, and the static instance is looked up only after that.
    app.Tick();
    const auto* library = Brasswick::Libraries::DungeonLibrary::Instance();
    ASSERT_NE(library, nullptr);
    const auto fallback = content.Named<Dungeon::Exploration::RandomSpawnConfig>("SpawnConfig_Default");
    ASSERT_NE(fallback, nullptr);
    // Compares pointers: the scene's library and the test's content have to hand out the same
    // object, or the checks below would fail for a reason that has nothing to do with the mission.
    ASSERT_EQ(library->GetDefaultSpawnConfig(), fallback);
    EXPECT_EQ(mission.GetRandomSpawnConfig(), fallback);
    // The enemy kinds shown follow the configuration in use.
    EXPECT_EQ(mission.GetAvailableVexilTypes(), fallback->GetAvailableTypes());

    // The mission's own configuration has no settings at all and still wins. Only a null one leads
    // to the default.
    auto own = std::make_shared<Dungeon::Exploration::RandomSpawnConfig>();
    mission.randomSpawnConfig = own;
    EXPECT_EQ(mission.GetRandomSpawnConfig(), own);
}

TEST(MissionTest, LoadingWarnsOfAMissingObjectiveAndOfEmptyEntriesNamingTheMission)
{
    // Created before anything is loaded, because it counts the messages logged during its
    // lifetime.
    LogCapture log;
    DefinitionFolder folder;
    folder.Write("Mission", "NoObjective", R"("tileset": 1)");
    // Leaves an empty entry in four lists. One of them has two, yet a single warning per list is
    // expected, so the warning is for the field and not for each entry.
    folder.Write("Mission", "Holes", R"("tileset": 1, "additionalRequirements": [null],
        "customEvents": [null, null],
        "primaryObjective": {"$type": "MissionObjective",
            "completeSpecificsEvents": {"$type": "ObjectiveCompleteSpecificsEvents", "dungeonEvents": [null]},
            "rewards": [null, {"$type": "MissionRewardData", "overrideData": true, "overridedData": 10}]})");
    // Lists that are present but empty are a valid state and must stay silent; only null entries
    // inside a list are reported.
    folder.Write("Mission", "Whole", R"("tileset": 1, "primaryObjective": {"$type": "MissionObjective",
            "completeSpecificsEvents": {"$type": "ObjectiveCompleteSpecificsEvents", "dungeonEvents": []},
            "rewards": []})");
    folder.Load();
    ASSERT_TRUE(folder.result.errors.empty()) << folder.result.errors.front();
    using Brasswick::Engine::LogType;
    EXPECT_EQ(log.Count(LogType::Warning, {"'NoObjective'", "objective"}), 1) << log.Text();
    // The line above finds the warning about the objective. This one counts every warning that
    // names the mission, so a second one of another kind would fail.
    EXPECT_EQ(log.Count(LogType::Warning, {"'NoObjective'"}), 1) << log.Text();
    for (const char* field : {"'additionalRequirements'", "'customEvents'", "'primaryObjective.rewards'",
                              "'primaryObjective.completeSpecificsEvents.dungeonEvents'"}) {
        // Nested lists are named by their full path from the mission, which tells the author which
        // of several lists has the gap.
        EXPECT_EQ(log.Count(LogType::Warning, {"'Holes'", field}), 1) << field << "\n" << log.Text();
    }
    EXPECT_EQ(log.Count(LogType::Warning, {"'Whole'"}), 0) << log.Text();

    // The entries are kept as authored and skipped where they are read.
    const auto holes = folder.registry.FindByName<Mission>("Holes");
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->additionalRequirements.size(), 1u);
    // The null and the real reward both come back, in their places, while the null event adds
    // nothing to the fight count.
    ASSERT_EQ(holes->GetRewards().size(), 2u);
    EXPECT_EQ(holes->GetRewards()[0], nullptr);
    EXPECT_EQ(holes->GetNbFights(), 0);
}


TEST(MissionTest, LoadingWarnsOfARewardItemOfItsOwnThatGivesNoIcon)
{
    // Blueprints of a part with an icon and of one without, fixed in one mission's rewards and
    // drawn in another's: only the fixed one without an icon is named, by mission and field.
    LogCapture log;
    DefinitionFolder folder;
    // Both parts share this text, so the icon is the one thing in which they differ.
    const std::string part = R"("modelCustomize": {"$type": "EquipmentBehaviourModelCustomizeForgewright", "availableSlots": [1]})";
    // The order of the writes matters: the identifiers used further down are numbered by it. The
    // two parts are 1 and 2, the blueprint without an icon is 3 and the one with an icon is 4. A
    // definition written in between would shift the references.
    folder.Write("Equipment", "BarePart", part);  // ...0001
    std::filesystem::create_directories(folder.Root() / "pictures");
    // The content isn't a real image. The file has to exist for the icon's path, and nothing here
    // draws it.
    WriteText(folder.Root() / "pictures" / "helm.png", "picture");
    folder.Write("Equipment", "IconicPart", part + R"(, "icons": {"$type": "EquipmentBehaviourIcon", "icon": "pictures/helm.png"})");
    folder.Write("Blueprint", "BareBlueprint", R"("equipment": "00000000-0000-4000-8000-000000000001", "quality": 0.3)");
    folder.Write("Blueprint", "IconicBlueprint", R"("equipment": "00000000-0000-4000-8000-000000000002", "quality": 0.3)");
    // Stops right after the rewards key. Each mission below adds its own list and the brace that
    // closes the objective.
    const std::string objective = R"("tileset": 1, "primaryObjective": {"$type": "MissionObjective",
            "completeSpecificsEvents": {"$type": "ObjectiveCompleteSpecificsEvents", "dungeonEvents": []}, "rewards": )";
    // The second reward points to blueprint 4, with the icon, and the third to blueprint 3,
    // without. So the entry at index 2 is the one to be named, which also proves that the index in
    // the message isn't simply the first blueprint's.
    folder.Write("Mission", "Fixed", objective + R"([{"$type": "MissionRewardData", "overrideData": true, "overridedData": 10},
            {"$type": "MissionRewardBlueprint", "overrideBlueprint": true, "overridedBlueprint": "00000000-0000-4000-8000-000000000004"},
            {"$type": "MissionRewardBlueprint", "overrideBlueprint": true, "overridedBlueprint": "00000000-0000-4000-8000-000000000003"}]})");
    // Gives only a quality and no blueprint of its own, so at loading there is no fixed item whose
    // icon could be checked.
    folder.Write("Mission", "Drawn", objective + R"([{"$type": "MissionRewardBlueprint", "quality": 0.3}]})");
    folder.Load();
    ASSERT_TRUE(folder.result.errors.empty()) << folder.result.errors.front();
    using Brasswick::Engine::LogType;
    // Counts over all missions, so a warning for the drawn reward or for the blueprint with an
    // icon would make it 2. The next line checks that the single one is the right one.
    EXPECT_EQ(log.Count(LogType::Warning, {"gives no icon"}), 1) << log.Text();
    EXPECT_EQ(log.Count(LogType::Warning, {"'Fixed'", "'primaryObjective.rewards[2]'", "gives no icon"}), 1) << log.Text();
}

TEST(MissionTest, AMissionLibraryWithoutTheDataIconWarnsNamingItsField)
{
    // The currency and new-commander reward items show the library's data icon.
    const struct {
        const char* name;
        const char* fields;
        int warnings;
    } cases[] = {
        {"icon named", R"({"rewardIconData": "pictures/ui/rewards/data.png"})", 0},
        {"icon empty", R"({"rewardIconData": ""})", 1},
        {"no field", "{}", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row keeps the warning of one from being counted in the next.
        LogCapture log;
        const auto json = nlohmann::json::parse(c.fields);
        MissionLibrary library;
        // The text given to the reader is the origin that its messages quote, so the check below
        // looks for it together with the field.
        library.LoadFields(Brasswick::Engine::FieldReader(json, "Config.json, MissionLibrary"));
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Config.json, MissionLibrary", "'rewardIconData'"}), c.warnings)
            << log.Text();
    }
}

} // namespace
} // namespace Cindral::Hub
