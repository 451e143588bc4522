// The research screen as a player reaches it from the ship's bar: the shipped boot, menu and hub
// scenes on a copy of the shipped content, the pointer through the platform's input layer. With
// CINDRAL_SCREENSHOT_DIR set, the screen with a hovered blueprint on the hologram is
// photographed there.

#include "HubRoadFixture.h"

#include "hub/Blueprint.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/CustomizationForgewrightModelSlot.h"
#include "hub/StarholdConfig.h"
#include "hub/StarholdSectorShop.h"
#include "hub/UIBlueprint.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UIStarholdShopTab.h"
#include "hub/UIStarholdWindowShop.h"
#include "platform/input/DeviceEvent.h"
#include "platform/render/Renderer.h"
#include "saves/SaveDataStarholdStory.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextStarholdTech.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

using Brasswick::Engine::DeviceEvent;

class HubResearchRoadTest : public HubRoadTest {
protected:
    static UI::UITutoStoryManager* Popup() { return UI::UITutoStoryManager::Instance.Get(); }
    static bool PopupShown()
    {
        auto* popup = Popup();
        return popup && popup->InProgress();
    }
    void MoveTo(GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        Script().Queue(Time::FrameCount() + 1, DeviceEvent::MouseMoveTo(object->GetComponent<RectTransform>()->ScreenRect().Center()));
        Tick(3);
    }
    // The pieces the hologram shows.
    static std::vector<std::string> Dress(Hub::CustomizationForgewrightModel& model)
    {
        std::vector<std::string> shown;
        for (auto* piece : model.GetGameObject()->GetComponentsInChildren<Brasswick::Engine::Renderer>()) {
            shown.push_back(piece->GetGameObject()->Name());
        }
        return shown;
    }
};

// What: the research screen from the ship's bar. Actions: New game with the tutorial skipped, the
// bar's Research button, the pointer on the arc rifle's tile and away, the Support tab, a click on
// the locked warden pack and Buy in its pop-up.
// Expected: the shop sector alone shows, the screen in the research context with its weapons page
// and header lit, no tutorial (the skipped tutorial covers them); the new campaign's blueprints
// lit, the carbine greyed; the rifle's tooltip shows and the hologram wears it, back as it was
// when the pointer leaves; the support page replaces the weapons one beside the hologram; the
// pop-up names the pack's price, Buy pays it once, the pack's tile lights and the pop-up closes.
TEST_F(HubResearchRoadTest, TheHologramWearsTheHoveredBlueprintAndALockedOneIsBought)
{
    ArriveOnTheShip();
    ClickOn(Hub("Nav/Shop"));
    TickSeconds(1.5f);
    auto* window = Hub("ShopScreen")->GetComponent<Hub::UIStarholdWindowShop>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Hub::UIStarhold::currentWindow, window);
    for (const char* sector : {"SectorMission", "SectorShop", "SectorTeam", "SectorCustomization"}) {
        EXPECT_EQ(Ship(sector)->ActiveSelf(), std::string(sector) == "SectorShop") << sector;
    }
    // A skipped tutorial has the research tutorials read already.
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Brasswick::GameSystems::Contexts::GameContextSystem::HasContext(Contexts::GameContextStarholdTech::Instance()));
    EXPECT_TRUE(Hub("ShopScreen/Window/Body/Weapons")->ActiveInHierarchy());
    EXPECT_FALSE(Hub("ShopScreen/Window/Body/Support")->ActiveInHierarchy());
    EXPECT_TRUE(window->Header(Hub::UIStarholdWindowShop::TAB::WEAPON)->IconSelected()->Enabled());

    // A new campaign owns the axe, the rifle and the mortar; the bonus carbine waits for research.
    const struct {
        const char* tile;
        UIStateButton::STATE state;
    } tiles[] = {
        {"SurgeAxe", UIStateButton::STATE::NORMAL},
        {"ArcRifle", UIStateButton::STATE::NORMAL},
        {"ShardMortar", UIStateButton::STATE::NORMAL},
        {"ZephelScourge/Tile", UIStateButton::STATE::DISABLE},
    };
    for (const auto& t : tiles) {
        auto* tile = Hub(std::string("ShopScreen/Window/Body/Weapons/") + t.tile)->GetComponent<Hub::UIBlueprint>();
        ASSERT_NE(tile, nullptr) << t.tile;
        EXPECT_EQ(tile->GetState(), t.state) << t.tile;
    }

    auto* sector = Hub::StarholdManager::GetSector<Hub::StarholdSectorShop>();
    ASSERT_NE(sector, nullptr);
    ASSERT_GE(TickUntil([&] { return sector->model.Get() != nullptr; }, 60), 0) << "no hologram";
    EXPECT_TRUE(sector->model->GetGameObject()->ActiveInHierarchy());
    TickSeconds(1.0f);
    const auto plain = Dress(*sector->model);
    GameObject* rifle = Hub("ShopScreen/Window/Body/Weapons/ArcRifle");
    MoveTo(rifle);
    auto* tile = rifle->GetComponent<Hub::UIBlueprint>();
    ASSERT_NE(tile->equipmentInfos.Get(), nullptr) << "the rifle's tooltip";
    EXPECT_TRUE(tile->equipmentInfos->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(Dress(*sector->model), plain) << "the hologram wears the rifle";
    Photograph("research-headless.png");

    Script().Queue(Time::FrameCount() + 1, DeviceEvent::MouseMoveTo({1200.0f, 40.0f}));
    Tick(3);
    EXPECT_EQ(Dress(*sector->model), plain) << "back as it was";

    // The support tab, then the locked warden pack, clicked: its pop-up offers it at its price,
    // and Buy pays for it.
    ClickOn(Hub("ShopScreen/Window/Body/Tabs/TabSupport"));
    EXPECT_TRUE(Hub("ShopScreen/Window/Body/Support")->ActiveInHierarchy());
    EXPECT_FALSE(Hub("ShopScreen/Window/Body/Weapons")->ActiveInHierarchy());
    EXPECT_TRUE(sector->model->GetGameObject()->ActiveInHierarchy()) << "the hologram stays beside the packs";
    GameObject* pack = Hub("ShopScreen/Window/Body/Support/WardenPack");
    auto* packTile = pack->GetComponent<Hub::UIBlueprint>();
    const int owned = Hub::StarholdConfig::ResourceDataOwned();
    const int cost = packTile->Blueprint->cost;
    ASSERT_EQ(packTile->GetState(), UIStateButton::STATE::DISABLE);
    ASSERT_GE(owned, cost) << "a new campaign affords the pack";
    ClickOn(pack);
    ASSERT_TRUE(Hub("ShopScreen/BlueprintPopup/Container")->ActiveInHierarchy()) << "the purchase pop-up";
    EXPECT_EQ(Text("ShopScreen/BlueprintPopup/Container/Frame/CostBlock/Cost"), std::to_string(cost));
    ClickOn(Hub("ShopScreen/BlueprintPopup/Container/Frame/Buy"));
    TickSeconds(1.5f);
    EXPECT_FALSE(Hub("ShopScreen/BlueprintPopup/Container")->ActiveInHierarchy());
    EXPECT_EQ(Hub::StarholdConfig::ResourceDataOwned(), owned - cost);
    EXPECT_TRUE(packTile->Blueprint->IsUnlocked());
    EXPECT_EQ(packTile->GetState(), UIStateButton::STATE::NORMAL);
    EXPECT_EQ(Text("Resources/Counter/Label"), std::to_string(owned - cost));
}

} // namespace
} // namespace Cindral::Boot::MenuTests
