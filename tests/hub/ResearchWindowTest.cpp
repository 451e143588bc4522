#include "HubRootFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/CanticleUnlockObjective.h"
#include "hub/CanticleUnlockObjectiveCompleteMission.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ShipSkill.h"
#include "hub/StarholdConfig.h"
#include "hub/UIStarholdShopBlueprintPopup.h"
#include "hub/UIStarholdShopShipPopup.h"
#include "hub/UIStarholdShopTroopPopup.h"
#include "hub/StarholdSectorShop.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/StatsContainer.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIBlueprint.h"
#include "hub/UILibrary.h"
#include "hub/UIStarholdShopCanticleItem.h"
#include "hub/UIStarholdShopCanticles.h"
#include "hub/UIStarholdShopDragHandler.h"
#include "hub/UIStarholdShopShipSkillButton.h"
#include "hub/UIStarholdShopTab.h"
#include "hub/UIStarholdTechTreeTroop.h"
#include "hub/UIStarholdWindowShop.h"
#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "ui/StoryDialog.h"
#include "ui/UIPanel.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextStarholdTech.h"
#include "ui/mission/UICanticleCard.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace HubRootTests {
namespace ResearchWindowCases {

using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Dungeon::UI::UIPanel;
using Cindral::Dungeon::UI::UIStateButton;
using Hub::UIStarhold;
using Window = Hub::UIStarholdWindowShop;
using TAB = Window::TAB;

int opened = 0;
void CountOpened(Cindral::UI::UITutoStoryManager*) { ++opened; }

std::string T(const char* term) { return Brasswick::Engine::LocalizationManager::Translate(term); }
// A canticle's name as a line shows it: its translation, then its level.
std::string Named(const char* term, int level)
{
    return T(term) + " " + Cindral::Boot::I2LocalizationManager::TranslateAndFormat("Canticle/CanticleLevel", {level});
}

// The shipped hub over a campaign past its tutorial, with the context system loaded and the
// research screen found; the tab tutorials not seen yet.
class ResearchWindowTest : public HubRootTest {
protected:
    ResearchWindowTest()
    {
        Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        config->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        config->CreateGameObject("Sounds")->AddComponent<Hub::StarholdSoundLibrary>();
        LoadContextSystem();
        Load("TestHubEquipmentLibrary");
        // The tab tutorials as the shipped story library holds them.
        story->tutoHubTechWeapons = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoHubTechWeapons");
        story->tutoHubTechBackpack = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoHubTechBackpack");
        story->tutoHubTechTroops = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoHubTechTroops");
        story->tutoHubTechShip = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoHubTechShip");
        story->tutoHubTechCanticle = content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoHubTechCanticle");
        Hub().story->tutorialIntroEnded = true;
        Hub().story->tutorialBackEnded = true;
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        TickFrames(*app, 90);
        Cindral::Saves::SaveManager::Set(campaign);
        window = UIStarhold::GetWindow<Window>();
        opened = 0;
        Cindral::UI::UITutoStoryManager::OnOpened.Add(&CountOpened);
        Recorder().Clear();
    }
    ~ResearchWindowTest() override
    {
        Cindral::UI::UITutoStoryManager::OnOpened.Remove(&CountOpened);
        ReleaseContextSystem();
    }

    // The research screen as the navigation shows it, a few frames on.
    void Show()
    {
        UIStarhold::DisplaySectorUI(window, false);
        TickFrames(*app, 10);
    }
    // The tab's own operation, as its header calls it.
    void Open(TAB tab)
    {
        switch (tab) {
        case TAB::WEAPON: window->OpenWeapon(); break;
        case TAB::SUPPORT: window->OpenSupport(); break;
        case TAB::TROOPS: window->OpenTroops(); break;
        case TAB::SHIP: window->OpenShip(); break;
        case TAB::CANTICLES: window->OpenCanticles(); break;
        }
    }
    // Reads any tutorial showing to its end.
    void Dismiss()
    {
        auto* popup = Cindral::UI::UITutoStoryManager::Instance.Get();
        for (int i = 0; i < 20 && popup && popup->InProgress(); ++i) {
            popup->Hide();
            TickFrames(*app, 2);
        }
    }
    template <class T>
    T* At(const std::string& path) const
    {
        Engine::GameObject* object = window->GetGameObject()->FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // Whether every graphic under the object draws.
    bool Drawn(const std::string& path) const
    {
        Engine::GameObject* object = window->GetGameObject()->FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return false;
        bool all = true;
        for (auto* graphic : object->GetComponentsInChildren<Engine::Graphic>(true)) all = all && graphic->Enabled();
        return all;
    }
    Hub::StarholdSectorShop* Sector() const { return Hub::StarholdManager::GetSector<Hub::StarholdSectorShop>(); }
    bool PreviewShown() const
    {
        Hub::StarholdSectorShop* sector = Sector();
        return sector && sector->model && sector->model->GetGameObject()->ActiveSelf();
    }
    Hub::UIStarholdShopCanticleItem* Item(const char* name) { return At<Hub::UIStarholdShopCanticleItem>("Window/Body/Canticles/Items/" + std::string(name)); }

    Window* window = nullptr;
};

// What is tested: opening the screen and every tab, twice.
// Actions: show the screen, open each tab in turn, then do it all again.
// Expected end state: the screen opens in the research context on the weapons tab; each tab shows
// its page alone with its header focused, offers its tutorial the first time only, and shows the
// hologram for blueprints and troops, not for ship skills and canticles; leaving closes the screen.
TEST_F(ResearchWindowTest, EachTabShowsItsPageItsTutorialOnceAndTheHologramWhereItHelps)
{
    ASSERT_NE(window, nullptr);
    Show();
    Dismiss();
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextStarholdTech::Instance()));
    EXPECT_EQ(window->Window()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_TRUE(window->Page(TAB::WEAPON)->ActiveSelf()) << "opens on the weapons tab";
    EXPECT_EQ(opened, 1) << "the weapons tutorial";

    const struct {
        TAB tab;
        Cindral::Saves::SaveDataStarholdStory::TutorialStatePtr Cindral::Saves::SaveDataStarholdStory::*state;
        bool preview;
    } cases[] = {
        {TAB::SUPPORT, &Cindral::Saves::SaveDataStarholdStory::tutoHubTechBackpack, true},
        {TAB::TROOPS, &Cindral::Saves::SaveDataStarholdStory::tutoHubTechTroops, true},
        {TAB::SHIP, &Cindral::Saves::SaveDataStarholdStory::tutoHubTechShip, false},
        {TAB::CANTICLES, &Cindral::Saves::SaveDataStarholdStory::tutoHubTechCanticle, false},
        {TAB::WEAPON, &Cindral::Saves::SaveDataStarholdStory::tutoHubTechWeapons, true},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE("round " + std::to_string(round) + ", tab " + std::to_string(static_cast<int>(c.tab)));
            const int before = opened;
            Open(c.tab);
            TickFrames(*app, 3);
            const bool first = round == 0 && c.tab != TAB::WEAPON;
            EXPECT_EQ(opened - before, first ? 1 : 0) << "the tab's tutorial only until seen";
            ASSERT_NE((*Hub().story).*c.state, nullptr);
            EXPECT_TRUE(((*Hub().story).*c.state)->isEnded);
            Dismiss();
            for (int other = 0; other < 5; ++other) {
                const bool mine = static_cast<TAB>(other) == c.tab;
                EXPECT_EQ(window->Page(static_cast<TAB>(other))->ActiveSelf(), mine) << "page " << other;
                EXPECT_EQ(window->Header(static_cast<TAB>(other))->IconSelected()->Enabled(), mine) << "header " << other;
            }
            EXPECT_EQ(PreviewShown(), c.preview);
        }
    }
    window->Leave();
    TickFrames(*app, 3);
    EXPECT_EQ(window->Window()->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FALSE(GameContextSystem::HasContext(Cindral::Contexts::GameContextStarholdTech::Instance()));
}

// What is tested: a tab header's icon under the pointer.
// Actions: enter and leave the weapons header.
// Expected end state: white under the pointer, (0.8, 0.8, 0.8) when idle.
TEST_F(ResearchWindowTest, AHeaderIconLightsUnderThePointer)
{
    ASSERT_NE(window, nullptr);
    Show();
    Hub::UIStarholdShopTab* header = window->Header(TAB::WEAPON);
    ASSERT_NE(header, nullptr);
    const Engine::Color idle{0.8f, 0.8f, 0.8f, 1.0f};
    EXPECT_EQ(header->Icon()->GetColor(), idle);
    Engine::PointerEventData data;
    header->OnPointerEnter(data);
    EXPECT_EQ(header->Icon()->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    header->OnPointerExit(data);
    EXPECT_EQ(header->Icon()->GetColor(), idle);
}

// What is tested: the entries a campaign without the expansion does not offer.
// Actions: set the screen up in a campaign without the expansion, then in one with it.
// Expected end state: with it every tile, branch and bonus entry draws; without it the
// expansion's blade and pack tiles, its support branch and its bonus entry draw nothing and keep
// their places, while the other bonus entry and the common tiles still draw.
TEST_F(ResearchWindowTest, ACampaignWithoutTheExpansionHidesItsTilesBranchAndBonusEntry)
{
    ASSERT_NE(window, nullptr);
    const char* expansion[] = {"Window/Body/Weapons/SurgeAxeOthrin", "Window/Body/Support/ExpansionBranch",
                               "Window/Body/Support/ExpansionBranch/WispPack"};
    const char* common[] = {"Window/Body/Weapons/ZephelScourge", "Window/Body/Weapons/SurgeAxe", "Window/Body/Support/WardenPack"};
    const auto place = [&](const char* path) {
        return window->GetGameObject()->FindChild(path)->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    };
    const glm::vec2 bladeAt = place(expansion[0]);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "with the expansion" : "without it");
        if (on) {
            // A campaign with the expansion has its interface set up anew.
            Hub().Settings().SchismarDlc(true);
            app->Scenes().UnloadSceneAsync("StarholdUITablet");
            TickFrames(*app, 5);
            Load("StarholdUITablet");
            TickFrames(*app, 30);
            window = UIStarhold::GetWindow<Window>();
            ASSERT_NE(window, nullptr);
        }
        for (const char* path : expansion) EXPECT_EQ(Drawn(path), on) << path;
        for (const char* path : common) EXPECT_TRUE(Drawn(path)) << path;
        EXPECT_TRUE(window->GetGameObject()->FindChild(expansion[0])->ActiveSelf());
        EXPECT_EQ(place(expansion[0]), bladeAt);
    }
}

// What is tested: the ship-skill buttons and troop nodes against the save.
// Actions: show the screen; unlock the veteran rangers and the cognition lens in the save; show it again.
// Expected end state: both DISABLE at first (the rangers' first tier NORMAL, as a new campaign owns
// it), both NORMAL after; the node names its troop with its tier and the button describes its upgrade.
TEST_F(ResearchWindowTest, ShipAndTroopButtonsLightAtTheRefreshAfterTheirUnlock)
{
    ASSERT_NE(window, nullptr);
    auto* veteran = At<Hub::UIStarholdTechTreeTroop>("Window/Body/Troops/RangerVeteran");
    auto* ranger = At<Hub::UIStarholdTechTreeTroop>("Window/Body/Troops/Ranger");
    auto* lens = At<Hub::UIStarholdShopShipSkillButton>("Window/Body/Ship/CognitionLens");
    ASSERT_TRUE(veteran && ranger && lens);
    Hub().team->UnlockedTroop(ranger->troopBlueprint);
    Show();
    EXPECT_EQ(ranger->Button()->GetState(), UIStateButton::STATE::NORMAL);
    EXPECT_EQ(veteran->Button()->GetState(), UIStateButton::STATE::DISABLE);
    EXPECT_EQ(lens->GetState(), UIStateButton::STATE::DISABLE);
    EXPECT_EQ(veteran->NamePopup()->Text(), T(veteran->troopBlueprint->troop->unitName.c_str()) + " " +
                                                Cindral::Boot::I2LocalizationManager::TranslateAndFormat("Canticle/CanticleLevel", {2}));
    EXPECT_EQ(lens->SkillDescription()->Text(), lens->shipSkill->GetDescription());

    Hub().team->UnlockedTroop(veteran->troopBlueprint);
    Hub().tech->AddShipSkill(lens->shipSkill);
    EXPECT_EQ(veteran->Button()->GetState(), UIStateButton::STATE::DISABLE) << "until the next refresh";
    window->Leave();
    Show();
    EXPECT_EQ(veteran->Button()->GetState(), UIStateButton::STATE::NORMAL);
    EXPECT_EQ(lens->GetState(), UIStateButton::STATE::NORMAL);
}

// What is tested: a locked tile, ship-skill button and troop node asking for their purchase.
// Actions: click the locked bonus carbine and buy it with 400 owned; release the pointer on the
// locked cognition lens and buy it; the same on the rangers' second tier, its first owned.
// Expected end state: each opens its own pop-up on itself; the carbine costs its price and its
// tile lights; the lens and the tier light once their pop-up has closed, the currency unchanged.
TEST_F(ResearchWindowTest, ALockedEntryOpensItsPopupAndItsPurchaseLightsIt)
{
    ASSERT_NE(window, nullptr);
    auto* carbine = At<Hub::UIBlueprint>("Window/Body/Weapons/ZephelScourge/Tile");
    auto* lens = At<Hub::UIStarholdShopShipSkillButton>("Window/Body/Ship/CognitionLens");
    auto* veteran = At<Hub::UIStarholdTechTreeTroop>("Window/Body/Troops/RangerVeteran");
    ASSERT_TRUE(carbine && lens && veteran && window->BlueprintPopup() && window->ShipPopup() && window->TroopPopup());
    Hub().team->UnlockedTroop(At<Hub::UIStarholdTechTreeTroop>("Window/Body/Troops/Ranger")->troopBlueprint);
    Hub::StarholdConfig::ResourceDataOwned(400);
    Show();
    Dismiss();
    EXPECT_FALSE(window->BlueprintPopup()->IsShown());
    Engine::PointerEventData data;
    data.clickCount = 1;
    ASSERT_EQ(carbine->GetState(), UIStateButton::STATE::DISABLE);
    const Engine::Color locked = carbine->Icon()->GetColor();
    EXPECT_LT(locked.r, 0.5f) << "a locked tile's icon is greyed";
    carbine->OnPointerClick(data);
    ASSERT_TRUE(window->BlueprintPopup()->IsShown());
    EXPECT_EQ(window->BlueprintPopup()->uiBlueprintRef.Get(), carbine);
    window->BlueprintPopup()->OnClickBtnBuy();
    TickSeconds(*app, 1.2f);
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), 400 - carbine->Blueprint->cost);
    EXPECT_EQ(carbine->GetState(), UIStateButton::STATE::NORMAL);
    EXPECT_EQ(carbine->Icon()->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "lit once bought";
    EXPECT_FALSE(window->BlueprintPopup()->IsShown());

    const struct {
        TAB tab;
        std::function<void()> release;
        std::function<UIStateButton::STATE()> state;
        Hub::UIStarholdShopPopup* popup;
    } cases[] = {
        {TAB::SHIP, [&] { lens->OnPointerUp(data); }, [&] { return lens->GetState(); }, window->ShipPopup()},
        {TAB::TROOPS, [&] { veteran->Button()->OnPointerUp(data); }, [&] { return veteran->Button()->GetState(); },
         window->TroopPopup()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        Open(c.tab);
        Dismiss();
        ASSERT_EQ(c.state(), UIStateButton::STATE::DISABLE);
        c.release();
        ASSERT_TRUE(c.popup->IsShown());
        const int owned = Hub::StarholdConfig::ResourceDataOwned();
        c.popup->OnClickBtnBuy();
        TickSeconds(*app, 1.2f);
        EXPECT_FALSE(c.popup->IsShown());
        EXPECT_EQ(c.state(), UIStateButton::STATE::NORMAL) << "refreshed by the purchase";
        EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), owned);
    }
    EXPECT_EQ(window->ShipPopup()->shipSkillButton.Get(), lens);
    EXPECT_EQ(window->TroopPopup()->troop.Get(), veteran);
}

// What is tested: a canticle line in each state the save gives it.
// Actions: put each canticle of the table on the first line, owned or not, the campaign having
// completed one mission, and ready the line.
// Expected end state: the name with its level for levels 2 and 3; the effect lines each ending
// with a line break, shown only when owned; the goal as its requirement and progression, its bar
// at current over goal (clamped), empty for a goal of 0, "-" without a goal; the icon white when
// owned, a quarter of white (alpha too) when not; a secret one not owned unknown twice, with the
// secret sprite and no progress.
TEST_F(ResearchWindowTest, ACanticleLineShowsItsLevelGoalProgressAndSecret)
{
    ASSERT_NE(window, nullptr);
    Show();
    window->OpenCanticles();
    Dismiss();
    Hub().gameStats->missionDone = 1;
    Hub::UIStarholdShopCanticleItem* item = Item("BenedictionOfTheVelkenmar");
    ASSERT_NE(item, nullptr);
    const std::string unknown = T("Canticle/CanticleUnknown");
    // A level 3 canticle whose goal asks for no mission at all.
    auto goalZero = std::make_shared<Hub::Canticle>();
    goalZero->level = Hub::CANTICLE_LEVEL::LVL_3;
    goalZero->canticleName = "Canticle/Hushmere";
    goalZero->canticleDescriptions = content.Named<Hub::Canticle>("Canticle_Hushmere")->canticleDescriptions;
    auto noMission = std::make_shared<Hub::CanticleUnlockObjectiveCompleteMission>();
    noMission->missionToComplete = 0;
    goalZero->unlockObjective = noMission;
    const struct {
        const char* canticle;
        bool owned;
        std::string name;       // empty: the canticle's own name, unchecked
        std::string goal;       // empty: its requirement with its progression, unchecked
        float bar;  // negative: unchecked
        bool task;
        bool secret;
    } cases[] = {
        {"Canticle_TamingTheVessant", false, Named("Canticle/TamingTheVessant", 1), "", 0.5f, true, false},
        {"Canticle_TamingTheVessant", true, Named("Canticle/TamingTheVessant", 1), "", 0.5f, false, false},
        {"Canticle_CiphrantHarvest", false, Named("Canticle/CiphrantHarvest", 2), "-", 0.0f, true, false},
        {"Canticle_Yssalune", true, Named("Canticle/Yssalune", 1), "-", 0.0f, false, false},
        {"GoalZero", false, Named("Canticle/Hushmere", 3), "", 0.0f, true, false},
        {"Canticle_OverwhelmingHaloveths", false, unknown, unknown, 0.0f, true, true},
        {"Canticle_OverwhelmingHaloveths", true, Named("Canticle/OverwhelmingHaloveths", 1), "", -1.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.canticle) + (c.owned ? " owned" : " not owned"));
        auto canticle = std::string(c.canticle) == "GoalZero" ? goalZero : content.Named<Hub::Canticle>(c.canticle);
        ASSERT_NE(canticle, nullptr);
        Hub().canticles->owneds.clear();
        if (c.owned) Hub().canticles->owneds.push_back(canticle);
        item->canticle = canticle;
        item->Initialize();
        EXPECT_EQ(item->isSecret, c.secret);
        EXPECT_EQ(item->CanticleName()->Text(), c.name);
        if (!c.goal.empty()) {
            EXPECT_EQ(item->CanticleGoal()->Text(), c.goal);
        } else if (canticle->unlockObjective) {
            const int goal = canticle->unlockObjective->GetUnlockValue();
            EXPECT_EQ(item->CanticleGoal()->Text(), canticle->unlockObjective->GetUnlockRequirement() + " " +
                                                         Cindral::Boot::I2LocalizationManager::TranslateAndFormat(
                                                             "Canticle/CanticleProgression",
                                                             {canticle->unlockObjective->GetCurrentValue(*Hub().gameStats), goal}));
        }
        if (c.bar >= 0.0f) EXPECT_FLOAT_EQ(item->ImgCanticleGoalProgress()->GetGameObject()->GetTransform().LocalScale().x, c.bar);
        EXPECT_EQ(item->TaskGameObject()->ActiveSelf(), c.task);
        EXPECT_EQ(item->Effect()->GetGameObject()->ActiveSelf(), c.owned);
        const float shade = c.owned || c.secret ? 1.0f : 0.25f;
        EXPECT_EQ(item->ImgIcon()->GetColor(), (Engine::Color{shade, shade, shade, shade}));
        if (c.secret) {
            EXPECT_EQ(item->ImgIcon()->SpriteName(), Hub::UILibrary::Instance()->sprCanticleUnknow);
        } else {
            const std::string effect = item->Effect()->Text();
            ASSERT_FALSE(effect.empty());
            EXPECT_EQ(effect.back(), '\n');
            EXPECT_EQ(std::count(effect.begin(), effect.end(), '\n'), static_cast<long>(canticle->canticleDescriptions.size()));
        }
    }
}

// What is tested: the preview card beside the canticle list.
// Actions: open the canticles tab; hover the second line, leave it; hover the secret line.
// Expected end state: the card shows the first line's canticle at first, then the hovered one,
// and keeps it when the pointer leaves; the secret line plays its roll-over and previews nothing.
TEST_F(ResearchWindowTest, TheCardPreviewsTheFirstLineThenTheLastHoveredButNoSecret)
{
    ASSERT_NE(window, nullptr);
    Show();
    window->OpenCanticles();
    Dismiss();
    TickFrames(*app, 2);
    Hub::UIStarholdShopCanticles* list = window->CanticlesTree();
    ASSERT_NE(list, nullptr);
    Cindral::Dungeon::UI::UICanticleCard* card = list->canticleCardPreview.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetGameObject()->ActiveSelf());
    EXPECT_EQ(card->GetCanticle(), Item("BenedictionOfTheVelkenmar")->canticle);

    Engine::PointerEventData data;
    Hub::UIStarholdShopCanticleItem* second = Item("CantOfTheDulvenrow");
    second->OnPointerEnter(data);
    second->OnPointerExit(data);
    EXPECT_EQ(card->GetCanticle(), second->canticle);
    EXPECT_TRUE(card->GetGameObject()->ActiveSelf());

    Hub::UIStarholdShopCanticleItem* secret = Item("OverwhelmingHaloveths");
    ASSERT_TRUE(secret->isSecret);
    Recorder().Clear();
    secret->OnPointerEnter(data);
    EXPECT_EQ(card->GetCanticle(), second->canticle);
    std::vector<std::string> played;
    for (const auto& call : Recorder().Calls()) played.push_back(call.path);
    EXPECT_THAT(played, ::testing::Contains(std::string(Hub::UIStarholdShopCanticleItem::kRolloverEvent)));
}

// What is tested: turning the hologram by dragging.
// Actions: drag 300 px to the left; start a new drag elsewhere and move it 150 px to the right;
// lock the hub and drag again.
// Expected end state: a half turn; the new drag measured from its own start (-90°); no turn while locked.
TEST_F(ResearchWindowTest, DraggingTurnsTheHologramFromEachDragsStartUnlessLocked)
{
    ASSERT_NE(window, nullptr);
    Show();
    auto* drag = window->GetGameObject()->FindChild("DragArea")->GetComponent<Hub::UIStarholdShopDragHandler>();
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drag->rotatorHandler.Get(), nullptr);
    ASSERT_EQ(drag->rotatorHandler.Get(), Sector()->Container());
    const auto yaw = [&] {
        const glm::vec3 forward = drag->rotatorHandler->GetTransform().LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    const auto move = [&](float from, float to) {
        Engine::PointerEventData data;
        data.position = {from, 300.0f};
        drag->OnBeginDrag(data);
        data.position = {to, 300.0f};
        drag->OnDrag(data);
        drag->OnEndDrag(data);
    };
    move(700.0f, 400.0f);
    EXPECT_NEAR(std::fabs(yaw()), 180.0f, 0.01f);
    move(200.0f, 350.0f);
    EXPECT_NEAR(yaw(), -90.0f, 0.01f);
    UIStarhold::isLocked = true;
    move(700.0f, 400.0f);
    EXPECT_NEAR(yaw(), -90.0f, 0.01f);
    UIStarhold::isLocked = false;
}

} // namespace ResearchWindowCases
} // namespace HubRootTests
