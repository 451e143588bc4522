// The blueprint reward line of the mission screens with the configuration's template slots: the
// pointer over its tile opens the equipment tooltip, photographed into a 1280x720 PNG in the
// folder CINDRAL_SCREENSHOT_DIR names, else in the temporary folder.

#include "../ui/mission/MissionUIFixture.h"
#include "HubPhotos.h"

#include "framework/sound/FmodExtensions.h"
#include "data/EquipmentInstance.h"
#include "hub/Blueprint.h"
#include "hub/EntityEmpty.h"
#include "hub/UIEquipment.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIBlueprint.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UIEquipmentInfosSkill.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedUIInput.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIReward.h"

#include <filesystem>

namespace HubTests {
namespace {

namespace fs = std::filesystem;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::UIReward;

class HubTooltipPhotoTest : public MissionUITests::MissionUITest {
protected:
    HubTooltipPhotoTest()
    {
        Cindral::Scene::FmodExtensions::disable = false;
        into = HubPhotos::Folder(fs::temp_directory_path() / "cindral-shots");
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    }

    fs::path into;
};

TEST_F(HubTooltipPhotoTest, TheBlueprintRewardTileOpensTheEquipmentTooltipUnderThePointer)
{
    // A reward line of the surge-axe blueprint on the mission screen; the pointer moves onto
    // its tile: the tooltip shows the axe's name, its three energy cells and one block per
    // skill, beside the pointer.
    Engine::GameObject* made = app.Scenes().Instantiate("UI/Reward", Root());
    ASSERT_NE(made, nullptr);
    auto* rect = made->GetComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition({-300.0f, 120.0f});
    Frames(1);
    auto* reward = made->GetComponent<UIReward>();
    reward->SetRewardBlueprint(content.Named<Cindral::Hub::Blueprint>("Blueprint_SurgeAxe"));
    Frames(1);
    auto* tile = reward->Part<Cindral::Hub::UIBlueprint>(UIReward::Field::rwdBlueprint);
    ASSERT_NE(tile, nullptr);

    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events) events = scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
    const glm::vec2 at = tile->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    events->Scripted().MovePointer(at + glm::vec2(4.0f, 4.0f));
    Frames(2);

    Cindral::Hub::UIEquipmentInfos* tooltip = tile->equipmentInfos.Get();
    ASSERT_NE(tooltip, nullptr) << "the configuration sets the tooltip template";
    EXPECT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(tooltip->TxtEquipmentName()->Text(),
              Cindral::Boot::I2LocalizationManager::TranslateAndFormat("Equipment/EmberGlaive/Name"));
    EXPECT_EQ(tooltip->CustomizationGauge()->CellCount(), 3);
    EXPECT_EQ(tooltip->Content()->GetComponentsInChildren<Cindral::Hub::UIEquipmentInfosSkill>().size(), 2u);
    const auto box = tooltip->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_GE(box.x, at.x - 40.0f) << "left half: it hangs to the right of the tile";
}

TEST_F(HubTooltipPhotoTest, TheCustomizationTestWindowIsPhotographedWithTheAxeTooltipOpen)
{
    // The customisation test window with a rifle in the right hand; the pointer rests on the
    // storage's axe tile: its tooltip opens beside the pointer, over the window.
    Engine::Scene* widgets = app.Scenes().LoadScene("TestHubWidgets", Engine::LoadSceneMode::Additive);
    ASSERT_NE(widgets, nullptr);
    Frames(2);
    Engine::GameObject* canvas = nullptr;
    for (Engine::GameObject* object : widgets->GetRootGameObjects()) {
        if (object->Name() == "Canvas") canvas = object;
    }
    ASSERT_NE(canvas, nullptr);
    auto* right = canvas->FindChild("Customization/Slots/WeaponRight")->GetComponent<Cindral::Hub::UIStarholdCustomizationSlot>();
    auto rifle = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(
        content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle")->GetEquipment(), false);
    rifle->Initialize(&Cindral::Hub::EntityEmpty::blank);
    Cindral::Hub::UIEquipment* item = Cindral::Hub::UIEquipment::Create(right->GetGameObject(), rifle, right, nullptr);
    ASSERT_NE(item, nullptr);
    right->Equip(*item);
    auto* tile = canvas->FindChild("Customization/Storage/TileAxe")->GetComponent<Cindral::Hub::UIBlueprint>();
    Frames(1);

    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events) events = scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
    events->Scripted().MovePointer(tile->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
    Frames(2);
    ASSERT_NE(tile->equipmentInfos.Get(), nullptr);
    EXPECT_TRUE(tile->equipmentInfos->GetGameObject()->ActiveInHierarchy());
    Seconds(0.5f);
    HubPhotos::Photograph(app, into, "hub-tooltip-headless.png");
}

} // namespace
} // namespace HubTests
