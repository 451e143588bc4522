#include "ui/contexts/ContextsFixture.h"

#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "ui/mission/UIManager.h"
#include "ui/battle/UIBtnDelay.h"

namespace Cindral::Contexts::Testing {
namespace {

using ContextScenarioTest = ContextsTest;
using Brasswick::GameSystems::Contexts::GameContextNone;

// What is tested: the mission detail removes its context before pushing it, so opening it
// twice leaves one layer; removing a context that is not on top changes nothing.
TEST_F(ContextScenarioTest, ReopeningTheMissionDetailNeverStacksTwoLayers)
{
    ControllerManager::SetControllerType(Type::GAMEPAD);
    IGameContext* detail = Context("GameContextStarholdMissionSelect");
    GameContextSystem::SetContext(Context("GameContextStarholdMission"), INDEX::MAIN);
    for (int open = 0; open < 2; ++open) {
        GameContextSystem::RemoveLayer(detail, true);
        GameContextSystem::AddLayer(detail, INDEX::MAIN);
    }
    EXPECT_EQ(GameContextSystem::Instance()->layer, 1);
    EXPECT_TRUE(GameContextSystem::HasContext(detail));
    EXPECT_EQ(legend->GetAction(1).text, English("HUB/Mission_Preview_Go"));

    GameContextSystem::RemoveLayer(Context("GameContextStarholdMission"), true);
    EXPECT_EQ(GameContextSystem::Instance()->layer, 1);
    EXPECT_TRUE(LegendShown());
    EXPECT_EQ(legend->GetAction(3).text, English("UI/BtnClose"));
}

// What is tested: while a skill is aimed the main and first sub-slot both hold legends;
// clearing the sub-slot hides the whole legend and empties its slots, the main context
// staying active with its legend hidden.
TEST_F(ContextScenarioTest, ClearingTheAimingSlotHidesTheWholeLegend)
{
    ControllerManager::SetControllerType(Type::GAMEPAD);
    IGameContext* control = Context("GameContextBattleControlSkill");
    GameContextSystem::SetContext(control, INDEX::MAIN);
    GameContextSystem::SetContext(Context("GameContextBattleSkillAttackSingleTarget"), INDEX::SUB1);
    ASSERT_TRUE(LegendShown());
    ASSERT_EQ(legend->GetAction(4).text, English("DlcSchismar/ActionPrevNextUnit"));

    GameContextSystem::SetContext(GameContextNone::Instance(), INDEX::SUB1);
    EXPECT_FALSE(LegendShown());
    EXPECT_FALSE(ControllerManager::ControllerHelperIsOpened());
    for (int slot : {4, 2, 1}) EXPECT_EQ(legend->GetAction(slot).text, "") << slot;
    EXPECT_TRUE(GameContextSystem::HasContext(control));
    // A device change does not bring it back: nothing wants it any more.
    ControllerManager::SetControllerType(Type::GAMEPAD);
    EXPECT_FALSE(LegendShown());
}

// What is tested: the awakening popup hides its legend right after pushing its context; it
// stays wanted, so the next change to the gamepad shows it.
TEST_F(ContextScenarioTest, TheAwakeningPopupsHiddenLegendComesBackOnADeviceChange)
{
    ControllerManager::SetControllerType(Type::GAMEPAD);
    GameContextSystem::AddLayer(Context("GameContextDungeonAwakening"), INDEX::MAIN);
    ControllerManager::HideControllerHelper();
    EXPECT_FALSE(LegendShown());
    ControllerManager::SetControllerType(Type::MOUSE);
    EXPECT_FALSE(LegendShown());
    ControllerManager::SetControllerType(Type::GAMEPAD);
    EXPECT_TRUE(LegendShown());
    EXPECT_EQ(ShownSkin(), 2);
    EXPECT_EQ(legend->GetAction(1).text, English("DlcSchismar/ActionConfirm"));
}

// What is tested: a window's layer over the main menu, once removed, gives the gamepad focus
// back to the button that had it.
TEST_F(ContextScenarioTest, ALayerOverTheMainMenuGivesTheFocusBackWhenRemoved)
{
    ControllerManager::SetControllerType(Type::GAMEPAD);
    GameContextSystem::SetContext(Context("GameContextMainMenu"), INDEX::MAIN);
    Select(Object("Buttons/Options"));
    IGameContext* window = Context("GameContextMainMenuCredits");
    GameContextSystem::AddLayer(window, INDEX::MAIN);
    Select(Object("Buttons/Quit"));
    GameContextSystem::RemoveLayer(window, true);
    EXPECT_EQ(Selected(), Object("Buttons/Options"));
    EXPECT_FALSE(LegendShown());
}

// What is tested: the unit-control context refreshes the delay button's hint after its
// behaviours, and runs the same without the button.
TEST_F(ContextScenarioTest, TheUnitControlContextRunsWithAndWithoutTheDelayButton)
{
    ControllerManager::SetControllerType(Type::GAMEPAD);
    IGameContext* control = Context("GameContextBattleControlMe");
    GameContextSystem::SetContext(control, INDEX::MAIN);
    EXPECT_EQ(ShownSkin(), 2);
    GameContextSystem::ResetContexts(true);
    // A mission interface holding the button: its root registers it.
    GameObject* root = scene->CreateGameObject("MissionUI");
    root->SetActive(false);
    GameObject* button = root->CreateChild("Delay");
    button->AddComponent<Dungeon::UI::UIBtnDelay>();
    root->AddComponent<Dungeon::UI::UIManager>();
    root->SetActive(true);
    EXPECT_EQ(::Cindral::Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBtnDelay>(), button->GetComponent<Dungeon::UI::UIBtnDelay>());
    GameContextSystem::SetContext(control, INDEX::MAIN);
    EXPECT_EQ(legend->GetAction(1).text, English("DlcSchismar/ActionMove"));
    GameObject::DestroyImmediate(root);
    EXPECT_EQ(::Cindral::Dungeon::UI::UIManager::GetUI<Dungeon::UI::UIBtnDelay>(), nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

} // namespace
} // namespace Cindral::Contexts::Testing
