#include "tasks/SkillBarFixture.h"

#include "support/AppTicks.h"

#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIObjectPool.h"
#include "platform/window/Screen.h"
#include "entities/CindralLibrary.h"
#include "saves/ConfigLibrary.h"
#include "saves/GameplayConfig.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UICharacters.h"
#include "ui/battle/UICognitionGauge.h"
#include "ui/battle/UICognitionGaugeBattle.h"
#include "ui/battle/UITurn.h"
#include "ui/battle/UITurnEntities.h"
#include "ui/battle/UISkillsDungeon.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace SkillBarTests {
namespace {

using Cindral::Dungeon::UI::UIManager;

class SkillBarPhotoTest : public SkillBarFixture {
protected:
    void SetUp() override
    {
        Brasswick::Engine::Screen::SetResolution(1280, 720, false);
        Brasswick::Engine::Screen::Resized(1280, 720);
        SkillBarFixture::SetUp();
    }
    void TearDown() override
    {
        SkillBarFixture::TearDown();
        Brasswick::Engine::Screen::Reset();
    }
};

// The battle screen as the player sees it on the commander's turn with a mouse: the control bar
// up with its turn buttons, the skill bar showing the commander's portrait frame, name, life and
// skills, the cognition gauge with three of its points lit, the player's turn banner and the
// turn order across the top (the commander now, then the enemy and the coming turns), the party
// row with the commander's portrait marked and its life bar, and the buff list beside the skill
// bar with a buff two turns from its end and the commander's passive skill, photographed into a 1280x720 PNG in the folder CINDRAL_SCREENSHOT_DIR
// names, else in the temporary folder.
TEST_F(SkillBarPhotoTest, TheBottomBarIsPhotographedAsShown)
{
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);

    using Cindral::Dungeon::UI::ControllerManager;
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    auto* config = scene->CreateGameObject("Config")->AddComponent<Brasswick::Libraries::ConfigLibrary>();
    config->poolPrBtnSkill = std::make_unique<Brasswick::Engine::UIObjectPool>("UI/BtnSkill");
    config->poolPrUiWeaponVessant = std::make_unique<Brasswick::Engine::UIObjectPool>("UI/UiWeaponVessant");
    config->poolPrBuffInfo = std::make_unique<Brasswick::Engine::UIObjectPool>("UI/BuffInfo");
    // The gauge takes the base size of the gameplay configuration outside a campaign.
    auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<Cindral::Dungeon::Entities::CindralLibrary>();
    library->gameplayConfig = std::make_shared<Cindral::Boot::GameplayConfig>();
    // The UI library gives the portraits their life bars.
    ASSERT_NE(app->Scenes().LoadScene("TestUILibraryDevices", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
    app->Tick();
    ASSERT_NE(app->Scenes().LoadScene("DungeonUITablet", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
    app->Tick();
    auto* control = UIManager::GetUI<Cindral::Dungeon::UI::UIControl>();
    auto* bar = UIManager::GetUI<Cindral::Dungeon::UI::UISkillsDungeon>();
    auto* delay = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnDelay>();
    auto* order = UIManager::GetUI<Cindral::Dungeon::UI::UITurnEntities>();
    auto* banner = UIManager::GetUI<Cindral::Dungeon::UI::UITurn>();
    auto* gauge = UIManager::GetUI<Cindral::Dungeon::UI::UICognitionGaugeBattle>();
    ASSERT_TRUE(control && bar && delay && order && banner && gauge);
    Give("Test Face Aimed");
    Give("Test Bar Free A");
    Give("Sample Vigil");
    const auto provoke = std::dynamic_pointer_cast<Cindral::Dungeon::Data::Buff>(content.registry.FindByName("BuffAggro", "BuffAggro_Provoke"));
    ASSERT_NE(provoke, nullptr);
    commander->GetBuffs().Add(provoke)->nbTurn = 2;
    auto* row = UIManager::GetUI<Cindral::Dungeon::UI::UICharacters>();
    ASSERT_NE(row, nullptr);
    const std::vector<Cindral::Dungeon::Entities::INodePlayable*> squad{commander};
    row->SetCharacters(&squad);
    row->Enable(&squad);
    row->Select(commander);

    control->Show();
    bar->Display(commander);
    delay->Refresh(true);
    using Cindral::Dungeon::Battle::TurnEntityControllable;
    turnManager->SetNbTurn(2);
    turnManager->SetupTurnEntities({commander, warrior});
    for (const auto& entry : turnManager->GetTurnEntities()) {
        auto* unit = dynamic_cast<TurnEntityControllable*>(entry.get());
        if (unit && unit->NodeControllable() == commander) turnManager->SetTurnEntity(entry);
    }
    order->Show();
    order->Refresh(turnManager->GetTurnEntities());
    banner->ShowCindral();
    gauge->SetValue(3);
    TickFrames(*app, 30);

    const fs::path file = into / "battle-skill-bar-headless.png";
    fs::remove(file);
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    const auto picture = Brasswick::Engine::RenderContent::ReadPng(file, "battle-skill-bar-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
}

} // namespace
} // namespace SkillBarTests
