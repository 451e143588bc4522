// The research window's three purchase pop-ups (blueprint, ship skill, troop tier) and the
// troop info panel, on their shipped templates over a campaign in the hub. The pointer is the
// event system's scripted one; the window's tile, ship-skill button and troop node sit beside
// the pop-ups in the test scene.

#include "hub/HubWidgetsFixture.h"

#include "HubPhotos.h"

#include "data/AttributeHPMax.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/HalvanniRangerDataBase.h"
#include "framework/Platform/AchievementConfig.h"
#include "hub/Blueprint.h"
#include "hub/EntityData.h"
#include "hub/ShipSkillAddDeploymentPoints.h"
#include "hub/StarholdConfig.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIBlueprint.h"
#include "hub/UIButtonGreen.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UIStarholdShopBlueprintPopup.h"
#include "hub/UIStarholdShopShipPopup.h"
#include "hub/UIStarholdShopShipSkillButton.h"
#include "hub/UIStarholdShopTroopPopup.h"
#include "hub/UIStarholdSkillInfo.h"
#include "hub/UIStarholdTechTreeTroop.h"
#include "hub/UIStarholdTroopInfo.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedUIInput.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "ui/UIPrefabContainer.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/input/ControllerManager.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace HubTests {
namespace {

namespace H = Cindral::Hub;
namespace Engine = Brasswick::Engine;
using BuyButtonState = Cindral::Dungeon::UI::UIButton::STATE;
using InputDevices = Cindral::Dungeon::UI::ControllerManager;

// The fixture loads the pop-up scene over the running campaign and keeps pointers to its widgets.
// A test puts an offer on the tile, ship button or troop node, hands that widget to the matching
// pop-up's Show, then reads the button, the currency and the campaign. GoogleTest builds a new
// fixture for each test, so the counters start at zero every time.
class ResearchPopupTest : public SaveTests::HubWidgetsTest {
protected:
    ResearchPopupTest()
    {
        // Fatal assertions return from the function they stand in, which a constructor does not
        // allow. Failures here are therefore recorded with EXPECT, and a test asserts the pop-ups
        // it takes from the fixture before it dereferences them.
        const auto testing = content.registry.Load(SceneTests::ContentDir() / "testing" / "research");
        EXPECT_TRUE(testing.Ok()) << (testing.errors.empty() ? std::string() : testing.errors.front());
        // Loaded additively, so the scenes already open stay beside it.
        scene = app->Scenes().LoadScene("TestResearchPopups", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        // The library knows the tiers, as the shipped one does, so a troop's name carries its tier.
        for (const char* name : {"TroopBlueprint_Ranger", "TroopBlueprint_RangerVeteran"}) {
            cindral->allTroopBlueprints.push_back(Troop(name));
        }
        Frames(2);
        blueprintPopup = At<H::UIStarholdShopBlueprintPopup>("ShopBlueprintPopup");
        shipPopup = At<H::UIStarholdShopShipPopup>("ShopShipPopup");
        troopPopup = At<H::UIStarholdShopTroopPopup>("ShopTroopPopup");
        tile = At<H::UIBlueprint>("Research/TileHolder/Tile");
        shipButton = At<H::UIStarholdShopShipSkillButton>("Research/ShipSkill");
        troopNode = At<H::UIStarholdTechTreeTroop>("Research/Troop");
        // At returns null after recording its failure, so a missing pop-up is skipped here and the
        // others are still initialized.
        for (H::UIStarholdShopPopup* popup : std::vector<H::UIStarholdShopPopup*>{blueprintPopup, shipPopup, troopPopup}) {
            if (popup) popup->Initialize();
        }
        // Only these two pop-ups report a purchase to the fixture. The blueprint tests read the
        // effect from the window's tile and the campaign instead.
        if (shipPopup) shipPopup->onSkillBought.Add({this, &ResearchPopupTest::SkillBought});
        if (troopPopup) troopPopup->onTroopBought.Add({this, &ResearchPopupTest::TroopBought});
        TakeSounds();
    }
    // The device override is static and would outlive the fixture. Resetting it in the destructor
    // also covers a test that an ASSERT ended early.
    ~ResearchPopupTest() override { InputDevices::ResetForTests(); }

    void SkillBought() { ++skillsBought; }
    void TroopBought() { ++troopsBought; }

    Engine::GameObject* Object(const std::string& path) const { return CanvasChild(scene, path); }
    // Finds a widget by its path. A missing object and an object without the component both give a
    // recorded failure naming the path and a null result, so callers must be ready for null.
    template <class T>
    T* At(const std::string& path) const
    {
        Engine::GameObject* object = Object(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // A missing name is recorded as a failure but does not stop the caller, which then holds a
    // null pointer.
    std::shared_ptr<H::Blueprint> Blueprint(const char* name)
    {
        auto found = content.Named<H::Blueprint>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::shared_ptr<H::TroopBlueprint> Troop(const char* name)
    {
        auto found = content.Named<H::TroopBlueprint>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Neither Ranger tier unlocked, whatever the new campaign started with.
    void LockRangers()
    {
        auto& troops = Hub().team->unlockedTroops;
        for (const char* name : {"TroopBlueprint_Ranger", "TroopBlueprint_RangerVeteran"}) {
            auto tier = Troop(name);
            // Shared pointers compare by address, so this removes a tier only when the team holds
            // the very object the content lookup returns. A tier that is absent leaves the list as
            // it was, and duplicates all go.
            troops.erase(std::remove(troops.begin(), troops.end(), tier), troops.end());
        }
    }

    // A left click on the middle of the object, through the event system.
    void Click(Engine::GameObject* object)
    {
        const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
        // A null object ends up here as a null rect. The assertion leaves only this helper: the
        // calling test records the failure and carries on.
        ASSERT_NE(rect, nullptr);
        Frames(1);
        // Move, press and release each get a frame of their own, so the event system sees three
        // separate changes. With the leading frame a click takes four frames, which count towards
        // any wait already running in a pop-up.
        events->Scripted().MovePointer(rect->ScreenRect().Center());
        Frames(1);
        events->Scripted().Press(0);
        Frames(1);
        events->Scripted().Release(0);
        Frames(1);
    }
    // The button counts as enabled only when its own state and the interactable flag of the inner
    // button agree. A pop-up without a buy button reads as not enabled.
    static bool BuyEnabled(H::UIStarholdShopPopup& popup)
    {
        H::UIButtonGreen* buy = popup.ButtonBuy();
        return buy && buy->GetState() != BuyButtonState::DISABLED && buy->Button() && buy->Button()->Interactable();
    }
    // Returns a count and not a yes or no, so that a caller can compare before with after and see
    // an achievement granted twice.
    int Achievements(const char* steamId) const
    {
        return static_cast<int>(std::count(platform->unlocked.begin(), platform->unlocked.end(), steamId));
    }

    // These raw pointers are borrowed from the loaded scene, and are valid only while it stays
    // loaded.
    Engine::Scene* scene = nullptr;
    H::UIStarholdShopBlueprintPopup* blueprintPopup = nullptr;
    H::UIStarholdShopShipPopup* shipPopup = nullptr;
    H::UIStarholdShopTroopPopup* troopPopup = nullptr;
    H::UIBlueprint* tile = nullptr;
    H::UIStarholdShopShipSkillButton* shipButton = nullptr;
    H::UIStarholdTechTreeTroop* troopNode = nullptr;
    // Raised by the two handlers above, so each counts announcements, which come after the
    // pop-up's wait and not at the press.
    int skillsBought = 0;
    int troopsBought = 0;
};

TEST_F(ResearchPopupTest, BlueprintBuyButtonOpensOnlyForWhatCanBeBoughtAndARefusedBuyChargesNothing)
{
    // Each case opens the pop-up on a blueprint in a given campaign state; a disabled button
    // is then pressed anyway (as a stray call would): nothing is unlocked and nothing paid.
    struct Case {
        const char* name;
        const char* blueprint;
        int owned;
        // Whether the campaign has the expansion that the pack blueprint depends on.
        bool expansion;
        const char* unlocked;  // unlocked beforehand, or none
        // Expected both of the buy button and of CanUnlock, which must agree in every row.
        bool enabled;
    };
    // Neighbouring rows differ in one condition. 120 against 119 sets the price limit, which is
    // inclusive; the two middle pack rows differ only in the prerequisite, and the last one
    // differs from the row before it only in the expansion. The refused rows with 500 owned rule
    // out the price as the cause.
    const Case cases[] = {
        {"affordable", "Blueprint_SurgeAxe", 150, false, nullptr, true},
        {"exactly the price", "Blueprint_SurgeAxe", 120, false, nullptr, true},
        {"below the price", "Blueprint_SurgeAxe", 119, false, nullptr, false},
        {"already unlocked", "Blueprint_SurgeAxe", 500, false, "Blueprint_SurgeAxe", false},
        {"prerequisite locked", "Blueprint_WispPack", 500, true, nullptr, false},
        {"prerequisite unlocked", "Blueprint_WispPack", 500, true, "Blueprint_WardenPack", true},
        {"not offered by this campaign", "Blueprint_WispPack", 500, false, "Blueprint_WardenPack", false},
    };
    ASSERT_NE(blueprintPopup, nullptr);
    ASSERT_NE(tile, nullptr);
    for (const Case& c : cases) {
        // The campaign is shared by all rows, so each one sets everything it depends on before
        // Show. Clearing has to come before the unlock, or it would wipe the blueprint the row has
        // just unlocked.
        Hub().tech->ClearBlueprints();
        Hub().settings->SchismarDlc(c.expansion);
        if (c.unlocked) Hub().tech->UnlockBlueprint(Blueprint(c.unlocked));
        H::StarholdConfig::ResourceDataOwned(c.owned);
        auto offered = Blueprint(c.blueprint);
        tile->Initialize(offered);
        blueprintPopup->Show(tile);
        EXPECT_TRUE(blueprintPopup->IsShown()) << c.name;
        EXPECT_EQ(blueprintPopup->TextCostNoctrine()->Text(), std::to_string(offered->cost)) << c.name;
        EXPECT_EQ(BuyEnabled(*blueprintPopup), c.enabled) << c.name;
        EXPECT_EQ(blueprintPopup->CanUnlock(), c.enabled) << c.name;
        // A row that may buy stops here, and its pop-up is still open when the next row calls Show
        // on it. The purchase itself is covered by the next test.
        if (c.enabled) continue;
        // Remembered because the expected value differs by row: it is true for the blueprint that
        // was unlocked beforehand and false for the others.
        const bool wasUnlocked = offered->IsUnlocked();
        blueprintPopup->OnClickBtnBuy();
        EXPECT_EQ(H::StarholdConfig::ResourceDataOwned(), c.owned) << c.name;
        EXPECT_EQ(offered->IsUnlocked(), wasUnlocked) << c.name;
        // Even a refused press closes the pop-up, after the same wait of one second, so 1.1
        // seconds is enough to see it gone.
        TickSeconds(*app, 1.1f);
        EXPECT_FALSE(blueprintPopup->IsShown()) << c.name;
    }
}

TEST_F(ResearchPopupTest, BuyingTheAxeAt150Leaves30UnlocksItsTileAndClosesASecondLater)
{
    // The axe (120) offered with 150 owned: price and tooltip shown; Buy pays once (a second
    // press during the wait does nothing), the window's tile turns unlocked, the button stays
    // disabled through the second, then the pop-up hides.
    ASSERT_NE(blueprintPopup, nullptr);
    ASSERT_NE(tile, nullptr);
    auto axe = Blueprint("Blueprint_SurgeAxe");
    Hub().tech->ClearBlueprints();
    H::StarholdConfig::ResourceDataOwned(150);
    tile->Initialize(axe);
    // The starting state matters: without it, the NORMAL state checked after the purchase would
    // not prove that the tile was refreshed.
    ASSERT_EQ(tile->GetState(), Cindral::Dungeon::UI::UIStateButton::STATE::DISABLE);
    blueprintPopup->Show(tile);
    Frames(1);
    EXPECT_EQ(blueprintPopup->TextCostNoctrine()->Text(), "120");
    H::UIBlueprint* own = blueprintPopup->OwnBlueprint();
    ASSERT_NE(own, nullptr);
    // The pop-up has a tile of its own, separate from the window's, and it must show the same
    // blueprint object.
    EXPECT_EQ(own->Blueprint, axe);
    EXPECT_TRUE(own->silent);
    ASSERT_TRUE(blueprintPopup->equipmentInfos);
    H::UIEquipmentInfos* tooltip = blueprintPopup->equipmentInfos.Get();
    EXPECT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy());
    // The expected name is looked up by its term and not written out, so the check does not depend
    // on the wording of the translation.
    EXPECT_EQ(tooltip->TxtEquipmentName()->Text(),
              Cindral::Boot::I2LocalizationManager::TranslateAndFormat("Equipment/EmberGlaive/Name"));
    ASSERT_TRUE(BuyEnabled(*blueprintPopup));
    // The sounds made so far are taken and dropped, so that the count of one further down covers
    // only the click on Buy.
    TakeSounds();

    Click(blueprintPopup->ButtonBuy()->GetGameObject());
    // 150 owned less the price of 120.
    EXPECT_EQ(H::StarholdConfig::ResourceDataOwned(), 30);
    EXPECT_TRUE(axe->IsUnlocked());
    EXPECT_EQ(tile->GetState(), Cindral::Dungeon::UI::UIStateButton::STATE::NORMAL) << "the window's tile is refreshed";
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), blueprintPopup->buttonBuyEvent), 1);
    EXPECT_FALSE(BuyEnabled(*blueprintPopup));
    EXPECT_TRUE(blueprintPopup->IsBuying());

    // Raised to 500 so that a lack of money cannot be what stops the second purchase. Another
    // charge would leave 380.
    H::StarholdConfig::ResourceDataOwned(500);
    Click(blueprintPopup->ButtonBuy()->GetGameObject());
    // Calls the handler directly, past the disabled button, so the pop-up's own check during the
    // wait is tested as well as the button's.
    blueprintPopup->OnClickBtnBuy();
    EXPECT_EQ(H::StarholdConfig::ResourceDataOwned(), 500) << "no second charge while the pop-up closes";
    // 0.8 seconds plus the frames of the second click must stay under the one-second wait; the 0.3
    // seconds further down then carry it past the end. Changing one of the two values means
    // checking the other.
    TickSeconds(*app, 0.8f);
    EXPECT_TRUE(blueprintPopup->IsShown());
    EXPECT_FALSE(BuyEnabled(*blueprintPopup));
    TickSeconds(*app, 0.3f);
    EXPECT_FALSE(blueprintPopup->IsShown());
    EXPECT_FALSE(blueprintPopup->IsBuying());
}

TEST_F(ResearchPopupTest, ShipSkillIsFreeAppliedOnceAndAnnouncedATenthOfASecondLater)
{
    // Extra berths (+2 deployment points) bought with 150 owned, then offered and bought again:
    // the points rise once, the currency stays, each purchase is announced after 0.1 s.
    ASSERT_NE(shipPopup, nullptr);
    ASSERT_NE(shipButton, nullptr);
    shipButton->shipSkill = content.Named<H::ShipSkillAddDeploymentPoints>("ShipSkill_ExtraBerths");
    ASSERT_NE(shipButton->shipSkill, nullptr);
    H::StarholdConfig::ResourceDataOwned(150);
    // Taken as a baseline, since the campaign need not start with zero additional points.
    const int points = Hub().tech->additionalDeploymentPoints;
    // The second round buys a skill that is already owned. The points must read two above the
    // baseline in both rounds, not four above it after the second, while the announcement still
    // comes each time.
    for (int round = 0; round < 2; ++round) {
        shipPopup->Show(shipButton);
        EXPECT_TRUE(shipPopup->IsShown());
        EXPECT_TRUE(BuyEnabled(*shipPopup));
        EXPECT_EQ(shipPopup->Description()->Text(), shipButton->shipSkill->GetDescription());
        Click(shipPopup->ButtonBuy()->GetGameObject());
        EXPECT_FALSE(BuyEnabled(*shipPopup)) << round;
        // In round 0 nothing has been announced yet, and in round 1 only the first purchase has.
        // This needs the frame that Click runs after the release to be shorter than the 0.1 second
        // wait.
        EXPECT_EQ(skillsBought, round) << "announced only once the wait is over";
        TickSeconds(*app, 0.15f);
        EXPECT_EQ(skillsBought, round + 1);
        EXPECT_FALSE(shipPopup->IsShown());
        EXPECT_EQ(Hub().tech->additionalDeploymentPoints, points + 2) << round;
        EXPECT_TRUE(Hub().tech->HasUnlockedShipSkill(shipButton->shipSkill.get()));
        EXPECT_EQ(H::StarholdConfig::ResourceDataOwned(), 150);
    }
}

TEST_F(ResearchPopupTest, TroopTierTwoIsBuyableOnlyOnceTierOneIsAndBuyingIsFree)
{
    // The veteran refused while the ranger is locked; the ranger bought (free, its achievement
    // once, announced after a second); then the veteran is offered and the ranger no more.
    ASSERT_NE(troopPopup, nullptr);
    ASSERT_NE(troopNode, nullptr);
    LockRangers();
    H::StarholdConfig::ResourceDataOwned(150);
    const char* achievement = Brasswick::Platform::AchievementConfig::ACH_BASE_16().steamId.c_str();
    // Compared as a difference, so achievements unlocked before the purchase do not disturb the
    // check.
    const int before = Achievements(achievement);

    // Changing the node's blueprint does not by itself say anything about the open pop-up, so each
    // change in this test is followed by a new Show.
    troopNode->troopBlueprint = Troop("TroopBlueprint_RangerVeteran");
    troopPopup->Show(troopNode);
    EXPECT_TRUE(troopPopup->IsShown());
    EXPECT_FALSE(BuyEnabled(*troopPopup)) << "tier 2 before tier 1";

    troopNode->troopBlueprint = Troop("TroopBlueprint_Ranger");
    troopPopup->Show(troopNode);
    ASSERT_TRUE(BuyEnabled(*troopPopup));
    Click(troopPopup->ButtonBuy()->GetGameObject());
    EXPECT_TRUE(troopNode->troopBlueprint->IsUnlocked());
    EXPECT_EQ(Achievements(achievement), before + 1);
    EXPECT_EQ(H::StarholdConfig::ResourceDataOwned(), 150);
    EXPECT_FALSE(BuyEnabled(*troopPopup));
    // 0.9 seconds falls short of the wait and the next 0.2 carry it past one second. Together the
    // checks show that the announcement and the hiding both wait, while the unlock and the
    // achievement came at the press.
    TickSeconds(*app, 0.9f);
    EXPECT_EQ(troopsBought, 0);
    EXPECT_TRUE(troopPopup->IsShown());
    TickSeconds(*app, 0.2f);
    EXPECT_EQ(troopsBought, 1);
    EXPECT_FALSE(troopPopup->IsShown());

    troopPopup->Show(troopNode);
    EXPECT_FALSE(BuyEnabled(*troopPopup)) << "tier 1 is unlocked already";
    troopNode->troopBlueprint = Troop("TroopBlueprint_RangerVeteran");
    troopPopup->Show(troopNode);
    EXPECT_TRUE(BuyEnabled(*troopPopup)) << "tier 2 after tier 1";
}

TEST_F(ResearchPopupTest, TroopTierWithoutATroopShowsNoInfoButCanStillBeBought)
{
    // A tier naming no unit, offered after the ranger's panel was shown: the panel hides, and
    // buying records the tier and closes as usual.
    ASSERT_NE(troopPopup, nullptr);
    ASSERT_NE(troopNode, nullptr);
    LockRangers();
    troopNode->troopBlueprint = Troop("TroopBlueprint_Ranger");
    // The ranger goes first so that the panel is really visible; otherwise finding it hidden for
    // the bare tier would prove nothing.
    troopPopup->Show(troopNode);
    H::UIStarholdTroopInfo* info = troopPopup->Info();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->GetGameObject()->ActiveInHierarchy());

    // Built in memory with a type and a tier but no troop set, so there is no unit for the panel
    // to describe.
    auto bare = std::make_shared<H::TroopBlueprint>();
    bare->type = H::TroopBlueprint::TYPE::HALVANNI_RANGER;
    bare->tier = 1;
    troopNode->troopBlueprint = bare;
    troopPopup->Show(troopNode);
    // Reads the panel's own flag, not its visibility in the hierarchy, so a hidden parent could
    // not make this pass.
    EXPECT_FALSE(info->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(BuyEnabled(*troopPopup));
    Click(troopPopup->ButtonBuy()->GetGameObject());
    EXPECT_TRUE(Hub().team->IsTroopUnlocked(bare.get()));
    TickSeconds(*app, 1.1f);
    EXPECT_EQ(troopsBought, 1);
    EXPECT_FALSE(troopPopup->IsShown());
}

TEST_F(ResearchPopupTest, TroopInfoPlacesItsLifeBarOnceByDeviceAndNamesTheTier)
{
    // A fresh troop pop-up per device shows the ranger: the life bar is made once under the
    // portrait's grandparent, 20 units lower for a gamepad or touch, full health of full; the
    // name carries the tier's level.
    struct Case {
        InputDevices::CONTROLLER_TYPE device;
        float y;
    };
    // The mouse places the bar at -92, and the other two devices 20 lower, at -112.
    const Case cases[] = {
        {InputDevices::CONTROLLER_TYPE::MOUSE, -92.0f},
        {InputDevices::CONTROLLER_TYPE::GAMEPAD, -112.0f},
        {InputDevices::CONTROLLER_TYPE::TOUCH, -112.0f},
    };
    ASSERT_NE(troopNode, nullptr);
    auto ranger = Troop("TroopBlueprint_Ranger");
    troopNode->troopBlueprint = ranger;
    for (const Case& c : cases) {
        // The device has to be chosen before the first Show, because the bar is placed once and
        // keeps that position. That is also why each case makes a new pop-up instead of using the
        // fixture's.
        InputDevices::SetOverrideControllerType(c.device);
        auto* popup = Make<H::UIStarholdShopTroopPopup>("UI/Hub/ShopTroopPopup", Object("Research"));
        ASSERT_NE(popup, nullptr);
        popup->Show(troopNode);
        Frames(1);
        H::UIStarholdTroopInfo* info = popup->Info();
        ASSERT_NE(info, nullptr);
        Cindral::Dungeon::UI::HUDEntityLife* life = info->hudEntityLife.Get();
        ASSERT_NE(life, nullptr) << static_cast<int>(c.device);
        Engine::GameObject* holder = info->Portrait()->GetGameObject()->Parent()->Parent();
        EXPECT_EQ(life->GetGameObject()->Parent(), holder);
        const auto* rect = life->GetGameObject()->GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, c.y)) << static_cast<int>(c.device);
        // The label shows whole numbers, so the attribute is cut to an int before the text is
        // built: a health of 12 would read 12/12.
        const int health = static_cast<int>(info->entityData->attributes.GetValue<Cindral::Dungeon::Data::AttributeHPMax>());
        ASSERT_GT(health, 0);
        EXPECT_EQ(life->HealthText()->Text(), std::to_string(health) + "/" + std::to_string(health));
        EXPECT_EQ(info->NameLabel()->Text(),
                  info->entityData->GetName() + " " +
                      Cindral::Boot::I2LocalizationManager::TranslateAndFormat(H::UIStarholdTroopInfo::kTermLevel, {1}));
        EXPECT_EQ(info->Portrait()->SpriteName(), ranger->troop->sprAvatar);

        // Shown again, on the other device too: still the one bar, where it was put.
        InputDevices::SetOverrideControllerType(c.device == InputDevices::CONTROLLER_TYPE::MOUSE
                                                  ? InputDevices::CONTROLLER_TYPE::GAMEPAD
                                                  : InputDevices::CONTROLLER_TYPE::MOUSE);
        popup->Show(troopNode);
        Frames(1);
        // The same pointer shows that the bar was not rebuilt. The search below includes inactive
        // objects, so a hidden second bar would be counted too, and the position must still be the
        // first device's although the other one is now active.
        EXPECT_EQ(info->hudEntityLife.Get(), life);
        EXPECT_EQ(holder->GetComponentsInChildren<Cindral::Dungeon::UI::HUDEntityLife>(true).size(), 1u);
        EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, c.y));
    }
}

TEST_F(ResearchPopupTest, TroopInfoListsActionAndPassiveSkillsOncePerReferenceSkill)
{
    // A troop carrying its rifle twice, a passive, a hidden action, a passive off the bar and
    // a support skill: the rifle and the passive are listed, once each, in that order; showing
    // it again rebuilds the same list.
    ASSERT_NE(troopPopup, nullptr);
    auto definition = content.Named<Cindral::Dungeon::Entities::HalvanniRangerDataBase>("Troop_ResearchSample");
    ASSERT_NE(definition, nullptr);
    H::UIStarholdTroopInfo* info = troopPopup->Info();
    ASSERT_NE(info, nullptr);
    // Putting each name at the front reverses the order of the visit. The passive is expected at
    // index 1, so the result is in display order only because OnEach goes from the last item to
    // the first.
    const auto listed = [&] {
        std::vector<std::string> names;
        info->SkillInfoContainer()->OnEach<H::UIStarholdSkillInfo>([&](H::UIStarholdSkillInfo& item) {
            names.insert(names.begin(), item.Text()->Text());
        });
        return names;
    };
    const auto record = H::EntityData::Create(definition);
    ASSERT_NE(record, nullptr);
    // Two rifles, the passive, the hidden action, the passive off the bar and the support skill
    // make six. Checking this first shows that the two listed entries come from the panel's
    // filtering and not from a short record.
    ASSERT_EQ(record->GetEquipedSkills().size(), 6u);
    // The second round fills the same panel again. If the old entries stayed, four names would be
    // found instead of two.
    for (int round = 0; round < 2; ++round) {
        info->Populate(record);
        Frames(1);
        const auto names = listed();
        ASSERT_EQ(names.size(), 2u) << round;
        EXPECT_NE(names[0], names[1]);
        // The passive's entry is its translated description followed by a line break. The first
        // entry is only required to be different.
        EXPECT_EQ(names[1], Cindral::Boot::I2LocalizationManager::TranslateAndFormat("Skill/SampleVigilDescription") + "\n");
    }
}

TEST_F(ResearchPopupTest, EachPopupIsPhotographedOnItsOffer)
{
    // The axe with 150 owned, extra berths, and the ranger's tier, each pop-up alone on screen.
    ASSERT_NE(blueprintPopup, nullptr);
    ASSERT_NE(shipPopup, nullptr);
    ASSERT_NE(troopPopup, nullptr);
    const std::filesystem::path into = HubPhotos::Folder(std::filesystem::temp_directory_path() / "cindral-shots");
    Hub().tech->ClearBlueprints();
    H::StarholdConfig::ResourceDataOwned(150);
    LockRangers();
    tile->Initialize(Blueprint("Blueprint_SurgeAxe"));
    shipButton->shipSkill = content.Named<H::ShipSkillAddDeploymentPoints>("ShipSkill_ExtraBerths");
    troopNode->troopBlueprint = Troop("TroopBlueprint_Ranger");
    // The lambdas hold references to the fixture and run only inside this test. They pair with the
    // file names by index, so both arrays and the loop's limit of three must change together.
    const std::function<void()> shows[] = {
        [&] { blueprintPopup->Show(tile); },
        [&] { shipPopup->Show(shipButton); },
        [&] { troopPopup->Show(troopNode); },
    };
    const char* names[] = {"research-blueprint-popup-headless.png", "research-ship-popup-headless.png",
                           "research-troop-popup-headless.png"};
    for (int index = 0; index < 3; ++index) {
        // All three are hidden before each picture, which also removes the one left open by the
        // previous round.
        for (H::UIStarholdShopPopup* popup : std::vector<H::UIStarholdShopPopup*>{blueprintPopup, shipPopup, troopPopup}) {
            popup->Hide();
        }
        shows[index]();
        // A few frames run between Show and the capture, so the picture is not taken in the frame
        // that opened the pop-up.
        Frames(3);
        HubPhotos::Photograph(*app, into, names[index]);
    }
}

} // namespace
} // namespace HubTests
