/*
 * Checks which blueprints a mission promises when it is put on offer. A test sets the candidate
 * list on the library and hands its missions to Offer, which makes them the campaign's mission
 * configuration and updates the story; Drawn then reads the blueprint names back from the pending
 * record of one mission. The candidates must be set before Offer, because the draw happens while
 * the missions are being offered. The results are predictable without scripted random numbers,
 * since neither candidate lies inside the window.
 */
#include "MissionRewardFixture.h"

#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/MissionData.h"
#include "saves/SaveDataStarholdTech.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Hub {
namespace {

// The offer draws each new mission's item rewards once, through the default draw.
class MissionRewardDrawTest : public MissionRewardTest {
protected:
    // gtest's ASSERT macros cannot be used in a constructor, so a mission that is not found is
    // reported by EXPECT and the body still runs.
    MissionRewardDrawTest()
    {
        MissionData::rewardDraw = &MissionData::SetupRewards;
        twin = content.Named<Mission>("Mission_DrawTwinBlueprints");
        one = content.Named<Mission>("Mission_DrawOneBlueprint");
        EXPECT_NE(twin, nullptr);
        EXPECT_NE(one, nullptr);
        // Around 0.5 with a window of 0.1 both backpacks lie outside: the helm below, the pack above.
        helm = Print("Blueprint_PlateHelm");
        pack = Print("Blueprint_WardenPack");
    }

    // The campaign offers exactly these missions, in this order.
    void Offer(std::vector<std::shared_ptr<Mission>> list)
    {
        // The configuration is complete before the story updates, because the update builds the
        // pending records from it.
        auto config = std::make_shared<MissionConfig>();
        config->missions = std::move(list);
        missions->missions = config;
        Hub().story->UpdateMissionsState(false);
    }

    // Names are listed in the order they were drawn, so comparing vectors also checks that order.
    // An empty result can mean a mission that drew nothing; a mission that is not on offer also
    // returns empty but records a failure, which tells the two apart.
    std::vector<std::string> Drawn(const Mission* mission)
    {
        std::vector<std::string> names;
        for (const auto& record : Hub().story->GetPendingMissions()) {
            if (!record || record->mission.get() != mission) continue;
            for (const auto& item : record->blueprintRewards) names.push_back(NameOf(item));
            EXPECT_TRUE(record->shipSkillRewards.empty());
            EXPECT_TRUE(record->troopBlueprintRewards.empty());
            return names;
        }
        ADD_FAILURE() << "not on offer: " << (mission ? mission->name : "(none)");
        return names;
    }

    std::shared_ptr<Mission> twin;
    std::shared_ptr<Mission> one;
    std::shared_ptr<Blueprint> helm;
    std::shared_ptr<Blueprint> pack;
};

TEST_F(MissionRewardDrawTest, TwoBlueprintRewardsDrawTwoDistinctBlueprintsOrAsManyAsAreLeft)
{
    // With both candidates the helm comes first, as the best below the window, and the pack
    // second, as the lowest above it. With one candidate the second reward must add nothing: a
    // null entry would show up as "(none)" and break the comparison.
    const struct {
        const char* what;
        std::vector<std::shared_ptr<Blueprint>> candidates;
        std::vector<std::string> drawn;
    } cases[] = {
        {"two candidates", {helm, pack}, {"Blueprint_PlateHelm", "Blueprint_WardenPack"}},
        {"one candidate", {pack}, {"Blueprint_WardenPack"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        // A record from the previous row would still promise its blueprints, so each row starts
        // from a campaign without one.
        NewCampaign();
        cindral->backpackBlueprints = c.candidates;
        Offer({twin});
        EXPECT_EQ(Drawn(twin.get()), c.drawn) << c.what;
    }
}

TEST_F(MissionRewardDrawTest, AnItemAnotherPendingMissionPromisesIsNeverDrawnAndTheDrawIsNotRepeated)
{
    // The missions draw in offer order. The single reward takes the helm, so the twin, which could
    // hold two blueprints, finds just the pack left.
    cindral->backpackBlueprints = {helm, pack};
    Offer({one, twin});
    EXPECT_EQ(Drawn(one.get()), (std::vector<std::string>{"Blueprint_PlateHelm"}));
    EXPECT_EQ(Drawn(twin.get()), (std::vector<std::string>{"Blueprint_WardenPack"}));

    // Offering again keeps what each mission promised.
    Hub().tech->UnlockBlueprint(helm);
    Hub().story->UpdateMissionsState(false);
    EXPECT_EQ(Drawn(one.get()), (std::vector<std::string>{"Blueprint_PlateHelm"}));
    EXPECT_EQ(Drawn(twin.get()), (std::vector<std::string>{"Blueprint_WardenPack"}));
}

TEST_F(MissionRewardDrawTest, TheDrawnItemsSurviveASave)
{
    // The records refer to missions and blueprints, so these are registered and the database built
    // before the save, ready for the load to match them.
    RegisterAllOf<Blueprint>();
    Register(twin);
    Register(one);
    database.BuildDataBase();
    cindral->backpackBlueprints = {helm, pack};
    Offer({one, twin});
    SaveAndLoad();
    // The reloaded records still name the shipped assets themselves.
    EXPECT_EQ(Drawn(one.get()), (std::vector<std::string>{"Blueprint_PlateHelm"}));
    EXPECT_EQ(Drawn(twin.get()), (std::vector<std::string>{"Blueprint_WardenPack"}));
    ASSERT_EQ(Hub().story->GetPendingMissions().size(), 2u);
    // Comparing shared pointers compares addresses, so a reloaded copy with the same name would
    // fail here.
    EXPECT_EQ(Hub().story->GetPendingMissions()[0]->blueprintRewards[0], helm);
}

} // namespace
} // namespace Cindral::Hub
