#include "BattleRoadFixture.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodePlayerData.h"
#include "framework/camera/CameraContainer.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "platform/render/Camera.h"
#include "tasks/abilities/TaskSkillMeleeProtocolPrepare.h"
#include "tasks/abilities/TaskSkillStudyOfPainPrepare.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "tasks/unitturn/TaskUIEndTurn.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UISkills.h"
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

// Aldren two cells east of the west cognition pylon (on (4, 4)), out of its collecting reach,
// both warriors far off; the pylons full as the battle's launch leaves them and the player's
// gauge empty, as a mission starts it.
class ChargeAndStudyRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{6, 5}, {4, 8}, {17, 5}, {17, 17}}; }
    bool FillsThePylons() const override { return true; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        // The battle's start hands the grids to the battle, where the pointer's picking reads them.
        BattleManager::gridManager = manager;
        GiveInterfaceHud({aldren, warriorA, warriorB});
        ListenToThePointer();
        // The two abilities are sold by the skill tree; the stage's commander is made from the
        // shipped definition, without a commander record to have bought them, so it is handed
        // them here.
        for (const char* name : {"Melee Protocol", "Study of Pain"}) {
            const auto asset = content.Named<Cindral::Dungeon::Data::Skill>(name);
            ASSERT_NE(asset, nullptr) << name;
            auto skill = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(asset, false);
            skill->Initialize(nullptr, aldren);
            aldren->GetSkills().Add(skill);
            aldren->GetSkills().Enable(skill);
        }
    }

    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen = BattleManager::ContainerCamera()->mainCamera.Get()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    bool TextOver(const std::string& unit, const std::string& piece) const
    {
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
            const auto* text = entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
            if (text->GetNodeName() == unit && text->GetLine1().find(piece) != std::string::npos) return true;
        }
        return false;
    }
    // A click on the skill bar's button once the bar has slid up into the screen.
    void PressOnTheBar(Cindral::Dungeon::UI::IBtnEquipment& button) { ClickWhenSettled(*button.GetGameObject()); }
    // A click on the interface object once it has stopped moving on the screen.
    void ClickWhenSettled(Engine::GameObject& object)
    {
        const auto* rect = object.GetComponent<Engine::RectTransform>();
        float last = rect->ScreenRect().y - 1.0f;
        ASSERT_TRUE(TickUntil([&] {
            const float now = rect->ScreenRect().y;
            const bool settled = now >= 0.0f && now == last;
            last = now;
            return settled;
        }, 90)) << object.Name() << " shows";
        ClickOn(object);
    }
    // A player's unit waits at its control, the timeline played.
    static bool ControlWaits()
    {
        const auto button = BlackboxManager::GetSubTask<Cindral::Dungeon::UnitTurn::Tasks::TaskUIEndTurn>(false);
        const auto* timeline = BlackboxManager::GetTimeline();
        return button && timeline && timeline->IsEmpty();
    }
    int Cognition() const { return DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint; }
};

// What is tested: the study of pain as the player plays it at Aldren's control.
// Actions: a click on Study of Pain in Aldren's skill bar and on the west pylon (photographed),
//   then on Validate.
// Expected: the study offers the pylon with the cognition it would give and the validate button
//   (battle-study-headless.png); validated, it takes the pylon's 2 points into the gauge.
TEST_F(ChargeAndStudyRoadTest, AldrenStudiesAPylon)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    ASSERT_EQ(Cognition(), 0) << "the gauge starts empty";
    std::vector<E::INodeTacticalPointCollectable*> pylons;
    for (E::INodeTacticalPointCollectable* source : Cindral::Config::SearchINodeTacticalPointCollectableFactory::GetAll()) {
        if (!dynamic_cast<E::INodeControllable*>(source)) pylons.push_back(source);
    }
    ASSERT_FALSE(pylons.empty());
    E::INodeTacticalPointCollectable* west = *std::min_element(pylons.begin(), pylons.end(), [&](auto* a, auto* b) {
        return glm::distance(a->GetPosition(), aldren->GetPosition()) < glm::distance(b->GetPosition(), aldren->GetPosition());
    });
    ASSERT_EQ(west->GetTacticalPoint(), 2) << "the launch filled the pylon";
    // The pylon's floating texts go to the battle interface's panel, as the units' do.
    GiveInterfaceHud({west});

    Cindral::Dungeon::UI::IBtnEquipment* study = BarButton("Study of Pain");
    ASSERT_NE(study, nullptr) << "the study is on Aldren's skill bar";
    lanes.Clear();
    PressOnTheBar(*study);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Study>(false) != nullptr; }, 120)) << "the study aim";
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const glm::vec2 pylonOnScreen = ScreenOf(west->GetPosition() + glm::vec3(0.0f, 0.9f, 0.0f));
    PointAt(pylonOnScreen, true);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto studying = BlackboxManager::GetSubTask<Study>(false);
    ASSERT_NE(studying, nullptr);
    EXPECT_NE(studying->GetTargetInfo(west), nullptr) << "the pylon is a candidate";
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsValidateShown()) << "the click on the pylon chose it";
    EXPECT_TRUE(TextOver(west->Get()->GetGameObject()->Name(), "cognition")) << "the cognition the pylon would give";
    Capture("battle-study-headless.png");

    Engine::GameObject* validate = touch->GetGameObject()->FindChild("BtnValidate");
    ASSERT_NE(validate, nullptr);
    ClickOn(*validate);
    ASSERT_TRUE(TickUntil([&] { return Cognition() == 2; }, 600)) << "the study takes the pylon's points";
    EXPECT_EQ(west->GetTacticalPoint(), 0);
    EXPECT_TRUE(TickUntil(ControlWaits)) << "the turn goes on after the study";
}

// Aldren on a cell beside the west pylon, where his control takes its cognition; warrior A
// four cells east of him on his row, beside the drudge, which it fights where it stands.
class ChargeRoadTest : public ChargeAndStudyRoadTest {
protected:
    Placement Cells() const override { return {{5, 5}, {9, 6}, {9, 5}, {17, 17}}; }
};

// What is tested: the melee charge as the player aims it at Aldren's control.
// Actions: at Aldren's control (which takes the cognition of the pylon beside him) a click on
//   Melee Protocol in his skill bar and the pointer east toward warrior A (photographed).
// Expected: the gauge holds the pylon's 2 points; the charge runs east to the cell before A,
//   A listed in front with its immobilise text (battle-charge-aim-headless.png).
TEST_F(ChargeRoadTest, AldrenAimsTheChargeAtAWarrior)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    ASSERT_EQ(warriorA->GetGridNode(), At({9, 5})) << "warrior A fought the drudge where it stands";
    ASSERT_EQ(Cognition(), 2) << "Aldren's control took the pylon's cognition";
    Cindral::Dungeon::UI::IBtnEquipment* charge = BarButton("Melee Protocol");
    ASSERT_NE(charge, nullptr) << "the charge is on Aldren's skill bar";
    lanes.Clear();
    PressOnTheBar(*charge);

    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<Charge>(false) != nullptr; }, 120)) << "the charge aim";
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    PointAt(ScreenOf(At({11, 5})->Position()), false);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto aim = BlackboxManager::GetSubTask<Charge>(false);
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->GetDestination(), At({8, 5})) << "the run ends before warrior A";
    ASSERT_NE(aim->GetEnemies(), nullptr);
    EXPECT_TRUE(TextOver("Warrior A", "Immobilised")) << "the immobilise text over A";
    Capture("battle-charge-aim-headless.png");
}

} // namespace
} // namespace ChargeAndStudyRoadTests
