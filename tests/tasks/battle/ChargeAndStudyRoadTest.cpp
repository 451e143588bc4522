#include "BattleRoadFixture.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodePlayerData.h"
#include "framework/camera/CameraContainer.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "tasks/abilities/TaskSkillMeleeProtocolPrepare.h"
#include "tasks/abilities/TaskSkillStudyOfPainPrepare.h"
#include "tasks/battle/TaskBattleRefillTacticalPoint.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UISkills.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "ui/input/InputInterpreterINodeTacticalPointCollectable.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ChargeAndStudyRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::UIManager;
using Charge = Cindral::Dungeon::Abilities::Tasks::TaskSkillMeleeProtocolPrepare;
using Study = Cindral::Dungeon::Abilities::Tasks::TaskSkillStudyOfPainPrepare;

// Aldren two cells east of the west cognition pylon (on (4, 4)), warrior A three cells east of
// him on his row, warrior B far off; the squad with the cognition a mission starts it with.
class ChargeAndStudyRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{6, 5}, {4, 8}, {9, 5}, {14, 14}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        GiveInterfaceHud({aldren, warriorA, warriorB});
        // The skill tree's abilities do not reach a battle's units yet: Aldren learns the two
        // the branches offer, as their nodes would give them.
        for (const char* name : {"Melee Protocol", "Study of Pain"}) {
            const auto asset = content.Named<Cindral::Dungeon::Data::Skill>(name);
            ASSERT_NE(asset, nullptr) << name;
            auto skill = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(asset, false);
            skill->Initialize(nullptr, aldren);
            aldren->GetSkills().Add(skill);
            aldren->GetSkills().Enable(skill);
        }
        DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint = 2;
        // The pylons full, as the battle's first full turn leaves them.
        ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleRefillTacticalPoint>(true)));
        app->Tick();
    }

    // The skill bar's button pressed, as the bar tells the unit's control.
    void Press(Cindral::Dungeon::UI::IBtnEquipment& button)
    {
        auto* bar = Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlUnit,
                                                        Cindral::Dungeon::UI::InputInterpreterUINodeControllableAction>();
        ASSERT_NE(bar, nullptr);
        bar->OnBtnSkillPrepareClicked.Invoke(button.GetSkill(), true);
        Tick(2);
    }
    // The pointer moved over the floor point, as the skill control's pointer reading tells it.
    void PointAt(const glm::vec3& world)
    {
        const glm::vec3 screen = BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        auto* mouse = Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlSkill,
                                                          Cindral::Dungeon::UI::InputInterpreterMouse>();
        ASSERT_NE(mouse, nullptr);
        mouse->OnCursorMoving.Invoke(glm::vec2(screen.x, screen.y));
        Tick(2);
    }
    bool TextOver(const std::string& unit, const std::string& piece) const
    {
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
            const auto* text = entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
            if (text->GetNodeName() == unit && text->GetLine1().find(piece) != std::string::npos) return true;
        }
        return false;
    }
};

// What is tested: the melee charge's aim and the study of pain's aim as the player plays them
// at Aldren's control.
// Actions: press Melee Protocol on the skill bar and point east toward warrior A
//   (photographed); press it again to put it down; press Study of Pain and pick the west pylon
//   (photographed).
// Expected: the charge runs east to the cell before A, A listed in front with its immobilise
//   text; battle-charge-aim-headless.png written; the study offers the pylon with the cognition
//   it would give and the validate button; battle-study-headless.png written.
TEST_F(ChargeAndStudyRoadTest, AldrenAimsTheChargeAtAWarriorThenStudiesAPylon)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    const Placement cells = Cells();
    // Back on their cells, whatever their turn did: the picture wants A on Aldren's row.
    ContentUnits::Place(*warriorA, At(cells.warriorA));
    ContentUnits::Place(*warriorB, At(cells.warriorB));
    for (E::NodeControllable* unit : {static_cast<E::NodeControllable*>(warriorA), static_cast<E::NodeControllable*>(warriorB)}) {
        unit->RefreshSearch();
    }
    Tick();

    Cindral::Dungeon::UI::IBtnEquipment* charge = BarButton("Melee Protocol");
    Cindral::Dungeon::UI::IBtnEquipment* study = BarButton("Study of Pain");
    ASSERT_TRUE(charge && study) << "both abilities are on Aldren's skill bar";

    lanes.Clear();
    Press(*charge);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Charge>(false) != nullptr; }, 120)) << "the charge aim";
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    PointAt(At({11, 5})->Position());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto aim = BlackboxManager::GetSubTask<Charge>(false);
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->GetDestination(), At({8, 5})) << "the run ends before warrior A";
    ASSERT_NE(aim->GetEnemies(), nullptr);
    EXPECT_TRUE(TextOver("Warrior A", "Immobilised")) << "the immobilise text over A";
    Capture("battle-charge-aim-headless.png");
    Press(*charge);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Charge>(false) == nullptr; }, 120)) << "the charge put down";
    ASSERT_TRUE(UntilControlOf(aldren));

    std::vector<E::INodeTacticalPointCollectable*> pylons;
    for (E::INodeTacticalPointCollectable* source : Cindral::Config::SearchINodeTacticalPointCollectableFactory::GetAll()) {
        if (!dynamic_cast<E::INodeControllable*>(source)) pylons.push_back(source);
    }
    ASSERT_FALSE(pylons.empty());
    E::INodeTacticalPointCollectable* west = *std::min_element(pylons.begin(), pylons.end(), [&](auto* a, auto* b) {
        return glm::distance(a->GetPosition(), aldren->GetPosition()) < glm::distance(b->GetPosition(), aldren->GetPosition());
    });
    // The pylon's floating texts go to the battle interface's panel, as the units' do.
    GiveInterfaceHud({west});
    lanes.Clear();
    Press(*study);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Study>(false) != nullptr; }, 120)) << "the study aim";
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    auto* sources = Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlSkill,
                                                        Cindral::Dungeon::UI::InputInterpreterINodeTacticalPointCollectable>();
    ASSERT_NE(sources, nullptr);
    sources->OnSelected.Invoke(west);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto studying = BlackboxManager::GetSubTask<Study>(false);
    ASSERT_NE(studying, nullptr);
    EXPECT_NE(studying->GetTargetInfo(west), nullptr) << "the pylon is a candidate";
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->IsValidateShown()) << "the study can be validated";
    EXPECT_TRUE(TextOver(west->Get()->GetGameObject()->Name(), "cognition")) << "the cognition the pylon would give";
    Capture("battle-study-headless.png");
}

} // namespace
} // namespace ChargeAndStudyRoadTests
