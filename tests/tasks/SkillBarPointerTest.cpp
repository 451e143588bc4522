#include "tasks/SkillBarFixture.h"

#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "support/MissingScreenErrors.h"
#include "timelines/StepUICognitionPointsPreview.h"
#include "support/TextInfoShown.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "ui/battle/UIBtnEquipmentWeapon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIObjectPool.h"
#include "saves/ConfigLibrary.h"
#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UISkillButton.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <string>

namespace SkillBarTests {
namespace {

using ::testing::ElementsAre;
using Cindral::Dungeon::Battle::TurnEntityControllable;
using Cindral::Dungeon::UI::UIBtnEquipmentWeapon;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillPrepare;

class SkillBarPointerTest : public SkillBarFixture {
protected:
    void PlayOut()
    {
        for (int frame = 0; frame < 60 && !NothingQueued(); ++frame) Frame();
    }
    // Clears the notes and the steps read, runs the action, plays what it queued; the notes of
    // the prefixes, then the gauges' previews read on the lanes when they are asked for.
    Names After(const std::function<void()>& action, const Names& prefixes)
    {
        StandInCalls::Clear();
        lanes.Clear();
        action();
        Frame();
        PlayOut();
        const std::string preview = "StepUICognitionPointsPreview";
        Names noted;
        for (const std::string& prefix : prefixes) {
            if (prefix != preview) noted.push_back(prefix);
        }
        Names found = noted.empty() ? Names{} : Notes(noted);
        if (std::find(prefixes.begin(), prefixes.end(), preview) != prefixes.end()) {
            for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepUICognitionPointsPreview>()) {
                const auto* step = entry.As<Cindral::Dungeon::Timelines::StepUICognitionPointsPreview>();
                found.push_back(preview + " " + step->GetSideName() + " " + std::to_string(step->GetPoints()));
            }
        }
        return found;
    }
    // The same, returning the marks queued.
    Names MarksAfter(const std::function<void()>& action)
    {
        After(action, {});
        return Marks();
    }
    // The rings shown and hidden, the names shown ("StepHUDINodeTextInfoShow Warrior -1 <line 1>")
    // and the life bars hidden since the steps read were cleared, in the order queued.
    Names Marks() const
    {
        Names marks;
        for (const auto& entry : lanes.All()) {
            if (const auto* text = entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
                marks.push_back(TextInfoShown(*text));
            } else if (entry.kind == "StepGameObjectShow" || entry.kind == "StepGameObjectHide" ||
                       entry.kind == "StepHUDINodeDestroyableHealthHide") {
                marks.push_back(entry.Text());
            }
        }
        return marks;
    }
    void Aim(Data::ISkill* skill)
    {
        Action()->OnBtnSkillPrepareClicked.Invoke(skill, true);
        Frame();
        PlayOut();
        ASSERT_NE(Aiming(), nullptr);
    }
    // The aimed skill's task; the move aiming, the turn's default state, is none.
    static std::shared_ptr<TaskINodeSkillableSkillPrepare> Aiming()
    {
        auto aiming = BlackboxManager::GetSubTask<TaskINodeSkillableSkillPrepare>(false);
        if (std::dynamic_pointer_cast<Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare>(aiming)) return nullptr;
        return aiming;
    }
    // The units whose floating text the steps read hide, in order.
    Names TextHides() const
    {
        Names names;
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoForceHide>()) {
            names.push_back(entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoForceHide>()->GetNodeName());
        }
        return names;
    }
    static std::string AimedSkill()
    {
        const auto aiming = Aiming();
        const Data::ISkill* skill = aiming ? aiming->GetSkill() : nullptr;
        return skill && skill->GetRefSkill() ? skill->GetRefSkill()->name : std::string("none");
    }
};

const Names kPanel = {"StepUICognitionPointsPreview"};
// The tooltip's steps, read on the lanes.
const Names kTooltip = {"StepUISkillInfoShow", "StepUISkillInfoHide"};

// What is tested: the pointer over a skill button previews the skill, and the aimed skill's use
// prompt keeps its panel in place.
// Actions: point at and leave none, the shot (cost 2) and the cone (no cost) with nothing aimed;
// aim the shot, point at and leave the study (cost 1); aim the cone (use prompt), do it again.
// Expected: nothing for none; the rollover and the cost on the side's gauges, then the hide and a
// preview of 0; while the shot is aimed the exit shows its panel again; while the cone is aimed,
// nothing at all.
TEST_F(SkillBarPointerTest, PointingAtASkillPreviewsItUnlessTheAimedSkillHoldsItsPanel)
{
    Data::ISkill* shot = Give("Test Bar Shot");
    Data::ISkill* cone = Give("Test Bar Cone");
    Data::ISkill* study = Give("Test Bar Study");
    Control();
    InputInterpreterUINodeControllableAction* bar = Action();

    EXPECT_THAT(After([&] { bar->OnBtnSkillPointerEnter.Invoke(nullptr); bar->OnBtnSkillPointerExit.Invoke(nullptr); }, kPanel),
                ElementsAre());
    EXPECT_THAT(lanes.TextsOf(kTooltip), ElementsAre());
    EXPECT_THAT(After([&] { bar->OnBtnSkillPointerEnter.Invoke(shot); }, kPanel),
                ElementsAre("StepUICognitionPointsPreview Side Cindral 2"));
    EXPECT_THAT(lanes.TextsOf(kTooltip), ElementsAre("StepUISkillInfoShow Test Bar Shot rollover"));
    EXPECT_THAT(After([&] { bar->OnBtnSkillPointerExit.Invoke(shot); }, kPanel),
                ElementsAre("StepUICognitionPointsPreview Side Cindral 0"));
    EXPECT_THAT(lanes.TextsOf(kTooltip), ElementsAre("StepUISkillInfoHide"));
    EXPECT_THAT(After([&] { bar->OnBtnSkillPointerEnter.Invoke(cone); }, kPanel), ElementsAre());
    EXPECT_THAT(lanes.TextsOf(kTooltip), ElementsAre("StepUISkillInfoShow Test Bar Cone rollover"));

    Aim(shot);
    auto* aiming = Action<Cindral::Dungeon::UI::InputContextControlSkill>();
    EXPECT_THAT(After([&] { aiming->OnBtnSkillPointerEnter.Invoke(study); }, kPanel),
                ElementsAre("StepUICognitionPointsPreview Side Cindral 1"));
    EXPECT_THAT(lanes.TextsOf(kTooltip), ElementsAre("StepUISkillInfoShow Test Bar Study rollover"));
    EXPECT_THAT(After([&] { aiming->OnBtnSkillPointerExit.Invoke(study); }, kPanel),
                ElementsAre("StepUICognitionPointsPreview Side Cindral 0"));
    EXPECT_THAT(lanes.TextsOf(kTooltip), ElementsAre("StepUISkillInfoHide", "StepUISkillInfoShow Test Bar Shot aimed"));

    Aim(cone);
    ASSERT_EQ(AimedSkill(), "Test Bar Cone");
    EXPECT_THAT(After([&] { aiming->OnBtnSkillPointerEnter.Invoke(study); aiming->OnBtnSkillPointerExit.Invoke(study); }, kPanel),
                ElementsAre());
    EXPECT_THAT(lanes.TextsOf(kTooltip), ElementsAre());
}

// What is tested: a hotkey clicks its bar button only for a skill of the unit whose turn it is.
// Actions: the skill bar template, registered, refreshed with the commander holding two skills
// without equipment (at 8 and 9); press the empty slots 0 to 7, 12 and -1; 9 bound to an enemy's
// skill; 9 hidden; 8 while the turn is the end-of-turn entry's; 9 not pressable; press 8.
// Expected: nothing for the empty, outside, enemy and hidden presses nor outside a unit's turn;
// the unpressable 9 is a refused click (the commander's line); 8 aims its skill a frame later.
TEST_F(SkillBarPointerTest, AHotkeyClicksItsButtonOnlyForTheCurrentUnitsSkill)
{
    Data::ISkill* freeA = Give("Test Bar Free A");
    Data::ISkill* freeB = Give("Test Bar Free B");
    auto enemySkill = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>("Test Bar Snipe"), false);
    enemySkill->Initialize(nullptr, warrior);
    auto* config = scene->CreateGameObject("Config")->AddComponent<Brasswick::Libraries::ConfigLibrary>();
    config->poolPrBtnSkill = std::make_unique<Brasswick::Engine::UIObjectPool>("UI/BtnSkill");
    Brasswick::Engine::GameObject* root = scene->CreateGameObject("DungeonUITablet");
    ASSERT_NE(app->Scenes().Instantiate("UI/Battle/SkillBar", root), nullptr);
    root->AddComponent<Cindral::Dungeon::UI::UIManager>();
    auto* skillBar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UISkills>();
    ASSERT_NE(skillBar, nullptr);
    skillBar->Refresh(commander);
    // Shown, as the turn's start shows it: the bar waits hidden until then.
    skillBar->Show();
    ASSERT_TRUE(skillBar->GetBtnEquipment(8) && skillBar->GetBtnEquipment(9));
    Data::ISkill* atEight = skillBar->GetBtnEquipment(8)->GetSkill();
    Data::ISkill* atNine = skillBar->GetBtnEquipment(9)->GetSkill();
    ASSERT_TRUE((atEight == freeA && atNine == freeB) || (atEight == freeB && atNine == freeA));
    const std::string eightName = atEight->GetRefSkill()->name;
    auto* nine = dynamic_cast<UIBtnEquipmentWeapon*>(skillBar->GetBtnEquipment(9));
    auto* eight = dynamic_cast<UIBtnEquipmentWeapon*>(skillBar->GetBtnEquipment(8));
    ASSERT_TRUE(nine && eight);
    ASSERT_TRUE(nine->SkillButton() && nine->SkillButton()->GetImgSelected());
    ASSERT_TRUE(eight->SkillButton() && eight->SkillButton()->GetImgSelected());
    // Whether the button shows its selection mark, as the focus step leaves it.
    const auto focused = [](UIBtnEquipmentWeapon* button) {
        return button->SkillButton()->GetImgSelected()->GetGameObject()->ActiveSelf();
    };
    Control();
    const auto nothing = Names{};
    // What a press leads to: the attacks started, then the floating texts queued.
    const auto clicked = [&](int index) {
        Names seen = After([&] { Action()->OnActionSkill.Invoke(index); }, {"TaskSkillAttack"});
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
            seen.push_back(TextInfoShown(*entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()));
        }
        return seen;
    };

    for (const int index : {0, 1, 2, 3, 4, 5, 6, 7, 12, -1}) {
        SCOPED_TRACE(testing::Message() << "hotkey " << index);
        EXPECT_EQ(clicked(index), nothing);
        EXPECT_FALSE(focused(eight) || focused(nine));
    }
    nine->Initialize(nullptr, enemySkill.get());
    EXPECT_EQ(clicked(9), nothing) << "an enemy's skill";
    EXPECT_FALSE(focused(nine));
    nine->Initialize(nullptr, atNine);
    nine->GetGameObject()->Parent()->SetActive(false);
    EXPECT_EQ(clicked(9), nothing) << "a hidden button";
    EXPECT_FALSE(focused(nine));
    nine->GetGameObject()->Parent()->SetActive(true);
    const auto turn = turnManager->GetCurrentTurnEntity();
    turnManager->SetTurnEntity(std::make_shared<Cindral::Dungeon::Battle::TurnEntityEndTurn>());
    EXPECT_EQ(clicked(8), nothing) << "not a unit's turn";
    EXPECT_FALSE(focused(eight));
    turnManager->SetTurnEntity(turn);
    EXPECT_EQ(AimedSkill(), "none");

    ASSERT_NE(nine->GetButton(), nullptr);
    nine->GetButton()->SetInteractable(false);
    EXPECT_THAT(clicked(9),
                ElementsAre("StepHUDINodeTextInfoShow Aldren 2 I can't do that right now."));
    EXPECT_FALSE(focused(nine)) << "a refused click focuses nothing";
    EXPECT_THAT(clicked(8), ElementsAre());
    EXPECT_TRUE(focused(eight)) << "the clicked skill's button is focused";
    EXPECT_FALSE(focused(nine));
    EXPECT_EQ(AimedSkill(), eightName);
}

// What is tested: the pointer over the turn-order strip centres the camera on a unit and marks
// it, with the life bar and name of a unit other than the controlled one.
// Actions: with the battle's camera rig, point at the end-of-turn entry; at the warrior's entry;
// at the commander's entry; leave; leave again.
// Expected: nothing for the end-of-turn entry; the warrior: an instant centring queued, the red
// ring at its centre scaled to its size, its life bar until hidden and its name; the commander:
// the warrior's marks hidden, the blue ring, no bar or name; leaving hides both rings only,
// a second leave nothing.
TEST_F(SkillBarPointerTest, PointingAtATurnEntryCentresTheCameraAndMarksTheUnit)
{
    auto* view = scene->CreateGameObject("Engine3D")->AddComponent<Brasswick::Rendering::Engine3D>();
    auto* rig = app->Scenes().Instantiate("Camera/CameraRig")->GetComponent<Brasswick::Camera::CameraContainer>();
    ASSERT_TRUE(view && rig);
    view->containerCamera = rig;
    Cindral::Dungeon::Battle::BattleManager::engine3D = view;
    const auto bar = Control();
    ASSERT_NE(bar, nullptr);
    auto* strip = Action();
    Cindral::Dungeon::Battle::TurnEntityEndTurn endTurn;
    TurnEntityControllable warriorEntry(warrior);
    TurnEntityControllable commanderEntry(commander);

    EXPECT_THAT(MarksAfter([&] { strip->OnTimelineTurnEntityPointerEnter.Invoke(&endTurn); }), ElementsAre());
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeDestroyableHealthShow>().empty());
    EXPECT_TRUE(TextHides().empty());
    EXPECT_EQ(bar->GetLastNodeTurnEntityHover(), nullptr);

    lanes.Clear();
    strip->OnTimelineTurnEntityPointerEnter.Invoke(&warriorEntry);
    EXPECT_NE(Timeline()->LogSteps().find("StepCameraCenter"), std::string::npos);
    Frame();
    PlayOut();
    EXPECT_THAT(Marks(), ElementsAre("StepGameObjectShow highlightGridNodeRed",
                                          "StepHUDINodeTextInfoShow Warrior -1 " + warrior->GetName()));
    EXPECT_THAT(lanes.TextsOf(Names{"StepHUDINodeDestroyableHealthShow"}), ElementsAre("StepHUDINodeDestroyableHealthShow Warrior -1"))
        << "its life bar until hidden";
    Brasswick::Engine::GameObject* red = bar->GetVfxTurnEntityHoverRed()->GetGameObject();
    EXPECT_TRUE(red->ActiveSelf());
    EXPECT_LT(glm::distance(red->GetTransform().Position(), warrior->GetCenterPosition()), 1e-4f);
    EXPECT_EQ(red->GetTransform().LocalScale(), glm::vec3(static_cast<float>(warrior->GetSize())));
    EXPECT_EQ(bar->GetLastNodeTurnEntityHover(), warrior);

    EXPECT_THAT(MarksAfter([&] { strip->OnTimelineTurnEntityPointerEnter.Invoke(&commanderEntry); }),
                ElementsAre("StepGameObjectHide highlightGridNodeRed", "StepGameObjectHide highlightGridNodeBlue",
                            "StepHUDINodeDestroyableHealthHide Warrior", "StepGameObjectShow highlightGridNodeBlue"));
    EXPECT_THAT(TextHides(), ElementsAre("Warrior")) << "the warrior's name is hidden";
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeDestroyableHealthShow>().empty()) << "no bar for the commander";
    EXPECT_FALSE(red->ActiveSelf());
    EXPECT_TRUE(bar->GetVfxTurnEntityHoverBlue()->GetGameObject()->ActiveSelf());

    EXPECT_THAT(MarksAfter([&] { strip->OnTimelineTurnEntityPointerExit.Invoke(&commanderEntry); }),
                ElementsAre("StepGameObjectHide highlightGridNodeRed", "StepGameObjectHide highlightGridNodeBlue"));
    EXPECT_TRUE(TextHides().empty()) << "leaving hides both rings only";
    EXPECT_FALSE(bar->GetVfxTurnEntityHoverBlue()->GetGameObject()->ActiveSelf());
    EXPECT_THAT(MarksAfter([&] { strip->OnTimelineTurnEntityPointerExit.Invoke(&commanderEntry); }), ElementsAre());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error) - MissingScreenErrors(log), 0) << log.Text();
}

} // namespace
} // namespace SkillBarTests
