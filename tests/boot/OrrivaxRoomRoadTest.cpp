// The star-god's room as the player meets it: the shipped room "Orrivax_Boss" opened on its own
// as `cindral --open-scene` opens it, over the game's content read with its behaviour trees,
// played from its deployment by input only.

#include "BattlePlayFixture.h"

#include "blackbox/Timeline.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/TimelineLayer.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "ui/StoryManager.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployEntry.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

#include <memory>
#include <string>

namespace Cindral::Boot::MenuTests {
namespace {

using Dungeon::Entities::NodeVexilOrrivax;
using TAG = Dungeon::Data::SkillBehaviourTag::TAG;

class OrrivaxRoomRoadTest : public BattlePlayFixture {
protected:
    OrrivaxRoomRoadTest() { UseShippedScene("Orrivax_Boss"); }

    static bool DialogShown() { return Dungeon::UI::StoryManager::isDisplayed; }
    // The mission dialog's continue button clicked, as a player reads on.
    void ReadOnInTheDialog()
    {
        auto* dialog = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIDungeonDialogStoryManager>();
        if (dialog && dialog->btnContinue && dialog->btnContinue->GetGameObject()->ActiveInHierarchy()) {
            ClickOn(dialog->btnContinue->GetGameObject());
        }
        Tick(5);
    }
    static bool WaveOnItsLane()
    {
        const auto lane = Dungeon::Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(0);
        return BlackboxManager::GetTimeline()->GetLayer(lane).GetNbSteps(Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER::DEFAULT) > 0;
    }
};

// What is tested: the woken boss's first turns as the player meets them.
// Actions: open the room, read its popups, deploy the first unit by clicks, start the battle; read the boss's dialog on; end every
//   turn of the squad until the boss has used its fire wave.
// Expected: the room wakes the boss before the deployment; its first entry speaks the first taunt
//   line in the mission dialog (pictured); its attack entry sends the fire wave down its lanes
//   (pictured as the walls travel) and the use is counted; the battle goes on to the player's
//   choice.
TEST_F(OrrivaxRoomRoadTest, TheWokenStarGodSpeaksThenSweepsItsRoomWithFire)
{
    OpenTheRoom("Orrivax_Boss");
    if (HasFatalFailure()) return;
    ASSERT_GE(TickUntil([&] {
        ReadAnyPopup();
        return Deployment() != nullptr && !LoadingShown() && !PopupShown();
    }, 1800), 0) << log.Text();
    NodeVexilOrrivax* boss = Config::SearchINodeDestroyableFactory::GetNodeOrrivax();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->OrrivaxRecord().isActivated) << "woken by its room";
    const std::shared_ptr<Dungeon::Data::ISkill> fireWave = boss->GetSkills().Get(TAG::ORRIVAX_FIRE_WAVE);
    ASSERT_NE(fireWave, nullptr);

    ReadPopupsFor(4.0f);
    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
    ASSERT_TRUE(bar && !bar->GetEntries().empty()) << "no deployment bar";
    ClickOn(bar->GetEntries().front()->GetGameObject());
    Tick(30);
    ClickOn(bar->StartButton()->GetGameObject());

    bool tauntPictured = false;
    bool wavePictured = false;
    for (int turn = 0; turn < 12 && fireWave->GetData()->nbUseTotal == 0 && !BattleOver(); ++turn) {
        ASSERT_GE(TickUntil([&] {
            ReadAnyPopup();
            if (DialogShown()) {
                if (!tauntPictured) {
                    // The line types itself out before the picture.
                    Tick(150);
                    Photograph("orrivax-taunt-headless.png");
                    tauntPictured = true;
                }
                ReadOnInTheDialog();
            }
            if (!wavePictured && WaveOnItsLane()) {
                Tick(20);
                Photograph("orrivax-fire-wave-headless.png");
                wavePictured = true;
            }
            return BattleOver() || (!PopupShown() && !DialogShown() && PlayerReady()) || Deployment() != nullptr;
        }, 3600), 0) << "turn " << turn << ": " << BlackboxManager::LogTasks();
        if (Deployment() != nullptr) {
            ClickOn(Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>()->StartButton()->GetGameObject());
            continue;
        }
        if (fireWave->GetData()->nbUseTotal > 0 || BattleOver()) break;
        EndTheTurn();
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(tauntPictured) << "the boss spoke in the mission dialog";
    EXPECT_GE(boss->OrrivaxRecord().tauntIndex, 1);
    EXPECT_TRUE(wavePictured) << "the waves were seen on their lane";
    EXPECT_EQ(fireWave->GetData()->nbUseTotal, 1) << "the boss's attack entry used its fire wave";
}

} // namespace
} // namespace Cindral::Boot::MenuTests
