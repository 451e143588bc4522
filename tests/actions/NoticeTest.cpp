// The notices of hits that did not land: what is shown over whom, on which lane, and which
// commander speaks for the draws made.

#include "support/BattleActionFixture.h"

#include "actions/ActionHitInfo.h"
#include "helpers/SearchINodeControllableFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BattleActionTests {
namespace {

using Actions::ActionHitInfo;

// The player's commanders Aldren (the fixture's), Maelis and Tovan, in that registry order after
// the drudge.
class NoticeTest : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const auto& [asset, name, x] : {std::tuple{"Forgewright_Maelis", "Maelis", 8}, std::tuple{"Forgewright_Tovan", "Tovan", 10}}) {
            auto* spawned = units.Spawn<Entities::Forgewright>(*app, content.Named<Entities::ForgewrightDataBase>(asset), name,
                                                               grid->GetNode(x, 4), cindral);
            ASSERT_NE(spawned, nullptr) << name;
            Enlist(*spawned);
        }
        StandInCalls::Clear();
    }

    Entities::INodeSkillable* Unit(const std::string& name) const
    {
        if (name == "Aldren") return commander;
        if (name == "Warrior") return warrior;
        return nullptr;
    }

    // "notice: ..." on the notice lane, then "unit: ..." on the action's own lane.
    std::vector<std::string> Read() const
    {
        std::vector<std::string> read;
        for (const auto& entry : lanes.Lane(LAYER::CHARACTER_2)) read.push_back("notice: " + entry.Text());
        for (const auto& entry : lanes.Lane(LAYER::CHARACTER_1)) read.push_back("unit: " + entry.Text());
        EXPECT_EQ(read.size(), lanes.All().size()) << "steps on another lane";
        return read;
    }
};

const std::string kWhite = " (1, 1, 1, 1)";
const std::string kGrey = " (0.5, 0.5, 0.5, 1)";

std::string Shown(const std::string& lane, const std::string& unit, const std::string& text, const std::string& colour)
{
    return lane + ": StepHUDINodeTextInfoShow " + unit + " 3 | 1: " + text + colour;
}

struct NoticeRow {
    const char* name;
    HIT_TYPE type;
    // "Aldren", "Warrior", or "" for a hit without a source.
    std::string source;
    std::vector<QueuedRandom::Want> draws;
    std::vector<std::string> expected;
};

TEST_F(NoticeTest, EachHitTypeShowsItsNoticeAndTheDrawsChooseWhoSpeaks)
{
    // Hits by Aldren land on the warrior, the others on the drudge; the notice goes to the lane
    // of the first text, the remarks to the action's lane.
    const std::string missOnWarrior = Shown("notice", "Warrior", "Missed", kWhite);
    const std::string missOnDrudge = Shown("notice", "Drudge", "Missed", kWhite);
    const std::string missLine = Shown("unit", "Aldren", "Blast, it slipped past me.", kGrey);
    const std::vector<NoticeRow> rows{
        {"another commander than the source regrets it: the pinned draws", HIT_TYPE::MISS, "Aldren",
         {{2, 1}, {3, 0}, {3, 2}, {2, 1}},
         {missOnWarrior, Shown("unit", "Tovan", "We cannot afford to waste shots like that.", kGrey)}},
        {"the first commander drawing 1 speaks and the walk stops", HIT_TYPE::MISS, "Warrior", {{2, 1}, {3, 1}, {2, 0}},
         {missOnDrudge, Shown("unit", "Aldren", "Not my best moment.", kGrey)}},
        {"no commander draws a remark", HIT_TYPE::MISS, "Aldren", {{2, 1}, {3, 0}, {3, 0}}, {missOnWarrior}},
        {"the missing commander speaks after a second", HIT_TYPE::MISS, "Aldren", {{2, 0}, {1, 0}},
         {missOnWarrior, "unit: StepWait 1", missLine}},
        {"a missing enemy says nothing", HIT_TYPE::MISS, "Warrior", {{2, 0}}, {missOnDrudge}},
        {"a trap's miss lets any commander speak", HIT_TYPE::MISS, "", {{2, 1}, {3, 2}, {2, 0}},
         {missOnDrudge, Shown("unit", "Aldren", "Not my best moment.", kGrey)}},
        {"a trap's miss on 0 says nothing", HIT_TYPE::MISS, "", {{2, 0}}, {missOnDrudge}},
        {"a dodge of the commander's blow on 0", HIT_TYPE::DODGE, "Aldren", {{2, 0}, {1, 0}},
         {Shown("notice", "Warrior", "Dodged", kWhite), "unit: StepWait 1", missLine}},
        {"a dodge on 1", HIT_TYPE::DODGE, "Aldren", {{2, 1}}, {Shown("notice", "Warrior", "Dodged", kWhite)}},
        {"a landed hit shows nothing here", HIT_TYPE::HIT, "Aldren", {}, {}},
        {"a critical hit shows nothing here", HIT_TYPE::HIT_CRITICAL, "Aldren", {}, {}},
    };
    ASSERT_NE(DungeonManager::GetCindral(), nullptr);
    ASSERT_EQ(Cindral::Config::SearchINodeControllableFactory::GetAllActiveAlive(DungeonManager::GetCindral()->GetPlayer()).size(), 3u) << "the three commanders in play";
    for (const NoticeRow& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        Entities::INodeSkillable* source = Unit(row.source);
        Entities::INodeDestroyable* target = source == commander ? static_cast<Entities::INodeDestroyable*>(warrior)
                                                                 : static_cast<Entities::INodeDestroyable*>(drudge);
        auto hit = std::make_shared<BattleHit>(source, target, row.type);
        {
            QueuedRandom draws;
            for (const auto& want : row.draws) draws.Push(want.bound, want.answer);
            Add(std::make_shared<ActionHitInfo>(hit, hit->info, LAYER::CHARACTER_2), LAYER::CHARACTER_1);
        }
        EXPECT_EQ(Read(), row.expected);
    }
}

TEST_F(NoticeTest, AMissWithoutATargetShowsNoNoticeAndStillDraws)
{
    // A resolved miss whose target is gone: no notice, one warning, the draw still taken.
    auto hit = std::make_shared<BattleHit>(warrior, nullptr, HIT_TYPE::MISS);
    LogCapture warnings;
    {
        QueuedRandom draws({{2, 0}});
        Add(std::make_shared<ActionHitInfo>(hit, hit->info, LAYER::CHARACTER_2));
    }
    EXPECT_TRUE(lanes.All().empty());
    EXPECT_EQ(warnings.Count(Brasswick::Engine::LogType::Warning, {"ActionHitInfo"}), 1);
}

} // namespace
} // namespace BattleActionTests
