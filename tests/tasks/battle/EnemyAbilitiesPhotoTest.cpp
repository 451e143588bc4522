#include "BattleRoadFixture.h"

#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepNodeVexilRavagerWeaponLoad.h"

#include <memory>
#include <string>

namespace {

namespace E = Cindral::Dungeon::Entities;

// The shipped battle with a gun platform of the shipped definition a few cells from Aldren, its
// interface HUD on as in a battle.
class EnemyAbilitiesPhotoTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{4, 6}, {5, 9}, {11, 6}, {14, 14}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        platform = Enlist(dynamic_cast<E::NodeVexilRavager*>(units.Spawn<E::VexilRavager>(
            *app, content.Named<E::VexilRavagerDataBase>("VexilRavager_Default"), "Gun platform", At({7, 9}), vexil)));
        ASSERT_NE(platform, nullptr);
        GiveInterfaceHud({platform});
    }

    // Whether the step of that class has played on the recorded lanes.
    template <class S>
    bool Played() const
    {
        for (const auto& entry : lanes.All()) {
            if (std::dynamic_pointer_cast<S>(entry.step) && entry.step->IsCompleted()) return true;
        }
        return false;
    }

    E::NodeVexilRavager* platform = nullptr;
};

// What is tested: the gun platform's turn as the player watches it in the shipped battle.
// Actions: the platform's AI turn from its shipped tree; frames play until its cannon's load shows;
// photograph; then the turn plays out.
// Expected: the "Loading weapon" text over the platform with its load visual; the cannon loaded and
// the turn ended.
TEST_F(EnemyAbilitiesPhotoTest, AGunPlatformLoadsItsCannonOnItsTurn)
{
    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(
        StandInNotes::RunToEnd(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi>(platform), done));
    ASSERT_TRUE(TickUntil([&] { return Played<Cindral::Dungeon::Timelines::StepNodeVexilRavagerWeaponLoad>(); }, 2000))
        << "the platform loads its cannon";
    bool told = false;
    for (const auto& entry : lanes.All()) {
        if (auto text = std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>(entry.step)) {
            told = told || text->GetLine1() == "Loading weapon";
        }
    }
    EXPECT_TRUE(told) << "the player is told";
    Capture("battle-enemy-weapon-load-headless.png");

    ASSERT_TRUE(TickUntil([&] { return platform->HasEndedTurn(); }, 4000)) << "the turn ends";
    EXPECT_TRUE(dynamic_cast<E::NodeVexilRavagerData&>(platform->Record()).isWeaponLoaded);
}

} // namespace
