#include "HubRootFixture.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightXP.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeBranchData.h"
#include "hub/SkillTreeData.h"
#include "hub/SkillTreeNodeData.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/StarholdConfig.h"
#include "hub/StarholdSectorCustomization.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/UIBlueprint.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdErrorMessage.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "hub/UIStarholdSkillTree.h"
#include "hub/UIStarholdSkillTreeDescription.h"
#include "hub/UIStarholdSkillTreeEquipment.h"
#include "hub/UIStarholdSkillTreePopup.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "ui/StoryDialog.h"
#include "ui/UIFixedItemContainer.h"
#include "ui/UIPrefabItemContainer.h"
#include "ui/UITutoStoryManager.h"
#include "ui/UIWindowDifficultySettings.h"
#include "ui/contexts/GameContextDungeonTutorial.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDisciplineEquipment.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDisciplineUnlock.h"
#include "ui/mission/UILoading.h"
#include "ui/mission/UISkillButton.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace HubRootTests {
namespace SkillTreeWindowCases {

using ::testing::Contains;
using ::testing::Not;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Boot::GameStateConfig;
using Cindral::Dungeon::UI::UILoading;
using Cindral::Dungeon::UI::UIPanel;
using Cindral::Dungeon::UI::UISkillButton;
using Cindral::Dungeon::UI::UIStateButton;
using Hub::SLOT;
using Hub::UIStarhold;
using Panel = Hub::UIStarholdSkillTree;
using Popup = Hub::UIStarholdSkillTreePopup;
using Window = Hub::UIStarholdWindowCustomization;
using Unlock = Cindral::Contexts::GameContextStarholdCohortCustomizeDisciplineUnlock;

std::string T(const char* term) { return Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term); }

enum Branch { FARWENDER = 0, BASTIMER = 1, ORVANDEL = 2, QUILLMOND = 3, KYRATHI = 6 };

// The shipped hub over a campaign past its tutorial with the shipped skill tree, a price table
// of 100, 150 and 200 (a commander at level 0 pays 150), and Aldren alone in the squad, shown
// on the customisation screen. Each test sets the campaign's options, then boots the hub.
class SkillTreeWindowTest : public HubRootTest {
protected:
    SkillTreeWindowTest()
    {
        Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        config->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        config->CreateGameObject("Sounds")->AddComponent<Hub::StarholdSoundLibrary>();
        cindral->forgewrightInfos = {content.Named<Hub::ForgewrightInfo>("ForgewrightInfo_Ember")};
        cindral->skillTreeConfig = content.Named<Hub::SkillTree>("SkillTree_Default");
        auto prices = std::make_shared<Hub::ForgewrightXP>();
        prices->values = {100, 150, 200};
        cindral->forgewrightXpConfig = prices;
        story->tutoHubLevelUp = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoHubLevelUp");
        story->tutoHubSkillsMulti = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoHubSkillsMulti");
        LoadContextSystem();
        Load("TestLoadingScreen");
        Load("TestHubEquipmentLibrary");
        UILoading::SetStateSwitch([](const GameStateConfig::State&, std::function<void()>, bool) { return Engine::Routine(); });
        Hub().team->forgewrightsData.clear();
        Hub().story->tutorialIntroEnded = true;
        Hub().story->tutorialBackEnded = true;
        // Seen already, unless a test says otherwise: the popups would hold the purchase.
        Hub().story->tutoHubLevelUp->isEnded = true;
        Hub().story->tutoHubSkillsMulti->isEnded = true;
        Hub().story->tutoHubSkills->isEnded = true;
        Hub().story->tutoHubEquipItem->isEnded = true;
        Engine::Random::InitState(7);
    }
    ~SkillTreeWindowTest() override
    {
        UILoading::SetStateSwitch({});
        Hub::UIStarholdSkillTreeEquipment::bgPopup = nullptr;
        ReleaseContextSystem();
    }

    // The hub with the options set, Aldren on the screen and the panel open.
    void Boot(int discipline, bool dlc = false, int owned = 250)
    {
        Hub().Settings().Discipline(discipline);
        Hub().Settings().SchismarDlc(dlc);
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        TickFrames(*app, 90);
        Cindral::Saves::SaveManager::Set(campaign);
        commander = std::dynamic_pointer_cast<Hub::ForgewrightData>(
            Hub::EntityData::Create(content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren")));
        ASSERT_NE(commander, nullptr);
        ASSERT_NE(commander->GetSkillTree(), nullptr);
        commander->level = 0;
        Hub().team->forgewrightsData.push_back(commander);
        // On the stand, as the team deck leaves it.
        ASSERT_NE(commander->SpawnModel(), nullptr);
        Hub::StarholdConfig::ResourceDataOwned(owned);
        window = UIStarhold::GetWindow<Window>();
        ASSERT_NE(window, nullptr);
        window->forgewrightIndex = 0;
        UIStarhold::DisplaySectorUI(window, false);
        TickFrames(*app, 3);
        panel = window->SkillTree();
        ASSERT_NE(panel, nullptr);
        window->OpenSkillTree();
        TickFrames(*app, 12);
        popup = panel->Popup();
        ASSERT_NE(popup, nullptr);
        Recorder().Clear();
        log.entries.clear();
    }

    Hub::SkillTree& Tree() const { return *commander->GetSkillTree(); }
    Hub::SkillTreeNode& Node(int branch, int node) const { return *Tree().branches[branch]->nodes[node]; }
    // Bought straight on the record, as a save would hold it.
    void Own(int branch, int node) const
    {
        Node(branch, node).GetData()->pointSpent = 1;
        Tree().branches[branch]->Refresh();
    }
    void OwnBranch(int branch) const
    {
        for (std::size_t i = 0; i < Tree().branches[branch]->nodes.size(); ++i) Own(branch, static_cast<int>(i));
    }
    Engine::GameObject* Widget(int column, int node) const
    {
        auto columns = panel->Columns();
        auto* slot = columns.at(column)->Items().at(node)->GetGameObject();
        return slot->ChildCount() > 0 ? slot->GetChild(0) : nullptr;
    }
    UISkillButton* SkillButton(int column, int node) const
    {
        Engine::GameObject* made = Widget(column, node);
        return made ? made->GetComponent<UISkillButton>() : nullptr;
    }
    Hub::UIStarholdSkillTreeEquipment* EquipmentWidget(int column, int node) const
    {
        Engine::GameObject* made = Widget(column, node);
        return made ? made->GetComponent<Hub::UIStarholdSkillTreeEquipment>() : nullptr;
    }
    void Click(UIStateButton* button)
    {
        ASSERT_NE(button, nullptr);
        Engine::PointerEventData data;
        button->OnPointerEnter(data);
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
        button->OnPointerExit(data);
    }
    std::vector<std::string> Sounds() { return OneShotsSinceLast(); }
    std::string ErrorShown() const { return ErrorLineShown(window); }
    bool PopupOpen() const { return panel->PopupPanel()->GetState() == UIPanel::STATE::OPEN; }
    int Bought() const { return Tree().TotalPointSpent(); }

    std::shared_ptr<Hub::ForgewrightData> commander;
    Window* window = nullptr;
    Panel* panel = nullptr;
    Popup* popup = nullptr;
};

// What is tested: every refusal of a node click, in the order the panel checks them.
// Actions: set up the option, the currency and what is bought, then click the node.
// Expected end state: the refusal's text on the error line, the refused-click sound for skill
// nodes only, the glitch, no popup, and nothing paid or bought.
TEST_F(SkillTreeWindowTest, RefusedClicksSayWhyAndChangeNothing)
{
    struct Case {
        const char* name;
        int discipline;
        int owned;
        bool ownFirstFarwender;
        int column;
        int node;
        bool equipmentChoice;
        const char* term;
    };
    const Case cases[] = {
        {"random mode", 2, 250, false, FARWENDER, 0, false, Panel::kTermRandom},
        {"another discipline under one only", 1, 250, true, BASTIMER, 0, false, Panel::kTermUnique},
        {"not reachable though rich", 0, 100000, false, FARWENDER, 2, false, Panel::kTermCantReach},
        {"not reachable and poor", 0, 0, false, FARWENDER, 2, false, Panel::kTermCantReach},
        {"reachable below the price", 0, 149, false, FARWENDER, 0, false, Panel::kTermNoCurrency},
        {"slot choice in random mode", 2, 250, false, QUILLMOND, 1, true, Panel::kTermRandom},
        {"slot choice of another discipline", 1, 250, true, QUILLMOND, 1, true, Panel::kTermUnique},
        {"slot choice below the price", 0, 149, false, QUILLMOND, 1, true, Panel::kTermNoCurrency},
    };
    // One hub per case would take minutes: the cases share one, each undone before the next.
    Boot(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hub().Settings().Discipline(c.discipline);
        for (auto& branch : Tree().branches) {
            for (auto& node : branch->nodes) node->GetData()->pointSpent = 0;
            branch->Refresh();
        }
        if (c.ownFirstFarwender) Own(FARWENDER, 0);
        // The armour node's own branch is reached, unless the commander holds another discipline.
        if (c.equipmentChoice && !c.ownFirstFarwender) Own(QUILLMOND, 0);
        Hub::StarholdConfig::ResourceDataOwned(c.owned);
        window->ErrorLine()->Hide();
        TickFrames(*app, 2);
        Sounds();
        const int bought = Bought();
        if (c.equipmentChoice) {
            auto node = std::dynamic_pointer_cast<Hub::SkillTreeNodeEquipment>(Tree().branches[c.column]->nodes[c.node]);
            ASSERT_NE(node, nullptr);
            panel->OnEquipmentNodeChooseSlot(node, SLOT::HEAD);
        } else {
            Click(SkillButton(c.column, c.node));
        }
        const std::vector<std::string> sounds = Sounds();
        EXPECT_EQ(ErrorShown(), T(c.term));
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(Panel::kSoundRefused)), c.equipmentChoice ? 0 : 1);
        EXPECT_THAT(sounds, Contains(std::string(UIStarhold::kGlitchSound)));
        EXPECT_FALSE(PopupOpen());
        EXPECT_EQ(Bought(), bought);
        EXPECT_EQ(commander->level, 0);
        EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), c.owned);
        // Two seconds on the line, then it goes.
        TickFrames(*app, 45);
        EXPECT_TRUE(window->ErrorLine()->IsShown());
        TickFrames(*app, 60);
        EXPECT_FALSE(window->ErrorLine()->IsShown());
    }
    // A bought node's click is no refusal: nothing at all happens.
    Hub().Settings().Discipline(0);
    Own(FARWENDER, 0);
    TickFrames(*app, 2);
    Sounds();
    Click(SkillButton(FARWENDER, 0));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_FALSE(PopupOpen());
}

// What is tested: the state of the skill buttons and of the random button under each option.
// Actions: boot under each option and currency, with the first Farwender node bought.
// Expected end state: bought force-highlighted; the next node enabled only with the price, the
// reach and the option; out of reach or refused disabled, with the disabled look under the
// pointer; the random button only in random mode, with the price as plain text.
TEST_F(SkillTreeWindowTest, ButtonsShowWhatCanBeBoughtAndTheRandomButtonItsPrice)
{
    Boot(0);
    struct Case {
        const char* name;
        int discipline;
        int owned;
        UIStateButton::STATE next;
        UIStateButton::STATE otherBranch;
        bool random;
    };
    const Case cases[] = {
        {"free, paid", 0, 250, UIStateButton::STATE::NORMAL, UIStateButton::STATE::NORMAL, false},
        {"free, poor", 0, 149, UIStateButton::STATE::DISABLE, UIStateButton::STATE::DISABLE, false},
        {"one discipline", 1, 250, UIStateButton::STATE::NORMAL, UIStateButton::STATE::DISABLE, false},
        {"random", 2, 250, UIStateButton::STATE::DISABLE, UIStateButton::STATE::DISABLE, true},
    };
    Own(FARWENDER, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hub().Settings().Discipline(c.discipline);
        Hub::StarholdConfig::ResourceDataOwned(c.owned);
        panel->Refresh();
        EXPECT_TRUE(SkillButton(FARWENDER, 0)->IsForcedHighlight());
        EXPECT_EQ(SkillButton(FARWENDER, 1)->GetState(), c.next);
        EXPECT_EQ(SkillButton(BASTIMER, 0)->GetState(), c.otherBranch);
        EXPECT_EQ(SkillButton(FARWENDER, 2)->GetState(), UIStateButton::STATE::DISABLE) << "out of reach";
        Engine::PointerEventData data;
        SkillButton(FARWENDER, 2)->OnPointerEnter(data);
        EXPECT_EQ(SkillButton(FARWENDER, 2)->GetState(), UIStateButton::STATE::DISABLE);
        SkillButton(FARWENDER, 2)->OnPointerExit(data);
        EXPECT_EQ(panel->RandomButtonContainer()->ActiveSelf(), c.random);
        if (c.random) {
            EXPECT_EQ(panel->TxtPreviewCostRandomButton()->Text(), "150");
            EXPECT_EQ(EquipmentWidget(QUILLMOND, 1)->GetState(), UIStateButton::STATE::DISABLE);
        }
    }
    // A full tree has nothing left to draw.
    for (int branch = 0; branch < 6; ++branch) OwnBranch(branch);
    panel->Refresh();
    EXPECT_FALSE(panel->RandomButtonContainer()->ActiveSelf());
}

// What is tested: a purchase from the click to the stand's level-up, and the double press.
// Actions: with 250 owned at level 0, click the first Farwender node, read the popup, press Buy
// twice in one frame, run the frames.
// Expected end state: the popup names the level reached, counts 150 and 100 and shows one green
// energy cell; one level paid (100 left, level 1, xp 0, one point and one energy more), the
// node bought, its skill on the commander, the commander's change announced; Buy shut until the
// end; then popup and panel closed and the stand's level-up played.
TEST_F(SkillTreeWindowTest, BuyingALevelPaysOnceAndEndsOnTheStand)
{
    Boot(0);
    const int points = commander->skillTreePoints;
    const int energy = commander->augmentCapacity;
    const std::size_t skills = commander->GetEquipedSkills().size();
    int announced = 0;
    commander->OnSkillTreeDataChanged.Add([&announced] { ++announced; });

    Click(SkillButton(FARWENDER, 0));
    EXPECT_THAT(Sounds(), Contains(std::string(Panel::kSoundOpen)));
    ASSERT_TRUE(PopupOpen());
    EXPECT_TRUE(GameContextSystem::HasContext(Unlock::Instance(), -1));
    EXPECT_EQ(popup->LabelLevelup()->Text(),
              Cindral::Boot::I2LocalizationManager::TranslateAndFormat(Popup::kTermTitle, {commander->GetName(), 1}));
    EXPECT_EQ(popup->CostHandlerLevelup()->cost, 150);
    EXPECT_EQ(popup->CostHandlerRemaining()->cost, 100);
    EXPECT_TRUE(popup->SkillUnlocked()->ActiveSelf());
    EXPECT_FALSE(popup->ArmorUnlocked()->ActiveSelf());
    Hub::UIStarholdForgewrightCustomizationGauge* gauge = popup->CustomizationGauge();
    int green = 0;
    for (int i = 0; i < gauge->CellCount(); ++i) green += gauge->CellColor(i) == Hub::UIStarholdForgewrightCustomizationGauge::kBonus;
    EXPECT_EQ(green, 1);

    popup->OnClickBtnBuy();
    popup->OnClickBtnBuy();
    EXPECT_FALSE(popup->BtnBuy()->Interactable());
    popup->OnClickBtnCancel();
    EXPECT_FALSE(GameContextSystem::HasContext(Unlock::Instance(), -1)) << "the layer goes at the confirmation";
    TickFrames(*app, 1);
    EXPECT_TRUE(panel->WindowUnlockInProgress()->ActiveSelf()) << "the overlay while the level is applied";
    TickFrames(*app, 10);
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(Popup::kSoundBuy)), 1);
    EXPECT_THAT(sounds, Contains(std::string(Hub::StarholdSectorCustomization::kLevelUpSound)));
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), 100);
    EXPECT_EQ(commander->level, 1);
    EXPECT_EQ(commander->xp, 0);
    EXPECT_EQ(commander->skillTreePoints, points + 1);
    EXPECT_EQ(commander->augmentCapacity, energy + 1);
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(Node(FARWENDER, 0).GetSpentPoint(), 1);
    EXPECT_EQ(commander->GetEquipedSkills().size(), skills + 1);
    EXPECT_EQ(commander->skillTreeData, Tree().GetData());
    EXPECT_GE(announced, 1);
    EXPECT_TRUE(popup->BtnBuy()->Interactable());
    EXPECT_FALSE(popup->IsBuying());
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(panel->WindowUnlockInProgress()->ActiveSelf());
    EXPECT_NE(panel->GetState(), UIPanel::STATE::OPEN);
}

// What is tested: the purchase waits for the multi-discipline tutorial, shown once.
// Actions: with the tutorial unseen, buy a level; read the tutorial; buy another.
// Expected end state: the panel stays open while the tutorial's input context is on top and
// closes once it is read; the second purchase shows no tutorial.
TEST_F(SkillTreeWindowTest, ThePurchaseWaitsForTheTutorialShownOncePerSave)
{
    Hub().story->tutoHubSkillsMulti->isEnded = false;
    Boot(0, false, 1000);
    Click(SkillButton(FARWENDER, 0));
    popup->OnClickBtnBuy();
    TickFrames(*app, 20);
    EXPECT_TRUE(Hub().story->tutoHubSkillsMulti->isEnded);
    ASSERT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextDungeonTutorial::Instance(), -1));
    EXPECT_EQ(panel->GetState(), UIPanel::STATE::OPEN);
    Cindral::UI::UITutoStoryManager::Instance->Hide();
    TickFrames(*app, 10);
    EXPECT_NE(panel->GetState(), UIPanel::STATE::OPEN);

    window->OpenSkillTree();
    TickFrames(*app, 5);
    Click(SkillButton(FARWENDER, 1));
    popup->OnClickBtnBuy();
    TickFrames(*app, 10);
    EXPECT_FALSE(GameContextSystem::HasContext(Cindral::Contexts::GameContextDungeonTutorial::Instance(), -1));
    EXPECT_NE(panel->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(commander->level, 2);
}

// What is tested: an armour node, from its slot choice to the purchase.
// Actions: with the first Quillmond node bought, click the next (armour) node, pick HEAD, buy;
// then open the following armour node.
// Expected end state: the first open makes the black "BG" backdrop over the window with the
// choices on their own input context; the pick closes both and opens the popup on the armour
// view with the slot's first piece; the level bought chose HEAD, which the branch's other armour
// node no longer offers; a later open reuses the backdrop.
TEST_F(SkillTreeWindowTest, AnArmourNodeAsksForItsSlotAndTheBranchOffersItOnce)
{
    Boot(0);
    Own(QUILLMOND, 0);
    panel->Refresh();
    Hub::UIStarholdSkillTreeEquipment* widget = EquipmentWidget(QUILLMOND, 1);
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->GetState(), UIStateButton::STATE::NORMAL);
    Engine::PointerEventData data;
    Cindral::Dungeon::UI::ControllerManager::SetOverrideControllerType(
        Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    widget->OnPointerClick(data);
    Engine::GameObject* backdrop = Hub::UIStarholdSkillTreeEquipment::bgPopup.Get();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->Name(), "BG");
    EXPECT_EQ(backdrop->Parent(), window->GetGameObject());
    EXPECT_EQ(backdrop->Layer(), Engine::Physics::NameToLayer("UI"));
    auto* image = backdrop->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->GetColor().a, 250.0f / 255.0f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.0f);
    auto* canvas = backdrop->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 30);
    EXPECT_EQ(canvas->SortingLayer(), Engine::SortingLayers::IndexOf("UI Foreground"));
    EXPECT_EQ(widget->Popup()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(widget->Popup()->GetGameObject()->Parent(), window->GetGameObject());
    EXPECT_TRUE(GameContextSystem::HasContext(
        Cindral::Contexts::GameContextStarholdCohortCustomizeDisciplineEquipment::Instance(), -1));
    ASSERT_NE(widget->selectable.Get(), nullptr);
    Engine::EventSystem::Current()->SetSelectedGameObject(nullptr);
    TickFrames(*app, 2);
    ASSERT_NE(Engine::EventSystem::Current(), nullptr);
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), widget->selectable.Get());

    auto node = std::dynamic_pointer_cast<Hub::SkillTreeNodeEquipment>(Tree().branches[QUILLMOND]->nodes[1]);
    ASSERT_EQ(node->GetAvailableSlots(), (std::vector<SLOT>{SLOT::HEAD, SLOT::TORSO}));
    // The first choice is HEAD: press it.
    auto* choice = widget->PopupContainer()->GetChild(0)->GetComponent<Cindral::Dungeon::UI::UIIconButton>();
    Click(choice);
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_NE(widget->Popup()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(widget->Popup()->GetGameObject()->Parent(), widget->GetGameObject());
    ASSERT_TRUE(PopupOpen());
    EXPECT_TRUE(popup->ArmorUnlocked()->ActiveSelf());
    EXPECT_FALSE(popup->SkillUnlocked()->ActiveSelf());
    ASSERT_NE(popup->Blueprint()->Blueprint, nullptr);
    EXPECT_EQ(popup->Blueprint()->Blueprint, (*node->equipments)[0].second.front());
    EXPECT_EQ(popup->slot, SLOT::HEAD);

    popup->OnClickBtnBuy();
    popup->OnClickBtnBuy();
    TickFrames(*app, 10);
    EXPECT_EQ(node->GetChosenSlot(), SLOT::HEAD);
    EXPECT_EQ(commander->level, 1);
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), 100);
    auto other = std::dynamic_pointer_cast<Hub::SkillTreeNodeEquipment>(Tree().branches[QUILLMOND]->nodes[2]);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetAvailableSlots(), std::vector<SLOT>{SLOT::TORSO});

    window->OpenSkillTree();
    TickFrames(*app, 12);
    Hub::StarholdConfig::ResourceDataOwned(250);
    panel->Refresh();
    Hub::UIStarholdSkillTreeEquipment* next = EquipmentWidget(QUILLMOND, 2);
    ASSERT_NE(next, nullptr);
    std::size_t offered = 0;
    for (std::size_t i = 0; i < next->PopupContainer()->ChildCount(); ++i) {
        offered += next->PopupContainer()->GetChild(i)->IsDestroyPending() ? 0 : 1;
    }
    EXPECT_EQ(offered, 1u) << "the torso alone";
    next->OnPointerClick(data);
    EXPECT_EQ(Hub::UIStarholdSkillTreeEquipment::bgPopup.Get(), backdrop) << "the backdrop is made once";
    EXPECT_TRUE(backdrop->ActiveSelf());
    next->ClosePopup();
}

// What is tested: the random level-up and its faults.
// Actions: in random mode press the random button twice; then leave only an armour node with no
// free slot and press it again.
// Expected end state: one node bought and paid, with no popup and no stand sequence; with no
// free slot nothing is bought or paid and the overlay is hidden.
TEST_F(SkillTreeWindowTest, TheRandomButtonBuysOneNodeAtATime)
{
    Boot(2, false, 1000);
    panel->RandomLevelUp();
    panel->RandomLevelUp();
    EXPECT_TRUE(panel->IsRandomLevelUpRunning());
    TickFrames(*app, 10);
    EXPECT_FALSE(panel->IsRandomLevelUpRunning());
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(commander->level, 1);
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), 850);
    EXPECT_FALSE(PopupOpen());
    const std::vector<std::string> sounds = Sounds();
    EXPECT_THAT(sounds, Not(Contains(std::string(Hub::StarholdSectorCustomization::kLevelUpSound))));
    EXPECT_EQ(panel->GetState(), UIPanel::STATE::OPEN);
    EXPECT_FALSE(panel->WindowUnlockInProgress()->ActiveSelf());

    // Every other discipline full, Quillmond up to an armour node whose slots are all taken.
    for (int branch = 0; branch < 6; ++branch) {
        if (branch != QUILLMOND) OwnBranch(branch);
    }
    for (auto& branch : Tree().branches) {
        for (auto& node : branch->nodes) {
            if (branch.get() != Tree().branches[QUILLMOND].get()) continue;
            node->GetData()->pointSpent = 0;
        }
    }
    Own(QUILLMOND, 0);
    auto armour = std::dynamic_pointer_cast<Hub::SkillTreeNodeEquipment>(Tree().branches[QUILLMOND]->nodes[1]);
    ASSERT_NE(armour, nullptr);
    armour->usedSlots = {};
    Tree().branches[QUILLMOND]->branchEquipments.clear();
    Tree().branches[QUILLMOND]->Refresh();
    ASSERT_TRUE(armour->GetAvailableSlots().empty());
    const int bought = Bought();
    const int owned = Hub::StarholdConfig::ResourceDataOwned();
    panel->RandomLevelUp();
    TickFrames(*app, 5);
    EXPECT_EQ(Bought(), bought);
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), owned);
    EXPECT_FALSE(panel->WindowUnlockInProgress()->ActiveSelf());
    EXPECT_FALSE(panel->IsRandomLevelUpRunning());
}

// What is tested: the two discipline achievements, requested again after every purchase.
// Actions: buy the last node of Farwender, then of Orvandel, then one more.
// Expected end state: 7 after the first full discipline, 7 and 8 after the second and again after
// the next purchase.
TEST_F(SkillTreeWindowTest, FullDisciplinesUnlockTheirAchievementsAfterEveryPurchase)
{
    Boot(0, false, 100000);
    auto buyLast = [this](int branch) {
        auto& nodes = Tree().branches[branch]->nodes;
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) Own(branch, static_cast<int>(i));
        panel->Refresh();
        Click(SkillButton(branch, static_cast<int>(nodes.size()) - 1));
        popup->OnClickBtnBuy();
        TickFrames(*app, 10);
        window->OpenSkillTree();
        TickFrames(*app, 12);
    };
    platform->unlocked.clear();
    buyLast(FARWENDER);
    EXPECT_EQ(platform->unlocked, std::vector<std::string>{"ACH_BASE_7"});
    platform->unlocked.clear();
    buyLast(ORVANDEL);
    EXPECT_EQ(platform->unlocked, (std::vector<std::string>{"ACH_BASE_7", "ACH_BASE_8"}));
    platform->unlocked.clear();
    Click(SkillButton(BASTIMER, 0));
    popup->OnClickBtnBuy();
    TickFrames(*app, 10);
    EXPECT_EQ(platform->unlocked, (std::vector<std::string>{"ACH_BASE_7", "ACH_BASE_8"}));
}

// What is tested: the columns under the second content pack's option.
// Actions: boot with the option off, then on.
// Expected end state: off, the KYRATHI column is gone and the six others carry the first six
// branches in order, with one warning naming the branch left out, and a branch with more nodes
// than slots shows what fits with one warning; on, all seven show.
TEST_F(SkillTreeWindowTest, WithoutTheContentPackTheKyrathiColumnGoes)
{
    Boot(0, false);
    Engine::Log::SetEnabled(true);
    const auto columns = panel->Columns();
    ASSERT_EQ(columns.size(), 6u);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        ASSERT_NE(columns[i], nullptr);
        EXPECT_EQ(columns[i]->Title()->Text(), T(Tree().branches[i]->branchName.c_str())) << i;
    }
    EXPECT_EQ(panel->GetGameObject()->FindChild("Content/Columns/Kyrathi"), nullptr);
    // A branch longer than its column: the first seven nodes show, with one warning.
    auto& farwender = Tree().branches[FARWENDER]->nodes;
    while (farwender.size() < 9) farwender.push_back(farwender.back());
    window->Leave();
    log.entries.clear();
    window->Select();
    TickFrames(*app, 12);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"SkillTree/Kyrathi"}), 1) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"SkillTree/Farwender", "slots"}), 1) << log.Text();
    EXPECT_NE(SkillButton(FARWENDER, 6), nullptr);
}

TEST_F(SkillTreeWindowTest, WithTheContentPackEveryColumnShows)
{
    Boot(0, true);
    const auto columns = panel->Columns();
    ASSERT_EQ(columns.size(), 7u);
    EXPECT_EQ(columns[KYRATHI]->Title()->Text(), T("SkillTree/Kyrathi"));
    EXPECT_NE(SkillButton(KYRATHI, 0), nullptr);
}

// What is tested: the column hover and the refresh on a difficulty change.
// Actions: point at a column and away; raise the settings change while enabled, after a disable,
// and after enabling twice.
// Expected end state: the description at alpha 1 and the banner white under the pointer; the
// idle hint at 0.25 and a grey banner away; one refresh per change while enabled, none disabled.
TEST_F(SkillTreeWindowTest, HoversDescribeTheDisciplineAndDifficultyChangesRefresh)
{
    Boot(0);
    auto* column = panel->Columns()[BASTIMER];
    auto* hover = column->GetGameObject()->GetComponent<Hub::UIStarholdSkillTreeDescription>();
    ASSERT_NE(hover, nullptr);
    Engine::Label* label = panel->LabelDescription();
    EXPECT_EQ(label->Text(), T(Panel::kTermDisciplineInfo));
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(column->Banner()->GetColor().r, 0.75f);
    Engine::PointerEventData data;
    hover->OnPointerEnter(data);
    EXPECT_EQ(label->Text(), T(Tree().branches[BASTIMER]->branchDescription.c_str()));
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
    EXPECT_EQ(column->Banner()->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    hover->OnPointerExit(data);
    EXPECT_EQ(label->Text(), T(Panel::kTermDisciplineInfo));
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.25f);
    EXPECT_EQ(column->Banner()->GetColor(), (Engine::Color{0.75f, 0.75f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(label->GetColor().r, Panel::colorDefault->r);

    int refreshes = 0;
    panel->OnRefresh.Add([&refreshes] { ++refreshes; });
    using Cindral::Dungeon::UI::UIWindowDifficultySettings;
    UIWindowDifficultySettings::OnSettingsUpdated.Invoke(Hub().Settings());
    EXPECT_EQ(refreshes, 1);
    panel->GetGameObject()->SetActive(false);
    UIWindowDifficultySettings::OnSettingsUpdated.Invoke(Hub().Settings());
    EXPECT_EQ(refreshes, 1);
    panel->GetGameObject()->SetActive(true);
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    UIWindowDifficultySettings::OnSettingsUpdated.Invoke(Hub().Settings());
    EXPECT_EQ(refreshes, 2);
}

} // namespace SkillTreeWindowCases
} // namespace HubRootTests
