/*
 * Checks the story record through its own calls and through real save files. A test fills the
 * record, saves the campaign, in some cases edits the JSON or the reference file on disk, loads
 * the slot and compares what comes back. The edits imitate older or damaged files, so the tests
 * fix both how gaps are filled and which values make a load fail. Assets are saved as references,
 * so a test that expects them back registers their types before it saves.
 */
#include "StoryFixture.h"

#include "hub/Blueprint.h"
#include "hub/Deployment.h"
#include "platform/util/Guid.h"
#include "saves/SaveDataStarholdResources.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/Glyph.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Cindral::Dungeon::Exploration::DungeonAwakeGauge;
using Cindral::Dungeon::Exploration::Glyph;
using DIFFICULTY = Cindral::Saves::SaveDataStarholdSettings::DIFFICULTY;

class StoryRecordTest : public StoryTest {
protected:
    // The folder is named by the campaign's index, so the path follows whichever campaign the
    // fixture holds.
    fs::path MetaFile() const { return Slot(std::to_string(campaign->data.index)) / "Meta.sav"; }

    // Saves the campaign, lets `edit` change the story as written (and `editRefs` the text of
    // the side file of asset references), and loads the slot again.
    SaveResult SaveEditAndLoad(const std::function<void(nlohmann::json& story)>& edit,
                               const std::function<void(std::string& refs)>& editRefs = {})
    {
        SaveResult result;
        SaveManager::Save(campaign, TYPE::NORMAL, result);
        EXPECT_TRUE(result.Succeeded()) << result.error;
        auto meta = nlohmann::json::parse(ReadText(MetaFile()));
        // The call to at() throws if the file has no story, so an edit can't quietly create one.
        edit(meta.at("story"));
        WriteText(MetaFile(), meta.dump());
        if (editRefs) {
            std::string refs = ReadText(MetaFile().string() + ".ref");
            editRefs(refs);
            WriteText(MetaFile().string() + ".ref", refs);
        }
        // The file was changed without the manager's knowledge, so its slot states are refreshed
        // before the load.
        SaveManager::RefreshSaveStates();
        SaveManager::Load(campaign->data.index, result);
        // After a failed load the fixture keeps the campaign it had, which lets a test compare the
        // state before and after.
        if (result.Succeeded()) campaign = SaveManager::Get(campaign->data.index);
        return result;
    }

    // Walks the field table instead of naming each state, so a state is seen here only if the
    // table lists it. A null state counts as not ended.
    std::set<std::string> EndedStates()
    {
        std::set<std::string> ended;
        for (const auto& field : Story::TutorialFields()) {
            const auto& state = TheStory().*field.state;
            if (state && state->isEnded) ended.insert(std::string(field.name));
        }
        return ended;
    }
};

TEST_F(StoryRecordTest, TheCountdownIsHeldTo0To100OnlyWhileAwakeningIsOn)
{
    // With awakening on, 150 is held to 100 and -5 to 0, while 57 passes unchanged; with it off,
    // both extremes stay as written. The order of rows matters, because the last one leaves 150 in
    // the record for the clamped read after the loop.
    const struct {
        bool awakening;
        int written;
        int stored;
    } cases[] = {{true, 150, 100}, {true, -5, 0}, {true, 57, 57}, {false, -5, 0}, {false, 150, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.written) + (c.awakening ? " awakening on" : " awakening off"));
        // Switched before the write, so the row's own setting applies to both the write and the
        // read.
        Hub().Settings().Awakening(c.awakening);
        TheStory().OverallVexilCountdown(c.written);
        EXPECT_EQ(TheStory().OverallVexilCountdown(), c.stored);
    }
    EXPECT_EQ(TheStory().GetClampedOverallVexilCountdown(), 100) << "150 read as a percentage";

    // The fixture still holds the campaign, so its story can be reached although no campaign is
    // loaded. The field is then read directly, to see the stored number and not what a getter
    // makes of it.
    SaveManager::Unload();
    TheStory().OverallVexilCountdown(150);
    EXPECT_EQ(TheStory().overallVexilCountdown, 150) << "outside a campaign the option counts as off";
}

TEST_F(StoryRecordTest, AFileWithoutThePreviewedCountdownReadsTheRealOneAndKeepsIt)
{
    TheStory().overallVexilCountdown = 42;
    // Emptying the optional is what makes the saved file lack this value.
    TheStory().virtualOverallVexilCountdown.reset();
    auto loaded = SaveAndLoad();
    auto& story = *loaded->dataStarhold->story;
    EXPECT_FALSE(story.virtualOverallVexilCountdown) << "absent from the file";
    // This read also stores 42 in the empty field. That is why the later change of the real
    // countdown to 50 doesn't show in the previewed one.
    EXPECT_EQ(story.VirtualOverallVexilCountdown(), 42);
    story.overallVexilCountdown = 50;
    EXPECT_EQ(story.VirtualOverallVexilCountdown(), 42) << "kept from its first read";
    // A second trip tells a stored value from one worked out at each read: 42 comes back although
    // the real countdown is 50 by now.
    EXPECT_EQ(SaveAndLoad()->dataStarhold->story->virtualOverallVexilCountdown, 42) << "and saved";
}

TEST_F(StoryRecordTest, TutorialStepsEndTheirOwnStates)
{
    auto& story = TheStory();
    // Guards the size of the table. Adding or removing a tutorial state means changing this number
    // and the two later checks for 49.
    ASSERT_EQ(Story::TutorialFields().size(), 49u);
    EXPECT_TRUE(EndedStates().empty());
    EXPECT_FALSE(story.IsIntroTutorialEnded());
    story.EndIntroTutorial();
    EXPECT_TRUE(story.IsIntroTutorialEnded());

    // Holding the pointer keeps the object alive, so equal addresses later really mean the same
    // object.
    const auto exploration = story.tutoExploBegin;
    story.EndBackFromTutorial();
    EXPECT_TRUE(story.IsBackFromTutorialEnded());
    // The whole set is compared, so a seventh state ended by mistake, here or by the intro step
    // above, would fail.
    EXPECT_EQ(EndedStates(), (std::set<std::string>{"tutoExploRoomObjective", "tutoExploBegin", "tutoExploFirstRoom",
                                                    "tutoExploEndFirstEvent", "tutoBattleBossExplo", "tutoExploExplained"}));
    EXPECT_EQ(story.tutoExploBegin, exploration) << "the popup's own object is ended";

    // True comes first, so the false pass starts with every state ended and a state it forgot to
    // reset would show.
    for (bool value : {true, false}) {
        // Held, so that no new state can take the place of an old one in memory.
        std::vector<Story::TutorialStatePtr> old;
        std::set<const Story::TutorialState*> before;
        for (const auto& field : Story::TutorialFields()) {
            old.push_back(story.*field.state);
            before.insert(old.back().get());
        }
        story.SetTutorialPopupValue(value);
        std::set<const Story::TutorialState*> after;
        for (const auto& field : Story::TutorialFields()) {
            const auto& state = story.*field.state;
            ASSERT_TRUE(state);
            EXPECT_EQ(state->isEnded, value) << field.name;
            EXPECT_EQ(before.count(state.get()), 0u) << field.name << " is a fresh object";
            after.insert(state.get());
        }
        // A set drops equal addresses, so 49 entries mean 49 separate objects. If two fields
        // shared one, ending one popup would end the other as well.
        EXPECT_EQ(after.size(), 49u) << "no two states share an object";
    }
}

TEST_F(StoryRecordTest, SkippingTheTutorialEndsEveryPopupAndGivesTheStartingCurrencyAndTwoSectors)
{
    // Difficulty and starting amount are both fixed, so the 500 checked below doesn't hang on
    // default settings.
    Hub().Settings().Difficulty(DIFFICULTY::CASUAL);
    Hub().Settings().NoctrineStart(300);
    std::vector<int> announced;
    // Added before the skip, which raises the event. A single entry of 500 shows that the final
    // amount is announced once and not in parts.
    StarholdConfig::OnResourceDataValueChanged.Add([&](int value) { announced.push_back(value); });
    // Unlocked beforehand to show that the skip doesn't look for duplicates: this sector is in the
    // list twice afterwards.
    TheStory().AddUnlockedSector(morkhal);

    TheStory().SkipTutorial();

    EXPECT_TRUE(TheStory().IsIntroTutorialEnded());
    EXPECT_TRUE(TheStory().IsBackFromTutorialEnded());
    EXPECT_EQ(EndedStates().size(), 49u);
    EXPECT_EQ(Hub().resources->data, 500);
    EXPECT_EQ(announced, (std::vector<int>{500}));
    EXPECT_EQ(TheStory().unlockedSectors, (std::vector<std::shared_ptr<SectorConfig>>{morkhal, morkhal, sethnar}))
        << "first then second sector, even when one is already there";
}

TEST_F(StoryRecordTest, APopulatedStoryReadsBackWithItsSharedObjects)
{
    // The story filled below points to assets of these four types, and registering them lets the
    // loaded record find the same objects again.
    RegisterAllOf<Mission>();
    RegisterAllOf<SectorConfig>();
    RegisterAllOf<Glyph>();
    RegisterAllOf<Cindral::Hub::Blueprint>();
    auto& story = TheStory();
    story.EndIntroTutorial();
    story.tutoHubTeam->isEnded = true;
    story.overallVexilCountdown = 31;
    // 40 differs from the real countdown of 31, so a preview that was merely derived from it on
    // load would be noticed.
    story.VirtualOverallVexilCountdown(40);
    auto offered = Pending("Mission_Sethnar_02");
    // Both pending missions get a gauge at 9 on purpose. If the save matched objects by value
    // instead of identity, the two gauges would come back as one.
    offered->awakeGauge->awakeValue = 9;
    offered->blueprintRewards.push_back(content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle"));
    Pending("Mission_Morkhal_01")->awakeGauge->awakeValue = 9;
    Done("Mission_Sethnar_01", MISSION_STATE::FAILED)->awakeGauge->awakeValue = 21;
    Done("Mission_Morkhal_02");
    story.AddUnlockedSector(sethnar);
    story.AddUnlockedSector(morkhal);
    const auto tide = content.Named<Glyph>("Glyph_Tide");
    const auto ember = content.Named<Glyph>("Glyph_Ember");
    // Tide, ember, tide: the repeat raises tide's existing entry to 2 and leaves it in first
    // place, so the list has two entries and not three.
    story.IncreaseGlyph(tide);
    story.IncreaseGlyph(ember);
    story.IncreaseGlyph(tide);
    Hub().currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
    // The same gauge now hangs in two places of the hub. The save has to keep that link, or the
    // run and its mission would come back with separate copies.
    Hub().currentDeployment->awakeGauge = offered->awakeGauge;  // the run of the offered mission

    const auto loaded = SaveAndLoad();
    const auto& read = *loaded->dataStarhold->story;
    EXPECT_TRUE(read.IsIntroTutorialEnded());
    EXPECT_FALSE(read.IsBackFromTutorialEnded());
    EXPECT_TRUE(read.tutoHubTeam->isEnded);
    EXPECT_FALSE(read.tutoHubMissions->isEnded);
    EXPECT_NE(read.tutoHubTeam, read.tutoHubMissions);
    EXPECT_EQ(read.overallVexilCountdown, 31);
    EXPECT_EQ(read.virtualOverallVexilCountdown, 40);
    // Asserted because the lines below index into both lists.
    ASSERT_EQ(Names(read.pendingMissions), (std::vector<std::string>{"Mission_Sethnar_02", "Mission_Morkhal_01"}));
    ASSERT_EQ(Names(read.missionsDone), (std::vector<std::string>{"Mission_Sethnar_01", "Mission_Morkhal_02"}));
    EXPECT_EQ(read.pendingMissions[0]->mission, Named("Mission_Sethnar_02")) << "assets come back by identity";
    EXPECT_EQ(read.pendingMissions[0]->state, MISSION_STATE::PENDING);
    EXPECT_EQ(read.missionsDone[0]->state, MISSION_STATE::FAILED);
    EXPECT_EQ(read.missionsDone[0]->awakeGauge->awakeValue, 21);
    EXPECT_EQ(read.pendingMissions[0]->blueprintRewards.size(), 1u);
    EXPECT_EQ(read.pendingMissions[0]->awakeGauge, loaded->dataStarhold->currentDeployment->awakeGauge)
        << "the run and its offered mission share one gauge";
    EXPECT_NE(read.pendingMissions[0]->awakeGauge, read.pendingMissions[1]->awakeGauge) << "equal values, own gauges";
    EXPECT_NE(read.missionsDone[0], read.missionsDone[1]);
    EXPECT_EQ(read.unlockedSectors, (std::vector<std::shared_ptr<SectorConfig>>{sethnar, morkhal}));
    ASSERT_EQ(read.glyphs.size(), 2u);
    EXPECT_EQ(read.glyphs[0].first, tide);
    EXPECT_EQ(read.glyphs[0].second, 2);
    EXPECT_EQ(read.glyphs[1].first, ember);

    // Read before the second trip, which writes over the same file. Equal text shows that loading
    // and saving again adds, drops and reorders nothing in it.
    const std::string first = ReadText(MetaFile());
    SaveAndLoad();
    EXPECT_EQ(ReadText(MetaFile()), first) << "the same record writes the same file";
    // The side file holds the GUID as plain text, which the next test relies on when it replaces
    // one.
    EXPECT_NE(ReadText(MetaFile().string() + ".ref").find(tide->guid.ToString()), std::string::npos);
}

TEST_F(StoryRecordTest, LoadingFillsWhatAnOlderOrDamagedFileLacks)
{
    RegisterAllOf<Mission>();
    RegisterAllOf<Glyph>();
    RegisterAllOf<SectorConfig>();
    const auto tide = content.Named<Glyph>("Glyph_Tide");
    const auto ember = content.Named<Glyph>("Glyph_Ember");
    // Tide is found first and is the one that gets lost, so ember has to move up to position 0
    // with its own count.
    TheStory().IncreaseGlyph(tide);
    TheStory().IncreaseGlyph(ember);
    TheStory().AddUnlockedSector(sethnar);
    RegisterAllOf<Cindral::Hub::Blueprint>();
    const auto blueprint = content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle");
    Pending("Mission_Sethnar_01")->blueprintRewards.push_back(blueprint);
    Done("Mission_Morkhal_01");
    const std::string guid = tide->guid.ToString();
    // The glyph's asset is gone from the content: its reference no longer resolves.
    const auto forgetGlyph = [&guid](std::string& refs) {
        // If the GUID weren't in the file, find would return npos and replace would throw, so the
        // test can't pass on an unchanged side file.
        refs.replace(refs.find(guid), guid.size(), "00000000-0000-4000-8000-000000000001");
    };

    const SaveResult result = SaveEditAndLoad([](nlohmann::json& story) {
        // Erased keys imitate fields the file never had, and nulls imitate entries that lead to
        // nothing. The first two states come back ended, while tutoHubTeam comes back fresh.
        story.erase("tutoExploExplained");
        story.erase("tutoBattleLumivellView");
        story.erase("tutoHubTeam");
        // Nulls are appended at the end, so index 0 in the next lines still means the real
        // mission.
        story["pendingMissions"].push_back(nullptr);
        story["pendingMissions"][0]["blueprintRewards"].push_back(nullptr);
        story["missionsDone"][0].erase("awakeGauge");
        story["unlockedSectors"].push_back(nullptr);
    }, forgetGlyph);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    auto& story = TheStory();
    ASSERT_TRUE(story.tutoExploExplained && story.tutoBattleLumivellView && story.tutoHubTeam);
    EXPECT_TRUE(story.tutoExploExplained->isEnded) << "an older file never shows this popup";
    EXPECT_TRUE(story.tutoBattleLumivellView->isEnded);
    EXPECT_FALSE(story.tutoHubTeam->isEnded) << "any other missing state is a fresh one";
    EXPECT_EQ(Names(story.pendingMissions), (std::vector<std::string>{"Mission_Sethnar_01"}));
    EXPECT_EQ(story.GetPendingMissionRewardBlueprints(Named("Mission_Sethnar_01")).ToList(),
              (std::vector<std::shared_ptr<Cindral::Hub::Blueprint>>{blueprint}))
        << "a promised reward that is gone is not offered as an empty one";
    ASSERT_EQ(story.missionsDone.size(), 1u);
    // The erased gauge is replaced by a new one that starts at 0.
    ASSERT_TRUE(story.missionsDone[0]->awakeGauge);
    EXPECT_EQ(story.missionsDone[0]->awakeGauge->awakeValue, 0);
    EXPECT_EQ(story.unlockedSectors, (std::vector<std::shared_ptr<SectorConfig>>{sethnar}));
    ASSERT_EQ(story.glyphs.size(), 1u) << "the unknown glyph's count is dropped";
    EXPECT_EQ(story.glyphs[0].first, ember);
    EXPECT_EQ(story.glyphs[0].second, 1);
    // Each word picks out one of five repairs. A count of exactly 1 shows that a repair is neither
    // silent nor reported twice.
    for (const char* what : {"glyph", "pendingMissions", "blueprintRewards", "unlockedSectors", "gauge"}) {
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"SaveDataStarholdStory", what}), 1) << what;
    }
}

TEST_F(StoryRecordTest, GlyphCountsFromAFileKeepTheirMeaning)
{
    RegisterAllOf<Glyph>();
    const auto tide = content.Named<Glyph>("Glyph_Tide");
    constexpr int top = std::numeric_limits<int>::max();
    // At the top of the range one more find would overflow, so the count stays there. The -7 is
    // read as 0, so the next find gives 1 and not -6, while 4 simply becomes 5.
    const struct {
        const char* what;
        int written;       // the count the file holds
        int read;          // after loading
        int afterFinding;  // once found again
    } cases[] = {
        {"at the top of the range", top, top, top},
        {"negative: never found, not no glyph", -7, 0, 1},
        {"an ordinary count", 4, 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each row, because the campaign is by then the one loaded in the row
        // before. The edit overwrites this 1 in the file.
        TheStory().glyphs = {{tide, 1}};
        const SaveResult result =
            SaveEditAndLoad([&](nlohmann::json& story) { story["glyphs"][0]["value"] = c.written; });
        ASSERT_TRUE(result.Succeeded()) << result.error;
        auto& story = TheStory();
        EXPECT_EQ(story.GetGlyphCount(tide.get()), c.read);
        story.IncreaseGlyph(tide);
        EXPECT_EQ(story.GetGlyphCount(tide.get()), c.afterFinding);
    }
}

TEST_F(StoryRecordTest, AMissionStateOutsideItsMembersFailsTheLoadNamingTheField)
{
    RegisterAllOf<Mission>();
    Pending("Mission_Sethnar_01");
    Done("Mission_Morkhal_01");
    for (const char* list : {"pendingMissions", "missionsDone"}) {
        SCOPED_TRACE(list);
        // Neither 3 nor -1 is a member of the state enum, so the load must refuse them rather than
        // cast them.
        for (int value : {3, -1}) {
            // Holds the campaign across the failed load, so the later comparison is with an object
            // that is still alive.
            const auto current = campaign;
            // Each round first saves the intact campaign, which removes the bad value of the round
            // before, so just one field is wrong at a time.
            const SaveResult result = SaveEditAndLoad([&](nlohmann::json& story) { story[list][0]["state"] = value; });
            EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
            // Searching backwards from position 0 can match only at the very start, so this tests
            // the beginning of the message.
            EXPECT_EQ(result.error.rfind("Fail to deserialize the save data Meta.sav", 0), 0u) << result.error;
            EXPECT_NE(result.error.find("unknown value of state"), std::string::npos) << result.error;
            EXPECT_EQ(SaveManager::Get(), current.get()) << "the current campaign stays";
            EXPECT_EQ(Names(current->dataStarhold->story->pendingMissions), (std::vector<std::string>{"Mission_Sethnar_01"}));
            const auto onDisk = nlohmann::json::parse(ReadText(MetaFile()));
            EXPECT_EQ(onDisk.at("story").at(list).at(0).at("state"), value) << "the slot is left as it was";
        }
    }
}

} // namespace
} // namespace SaveTests
