#include "StateButtonScene.h"

#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "ui/buttons/UIFullButton.h"
#include "ui/buttons/UIFullButtonConfig.h"
#include "ui/buttons/UIStateButtonPressedGamepad.h"
#include "ui/buttons/UIStateButtonSpriteSwapEffectConfig.h"
#include "ui/buttons/UITab.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace StateButtonTests {
namespace {

using namespace Cindral::Dungeon::UI;
using Type = ControllerManager::CONTROLLER_TYPE;

// A click sent to the object through the toolkit's event dispatch, as the gamepad's simulated
// pointer sends it.
void SendClick(Engine::GameObject* object)
{
    Engine::PointerEventData data;
    Engine::ExecuteEvents::Execute(object, data, &Engine::IPointerClickHandler::OnPointerClick);
}

// What: the gamepad press companion under each input device.
// Actions: force the device type, send a click to the button.
// End state: only under GAMEPAD does the click press the button (and its authored list).
TEST(StateButtonSmallTest, TheGamepadCompanionPressesOnAClickOnlyUnderTheGamepad)
{
    const struct {
        Type type;
        Lines expected;
    } rows[] = {
        {Type::MOUSE, {"OnClicked2"}},
        {Type::TOUCH, {"OnClicked2"}},
        {Type::GAMEPAD, {"OnClicked2", "OnPressed", "PressedEvent"}},
    };
    StateButtonScene scene;
    scene.Watch("Gamepad");
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        ControllerManager::SetOverrideControllerType(row.type);
        SendClick(scene.Object("Gamepad"));
        EXPECT_EQ(scene.Take(), row.expected);
    }

    Engine::GameObject* lone = scene.scene->CreateGameObject("Lone");
    lone->AddComponent<UIStateButtonPressedGamepad>();
    SendClick(lone);
    SendClick(lone);
    EXPECT_EQ(scene.log.Count(Engine::LogType::Warning, {"UIStateButtonPressedGamepad", "Lone"}), 1) << "no button: one warning";
}

// What: dressing full buttons from the shared look.
// Actions: load the scene (the full button dresses itself at start-up); dress the bare one,
// which has neither icon nor halo, twice.
// End state: all four sprites on the first; background and border on the bare one, which
// warns once of the two missing images.
TEST(StateButtonSmallTest, FullButtonsTakeTheLookWhereTheirImagesExist)
{
    StateButtonScene scene;
    const auto sprite = [&](const char* path) { return scene.Get<Engine::Image>(path)->SpriteName(); };
    EXPECT_EQ(sprite("Full/Background"), "fullbutton_background");
    EXPECT_EQ(sprite("Full/Icon"), "fullbutton_icon");
    EXPECT_EQ(sprite("Full/Border"), "fullbutton_border");
    EXPECT_EQ(sprite("Full/Halo"), "fullbutton_halo");
    EXPECT_EQ(scene.log.Count(Engine::LogType::Warning, {"Full"}), 0);

    const auto look = scene.content.Named<UIFullButtonConfig>("UIFullButtonConfig_Forge");
    ASSERT_NE(look, nullptr);
    auto* bare = scene.Get<UIFullButton>("FullBare");
    EXPECT_EQ(sprite("FullBare/Background"), "") << "no look of its own at start-up";
    bare->Setup(*look);
    bare->Setup(*look);
    EXPECT_EQ(sprite("FullBare/Background"), "fullbutton_background");
    EXPECT_EQ(sprite("FullBare/Border"), "fullbutton_border");
    EXPECT_EQ(scene.log.Count(Engine::LogType::Warning, {"UIFullButton", "FullBare", "icon, halo"}), 1);
    EXPECT_EQ(scene.log.Count(Engine::LogType::Error), 0);
}

// What: the shipped button looks and sprite sets name pictures of the UI atlas.
// Actions: read the atlas's names; walk every look and sprite set of the shipped content.
// End state: each sprite they name is in the atlas (the atlas would show a blank one).
TEST(StateButtonSmallTest, ShippedLooksAndSpriteSetsNameSpritesOfTheAtlas)
{
    std::ifstream file(SceneTests::ContentDir() / "ui" / "sprites.json");
    const nlohmann::json atlas = nlohmann::json::parse(file);
    const auto known = [&](const std::string& name) { return name.empty() || atlas.at("sprites").contains(name); };
    GameContent content;
    int checked = 0;
    for (const auto& asset : content.registry.AllOfType("UIFullButtonConfig")) {
        const auto* look = dynamic_cast<const UIFullButtonConfig*>(asset.get());
        ASSERT_NE(look, nullptr);
        for (const std::string* sprite : {&look->background, &look->icon, &look->border, &look->halo}) {
            EXPECT_TRUE(known(*sprite)) << look->name << ": " << *sprite;
        }
        ++checked;
    }
    for (const auto& asset : content.registry.AllOfType("UIStateButtonSpriteSwapEffectConfig")) {
        const auto* set = dynamic_cast<const UIStateButtonSpriteSwapEffectConfig*>(asset.get());
        ASSERT_NE(set, nullptr);
        for (const std::string* sprite : {&set->normal, &set->highlighted, &set->pressed, &set->disabled}) {
            EXPECT_TRUE(known(*sprite)) << set->name << ": " << *sprite;
        }
        ++checked;
    }
    EXPECT_GE(checked, 2) << "the shipped look and sprite set were found";
}

// What: the tab set of two pages.
// Actions: load the scene; tap the second tab, then the first; press the second from code.
// End state: both pages as authored until the first press; then only the pressed tab's page.
TEST(StateButtonSmallTest, TabsShowThePressedEntrysPageAndPickNoneAtStartUp)
{
    StateButtonScene scene;
    Engine::GameObject* forge = scene.Object("Pages/Forge");
    Engine::GameObject* armory = scene.Object("Pages/Armory");
    EXPECT_TRUE(forge->ActiveSelf());
    EXPECT_TRUE(armory->ActiveSelf());
    const struct {
        const char* what;
        std::function<void(StateButtonScene&)> act;
        bool forgeShown;
    } steps[] = {
        {"tap the armory", [](StateButtonScene& s) { s.Tap("TabArmory"); }, false},
        {"tap the forge", [](StateButtonScene& s) { s.Tap("TabForge"); }, true},
        {"press the armory from code", [](StateButtonScene& s) { s.Button("TabArmory")->TriggerPress(); }, false},
    };
    for (const auto& step : steps) {
        step.act(scene);
        EXPECT_EQ(forge->ActiveSelf(), step.forgeShown) << step.what;
        EXPECT_EQ(armory->ActiveSelf(), !step.forgeShown) << step.what;
    }

    // A second set over the same buttons whose entries lack a page and a button: those parts
    // are skipped, with one warning; the rest still works (it runs after the scene's set).
    Engine::GameObject* holder = scene.scene->CreateGameObject("LooseTabs");
    holder->SetActive(false);
    auto* tabs = holder->AddComponent<UITab>();
    tabs->tabs.resize(2);
    tabs->tabs[0].button.path = "UIRoot/TabForge";
    tabs->tabs[1].button.path = "UIRoot/Nowhere";
    tabs->tabs[1].tab.path = "UIRoot/Pages/Forge";
    holder->SetActive(true);
    scene.Frames(1);
    scene.Tap("TabForge");
    scene.Tap("TabForge");
    EXPECT_FALSE(forge->ActiveSelf()) << "the loose set hid the page of its entry without a button";
    EXPECT_FALSE(armory->ActiveSelf());
    EXPECT_EQ(scene.log.Count(Engine::LogType::Warning, {"UITab", "LooseTabs"}), 1);
}

} // namespace
} // namespace StateButtonTests
