#include "WorldHudFixture.h"

#include "support/AppTicks.h"

#include "entities/Node.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/util/Color.h"
#include "platform/window/Screen.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/Step.h"
#include "grid/GridConfigSquare.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "grid/GridBorderLine3.h"
#include "timelines/StepHUDCoverShow.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDAimTarget.h"
#include "ui/hud/HUDCursor.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDLines.h"
#include "ui/hud/HUDLinesTest.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDGainTacticalPoint.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"
#include "timelines/StepHUDINodeDestroyableReanimateShow.h"
#include "data/Skill.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillInstance.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/ColorConstant.h"
#include "entities/NodeHUD.h"
#include "platform/render/Camera.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDFOVDistance.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDMoveValidation.h"
#include "ui/hud/HUDTacticalPointBar.h"
#include "ui/hud/HUDTacticalPointCost.h"
#include "ui/mission/UIHud.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/hud/HUDTextInfo.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace WorldHudTests {
namespace {

class BattleHudPhotoTest : public WorldHudFixture {
protected:
    void SetUp() override
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        WorldHudFixture::SetUp();
    }
    void TearDown() override
    {
        WorldHudFixture::TearDown();
        Engine::Screen::Reset();
    }

    // A shipped-HUD unit on the cell, prepared and initialised as a spawned unit is.
    Engine::GameObject* Unit(int x, int z)
    {
        Engine::GameObject* unit = app->Scenes().Instantiate("Tests/UnitHud/Unit");
        EXPECT_NE(unit, nullptr);
        if (!unit) return nullptr;
        unit->GetTransform().SetPosition(Cell(x, z)->Position());
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*unit);
        return unit;
    }
    std::vector<std::shared_ptr<Cindral::Dungeon::Data::SkillInstance>> skills;

    template <class T>
    static T* HudOf(Engine::GameObject* unit)
    {
        auto* hud = unit ? unit->GetComponent<Cindral::Dungeon::Entities::Node>()->GetHud() : nullptr;
        return hud ? hud->GetHud<T>() : nullptr;
    }
};

// The battle HUD as the player sees it while aiming: two units with their life bars (one with
// both armours, one with health only), a floating damage line and a status line over the first,
// the reach of a skill highlighted round it, the second's cognition bar and line-of-sight panel
// with the first's melee and ranged skills, the cognition cost of a hovered cell and the touch
// move buttons at another, photographed into a 1280x720 PNG in the folder
// CINDRAL_SCREENSHOT_DIR names, else in the test's own.
TEST_F(BattleHudPhotoTest, TheBattleHudIsPhotographedAsShown)
{
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);

    Engine::GameObject* layers = app->Scenes().Instantiate("Tests/NodeHud/HudLayers");
    ASSERT_NE(layers, nullptr);
    UI::UIManager::containerHudBattle = layers->FindChild("HudBattle")->GetComponent<UI::UIHudContainer>();
    ActivateHud();
    view->GetGameObject()->FindChild("CameraRig")->GetTransform().SetPosition(Cell(5, 4)->Position());

    Engine::GameObject* first = Unit(4, 4);
    Engine::GameObject* second = Unit(7, 6);
    ASSERT_TRUE(first && second);
    app->Tick();
    auto* life = HudOf<UI::HUDEntityLife>(first);
    auto* otherLife = HudOf<UI::HUDEntityLife>(second);
    auto* texts = HudOf<UI::HUDTextInfo>(first);
    ASSERT_TRUE(life && otherLife && texts);
    life->Show();
    life->SetHealth(7, 12, true);
    life->SetArmorPhysical(2);
    life->SetArmorEnergetic(3);
    otherLife->Show();
    otherLife->SetHealth(5, 5, true);
    texts->SetLineHealth("-4", Engine::Color{0.9f, 0.2f, 0.2f, 1.0f});
    texts->ShowLineDamageHealth(-1.0f);
    texts->SetLine1("Hit", Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    texts->ShowLine1(-1.0f);

    UI::HUDGridRadiusNode::Cells reach;
    for (int x = 2; x <= 6; ++x) {
        for (int z = 2; z <= 6; ++z) {
            if (std::abs(x - 4) + std::abs(z - 4) <= 2) reach.insert(Cell(x, z));
        }
    }
    radius->Show(&reach, [](UI::HUDRadiusNode& cell) { cell.SetColor(Engine::Color{0.3f, 0.7f, 1.0f, 0.6f}); });

    auto* bar = HudOf<UI::HUDTacticalPointBar>(second);
    auto* sight = HudOf<UI::HUDFOVDistance>(second);
    ASSERT_TRUE(bar && sight);
    bar->Show(3);
    const auto weapon = [this](Cindral::Dungeon::Data::SkillBehaviourType::TYPE type, const char* icon) {
        auto asset = std::make_shared<Cindral::Dungeon::Data::Skill>();
        asset->type = std::make_shared<Cindral::Dungeon::Data::SkillBehaviourType>();
        asset->type->types = {type};
        asset->icons = std::make_shared<Cindral::Dungeon::Data::SkillBehaviourIcons>();
        asset->icons->icon = icon;
        skills.push_back(std::make_shared<Cindral::Dungeon::Data::SkillInstance>(asset, false));
        return static_cast<Cindral::Dungeon::Data::ISkill*>(skills.back().get());
    };
    using SkillType = Cindral::Dungeon::Data::SkillBehaviourType::TYPE;
    sight->Show(2.8f, true,
                std::vector<Cindral::Dungeon::Data::ISkill*>{weapon(SkillType::ATTACK_MELEE, "sprites/skills/axe.png"),
                                                              weapon(SkillType::ATTACK_RANGE, "sprites/skills/scorvane-blaster.png")});
    Cindral::Dungeon::Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    ASSERT_NE(world, nullptr);
    const std::vector<UI::HUDTacticalPointCost*> costs = world->GetHuds<UI::HUDTacticalPointCost>();
    auto* buttons = world->GetHud<UI::HUDMoveValidation>();
    ASSERT_TRUE(!costs.empty() && buttons);
    costs.front()->Show(Cell(6, 3)->Position(), view->MainCamera(), 2, Cindral::Dungeon::Entities::ColorConstant::cognitionUIColor);
    buttons->Show(Cell(2, 3)->Position(), view->MainCamera(), true);
    TickFrames(*app, 15);
    ASSERT_NE(buttons->GetAnchor(), nullptr);
    EXPECT_TRUE(buttons->GetAnchor()->IsShown());
    ASSERT_NE(bar->Container(), nullptr);
    EXPECT_EQ(bar->Container()->ChildCount(), 3u);
    // The views drawn over the world view (the line camera) must keep what it drew.
    const auto& views = app->Render().LastFrame().views;
    ASSERT_FALSE(views.empty());
    for (std::size_t i = 1; i < views.size(); ++i) EXPECT_FALSE(views[i].clear) << views[i].cameraPath;

    const fs::path file = into / "battle-hud-headless.png";
    fs::remove(file);
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    const auto picture = Engine::RenderContent::ReadPng(file, "battle-hud-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
}

// The aim marks as their steps show them: the aim line from one unit to another, the cursor on
// the target's cell, the cover icons on two sides of the attacker's cell, a point gain over the
// attacker, a revive countdown over the target and, over a third unit, its distance out of
// view with the axe and the blaster that would reach it, photographed into
// "battle-aim-marks-headless.png" (CINDRAL_SCREENSHOT_DIR, else the test's own folder).
TEST_F(BattleHudPhotoTest, TheAimMarksArePhotographedAsTheirStepsShowThem)
{
    namespace fs = std::filesystem;
    namespace Steps = Cindral::Dungeon::Timelines;
    using Cindral::Dungeon::Grids::GridConfigSquare;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);

    Engine::GameObject* layers = app->Scenes().Instantiate("Tests/NodeHud/HudLayers");
    ASSERT_NE(layers, nullptr);
    UI::UIManager::containerHudBattle = layers->FindChild("HudBattle")->GetComponent<UI::UIHudContainer>();
    ActivateHud();
    view->GetGameObject()->FindChild("CameraRig")->GetTransform().SetPosition(Cell(5, 5)->Position());
    Engine::GameObject* attacker = Unit(3, 4);
    Engine::GameObject* target = Unit(7, 6);
    Engine::GameObject* measured = Unit(6, 2);
    ASSERT_TRUE(attacker && target && measured);
    using SkillType = Cindral::Dungeon::Data::SkillBehaviourType::TYPE;
    const auto weapon = [](SkillType kind, const char* icon) {
        auto asset = std::make_shared<Cindral::Dungeon::Data::Skill>();
        asset->type = std::make_shared<Cindral::Dungeon::Data::SkillBehaviourType>();
        asset->type->types = {kind};
        asset->icons = std::make_shared<Cindral::Dungeon::Data::SkillBehaviourIcons>();
        asset->icons->icon = icon;
        return std::make_shared<Cindral::Dungeon::Data::SkillInstance>(asset, false);
    };
    const auto axe = weapon(SkillType::ATTACK_MELEE, "sprites/skills/axe.png");
    const auto blaster = weapon(SkillType::ATTACK_RANGE, "sprites/skills/scorvane-blaster.png");
    app->Tick();
    auto* from = attacker->GetComponent<Cindral::Dungeon::Entities::Node>();
    auto* to = target->GetComponent<Cindral::Dungeon::Entities::Node>();
    const std::vector<std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::Step>> steps = {
        std::make_shared<Steps::StepHUDINodeAimTarget>(to, from->GetCenterPosition(), to->GetCenterPosition(), 0.6f, std::string()),
        std::make_shared<Steps::StepHUDCursorShow>(nullptr, from->GetPosition(), true, false, to->GetPosition(),
                                                   glm::vec3(0.0f, 0.05f, 0.0f), 1.0f, Engine::Color{1.0f, 0.4f, 0.2f, 1.0f}),
        std::make_shared<Steps::StepHUDCoverShow>(
            from->GetPosition(), Steps::StepHUDCoverShow::Directions{&GridConfigSquare::top, &GridConfigSquare::left}),
        std::make_shared<Steps::StepHUDGainTacticalPoint>(attacker->GetComponent<Cindral::Dungeon::Entities::INodeSkillable>(), 2),
        std::make_shared<Steps::StepHUDINodeDestroyableReanimateShow>(target->GetComponent<Cindral::Dungeon::Entities::INodeDestroyable>(), 2),
        std::make_shared<Steps::StepHUDINodeDestroyableFOVDistanceShow>(measured->GetComponent<Cindral::Dungeon::Entities::INodeDestroyable>(),
                                                                       4.5f, false, std::vector<Cindral::Dungeon::Data::ISkill*>{blaster.get(), axe.get()}),
    };
    for (const auto& step : steps) {
        step->Execute(0.0f);
        EXPECT_TRUE(step->IsCompleted()) << Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step));
    }
    TickFrames(*app, 15);

    const fs::path file = into / "battle-aim-marks-headless.png";
    fs::remove(file);
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    const auto picture = Engine::RenderContent::ReadPng(file, "battle-aim-marks-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
}

// The move and aim marks of a commander's turn on a room's floor: the outline of the cells he
// walks to freely, his path to the hovered cell, the cursor there with a tinted copy of his
// model turned along the path, and the aim line from there to a vexil warrior, photographed a few frames after they are
// drawn (the outline merged) into "battle-cursor-headless.png" (CINDRAL_SCREENSHOT_DIR, else
// the test's own folder).
TEST_F(BattleHudPhotoTest, TheCursorPreviewPathOutlineAndAimAreaPhotographedAsShown)
{
    namespace fs = std::filesystem;
    using Cindral::Dungeon::Grids::GridBorderLine3;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);

    Engine::GameObject* layers = app->Scenes().Instantiate("Tests/NodeHud/HudLayers");
    ASSERT_NE(layers, nullptr);
    UI::UIManager::containerHudBattle = layers->FindChild("HudBattle")->GetComponent<UI::UIHudContainer>();
    ActivateHud();
    view->GetGameObject()->FindChild("CameraRig")->GetTransform().SetPosition(Cell(5, 5)->Position());

    // The commander: the shipped commander model under a unit's renderer.
    Engine::GameObject* commander = scene->CreateGameObject("Commander");
    commander->GetTransform().SetPosition(Cell(3, 4)->Position());
    Engine::GameObject* model = app->Scenes().Instantiate("Units/ForgewrightModel", commander);
    ASSERT_NE(model, nullptr);
    auto* renderer = commander->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    renderer->RefreshData(false);
    // The room's floor under the walking grid, and a vexil warrior to aim at.
    Engine::GameObject* floor = scene->CreateGameObject("Floor");
    floor->GetTransform().SetPosition(glm::vec3(20.0f, -0.01f, 30.0f));
    floor->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Plane(glm::vec2(10.0f, 10.0f)));
    floor->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(app->Render().Content().LoadMaterial("Rooms/Floor"));
    Engine::GameObject* target = app->Scenes().Instantiate("Units/Renderers/Warrior");
    ASSERT_NE(target, nullptr);
    target->GetTransform().SetPosition(Cell(7, 8)->Position());
    target->GetTransform().SetEulerAngles(glm::vec3(0.0f, 210.0f, 0.0f));
    app->Tick();

    const auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // The free area: the cells within three steps of his, outlined where they meet the others.
    const auto inArea = [](int x, int z) { return std::abs(x - 3) + std::abs(z - 4) <= 3; };
    std::vector<GridBorderLine3> outline;
    for (int x = 0; x < 10; ++x) {
        for (int z = 0; z < 10; ++z) {
            if (!inArea(x, z) || !Cell(x, z)) continue;
            if (!inArea(x - 1, z)) outline.emplace_back(Cell(x, z), GridBorderLine3::POSITION::LEFT, 0.02f);
            if (!inArea(x + 1, z)) outline.emplace_back(Cell(x, z), GridBorderLine3::POSITION::RIGHT, 0.02f);
            if (!inArea(x, z + 1)) outline.emplace_back(Cell(x, z), GridBorderLine3::POSITION::TOP, 0.02f);
            if (!inArea(x, z - 1)) outline.emplace_back(Cell(x, z), GridBorderLine3::POSITION::BOTTOM, 0.02f);
        }
    }
    node->GetHud<UI::HUDLines>()->ShowLine(UI::HUDLines::BASE_MOVE_LINE, outline, Engine::Color{0.35f, 0.85f, 1.0f, 1.0f}, 4.0f,
                                          library->matAreaLine, glm::vec3(0.0f));
    const std::vector<glm::vec3> path = {Cell(3, 4)->Position(), Cell(4, 4)->Position(), Cell(5, 4)->Position(),
                                         Cell(5, 5)->Position(), Cell(5, 6)->Position()};
    node->GetHud<UI::HUDLine>()->ShowLine("Commander", path, Cindral::Dungeon::Entities::ColorConstant::defaultWorldColor, 4.0f,
                                         library->matPathLine, glm::vec3(0.0f, 0.05f, 0.0f));
    UI::HUDCursor* cursor = UI::HUDCursor::OfWorld(0);
    ASSERT_NE(cursor, nullptr);
    const glm::vec3 at = Cell(5, 6)->Position();
    cursor->Show(renderer, true, false, at, glm::vec3(0.0f), at + glm::vec3(0.0f, 0.0f, 1.0f), 1.0f,
                 Cindral::Dungeon::Entities::ColorConstant::defaultWorldColor);
    auto* aim = scene->CreateGameObject("Aim")->AddComponent<UI::HUDAimTarget>();
    aim->Show(at, Cell(7, 8)->Position(), 1.0f, std::string());
    TickFrames(*app, 15);
    ASSERT_NE(cursor->GetPreview(), nullptr) << "the commander's preview";
    EXPECT_FALSE(cursor->GetPreviewRenderers().empty());
    EXPECT_NE(UI::HUDLines::GetLineMerger(UI::HUDLines::BASE_MOVE_LINE)->GetMerged(), nullptr) << "the outline merged";

    const fs::path file = into / "battle-cursor-headless.png";
    fs::remove(file);
    app->Render().CaptureScreenshotTo(file);
    app->Tick();
    const auto picture = Engine::RenderContent::ReadPng(file, "battle-cursor-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
}

} // namespace
} // namespace WorldHudTests
