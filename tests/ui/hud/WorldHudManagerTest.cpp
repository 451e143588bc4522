#include "WorldHudFixture.h"

#include "ui/hud/HUDContainer.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIHud.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace WorldHudTests {
namespace {

// A screen-space template whose root is a HUD element.
constexpr const char* kPanel = "HUD/TextInfo";

class WorldHudManagerTest : public WorldHudFixture {
protected:
    // Listed, whether it lives or not.
    bool InRoomItems() const { return Cindral::Config::Search::IRoomItems.Holds(entry); }
    // Kept aside: the manager's address as a room item once it is destroyed.
    Cindral::Dungeon::Battle::IGroupRoomItemSearchable* entry = nullptr;
};

// What is tested: preparation and initialisation. Actions: two templates in uiHuds, prepare
// and initialise the HUD node. Expected: the node published as the world HUD node and the
// manager as the battle's; both templates anchored in the battle layer through the main
// camera, each element found on the node; the manager among the room items, and out of them
// once destroyed.
TEST_F(WorldHudManagerTest, PreparePublishesTheNodeAndAnchorsEveryTemplate)
{
    hudManager->uiHuds = {kPanel, kPanel};
    entry = hudManager;
    InitializeHud();
    EXPECT_EQ(UI::HUDManager::HUDWorld(), node);
    EXPECT_EQ(BattleManager::hudManager, hudManager);
    ASSERT_EQ(hudManager->uiHudAnchors.size(), 2u);
    ASSERT_EQ(layer->GetHuds().size(), 2u);
    for (const auto& anchor : hudManager->uiHudAnchors) {
        ASSERT_TRUE(anchor);
        const auto held = layer->GetHuds();
        EXPECT_NE(std::find(held.begin(), held.end(), anchor.Get()), held.end());
        EXPECT_EQ(anchor->GetCamera(), view->MainCamera());
        ASSERT_TRUE(anchor->GetPosition().has_value()) << "the world-level anchors stand at the origin";
        EXPECT_EQ(*anchor->GetPosition(), glm::vec3(0.0f));
        EXPECT_EQ(anchor->GetGameObject()->GetTransform().Parent(), &layer->GetGameObject()->GetTransform());
    }
    EXPECT_EQ(node->GetHuds<UI::HUDTextInfo>().size(), 2u);
    EXPECT_NE(node->GetHud<UI::HUDTextInfo>(1), nullptr);
    EXPECT_TRUE(InRoomItems());

    Engine::GameObject::DestroyImmediate(hudManager->GetGameObject());
    EXPECT_FALSE(InRoomItems());
    EXPECT_EQ(BattleManager::hudManager, nullptr);
    EXPECT_EQ(UI::HUDManager::HUDWorld(), nullptr) << "the world HUD node is held weakly";
}

// What is tested: preparation without a camera. Actions: no battle view, prepare.
// Expected: the node and manager still published, nothing anchored.
TEST_F(WorldHudManagerTest, WithoutACameraNothingIsAnchored)
{
    hudManager->uiHuds = {kPanel};
    BattleManager::engine3D = nullptr;
    InitializeHud();
    EXPECT_EQ(UI::HUDManager::HUDWorld(), node);
    EXPECT_EQ(BattleManager::hudManager, hudManager);
    EXPECT_TRUE(hudManager->uiHudAnchors.empty());
    EXPECT_TRUE(layer->GetHuds().empty());
}

// What is tested: leaving the battle. Actions: two anchors, the room activated (highlights
// made), then Deactivate on the manager and a frame. Expected: every anchor out of the layer
// and destroyed, not only the last; the node's world elements destroyed with their highlights.
TEST_F(WorldHudManagerTest, DeactivateRemovesEveryAnchorThenClearsTheNode)
{
    hudManager->uiHuds = {kPanel, kPanel};
    ActivateHud();
    ASSERT_FALSE(radius->grid.empty());
    const std::vector<Engine::ObjectRef<UI::UIHud>> anchors = hudManager->uiHudAnchors;
    ASSERT_EQ(anchors.size(), 2u);
    const Engine::ObjectRef<UI::HUDGridRadiusNode> grid = radius;
    hudManager->Deactivate();
    app->Tick();
    EXPECT_TRUE(layer->GetHuds().empty());
    for (const auto& anchor : anchors) EXPECT_FALSE(anchor);
    EXPECT_TRUE(hudManager->uiHudAnchors.empty());
    EXPECT_FALSE(grid) << "the node's elements are destroyed";
    EXPECT_TRUE(node->hudElements.empty());
}

struct ContainerCase {
    UI::ControllerManager::CONTROLLER_TYPE device;
    std::vector<std::string> made;
};

class HudContainerInitTest : public WorldHudFixture, public ::testing::WithParamInterface<ContainerCase> {
protected:
    void TearDown() override
    {
        UI::ControllerManager::SetOverrideControllerType(UI::ControllerManager::CONTROLLER_TYPE::MOUSE);
        WorldHudFixture::TearDown();
    }
};

// What is tested: a HUD container's elements by device. Actions: a container listing an empty
// entry, the text panel and a cell template, initialised under the row's device. Expected: the
// empty entry skipped, the text panel in its console form under touch only, each copy under the
// container at local position zero.
TEST_P(HudContainerInitTest, MakesEachListedElementAndTheConsolePanelUnderTouch)
{
    UI::ControllerManager::SetOverrideControllerType(GetParam().device);
    Engine::GameObject* object = scene->CreateGameObject("Anchor");
    object->GetTransform().SetPosition({3, 4, 5});
    auto* container = object->AddComponent<UI::HUDContainer>();
    container->huds = {"", "HUD/ElementTextInfo", "HUD/RadiusNode"};
    container->Init();
    std::vector<std::string> made;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        Engine::GameObject* child = object->GetChild(i);
        made.push_back(child->Name());
        EXPECT_EQ(child->GetTransform().LocalPosition(), glm::vec3(0.0f)) << child->Name();
    }
    EXPECT_EQ(made, GetParam().made);
}
INSTANTIATE_TEST_SUITE_P(Devices, HudContainerInitTest,
                         ::testing::Values(ContainerCase{UI::ControllerManager::CONTROLLER_TYPE::MOUSE, {"ElementTextInfo", "RadiusNode"}},
                                           ContainerCase{UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD, {"ElementTextInfo", "RadiusNode"}},
                                           ContainerCase{UI::ControllerManager::CONTROLLER_TYPE::TOUCH,
                                                         {"ElementTextInfoConsole", "RadiusNode"}}));

} // namespace
} // namespace WorldHudTests
