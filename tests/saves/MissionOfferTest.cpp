/*
 * Checks how a campaign's story decides which missions are on offer, and how the offer, the
 * countdowns and the done records change when a mission ends. The fixture makes a campaign
 * current, fills its story with pending or done records, sets the real and the previewed countdown
 * apart, then asks the story for its answer. Random sources and the reward draw are replaced by
 * recording ones, so a test can tell who drew, how often and in what order. Records are usually
 * made through the inherited helpers, while those with a missing mission or gauge are pushed by
 * hand.
 */
#include "StoryFixture.h"

#include "../framework/Utils/RecordingRandom.h"
#include "../support/FixedRandom.h"

#include "hub/Blueprint.h"
#include "hub/Deployment.h"
#include "hub/MissionRequirement.h"
#include "hub/MissionRequirementFenwyra.h"
#include "hub/ShipSkill.h"
#include "hub/ShipSkillAddDeploymentPoints.h"
#include "hub/TroopBlueprint.h"
#include "platform/core/Random.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/Glyph.h"
#include "ui/Character.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Cindral::Dungeon::Exploration::DungeonAwakeGauge;
using Cindral::Dungeon::Exploration::Glyph;

// A requirement that answers as told and counts how often it is asked.
class CountingRequirement : public Cindral::Hub::MissionRequirement {
public:
    explicit CountingRequirement(bool answer) : answer(answer) {}
    std::string_view TypeName() const override { return "CountingRequirement"; }
    bool IsRequirementMet(const Cindral::Hub::Mission*, const Cindral::Saves::SaveDataStarholdStory&) const override
    {
        // Counted before answering, so a refusal counts as much as a pass.
        ++asked;
        return answer;
    }
    // Read at the time of each call, so a test can change the answer between two questions to the
    // same object.
    bool answer;
    // Mutable because IsRequirementMet is const and still has to count.
    mutable int asked = 0;
};

// A FixedRandom of 2 makes Range(1, 4) give 3, one of 3 makes it give 1.

class MissionOfferTest : public StoryTest {
protected:
    // A fresh current campaign, as each case of a table needs.
    void NewCampaign()
    {
        // The new state replaces the one the fixture held, so records and countdowns from an
        // earlier table row cannot reach the next.
        campaign = SaveState::Create(0, TYPE::NORMAL);
        SaveManager::Set(campaign);
    }
    // The two countdowns are set apart because the rules read different ones: closing the offer at
    // 100 looks at the real value, a mission's own minimum at the previewed value.
    void Countdowns(int real, int virtualCountdown)
    {
        TheStory().overallVexilCountdown = real;
        TheStory().VirtualOverallVexilCountdown(virtualCountdown);
    }
    // Records the mission of each record the reward draw is run for.
    std::vector<std::string> drawn;
    // Tests call this before making records and clear the list after their set-up, so that what
    // remains are the draws of the call under test. The hook reads the mission's name, so a record
    // that reaches it must have a mission.
    void RecordDraws()
    {
        MissionData::rewardDraw = [this](MissionData& record) { drawn.push_back(record.mission->name); };
    }
};

TEST_F(MissionOfferTest, TheSevenRulesDecideInOrder)
{
    // The number that starts each text is the rule meant to decide the row. A row changes as
    // little as it can from a fresh campaign, so that rule and not an earlier one gives the
    // answer.
    const struct {
        const char* what;
        std::function<void()> setUp;
        const char* mission;
        bool offered;
    } cases[] = {
        {"1: no campaign offers nothing", [] { SaveManager::Unload(); }, "Mission_Sethnar_01", false},
        {"2: awake at 100 closes the offer", [this] { Countdowns(100, 100); }, "Mission_Sethnar_01",
         false},
        {"2: ... but for the final mission",
         [this] {
             // Same closed state as the row before; what differs is the mission asked about.
             Countdowns(100, 100);
             Done("Mission_Morkhal_01");
         },
         "Mission_Velkhor_Final", true},
        {"2: forced at 100, the final mission waits for no lord and no countdown",
         [this] { Countdowns(100, 0); }, "Mission_Velkhor_Final", true},
        {"2: ... and is not offered again once played",
         [this] {
             Countdowns(100, 100);
             Done("Mission_Velkhor_Final", MISSION_STATE::FAILED);
         },
         "Mission_Velkhor_Final", false},
        {"2: below 100 the final mission waits for the lords",
         [this] { Countdowns(99, 100); }, "Mission_Velkhor_Final", false},
        {"2: awakening off, 150 closes nothing",
         [this] {
             // With awakening off, even a real countdown of 150 must leave the offer open.
             Hub().Settings().Awakening(false);
             Countdowns(150, 150);
         },
         "Mission_Sethnar_01", true},
        {"2: reads the real countdown, not the previewed one", [this] { Countdowns(99, 100); },
         "Mission_Sethnar_01", true},
        {"3: done never again", [this] { Done("Mission_Sethnar_01"); }, "Mission_Sethnar_01", false},
        {"3: failed never again either",
         [this] { Done("Mission_Sethnar_01", MISSION_STATE::FAILED); }, "Mission_Sethnar_01", false},
        {"4: previewed 19 below 20", [this] { Countdowns(30, 19); }, "Mission_Sethnar_02", false},
        {"4: previewed 20 reaches 20", [this] { Countdowns(0, 20); }, "Mission_Sethnar_02", true},
        {"5: required mission not done", [] {}, "Mission_Morkhal_01", false},
        {"5: a failed required mission counts as done",
         [this] { Done("Mission_Sethnar_01", MISSION_STATE::FAILED); }, "Mission_Morkhal_01", true},
        {"6: two missions of the tileset are not enough",
         [this] {
             Done("Mission_Sethnar_01");
             Done("Mission_Sethnar_02");
         },
         "Mission_Sethnar_Fenwyra", false},
        {"6: three, one failed, are",
         [this] {
             Done("Mission_Sethnar_01");
             Done("Mission_Sethnar_02", MISSION_STATE::FAILED);
             Done("Mission_Morkhal_01");
             // Sethnar_01 is recorded a second time, which makes three Sethnar records with the
             // failed Sethnar_02. The Morkhal record between them belongs to another tileset.
             Done("Mission_Sethnar_01");
         },
         "Mission_Sethnar_Fenwyra", true},
        {"7: a sector boss waits for three missions of its tileset",
         [this] {
             Done("Mission_Morkhal_01");
             Done("Mission_Morkhal_02", MISSION_STATE::FAILED);
         },
         "Mission_Morkhal_Boss", false},
        {"7: failed ones count",
         [this] {
             Done("Mission_Morkhal_01");
             Done("Mission_Morkhal_02", MISSION_STATE::FAILED);
             // The third record is what separates this row from the one above; with two of the
             // three failed, the end state plainly does not matter to the boss rule.
             Done("Mission_Morkhal_03", MISSION_STATE::FAILED);
         },
         "Mission_Morkhal_Boss", true},
        {"7: the final tomb's boss does not wait",
         [this] {
             // 70 stays below 100, so the final mission is not forced by rule 2 and it is the five
             // lords done below that open it.
             Countdowns(70, 70);
             for (const char* lord : {"Mission_Sethnar_Boss", "Mission_Morkhal_Boss", "Mission_Tirzhel_Boss",
                                      "Mission_Quthran_Boss", "Mission_Ashbarad_Boss"}) {
                 Done(lord);
             }
         },
         "Mission_Velkhor_Final", true},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since all rows share the same expectation line.
        SCOPED_TRACE(c.what);
        NewCampaign();
        auto mission = Named(c.mission);
        // Taken before setUp runs, because the first row unloads the campaign and there still has
        // to be a story to ask.
        auto& story = TheStory();
        c.setUp();
        EXPECT_EQ(story.IsMissionAvailable(mission), c.offered);
    }
    // The last row's campaign is still loaded, so this refusal comes from the null mission and not
    // from rule 1.
    EXPECT_FALSE(TheStory().IsMissionAvailable(nullptr));
    const auto fenwyra = content.Named<Cindral::Hub::MissionRequirementFenwyra>("MissionRequirement_Fenwyra");
    ASSERT_TRUE(fenwyra);
    EXPECT_FALSE(fenwyra->IsRequirementMet(nullptr, TheStory())) << "no mission never matches";
}

TEST_F(MissionOfferTest, EveryRequirementIsAskedOnceTheEarlierRulesPassed)
{
    auto failing = std::make_shared<CountingRequirement>(false);
    auto passing = std::make_shared<CountingRequirement>(true);
    // A copy, so that the requirements set on the next line do not end up in the shared content
    // that other tests read.
    auto mission = std::make_shared<Mission>(*Named("Mission_Morkhal_Boss"));
    // The null in the middle must be passed over without ending the walk: the requirement after it
    // is still expected to be asked.
    mission->additionalRequirements = {failing, nullptr, passing};

    EXPECT_FALSE(TheStory().IsMissionAvailable(mission)) << "a boss without three missions done";
    // Both counts are 1 although the first requirement refuses, so the walk does not stop at the
    // first refusal.
    EXPECT_EQ(failing->asked, 1);
    EXPECT_EQ(passing->asked, 1) << "asked after the first one failed, and before the boss rule";

    // Three done missions of the boss's tileset satisfy rule 7, which leaves the failing
    // requirement as the one reason for a refusal.
    Done("Mission_Morkhal_01");
    Done("Mission_Morkhal_02");
    Done("Mission_Morkhal_03");
    EXPECT_FALSE(TheStory().IsMissionAvailable(mission)) << "one requirement failed";
    failing->answer = true;
    EXPECT_TRUE(TheStory().IsMissionAvailable(mission));
    // One question for each of the three availability calls so far.
    EXPECT_EQ(passing->asked, 3);

    // Built by hand because the record must hold the copied mission, while Done finds a mission by
    // its name.
    TheStory().missionsDone.push_back(std::make_shared<MissionData>(mission, MISSION_STATE::FAILED));
    EXPECT_FALSE(TheStory().IsMissionAvailable(mission));
    EXPECT_EQ(passing->asked, 3) << "a done mission is answered before the requirements";
}

TEST_F(MissionOfferTest, RebuildingTheOfferKeepsListOrderRemovesAndAppends)
{
    RecordDraws();
    Hub().Settings().SchismarDlc(true);
    // A previewed 25 reaches the 20 that Mission_Sethnar_02 asks for, so that mission is due to
    // join the offer.
    Countdowns(25, 25);
    // Closes Mission_Sethnar_01 itself and opens Mission_Morkhal_01, which requires it.
    Done("Mission_Sethnar_01");
    auto kept = Pending("Mission_Morkhal_01");
    // Put on offer although its tileset lacks three done missions, so the rebuild has a record to
    // remove.
    auto closed = Pending("Mission_Morkhal_Boss");
    drawn.clear();

    Brasswick::Utils::Testing::ScopedRandom random(7);
    // The argument asks for a raise of the gauges; false rebuilds the offer alone, which the draw
    // count below confirms.
    TheStory().UpdateMissionsState(false);

    // The kept record stays in front and the new ones follow it in list order.
    EXPECT_EQ(Names(TheStory().pendingMissions),
              (std::vector<std::string>{"Mission_Morkhal_01", "Mission_Sethnar_02", "Mission_Schismar_X1"}));
    EXPECT_EQ(TheStory().pendingMissions.front(), kept) << "a record still on offer is the same object";
    EXPECT_EQ(drawn, (std::vector<std::string>{"Mission_Sethnar_02", "Mission_Schismar_X1"}))
        << "new records draw their rewards in list order";
    for (const auto& record : TheStory().pendingMissions) {
        EXPECT_EQ(record->state, MISSION_STATE::PENDING);
        ASSERT_TRUE(record->awakeGauge);
    }
    EXPECT_EQ(random.Draws(), 0) << "no raise asked";

    // Takes Mission_Schismar_X1 out of the mission list while its record is still pending.
    Hub().Settings().SchismarDlc(false);
    TheStory().UpdateMissionsState(false);
    EXPECT_EQ(Names(TheStory().pendingMissions), (std::vector<std::string>{"Mission_Morkhal_01", "Mission_Sethnar_02",
                                                                           "Mission_Schismar_X1"}))
        << "a mission the list leaves out is neither removed nor raised";

    MissionLibrary::Instance()->missions = nullptr;
    // A raise is asked for here, yet without a list the offer keeps its three records.
    TheStory().UpdateMissionsState(true);
    EXPECT_EQ(TheStory().pendingMissions.size(), 3u) << "without a mission list nothing changes";
}

TEST_F(MissionOfferTest, RaisingDrawsOneToThreeForEachMissionAlreadyOnOfferWithinTheGaugeBounds)
{
    Countdowns(25, 25);
    // With this mission done and the countdown at 25, both records below still qualify, so the
    // rebuilds neither drop nor add one and the draw count stays at two.
    Done("Mission_Sethnar_01");
    auto nearlyFull = Pending("Mission_Morkhal_01");
    // One below the gauge's upper bound of 35, so even the smallest raise fills it.
    nearlyFull->awakeGauge->awakeValue = 34;
    auto empty = Pending("Mission_Sethnar_02");

    const struct {
        std::uint32_t raw;
        int nearlyFull;
        int empty;
    } cases[] = {{2, 35, 3}, {3, 35, 4}, {5, 35, 7}};  // 2 and 5: +3 each; 3: +1 each
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        auto source = std::make_shared<FixedRandom>(c.raw);
        Brasswick::Engine::Random::SetSource(source);
        TheStory().UpdateMissionsState(true);
        // The source is global, so it is put back before the checks, where a failed ASSERT would
        // leave the test early.
        Brasswick::Engine::Random::ResetSource();
        // The full gauge still uses up a draw, although its value can no longer change.
        EXPECT_EQ(source->draws, 2) << "one draw per gauge on offer";
        EXPECT_EQ(nearlyFull->awakeGauge->awakeValue, c.nearlyFull);
        EXPECT_EQ(empty->awakeGauge->awakeValue, c.empty);
        ASSERT_EQ(TheStory().pendingMissions.size(), 2u);
    }
}

TEST_F(MissionOfferTest, AMissionDoneMovesItsRecordMovesTheCountdownsAndRebuildsTheOffer)
{
    RecordDraws();
    std::vector<float> announced;
    StarholdConfig::OnCountdownValueChanged.Add([&](float value) { announced.push_back(value); });
    // Equal starting values make the two different raises visible below.
    Countdowns(10, 10);
    auto offered = Pending("Mission_Sethnar_01");
    drawn.clear();
    Cindral::Hub::Deployment run;
    run.awakeGauge = std::make_shared<DungeonAwakeGauge>();
    run.awakeGauge->awakeValue = 12;  // alarm level 2

    Brasswick::Utils::Testing::ScopedRandom random(3);
    TheStory().AddMissionDone(&run, Named("Mission_Sethnar_01"), MISSION_STATE::SUCCESS);

    ASSERT_EQ(TheStory().missionsDone.size(), 1u);
    EXPECT_EQ(TheStory().missionsDone.back(), offered) << "the pending record itself";
    EXPECT_EQ(offered->state, MISSION_STATE::SUCCESS);
    // The real countdown rises by the run's alarm level: 10 + 2 = 12.
    EXPECT_EQ(TheStory().overallVexilCountdown, 12);
    // The previewed countdown rises by the alarm level or 3, whichever is greater: 10 + 3 = 13.
    // That is still below 20, so Mission_Sethnar_02 stays off the rebuilt offer.
    EXPECT_EQ(TheStory().VirtualOverallVexilCountdown(), 13) << "at least 3";
    // Listeners hear of one change, and with the real value rather than the previewed one.
    EXPECT_EQ(announced, (std::vector<float>{12.0f}));
    EXPECT_EQ(Names(TheStory().pendingMissions), (std::vector<std::string>{"Mission_Morkhal_01"}))
        << "the offer is rebuilt: the done mission leaves, the one it opened comes";
    EXPECT_EQ(drawn, (std::vector<std::string>{"Mission_Morkhal_01"}));
    EXPECT_EQ(random.Draws(), 0) << "no gauge raised";

    // Without a pending record (and without a run gauge) a record is made with the end state.
    drawn.clear();
    TheStory().AddMissionDone(nullptr, Named("Mission_Sethnar_02"), MISSION_STATE::FAILED);
    ASSERT_EQ(TheStory().missionsDone.size(), 2u);
    EXPECT_EQ(TheStory().missionsDone.back()->mission, Named("Mission_Sethnar_02"));
    EXPECT_EQ(TheStory().missionsDone.back()->state, MISSION_STATE::FAILED);
    // Looks at the first draw alone, since the rebuild that follows may draw for missions it adds.
    EXPECT_EQ(drawn.front(), "Mission_Sethnar_02") << "a new record draws its rewards";
    // No run means no alarm level, so the real countdown stays put while the preview still takes
    // its least step, 13 + 3 = 16.
    EXPECT_EQ(TheStory().overallVexilCountdown, 12);
    EXPECT_EQ(TheStory().VirtualOverallVexilCountdown(), 16);
    // IsMissionDone wants a success, unlike the availability rules, for which a failed mission
    // counts as done too.
    EXPECT_FALSE(TheStory().IsMissionDone(Named("Mission_Sethnar_02").get()));
    EXPECT_TRUE(TheStory().IsMissionDone(Named("Mission_Sethnar_01").get()));

    TheStory().AddMissionDone(&run, nullptr, MISSION_STATE::SUCCESS);
    EXPECT_EQ(TheStory().missionsDone.size(), 2u) << "a result without a mission is not recorded";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"without a mission"}), 1);
}

TEST_F(MissionOfferTest, CountsOfDoneMissionsSkipEmptyRecords)
{
    // A story of its own, outside the campaign, so the records pushed here are all it holds.
    auto story = std::make_shared<Story>();
    for (int value : {5, 35, 4}) {
        auto record = std::make_shared<MissionData>(Named("Mission_Morkhal_01"), MISSION_STATE::FAILED);
        record->awakeGauge->awakeValue = value;
        story->missionsDone.push_back(record);
    }
    story->missionsDone.push_back(nullptr);
    story->missionsDone.push_back(std::make_shared<MissionData>(nullptr, MISSION_STATE::SUCCESS));
    auto gaugeless = std::make_shared<MissionData>(Named("Mission_Morkhal_02"), MISSION_STATE::SUCCESS);
    // A record without a gauge still counts as a mission but has nothing to add to the awakening
    // percentage.
    gaugeless->awakeGauge = nullptr;
    story->missionsDone.push_back(gaugeless);
    story->missionsDone.push_back(std::make_shared<MissionData>(Named("Mission_Sethnar_01"), MISSION_STATE::SUCCESS));

    // Three records from the loop and the gaugeless one; the null record and the one without a
    // mission are passed over.
    EXPECT_EQ(story->GetNbMissions(TILESET::MORKHAL), 4);
    EXPECT_EQ(story->GetNbMissions(TILESET::SETHNAR), 1);
    EXPECT_EQ(story->GetNbMissions(TILESET::VELKHOR), 0);
    // The gauges at 5, 35 and 4 give 1, 7 and 0, as a whole-number division by five does, so a
    // value below 5 adds nothing.
    EXPECT_EQ(story->GetBossAwakeningPercentComplete(TILESET::MORKHAL), 1 + 7 + 0);
    EXPECT_EQ(story->GetBossAwakeningPercentComplete(TILESET::SETHNAR), 0);
}

TEST_F(MissionOfferTest, SectorsToUnlockComeOnceInOfferOrderWithoutTheUnlockedOnes)
{
    Pending("Mission_Morkhal_01");
    Pending("Mission_Sethnar_01");
    Pending("Mission_Velkhor_Final");  // a tileset without a sector
    Pending("Mission_Morkhal_Boss");
    // A record without a mission leads to no sector and must be skipped.
    TheStory().pendingMissions.push_back(std::make_shared<MissionData>(nullptr, MISSION_STATE::PENDING));
    // Morkhal comes first because its mission was offered first, and the boss pending later does
    // not list it again.
    EXPECT_EQ(TheStory().GetSectorsToUnlock(), (std::vector<std::shared_ptr<SectorConfig>>{morkhal, sethnar}));

    TheStory().AddUnlockedSector(morkhal);
    // The story does not filter duplicates here; the sector must still drop out of the ones to
    // unlock.
    TheStory().AddUnlockedSector(morkhal);
    EXPECT_EQ(TheStory().GetUnlockedSectors().size(), 2u) << "added twice as asked";
    EXPECT_EQ(TheStory().GetSectorsToUnlock(), (std::vector<std::shared_ptr<SectorConfig>>{sethnar}));
}

TEST_F(MissionOfferTest, PromisedRewardsAreThoseOfPendingRecordsReadWhenWalked)
{
    auto blueprint = content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle");
    auto shipSkill = content.Named<Cindral::Hub::ShipSkillAddDeploymentPoints>("ShipSkill_ExtraBerths");
    auto troop = content.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_Ranger");
    ASSERT_TRUE(blueprint && shipSkill && troop);
    auto offered = Pending("Mission_Sethnar_01");
    // This reward sits on a done record, to set it against the pending ones further down.
    Done("Mission_Morkhal_01")->shipSkillRewards.push_back(shipSkill);

    // Both sequences are taken while the record has no rewards yet. They must show what is added
    // afterwards, so they read the record when walked and not when made.
    auto blueprints = TheStory().GetPendingMissionRewardBlueprints(Named("Mission_Sethnar_01"));
    auto troops = TheStory().GetPendingMissionRewardTroopBlueprints(Named("Mission_Sethnar_01"));
    offered->blueprintRewards.push_back(blueprint);
    // The same blueprint twice, to show that repeats are kept: the walk below finds two.
    offered->troopBlueprintRewards = {troop, troop};

    EXPECT_EQ(blueprints.ToList(), (std::vector<std::shared_ptr<Cindral::Hub::Blueprint>>{blueprint}));
    std::vector<std::shared_ptr<Cindral::Hub::TroopBlueprint>> walked;
    for (const auto& item : troops) walked.push_back(item);
    EXPECT_EQ(walked.size(), 2u);
    EXPECT_TRUE(TheStory().GetPendingMissionRewardShipSkills(Named("Mission_Morkhal_01")).ToList().empty())
        << "a done record promises nothing";
    EXPECT_TRUE(TheStory().GetPendingMissionRewardBlueprints(nullptr).ToList().empty());

    // Being promised by a pending record is enough to count as picked; the mission need not be
    // finished.
    EXPECT_TRUE(TheStory().BlueprintAlreadyPicked(blueprint.get()));
    EXPECT_TRUE(TheStory().TroopBlueprintAlreadyPicked(troop.get()));
    EXPECT_FALSE(TheStory().ShipSkillAlreadyPicked(shipSkill.get())) << "only pending records count";
    EXPECT_FALSE(TheStory().BlueprintAlreadyPicked(nullptr));
}

TEST_F(MissionOfferTest, MissionsForACharacterAreThePendingOnesTheyGive)
{
    Pending("Mission_Sethnar_01");
    Pending("Mission_Sethnar_02");
    Pending("Mission_Morkhal_01");
    // Has no mission and so no giver; it must match neither a character nor the null asked about
    // at the end.
    TheStory().pendingMissions.push_back(std::make_shared<MissionData>(nullptr, MISSION_STATE::PENDING));
    const auto archivist = content.Named<Cindral::UI::Character>("Character_Archivist");
    const auto quartermaster = content.Named<Cindral::UI::Character>("Character_Quartermaster");
    // The result follows the order of the pending list, leaving out the other character's mission
    // in between.
    EXPECT_EQ(Names(TheStory().GetAvailableMissionsForCharacter(archivist.get())),
              (std::vector<std::string>{"Mission_Sethnar_01", "Mission_Morkhal_01"}));
    EXPECT_EQ(Names(TheStory().GetAvailableMissionsForCharacter(quartermaster.get())),
              (std::vector<std::string>{"Mission_Sethnar_02"}));
    EXPECT_TRUE(TheStory().GetAvailableMissionsForCharacter(nullptr).empty());
}

TEST_F(MissionOfferTest, GlyphCountsStartAtOneAndKeepTheOrderFirstFound)
{
    const auto ember = content.Named<Glyph>("Glyph_Ember");
    const auto tide = content.Named<Glyph>("Glyph_Tide");
    ASSERT_TRUE(ember && tide);
    auto& story = TheStory();
    // -1 tells a missing glyph apart from one that was never found, which gives 0.
    EXPECT_EQ(story.GetGlyphCount(nullptr), -1);
    EXPECT_EQ(story.GetGlyphCount(tide.get()), 0);
    story.IncreaseGlyph(tide);
    story.IncreaseGlyph(ember);
    // A glyph already found raises its own entry, so tide reaches 2 without a second entry or a
    // new place in the order.
    story.IncreaseGlyph(tide);
    story.IncreaseGlyph(nullptr);
    EXPECT_EQ(story.GetGlyphCount(tide.get()), 2);
    EXPECT_EQ(story.GetGlyphCount(ember.get()), 1);
    // Two entries after four calls: the repeated tide shares one and the null glyph adds none.
    ASSERT_EQ(story.glyphs.size(), 2u);
    EXPECT_EQ(story.glyphs.front().first, tide);
}

} // namespace
} // namespace SaveTests
