#include "BattleRoadFixture.h"

#include "data/BuffAggro.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "tasks/abilities/TaskSkillBlessPrepare.h"
#include "tasks/abilities/TaskSkillProvocationPrepare.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXPlay.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UISkills.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"
#include "vfx/VFXAttackLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace TauntRoadTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillProvocationPrepare;
using Cindral::Dungeon::UI::UIManager;
using AttackLine = Cindral::Dungeon::Blackbox::Steps::StepVFXPlay<Cindral::Dungeon::Effects::VFXAttackLine>;

// Aldren in the room's middle with both warriors two and three cells from him, the drudge
// behind him: after their turn the warriors still stand in his provocation's reach.
class TauntRoadTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{7, 8}, {5, 6}, {9, 8}, {7, 11}}; }

    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        GiveInterfaceHud({aldren, warriorA, warriorB});
        ListenToThePointer();
    }

    std::vector<std::string> Names(const std::vector<std::shared_ptr<Cindral::Dungeon::Grids::TargetDestroyableInfo>>& found) const
    {
        std::vector<std::string> names;
        for (const auto& info : found) names.push_back(info->GetTarget()->Get()->GetGameObject()->Name());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// What is tested: the provocation as the player uses it at Aldren's control, with both warriors
// in reach.
// Actions: at Aldren's control a click on Provocation in his skill bar; once the aim shows, a
// click on the use button; photographed while the threat lines are drawn.
// Expected: the aim finds both warriors; after the use Aldren holds the taunt, his armour text
// shows, a threat line runs from each warrior to him and both warriors are forced toward him;
// battle-taunt-headless.png written (the taunt area, the armour text, the threat lines).
TEST_F(TauntRoadTest, AldrenProvokesBothWarriors)
{
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    Cindral::Dungeon::UI::IBtnEquipment* button = BarButton("Provocation");
    ASSERT_NE(button, nullptr) << "Aldren carries the provocation";
    ClickOn(*button->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<TaskSkillProvocationPrepare>(false) != nullptr; }, 120));
    const auto aim = BlackboxManager::GetSubTask<TaskSkillProvocationPrepare>(false);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    ASSERT_NE(aim->GetSearch(), nullptr);
    EXPECT_EQ(Names(aim->GetSearch()->GetTargets()), (std::vector<std::string>{"Warrior A", "Warrior B"}));

    // The aim of a skill used without a target puts up the use button beside its information.
    auto* touch = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnTouch>();
    ASSERT_NE(touch, nullptr);
    Engine::GameObject* use = touch->GetGameObject()->FindChild("BtnUse");
    ASSERT_NE(use, nullptr);
    ASSERT_TRUE(TickUntil([&] { return use->ActiveInHierarchy(); }, 60)) << "the use button shows for the provocation";
    lanes.Clear();
    ClickOn(*use);
    ASSERT_TRUE(TickUntil([&] { return lanes.Of<AttackLine>().size() >= 2; }, 600)) << "the threat lines";
    Tick(20);
    Capture("battle-taunt-headless.png");

    bool armour = false;
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
        const auto* text = entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
        armour = armour || (text->GetNodeName() == "Aldren" && text->GetLine1().find("physical armour") != std::string::npos);
    }
    EXPECT_TRUE(armour) << "the armour text over Aldren";
    const auto& held = aldren->GetBuffs().GetList();
    EXPECT_TRUE(std::any_of(held.begin(), held.end(),
                            [](const auto& buff) { return std::dynamic_pointer_cast<Cindral::Dungeon::Data::BuffAggro>(buff) != nullptr; }));
    for (E::NodeVexilWarrior* warrior : {warriorA, warriorB}) {
        EXPECT_EQ(Cindral::Config::SearchINodeSkillableConstraints::GetAggroTarget(warrior), static_cast<E::INodeDestroyable*>(aldren))
            << warrior->GetGameObject()->Name();
    }
    ASSERT_TRUE(UntilControlOf(aldren)) << "the turn goes on after the skill";
}

// What is tested: the blessing as the player gives it at Aldren's control, the drudge beside him.
// Actions: at Aldren's control a click on Bless in his skill bar; once the aim shows, the pointer
// over the drudge (photographed) and a click on it.
// Expected: the aim finds the drudge and the pointer highlights it; battle-bless-headless.png
// written (the aim over the drudge, the skill bar and its cancel); the click blesses it (the
// drudge holds the blessing, Aldren's use counted); the turn goes on.
TEST_F(TauntRoadTest, AldrenBlessesTheDrudgeByPointingAtIt)
{
    using Cindral::Dungeon::Abilities::Tasks::TaskSkillBlessPrepare;
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));
    Cindral::Dungeon::UI::IBtnEquipment* button = BarButton("Bless");
    ASSERT_NE(button, nullptr) << "Aldren carries the blessing";
    Cindral::Dungeon::Data::ISkill* bless = button->GetSkill();
    const int usesBefore = bless->GetData()->nbUseTotal;
    ClickOn(*button->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<TaskSkillBlessPrepare>(false) != nullptr; }, 120));
    const auto aim = BlackboxManager::GetSubTask<TaskSkillBlessPrepare>(false);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    ASSERT_EQ(Names(aim->GetTargetsInRange()), (std::vector<std::string>{"Drudge"}));

    lanes.Clear();
    const glm::vec2 drudgeOnScreen = ScreenOf(*drudge);
    PointAt(drudgeOnScreen, false);
    EXPECT_EQ(aim->GetCurrentTarget(), static_cast<E::INodeControllable*>(drudge)) << "the pointer over the drudge highlights it";
    Capture("battle-bless-headless.png");
    PointAt(drudgeOnScreen, true);
    const auto blessed = [this] {
        const auto& held = drudge->GetBuffs().GetList();
        return std::any_of(held.begin(), held.end(), [](const auto& buff) { return buff && buff->name == "BuffGeneric_Blessing"; });
    };
    ASSERT_TRUE(TickUntil(blessed, 120)) << "the click on the hovered drudge blesses it";
    EXPECT_EQ(bless->GetData()->nbUseTotal, usesBefore + 1);
    ASSERT_TRUE(UntilControlOf(aldren)) << "the turn goes on after the blessing";
}

} // namespace
} // namespace TauntRoadTests
