// The commander information panel and a column of customization slots as shipped, filled for a
// commander and photographed into a 1280x720 PNG in the folder CINDRAL_SCREENSHOT_DIR names
// (else one in the temporary folder).

#include "HubPhotos.h"
#include "HubSmallWidgetsScene.h"

#include "data/Equipment.h"
#include "hub/Blueprint.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/StarholdConfig.h"
#include "hub/UIEquipment.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarholdTeam.h"
#include "platform/ui/PointerEventData.h"
#include "platform/window/Screen.h"
#include "support/AppTicks.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <string>

namespace CustomizationPanelsPhotoTests {
namespace {

namespace H = Cindral::Hub;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::ControllerManager;

class CustomizationPanelsPhotoTest : public SaveTests::HubSmallWidgetsScene {
protected:
    CustomizationPanelsPhotoTest()
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    }
    ~CustomizationPanelsPhotoTest() override
    {
        H::UIStarhold::currentWindow = nullptr;
        Engine::Screen::Reset();
    }

    H::UIStarholdWindowCustomization* window = nullptr;
    H::UIStarholdCustomizationSlot* SlotAt(const char* kind, glm::vec2 position)
    {
        auto* slot = Make<H::UIStarholdCustomizationSlot>(std::string("UI/Hub/CustomizationSlot/") + kind, window->GetGameObject());
        if (slot) slot->GetGameObject()->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(position);
        return slot;
    }
};

// What is shown: a renamed commander of level 2 with a bought skill, a helm and a rifle plugged,
// counted statistics and an unaffordable next level; beside it the head and right-hand slots
// filled, and an empty left-hand slot as a dragged weapon that fits hovers it (clamps open,
// cost points shown, cyan highlight).
TEST_F(CustomizationPanelsPhotoTest, TheInformationPanelAndSlotsArePhotographedFilled)
{
    // Only the panel and the slots on screen.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) root->GetChild(i)->SetActive(false);
    for (Engine::GameObject* other : scene->GetRootGameObjects()) {
        if (other != root) other->SetActive(false);
    }
    cindral->forgewrightInfos.push_back(content.Named<H::ForgewrightInfo>("ForgewrightInfo_Ember"));
    auto commander = Commander();
    ASSERT_NE(commander, nullptr);
    Hub().team->forgewrightsData.insert(Hub().team->forgewrightsData.begin(), commander);
    static_cast<H::SkillTreeNodeSkill&>(*(*commander->GetSkillTree())[2].nodes[0]).AddPoint();
    commander->level = 2;
    commander->augmentCapacity = 8;
    commander->firstname.clear();
    commander->lastname = "Vask";
    commander->statistics->statDamageDealt = 148;
    commander->statistics->statEnemiesKilled = 9;
    commander->statistics->statFoot = 62.5f;
    commander->statistics->statDeployments = 3;
    commander->AddCustomization(H::SLOT::HEAD, content.Named<H::Blueprint>("Blueprint_PlateHelm")->GetEquipment());
    commander->AddCustomization(H::SLOT::WEAPON_RIGHT, content.Named<H::Blueprint>("Blueprint_ArcRifle")->GetEquipment());
    H::StarholdConfig::ResourceDataOwned(40);
    // The slots ask the customization window above them, showing the squad's first commander.
    Engine::GameObject* holder = scene->CreateGameObject("Window");
    holder->AddComponent<Engine::RectTransform>();
    holder->GetComponent<Engine::RectTransform>()->SetParent(root->GetComponent<Engine::RectTransform>(), false);
    window = holder->AddComponent<H::UIStarholdWindowCustomization>();
    window->forgewrightIndex = 0;
    H::UIStarhold::currentWindow = window;

    auto* info = Make<H::UIStarholdEntityInfo>("UI/Hub/EntityInfo", root);
    ASSERT_NE(info, nullptr);
    info->GetGameObject()->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-400.0f, 0.0f});
    info->Populate(commander);

    auto* head = SlotAt("Head", {160.0f, 200.0f});
    auto* right = SlotAt("WeaponRight", {160.0f, 40.0f});
    auto* left = SlotAt("WeaponLeft", {160.0f, -120.0f});
    ASSERT_NE(head, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    head->Init(commander->GetEquipment(H::SLOT::HEAD));
    right->Init(commander->GetEquipment(H::SLOT::WEAPON_RIGHT));
    Frames(1);
    ASSERT_NE(right->UiEquipment(), nullptr);

    // A second rifle on its way to the left hand.
    auto* dragged = H::UIEquipment::Create(root, commander->GetEquipment(H::SLOT::WEAPON_RIGHT), nullptr, nullptr);
    ASSERT_NE(dragged, nullptr);
    dragged->GetGameObject()->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({190.0f, -100.0f});
    Frames(1);
    dragged->DispatchItemBeganDrag();
    Engine::PointerEventData hover;
    hover.dragging = true;
    hover.pointerDrag = dragged->GetGameObject();
    left->OnPointerEnter(hover);
    TickSeconds(*app, 0.5f);
    EXPECT_TRUE(left->isListeningToItem);
    EXPECT_GT(left->AugmentCount(), 0);
    EXPECT_TRUE(left->canPlug);
    HubPhotos::Photograph(*app, HubPhotos::Folder(folder.Path() / "shots"), "customization-panels-headless.png");
    dragged->DispatchItemStoppedDrag();
}

} // namespace
} // namespace CustomizationPanelsPhotoTests
