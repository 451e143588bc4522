#include "tasks/SkillBarFixture.h"

#include "support/AppTicks.h"

#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIObjectPool.h"
#include "platform/window/Screen.h"
#include "saves/ConfigLibrary.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UISkillsDungeon.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

#include <cstdlib>
#include <filesystem>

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

// The battle's bottom bar as the player sees it on the commander's turn with a mouse: the
// control bar up with its turn buttons, the skill bar showing the commander's portrait frame,
// name, life and skills, photographed into a 1280x720 PNG in the folder CINDRAL_SCREENSHOT_DIR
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
    ASSERT_NE(app->Scenes().LoadScene("DungeonUITablet", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
    app->Tick();
    auto* control = UIManager::GetUI<Cindral::Dungeon::UI::UIControl>();
    auto* bar = UIManager::GetUI<Cindral::Dungeon::UI::UISkillsDungeon>();
    auto* delay = UIManager::GetUI<Cindral::Dungeon::UI::UIBtnDelay>();
    ASSERT_TRUE(control && bar && delay);
    Give("Test Face Aimed");
    Give("Test Bar Free A");

    control->Show();
    bar->Display(commander);
    delay->Refresh(true);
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
