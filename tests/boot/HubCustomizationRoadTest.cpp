// The customization screen as a player reaches it from the team deck: the shipped boot, menu and
// hub scenes on a copy of the shipped content, the pointer through the platform's input layer.
// With CINDRAL_SCREENSHOT_DIR set, the screen with a plugged rifle and its tooltip is
// photographed there.

#include "HubRoadFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/Blueprint.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/UIBlueprint.h"
#include "hub/UIEquipment.h"
#include "hub/UIEquipmentInfos.h"
#include "data/IEquipment.h"
#include "data/Equipment.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarholdCustomizationStorage.h"
#include "hub/UIStarholdCustomizationStorageCategory.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "platform/input/DeviceEvent.h"
#include "platform/render/Camera.h"
#include "saves/SaveDataStarholdTeam.h"
#include "ui/contexts/GameContextStarholdCohortCustomize.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {
namespace {

using Brasswick::Engine::DeviceEvent;
using Brasswick::GameSystems::Contexts::GameContextSystem;

class HubCustomizationRoadTest : public HubRoadTest {
protected:
    // Presses on `from`, moves to `to` in a few steps and lets go there.
    void Drag(glm::vec2 from, glm::vec2 to)
    {
        const auto frame = Time::FrameCount();
        Script().Queue(frame + 1, DeviceEvent::MouseMoveTo(from));
        Script().Queue(frame + 2, DeviceEvent::MouseButton(0, true, from));
        constexpr int kSteps = 6;
        for (int step = 1; step <= kSteps; ++step) {
            Script().Queue(frame + 2 + step, DeviceEvent::MouseMoveTo(from + (to - from) * (static_cast<float>(step) / kSteps)));
        }
        Script().Queue(frame + 3 + kSteps, DeviceEvent::MouseButton(0, false, to));
        Tick(5 + kSteps);
    }
    static glm::vec2 Centre(const GameObject* object) { return object->GetComponent<RectTransform>()->ScreenRect().Center(); }
    // Every file of the data folder with its last write time.
    std::map<std::string, fs::file_time_type> Files() const
    {
        std::map<std::string, fs::file_time_type> found;
        // The photographs land under "shots" when no screenshot folder is set: they are no save.
        const fs::path shots = folder.Path() / "shots";
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (!entry.is_regular_file()) continue;
            if (entry.path().parent_path() == shots) continue;
            found[entry.path().string()] = entry.last_write_time();
        }
        return found;
    }
};

// What: the team deck's second commander on the customization screen, outfitted by drag and drop.
// Actions: New game with the tutorial skipped, Team, a click on the second stand; drag the arc
// rifle from the storage onto the empty right-weapon slot, rest the pointer on the rifle's tile,
// right-click the slot, then press the next-commander arrow.
// Expected: only that commander's model shows, the customize context in the main slot, its slots
// show what its record holds, storage and info panel open; after the drop the record and the slot
// hold the rifle, the plug counted once, the commander's energy spent; the right click empties
// both and gives the energy back, the count unchanged; the arrow shows the first commander; no
// save written all along.
TEST_F(HubCustomizationRoadTest, TheSecondCommanderTakesTheRifleDraggedOntoItsRightHand)
{
    ArriveOnTheShip();
    ClickOn(Hub("Nav/Team"));
    TickSeconds(1.5f);
    {
        Brasswick::Engine::Camera* eye = Brasswick::Engine::Camera::Main();
        ASSERT_NE(eye, nullptr);
        GameObject* stand = Ship("SectorTeam/Place2/TeamSlot2/Button");
        ASSERT_NE(stand, nullptr);
        const glm::vec3 at = eye->WorldToScreenPoint(stand->GetTransform().Position());
        const std::size_t mark = Mark();
        Script().Queue(Time::FrameCount() + 1, DeviceEvent::MouseMoveTo({at.x, at.y}));
        Tick(3);
        EXPECT_THAT(OneShots(mark), ::testing::Contains(std::string("event:/UI/M_UI_SFX_rollover_sur_personnages")))
            << "the stand answers the pointer";
        Script().Click(Time::FrameCount() + 1, 0, {at.x, at.y});
        TickSeconds(1.5f);

    }
    auto* window = Hub("CustomizationScreen")->GetComponent<Hub::UIStarholdWindowCustomization>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Hub::UIStarhold::currentWindow, window);
    EXPECT_TRUE(Ship("SectorCustomization")->ActiveSelf());
    EXPECT_EQ(window->forgewrightIndex, 1);
    const auto& team = SaveManager::Get()->dataStarhold->team->forgewrightsData;
    ASSERT_EQ(team.size(), 2u);
    const auto commander = team[1];
    EXPECT_EQ(window->forgewrightData, commander);
    for (const auto& each : team) {
        ASSERT_NE(each->model.Get(), nullptr);
        EXPECT_EQ(each->model->GetGameObject()->ActiveInHierarchy(), each == commander) << each->firstname;
    }
    EXPECT_TRUE(GameContextSystem::HasContext(Contexts::GameContextStarholdCohortCustomize::Instance()));
    for (Hub::UIStarholdCustomizationSlot* slot : window->Slots()) {
        EXPECT_EQ(slot->UiEquipment() != nullptr, commander->GetEquipment(slot->slot) != nullptr) << slot->GetGameObject()->Name();
    }
    Hub::UIStarholdCustomizationStorage* storage = window->Storage();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(window->EntityInfoPanel()->GetState(), UIPanel::STATE::OPEN);
    EXPECT_EQ(Text("CustomizationScreen/Storage/Body/Header/Name"), commander->GetName());
    EXPECT_EQ(window->EntityInfo()->forgewrightData, commander);

    Hub::UIStarholdCustomizationSlot* right = nullptr;
    for (Hub::UIStarholdCustomizationSlot* slot : window->Slots()) {
        if (slot->slot == Hub::SLOT::WEAPON_RIGHT) right = slot;
    }
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(right->UiEquipment(), nullptr) << "the right hand starts empty";
    const auto categories = storage->Categories();
    ASSERT_GE(categories.size(), 2u);
    Hub::UIBlueprint* rifle = nullptr;
    for (Hub::UIBlueprint* tile : categories[0]->Tiles()) {
        if (tile->Blueprint && tile->Blueprint->name == "Blueprint_ArcRifle") rifle = tile;
    }
    ASSERT_NE(rifle, nullptr) << "the rifle is among the weapons";
    const int augments = commander->statistics->statAugmentEquiped;
    const auto filesBefore = Files();

    Drag(Centre(rifle->GetGameObject()), Centre(right->GetGameObject()));
    TickSeconds(0.5f);
    const auto asset = content.Named<Hub::Blueprint>("Blueprint_ArcRifle")->GetEquipment();
    EXPECT_EQ(commander->GetCustomization(Hub::SLOT::WEAPON_RIGHT), asset);
    ASSERT_NE(right->UiEquipment(), nullptr);
    EXPECT_EQ(right->UiEquipment()->GetEquipment()->GetRefEquipment(), asset);
    EXPECT_EQ(commander->statistics->statAugmentEquiped, augments + 1);
    EXPECT_EQ(commander->GetRemainingEnergy(), 0) << "the rifle takes the two cells left";
    EXPECT_EQ(Files(), filesBefore) << "the screen writes no save";

    // The pointer off the widgets, then resting on the rifle's tile: its tooltip opens beside the
    // storage, whole on the screen, while the rifle sits in its slot.
    Script().Queue(Time::FrameCount() + 1, DeviceEvent::MouseMoveTo({640.0f, 700.0f}));
    Tick(4);
    Script().Queue(Time::FrameCount() + 1, DeviceEvent::MouseMoveTo(Centre(rifle->GetGameObject())));
    TickSeconds(0.5f);
    Hub::UIEquipmentInfos* tooltip = rifle->equipmentInfos.Get();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy());
    const auto shown = tooltip->GetGameObject()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(shown.x, 0.0f);
    EXPECT_GE(shown.y, 0.0f);
    EXPECT_LE(shown.Max().x, 1280.0f);
    EXPECT_LE(shown.Max().y, 720.0f);
    Photograph("customization-headless.png");

    // A right click on the slot takes the rifle off again; the count of parts plugged stays.
    Script().Click(Time::FrameCount() + 1, 1, Centre(right->GetGameObject()));
    TickSeconds(0.5f);
    EXPECT_EQ(commander->GetCustomization(Hub::SLOT::WEAPON_RIGHT), nullptr);
    EXPECT_EQ(right->UiEquipment(), nullptr);
    EXPECT_EQ(commander->statistics->statAugmentEquiped, augments + 1);
    EXPECT_EQ(commander->GetRemainingEnergy(), 2);
    EXPECT_EQ(Files(), filesBefore) << "still no save";

    // The next arrow wraps from the second commander to the first.
    ClickOn(Hub("CustomizationScreen/Next"));
    TickSeconds(1.5f);
    EXPECT_EQ(window->forgewrightIndex, 0);
    EXPECT_EQ(window->forgewrightData, team[0]);
    EXPECT_TRUE(team[0]->model->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(commander->model->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Files(), filesBefore) << "a switch writes no save either";
}

} // namespace
} // namespace Cindral::Boot::MenuTests
