// What is tested: the shipped fight room's enemy lift, as a player meets it. Actions: the room
// opened on its own, deployed with Start battle, every player turn ended by its button.
// Expected: the lift waits sunk with the enemies it carries out of play; at the second full turn
// it rises to the floor over 3 s, its enemies come up with it and then take their own turns.

#include "BattlePlayFixture.h"

#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "helpers/Search.h"
#include "helpers/SearchIPlatformFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Battle::BattleManager;
using Dungeon::Blackbox::BlackboxManager;
namespace E = Dungeon::Entities;

// The shipped room "Sethnar_Fight_01" on a 1280x720 screen, opened as `cindral --open-scene`
// opens it, over the game's content read with its behaviour trees.
class SethnarLiftRoadTest : public BattlePlayFixture {
protected:
    SethnarLiftRoadTest() { UseShippedScene("Sethnar_Fight_01"); }

    static E::EmergePlatform* Lift()
    {
        for (E::IPlatform* platform : Config::SearchIPlatformFactory::GetAll().ToList()) {
            if (auto* lift = dynamic_cast<E::EmergePlatform*>(platform)) return lift;
        }
        return nullptr;
    }
    static std::vector<E::INodeControllable*> Riders(const E::EmergePlatform& lift)
    {
        std::vector<E::INodeControllable*> riders;
        for (E::Node* node : lift.GetNodes()) {
            if (auto* unit = node->GetGameObject()->GetComponent<E::INodeControllable>()) riders.push_back(unit);
        }
        return riders;
    }
};

TEST_F(SethnarLiftRoadTest, TheLiftRisesWithItsEnemiesAtTheSecondFullTurnAndTheyTakeTheirTurns)
{
    OpenTheRoom("Sethnar_Fight_01");
    if (HasFatalFailure()) return;
    ASSERT_GE(TickUntilTheDeployment(), 0) << log.Text();
    ReadPopupsFor(4.0f);
    E::EmergePlatform* lift = Lift();
    ASSERT_NE(lift, nullptr) << "the room's lift";
    const glm::vec3 place = lift->GetPosition();
    const std::vector<E::INodeControllable*> riders = Riders(*lift);
    ASSERT_FALSE(riders.empty()) << "the lift carries enemies";
    for (E::INodeControllable* unit : riders) EXPECT_FALSE(unit->IsActive()) << NameOf(unit) << " is out of play while sunk";
    EXPECT_FLOAT_EQ(lift->GetGameObject()->GetTransform().Position().y, E::EmergePlatform::SUNK_HEIGHT);

    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
    ASSERT_NE(bar, nullptr);
    ClickOn(bar->StartButton()->GetGameObject());
    ASSERT_TRUE(PlayUntilThePlayersChoice()) << BlackboxManager::LogTasks();

    // Every player turn ended until the lift has risen and the player has the hand again.
    bool photographed = false;
    for (int turn = 0; turn < 40 && !BattleOver(); ++turn) {
        if (Deployment() != nullptr) {
            AnswerTheReinforcementsCall();
            if (HasFatalFailure()) return;
        } else {
            ASSERT_TRUE(PlayerReady()) << "turn " << turn << ": " << BlackboxManager::LogTasks();
            EndTheTurn();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(TickUntil([&] {
            ReadAnyPopup();
            if (GameObject* proceed = OfferedContinue()) ClickOn(proceed);
            // The moment the lift reaches the floor, the camera still on it.
            if (!photographed && lift->GetEmergePlatformData()->isEmerged && lift->GetGameObject()->GetTransform().Position() == place) {
                Photograph("battle-lift-risen-headless.png");
                photographed = true;
            }
            if (E::INodeControllable* unit = TurnUnit()) {
                if (turnsTaken.empty() || turnsTaken.back().name != NameOf(unit)) {
                    turnsTaken.push_back({NameOf(unit), 0, BattleManager::turnManager->GetTurnNumber(), false});
                }
            }
            return BattleOver() || (!PopupShown() && (PlayerReady() || Deployment() != nullptr));
        }, 3600) >= 0) << "turn " << turn << ": " << BlackboxManager::LogTasks();
        const bool ridersPlayed = std::all_of(riders.begin(), riders.end(), [&](E::INodeControllable* unit) {
            return std::any_of(turnsTaken.begin(), turnsTaken.end(), [&](const Turn& t) { return t.name == NameOf(unit); });
        });
        if (ridersPlayed) break;
    }
    EXPECT_TRUE(lift->GetEmergePlatformData()->isEmerged);
    EXPECT_EQ(lift->GetGameObject()->GetTransform().Position(), place) << "the lift stands at the floor";
    EXPECT_TRUE(photographed);
    for (E::INodeControllable* unit : riders) {
        SCOPED_TRACE(NameOf(unit));
        const auto took = std::find_if(turnsTaken.begin(), turnsTaken.end(), [&](const Turn& t) { return t.name == NameOf(unit); });
        ASSERT_NE(took, turnsTaken.end()) << "a rider took a turn";
        EXPECT_GE(took->fullTurn, 2) << "not before the lift rose";
        EXPECT_NEAR(unit->Get()->GetGameObject()->GetTransform().Position().y, 0.0f, 1e-3f) << "it came up with the lift";
    }
}

} // namespace
} // namespace Cindral::Boot::MenuTests
