#include "WorldHudFixture.h"

#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/GridConfigSquare.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "tasks/mission/SoundLibrary.h"
#include "tools/PreviewDisable.h"
#include "ui/HUDLibrary.h"
#include "ui/NodeDungeonPointerPreview.h"
#include "ui/battle/HUDGamepadCursor.h"
#include "ui/hud/HUDAimTarget.h"
#include "ui/hud/HUDCover.h"
#include "ui/hud/HUDHoverable.h"
#include "ui/hud/HUDLine.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace WorldHudTests {
namespace {

using Cindral::Dungeon::Grids::GridConfigSquare;

class HudAimCoverMarksTest : public WorldHudFixture {
protected:
    void SetUp() override
    {
        WorldHudFixture::SetUp();
        if (HasFatalFailure()) return;
        InitializeHud();
    }
    static bool Shown(const Engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
};

// What is tested: the aim line's points, look and life.
// Actions: per row, show the aim line between the row's points with a height offset; then hide
//   it, a frame, and show it again with a material named.
// Expected: the destination first, then one point per whole unit of distance back towards the
//   start, then the start twice (below 0.5 apart: destination and start alone), all raised by
//   the offset; one line "AimLine", 10 points wide, in the library's aim material by default;
//   Hide destroys it and the next Show makes a new one in the named material.
TEST_F(HudAimCoverMarksTest, TheAimLineRunsFromTheTargetBackToTheAttackerOnePointPerUnit)
{
    auto* aim = scene->CreateGameObject("Aim")->AddComponent<UI::HUDAimTarget>();
    const float raise = 0.5f;
    const glm::vec3 start(18.0f, 0.0f, 28.0f);
    const struct {
        const char* what;
        glm::vec3 destination;
        std::vector<glm::vec3> points;
    } rows[] = {
        {"0.4 apart", start + glm::vec3(0.4f, 0.0f, 0.0f), {start + glm::vec3(0.4f, 0.0f, 0.0f), start}},
        {"3 apart", start + glm::vec3(0.0f, 0.0f, 3.0f),
         {start + glm::vec3(0.0f, 0.0f, 3.0f), start + glm::vec3(0.0f, 0.0f, 2.0f), start + glm::vec3(0.0f, 0.0f, 1.0f), start, start}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        aim->Show(start, row.destination, raise, std::string());
        Engine::LineRenderer* line = aim->GetLine();
        ASSERT_NE(line, nullptr);
        const glm::vec3 origin = line->GetGameObject()->GetTransform().Position();
        ASSERT_EQ(line->Positions().size(), row.points.size());
        for (std::size_t i = 0; i < row.points.size(); ++i) {
            EXPECT_LT(glm::distance(origin + line->Positions()[i], row.points[i] + glm::vec3(0.0f, raise, 0.0f)), 1e-4f) << i;
        }
    }
    Engine::LineRenderer* line = aim->GetLine();
    EXPECT_EQ(line->GetGameObject()->Name(), "AimLine");
    EXPECT_FLOAT_EQ(line->startWidth, UI::HUDLine::WorldWidth(10.0f));
    const auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(line->SharedMaterial(), app->Render().Content().LoadMaterial(library->matLineAimTarget));

    Engine::GameObject* first = line->GetGameObject();
    aim->Hide();
    EXPECT_EQ(aim->GetLine(), nullptr);
    EXPECT_TRUE(first->IsDestroyPending()) << "destroyed";
    app->Tick();
    aim->Show(start, start + glm::vec3(2.0f, 0.0f, 0.0f), raise, "HUD/AimLineAlly");
    ASSERT_NE(aim->GetLine(), nullptr) << "a new line";
    EXPECT_EQ(aim->GetLine()->SharedMaterial(), app->Render().Content().LoadMaterial("HUD/AimLineAlly"));
}

// What is tested: the cover icons of a cell.
// Actions: per row, show the world HUD's cover at a cell with the row's covered directions;
//   then hide it.
// Expected: each square side shows its own icon, a diagonal none; the cover stands on the cell;
//   Hide takes the element and every icon off.
TEST_F(HudAimCoverMarksTest, EachCoveredSideShowsItsIconAndADiagonalNone)
{
    auto* cover = node->GetHud<UI::HUDCover>();
    ASSERT_NE(cover, nullptr);
    using Side = UI::HUDCover::Side;
    const struct {
        const char* what;
        std::vector<const Cindral::Dungeon::Grids::IGridNodeDirection*> covered;
        std::vector<Side> shown;
    } rows[] = {
        {"top and right", {&GridConfigSquare::top, &GridConfigSquare::right}, {Side::TOP, Side::RIGHT}},
        {"left and bottom", {&GridConfigSquare::left, &GridConfigSquare::bottom}, {Side::LEFT, Side::BOTTOM}},
        {"a diagonal", {&GridConfigSquare::topLeft}, {}},
        {"a diagonal beside a side", {&GridConfigSquare::bottomRight, &GridConfigSquare::bottom}, {Side::BOTTOM}},
    };
    const glm::vec3 at = Cell(4, 4)->Position();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        cover->Show(at, row.covered);
        EXPECT_TRUE(Shown(cover->GetGameObject()));
        EXPECT_LT(glm::distance(cover->GetGameObject()->GetTransform().Position(), at), 1e-4f);
        for (Side side : {Side::TOP, Side::LEFT, Side::BOTTOM, Side::RIGHT}) {
            const bool wanted = std::find(row.shown.begin(), row.shown.end(), side) != row.shown.end();
            ASSERT_NE(cover->Icon(side), nullptr);
            EXPECT_EQ(cover->Icon(side)->ActiveSelf(), wanted) << side;
        }
    }
    cover->Hide();
    EXPECT_FALSE(cover->GetGameObject()->ActiveSelf());
    for (Side side : {Side::TOP, Side::LEFT, Side::BOTTOM, Side::RIGHT}) EXPECT_FALSE(cover->Icon(side)->ActiveSelf()) << side;
}

// What is tested: the gamepad cursor's looks.
// Actions: from the shipped template, per row set the state (or none) after the row's start.
// Expected: MOVE shows only the move look, ATTACK only the attack look, NONE neither; no value
//   leaves the looks as they were.
TEST_F(HudAimCoverMarksTest, TheGamepadCursorShowsTheLookOfItsStateAndNoValueKeepsThem)
{
    using STATE = UI::HUDGamepadCursor::STATE;
    Engine::GameObject* made = app->Scenes().Instantiate("HUD/GamepadCursor");
    ASSERT_NE(made, nullptr);
    auto* pad = made->GetComponent<UI::HUDGamepadCursor>();
    ASSERT_TRUE(pad && pad->ContainerMove() && pad->ContainerAttack());
    pad->Show();
    pad->MoveTo(Cell(3, 3)->Position());
    EXPECT_TRUE(made->ActiveSelf());
    EXPECT_EQ(made->GetTransform().Position(), Cell(3, 3)->Position());
    const struct {
        const char* what;
        std::optional<STATE> before;
        std::optional<STATE> state;
        bool move;
        bool attack;
    } rows[] = {
        {"move", std::nullopt, STATE::MOVE, true, false},
        {"attack after move", STATE::MOVE, STATE::ATTACK, false, true},
        {"none after attack", STATE::ATTACK, STATE::NONE, false, false},
        {"no value after move", STATE::MOVE, std::nullopt, true, false},
        {"no value after attack", STATE::ATTACK, std::nullopt, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        pad->SetState(row.before);
        pad->SetState(row.state);
        EXPECT_EQ(pad->ContainerMove()->ActiveSelf(), row.move);
        EXPECT_EQ(pad->ContainerAttack()->ActiveSelf(), row.attack);
    }
    pad->Hide();
    EXPECT_FALSE(made->ActiveSelf());
}

// What is tested: the hover mark's sound.
// Actions: hover a unit's mark once; unhover it.
// Expected: the mark shows and the rollover sound plays once, attached to the object flat
//   sounds hang on; unhovered it is off and nothing more plays.
TEST_F(HudAimCoverMarksTest, HoverPlaysTheRolloverOnceOnTheFlatSoundsObject)
{
    auto& recorder = dynamic_cast<Engine::RecordingAudioBackend&>(app->Audio().Backend());
    Engine::GameObject* flat = scene->CreateGameObject("FlatSounds");
    Brasswick::Sound::SoundLibrary::attached = flat;
    auto* hover = scene->CreateGameObject("Hover")->AddComponent<UI::HUDHoverable>();
    hover->Initialize();
    recorder.Clear();
    hover->Hover();
    hover->UnHover();
    Brasswick::Sound::SoundLibrary::attached.Reset();
    std::vector<std::string> played;
    for (const Engine::AudioCall& call : recorder.Calls()) {
        if (call.kind == Engine::AudioCall::Kind::OneShot || call.kind == Engine::AudioCall::Kind::OneShotAttached) {
            played.push_back(call.path + "^" + call.attachedObject);
        }
    }
    EXPECT_EQ(played, std::vector<std::string>{std::string(UI::HUDHoverable::SOUND_ROLLOVER) + "^FlatSounds"});
    EXPECT_FALSE(hover->GetGameObject()->ActiveSelf());
}

// What is tested: the map figure's copy of a model.
// Actions: show the figure for a model with a marked part in one material; again in another;
//   then for another model.
// Expected: every slot of every copied renderer takes the material, the marked part is copied
//   switched off and not recoloured; the same model only recolours (same copy); another model
//   rebuilds the copy.
TEST_F(HudAimCoverMarksTest, TheMapFigureRecoloursTheSameModelAndRebuildsForAnother)
{
    const auto makeModel = [&](const char* name) {
        Engine::GameObject* unit = scene->CreateGameObject(name);
        Engine::GameObject* model = unit->CreateChild("Model");
        auto* part = model->AddComponent<Brasswick::Rendering::NodeRenderer3DModel>();
        Engine::GameObject* body = model->CreateChild("Body");
        body->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Box(glm::vec3(0.5f)));
        body->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
            {Engine::Material::Create("Cindral/Unlit"), Engine::Material::Create("Cindral/Unlit")});
        Engine::GameObject* glow = model->CreateChild("Glow");
        glow->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Box(glm::vec3(0.2f)));
        glow->AddComponent<Engine::MeshRenderer>();
        glow->AddComponent<Cindral::Tools::PreviewDisable>();
        return part;
    };
    auto* aldren = makeModel("Aldren");
    auto* drudge = makeModel("Drudge");
    auto* figure = scene->CreateGameObject("Figure")->AddComponent<UI::NodeDungeonPointerPreview>();
    const auto material = [&](const char* name) { return app->Render().Content().LoadMaterial(name); };

    figure->Show(aldren, "HUD/PathLine");
    EXPECT_TRUE(figure->GetGameObject()->ActiveSelf());
    ASSERT_EQ(figure->GetPreviewRenderers().size(), 1u) << "the marked part is left out";
    Engine::Renderer* body = figure->GetPreviewRenderers().front().Get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->SharedMaterials(), (Engine::Renderer::MaterialList{material("HUD/PathLine"), material("HUD/PathLine")}));
    Engine::GameObject* copy = figure->GetGameObject()->GetChild(0);
    Engine::GameObject* glow = copy->FindChild("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_EQ(glow->GetComponent<Engine::MeshRenderer>()->SharedMaterial(), nullptr) << "not recoloured";

    figure->Show(aldren, "HUD/AimLine");
    EXPECT_EQ(figure->GetPreviewRenderers().front().Get(), body) << "the same copy";
    EXPECT_EQ(body->SharedMaterial(), material("HUD/AimLine"));

    figure->Show(drudge, "HUD/AimLine");
    ASSERT_EQ(figure->GetPreviewRenderers().size(), 1u);
    EXPECT_NE(figure->GetPreviewRenderers().front().Get(), body) << "rebuilt";
    EXPECT_TRUE(copy->IsDestroyPending());
    EXPECT_EQ(figure->shownModel.Get(), drudge);
}

} // namespace
} // namespace WorldHudTests
