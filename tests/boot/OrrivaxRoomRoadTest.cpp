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
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "helpers/Search.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "ui/StoryManager.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "ui/mission/UIManager.h"

#include <algorithm>
#include <map>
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

// What is tested: the boss's waking and its first turns as the player meets them.
// Actions: open the room, read its popups, deploy the first unit by clicks, start the battle; read the boss's dialog on; end every
//   turn of the squad until the boss has used its fire wave.
// Expected: the boss sleeps through the deployment, the room's cognition pylons emptied and out;
//   once the first full turn is held, the boss wakes, its intro lift falls and the pylons come
//   back full; its first entry speaks the first taunt line in the mission dialog (pictured); its
//   attack entry sends the fire wave down its lanes (pictured as the walls travel) and the use is
//   counted; the battle goes on to the player's choice.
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
    EXPECT_FALSE(boss->OrrivaxRecord().isActivated) << "asleep until the first full turn is held";
    // Every pylon, switched off or not.
    auto pylons = Config::SearchINodeTacticalPointCollectableFactory::GetAll();
    std::erase_if(pylons, [](Dungeon::Entities::INodeTacticalPointCollectable* pickup) { return !pickup->IsProps(); });
    ASSERT_EQ(pylons.size(), 2u) << "the room's two cognition pylons";
    for (auto* pylon : pylons) {
        EXPECT_FALSE(pylon->GetActive()) << "switched off at the start";
        EXPECT_EQ(pylon->GetTacticalPoint(), 0) << "emptied at the start";
    }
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
            AnswerTheReinforcementsCall();
            if (HasFatalFailure()) return;
            continue;
        }
        if (fireWave->GetData()->nbUseTotal > 0 || BattleOver()) break;
        EndTheTurn();
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(boss->OrrivaxRecord().isActivated) << "woken";
    EXPECT_GE(boss->OrrivaxRecord().liftStep, 1) << "the intro lift fell";
    for (auto* pylon : pylons) {
        EXPECT_TRUE(pylon->GetActive()) << "back on at the wake";
        EXPECT_GT(pylon->GetTacticalPoint(), 0) << "refilled at the wake";
    }
    EXPECT_TRUE(tauntPictured) << "the boss spoke in the mission dialog";
    EXPECT_GE(boss->OrrivaxRecord().tauntIndex, 1);
    EXPECT_TRUE(wavePictured) << "the waves were seen on their lane";
    EXPECT_EQ(fireWave->GetData()->nbUseTotal, 1) << "the boss's attack entry used its fire wave";
    // With the boss the objective now, it carries its mark while the player acts.
    ASSERT_GE(TickUntil([&] {
        ReadAnyPopup();
        if (DialogShown()) ReadOnInTheDialog();
        return BattleOver() || (!PopupShown() && !DialogShown() && PlayerReady());
    }, 3600), 0) << BlackboxManager::LogTasks();
    Photograph("orrivax-destroy-mark-headless.png");
}

// What is tested: the boss's summons as the player meets them.
// Actions: open the room, read its popups, deploy the first unit by clicks, start the battle; read
//   every dialog on and end every turn of the squad until both kinds of fireball stand in the
//   room, wait for the player's control, then end the squad's turns again for up to three turns.
// Expected: the boss's summoning entries bring static and moving fireballs onto free cells of its
//   markers, within the room's maxima, each summon paid; the room with its fireballs is pictured;
//   a moving fireball then rolls or bursts in its own turn.
TEST_F(OrrivaxRoomRoadTest, TheStarGodFillsItsRoomWithFireballs)
{
    OpenTheRoom("Orrivax_Boss");
    if (HasFatalFailure()) return;
    ASSERT_GE(TickUntil([&] {
        ReadAnyPopup();
        return Deployment() != nullptr && !LoadingShown() && !PopupShown();
    }, 1800), 0) << log.Text();
    NodeVexilOrrivax* boss = Config::SearchINodeDestroyableFactory::GetNodeOrrivax();
    ASSERT_NE(boss, nullptr);
    const std::shared_ptr<Dungeon::Data::ISkill> summonStatic = boss->GetSkills().Get(TAG::ORRIVAX_SPAWN_FIREBALL_STATIC);
    const std::shared_ptr<Dungeon::Data::ISkill> summonMoving = boss->GetSkills().Get(TAG::ORRIVAX_SPAWN_FIREBALL_MOVEABLE);
    ASSERT_TRUE(summonStatic && summonMoving) << "the shipped boss carries both summons";

    ReadPopupsFor(4.0f);
    auto* bar = Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBattleDeploy>();
    ASSERT_TRUE(bar && !bar->GetEntries().empty()) << "no deployment bar";
    ClickOn(bar->GetEntries().front()->GetGameObject());
    Tick(30);
    ClickOn(bar->StartButton()->GetGameObject());

    const auto bothKinds = [] {
        return Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic() > 0 &&
               Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable() > 0;
    };
    for (int turn = 0; turn < 12 && !bothKinds() && !BattleOver(); ++turn) {
        ASSERT_GE(TickUntil([&] {
            ReadAnyPopup();
            if (DialogShown()) ReadOnInTheDialog();
            return BattleOver() || (!PopupShown() && !DialogShown() && PlayerReady()) || Deployment() != nullptr;
        }, 3600), 0) << "turn " << turn << ": " << BlackboxManager::LogTasks();
        if (Deployment() != nullptr) {
            AnswerTheReinforcementsCall();
            if (HasFatalFailure()) return;
            continue;
        }
        if (bothKinds() || BattleOver()) break;
        EndTheTurn();
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(bothKinds()) << "static " << Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic() << ", moving "
                             << Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable();
    const Dungeon::Entities::NodeVexilOrrivaxData& record = boss->OrrivaxRecord();
    EXPECT_LE(Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic(), record.nbFireballStaticMax);
    EXPECT_LE(Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballMoveable(), record.nbFireballMoveableMax);
    EXPECT_GE(summonStatic->GetData()->nbUseTotal, 1);
    EXPECT_GE(summonMoving->GetData()->nbUseTotal, 1);
    ASSERT_GE(TickUntil([&] {
        ReadAnyPopup();
        if (DialogShown()) ReadOnInTheDialog();
        return BattleOver() || (!PopupShown() && !DialogShown() && PlayerReady());
    }, 3600), 0) << BlackboxManager::LogTasks();
    Photograph("orrivax-fireballs-headless.png");

    // The moving fireballs play their own turns: each rolls toward the squad and bursts once a
    // unit is within its reach (a new one may come up on a freed marker meanwhile).
    const auto moving = [] {
        std::map<std::string, Dungeon::Grids::GridNode*> cells;
        for (auto* node : Config::Search::INodeDestroyables.GetAll()) {
            if (dynamic_cast<Dungeon::Entities::NodeVexilOrrivaxFireballMoveable*>(node) && Config::SearchAllConstraints::NotDead(node)) {
                cells[node->Get()->GetGameObject()->Name()] = node->GetGridNode();
            }
        }
        return cells;
    };
    const std::map<std::string, Dungeon::Grids::GridNode*> before = moving();
    ASSERT_FALSE(before.empty());
    const auto acted = [&] {
        const auto now = moving();
        return std::any_of(before.begin(), before.end(), [&](const auto& entry) {
            const auto found = now.find(entry.first);
            return found == now.end() || found->second != entry.second;
        });
    };
    for (int turn = 0; turn < 3 && !acted() && !BattleOver(); ++turn) {
        EndTheTurn();
        if (HasFatalFailure()) return;
        ASSERT_GE(TickUntil([&] {
            ReadAnyPopup();
            if (DialogShown()) ReadOnInTheDialog();
            return BattleOver() || (!PopupShown() && !DialogShown() && PlayerReady());
        }, 3600), 0) << "turn " << turn << ": " << BlackboxManager::LogTasks();
    }
    EXPECT_TRUE(acted()) << "a moving fireball rolled or burst in its turns";
}

} // namespace
} // namespace Cindral::Boot::MenuTests
