// The ship's team deck as a new campaign shows it: the commanders stand in their slots, each
// model wearing its slot parts and its identity's cloth colour. The shipped boot, menu and hub
// scenes on a copy of the shipped content; the pointer goes through the platform's input layer.
// With CINDRAL_SCREENSHOT_DIR set, the deck is photographed into that folder.

#include "HubRoadFixture.h"

#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/StarholdTeamSlot.h"
#include "hub/EntityData.h"
#include "hub/UIStarholdTroopInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/GameplayConfig.h"
#include "platform/render/DrawList.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/ScriptedInput.h"
#include "ui/hud/HUDEntityName.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

// What: the team deck of a new campaign. Actions: New game with the tutorial skipped, then the
// bar's Team button. Expected: the team sector alone shows; each new-game commander stands in its
// slot with the pieces of its slot parts shown (Aldren's forge hood and plated greaves, Maelis's
// ash mantle) and its cloth in its identity's colour; the rangers' stand shows and answers a
// press, the vanguards' stands do not show.
TEST_F(HubRoadTest, TheTeamDeckShowsTheCommandersInTheirPartsAndClothColours)
{
    ArriveOnTheShip();
    ClickOn(Hub("Nav/Team"));
    TickSeconds(1.5f);
    EXPECT_EQ(Rollovers(), std::vector<std::string>{"Team"});
    for (const char* sector : {"SectorMission", "SectorShop", "SectorTeam", "SectorCustomization"}) {
        EXPECT_EQ(Ship(sector)->ActiveSelf(), std::string(sector) == "SectorTeam") << sector;
    }
    // A new campaign owns rangers only: their stand shows, the vanguards' stands wait for research.
    for (const char* kind : {"HalvanniRanger", "HalvanniVanguard", "HalvanniVanguardMelee"}) {
        const std::string stand = std::string("SectorTeam/TroopSlots/Place") + kind + "/TroopSlot" + kind + "/Model";
        GameObject* model = Ship(stand);
        ASSERT_NE(model, nullptr) << stand;
        EXPECT_EQ(model->ActiveInHierarchy(), std::string(kind) == "HalvanniRanger") << stand;
    }
    // Pressed, the rangers' stand lights and plays its rollover: the deck's camera answers the pointer.
    {
        Brasswick::Engine::Camera* eye = Brasswick::Engine::Camera::Main();
        ASSERT_NE(eye, nullptr) << "the team deck has a camera the pointer goes through";
        GameObject* button = Ship("SectorTeam/TroopSlots/PlaceHalvanniRanger/TroopSlotHalvanniRanger/Button");
        ASSERT_NE(button, nullptr);
        const glm::vec3 at = eye->WorldToScreenPoint(button->GetTransform().Position());
        const std::size_t mark = Mark();
        Script().Click(Time::FrameCount() + 1, 0, {at.x, at.y});
        Tick(3);
        EXPECT_THAT(OneShots(mark), ::testing::Contains(std::string("event:/UI/M_UI_SFX_rollover_sur_personnages")));
    }

    const auto& team = SaveManager::Get()->dataStarhold->team->forgewrightsData;
    ASSERT_EQ(team.size(), 2u);
    const struct {
        const char* firstname;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } commanders[] = {
        {"Aldren", {"Hood", "Hood/HoodProps/FORGE_HOOD_LVL_1", "Greaves", "Greaves/GreavesProps/PLATED_GREAVES_LVL_1", "Shoulders"},
         {"Head", "Legs", "Mantle"}},
        {"Maelis", {"Mantle", "Mantle/MantleProps/ASH_MANTLE_LVL_1", "Head", "Legs"}, {"Shoulders", "Hood", "Greaves"}},
    };
    std::set<std::string> cloths;
    for (std::size_t i = 0; i < team.size(); ++i) {
        SCOPED_TRACE(commanders[i].firstname);
        EXPECT_EQ(team[i]->firstname, commanders[i].firstname);
        Hub::CustomizationForgewrightModel* model = team[i]->model.Get();
        ASSERT_NE(model, nullptr);
        GameObject* root = model->GetGameObject();
        EXPECT_TRUE(root->ActiveInHierarchy());
        EXPECT_NE(root->GetComponentInParent<Hub::StarholdTeamSlot>(), nullptr) << "stands in a team slot";
        for (const char* name : commanders[i].shown) {
            ASSERT_NE(root->FindChild(name), nullptr) << name;
            EXPECT_TRUE(root->FindChild(name)->ActiveInHierarchy()) << name;
        }
        for (const char* name : commanders[i].hidden) EXPECT_FALSE(root->FindChild(name)->ActiveSelf()) << name;
        const auto cloth = root->FindChild("Tabard")->GetComponent<Brasswick::Engine::Renderer>()->SharedMaterial();
        ASSERT_NE(cloth, nullptr);
        EXPECT_EQ(cloth->name, team[i]->GetInfo()->defaultClothMaterial);
        cloths.insert(cloth->name);
    }
    EXPECT_EQ(cloths.size(), 2u) << "each commander in a colour of its own";
    Photograph("hub-team-headless.png");
}

// What: the team screen's names and colours on a new campaign. Actions: New game with the
// tutorial skipped, the bar's Team button, a press held on the rangers' stand, the colour
// menu's toggle, Brenlow, then the custom entry. Expected: each commander's "first last" stands over its stand, on screen; held down,
// the rangers' stand opens the left troop panel alone, closed on release; the deck is
// drawn in the Rira colours until Brenlow is pressed, then in Brenlow's (the drawn frame's
// shader values, read by every model) and the save holds them; the custom palettes show the
// new colours on their previews.
TEST_F(HubRoadTest, TheTeamScreenNamesTheSquadAndBrenlowRecoloursTheModels)
{
    using Brasswick::Engine::Color;
    ArriveOnTheShip();
    ClickOn(Hub("Nav/Team"));
    TickSeconds(1.5f);

    const auto& team = SaveManager::Get()->dataStarhold->team->forgewrightsData;
    ASSERT_EQ(team.size(), 2u);
    for (std::size_t i = 0; i < team.size(); ++i) {
        const std::string stand = "SectorTeam/Place" + std::to_string(i + 1) + "/TeamSlot" + std::to_string(i + 1) + "/Infos";
        ASSERT_NE(Ship(stand), nullptr) << stand;
        auto* name = Ship(stand)->GetComponentInChildren<Dungeon::UI::HUDEntityName>();
        ASSERT_NE(name, nullptr) << stand;
        EXPECT_EQ(name->Text()->Text(), team[i]->firstname + " " + team[i]->lastname);
        const auto seen = name->Text()->GetGameObject()->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GT(seen.x, 0.0f) << stand;
        EXPECT_LT(seen.x + seen.width, 1280.0f) << stand;
        EXPECT_GT(seen.y, 0.0f) << stand;
        EXPECT_LT(seen.y + seen.height, 720.0f) << stand;
    }

    // Held down on the rangers' stand, the left troop panel shows a ranger; released, it closes.
    {
        using Brasswick::Engine::DeviceEvent;
        Brasswick::Engine::Camera* eye = Brasswick::Engine::Camera::Main();
        ASSERT_NE(eye, nullptr);
        GameObject* button = Ship("SectorTeam/TroopSlots/PlaceHalvanniRanger/TroopSlotHalvanniRanger/Button");
        ASSERT_NE(button, nullptr);
        const glm::vec3 at3 = eye->WorldToScreenPoint(button->GetTransform().Position());
        const glm::vec2 at(at3.x, at3.y);
        auto* left = Hub("TeamScreen/TroopInfoLeft/Panel")->GetComponent<UIPanel>();
        auto* right = Hub("TeamScreen/TroopInfoRight/Panel")->GetComponent<UIPanel>();
        const std::int64_t now = Time::FrameCount();
        Script().Queue(now + 1, DeviceEvent::MouseMoveTo(at));
        Script().Queue(now + 1, DeviceEvent::MouseButton(0, true, at));
        Script().Queue(now + 20, DeviceEvent::MouseButton(0, false, at));
        Tick(10);
        EXPECT_EQ(left->GetState(), UIPanel::STATE::OPEN);
        EXPECT_EQ(right->GetState(), UIPanel::STATE::CLOSE);
        EXPECT_TRUE(Hub("TeamScreen/TroopInfoLeft/Panel/Troop")->ActiveInHierarchy());
        const auto* shown = Hub("TeamScreen/TroopInfoLeft/Panel/Troop/Info")->GetComponent<Hub::UIStarholdTroopInfo>();
        ASSERT_NE(shown->entityData, nullptr);
        EXPECT_NE(shown->entityData->GetName(), "");
        const std::string title = Text("TeamScreen/TroopInfoLeft/Panel/Troop/Info/Name");
        EXPECT_NE(title.find(shown->entityData->GetName()), std::string::npos) << title;
        Photograph("team-troop-headless.png");
        Tick(15);
        EXPECT_EQ(left->GetState(), UIPanel::STATE::CLOSE);
        EXPECT_EQ(right->GetState(), UIPanel::STATE::CLOSE);
    }

    auto drawn = [&](const char* name) { return app->Render().LastFrame().globals.at(name); };
    using Boot::GameplayConfig;
    EXPECT_EQ(std::get<Color>(drawn("CindralPrimaryColor")), GameplayConfig::riraPrimaryColor);
    ClickOn(Hub("TeamScreen/ColorMenu/Toggle"));
    ASSERT_TRUE(Hub("TeamScreen/ColorMenu/Brenlow")->ActiveInHierarchy());
    ClickOn(Hub("TeamScreen/ColorMenu/Brenlow"));
    Tick(2);
    EXPECT_EQ(std::get<Color>(drawn("CindralPrimaryColor")), GameplayConfig::brenlowPrimaryColor);
    EXPECT_FLOAT_EQ(std::get<float>(drawn("CindralPrimaryIntensity")), GameplayConfig::brenlowPrimaryIntensity);
    EXPECT_EQ(std::get<Color>(drawn("CindralSecondaryColor")), GameplayConfig::brenlowSecondaryColor);
    auto& saved = *SaveManager::Get()->dataStarhold->team;
    EXPECT_EQ(saved.GetPrimaryColor(), GameplayConfig::brenlowPrimaryColor);
    EXPECT_FLOAT_EQ(saved.GetPrimaryIntensity(), GameplayConfig::brenlowPrimaryIntensity);

    ClickOn(Hub("TeamScreen/ColorMenu/Custom"));
    ASSERT_TRUE(Hub("TeamScreen/ColorMenu/Primary")->ActiveInHierarchy());
    EXPECT_EQ(Hub("TeamScreen/ColorMenu/Primary/PrimaryPreview")->GetComponent<Image>()->GetColor(),
              GameplayConfig::brenlowPrimaryColor);
    EXPECT_EQ(Hub("TeamScreen/ColorMenu/Secondary/SecondaryPreview")->GetComponent<Image>()->GetColor(),
              GameplayConfig::brenlowSecondaryColor);
    Photograph("team-headless.png");
}

} // namespace
} // namespace Cindral::Boot::MenuTests
