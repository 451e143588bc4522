#include "WorldHudFixture.h"

#include "entities/renderers/NodeRendererAnimatorHologram.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDCursor.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace WorldHudTests {
namespace {

class HudCursorTest : public WorldHudFixture {
protected:
    void SetUp() override
    {
        WorldHudFixture::SetUp();
        if (HasFatalFailure()) return;
        InitializeHud();
        cursor = scene->CreateGameObject("Cursor")->AddComponent<UI::HUDCursor>();
        cursor->Initialize();
    }

    // The line's points where they are drawn in the world.
    static std::vector<glm::vec3> World(const Engine::LineRenderer& line)
    {
        std::vector<glm::vec3> points;
        const glm::vec3 origin = line.GetGameObject()->GetTransform().Position();
        for (const glm::vec3& point : line.Positions()) points.push_back(origin + point);
        return points;
    }
    static bool Shown(const Engine::LineRenderer* line) { return line && line->GetGameObject()->ActiveInHierarchy(); }

    // A unit as the battle lays one out: the renderer on its root, the model under a pivot that
    // turns it, one box drawn a unit above the ground.
    Brasswick::Rendering::NodeRenderer3D* MakeUnit(const char* name, float yawDegrees)
    {
        Engine::GameObject* unit = scene->CreateGameObject(name);
        unit->GetTransform().SetPosition(glm::vec3(22.5f, 0.0f, 28.5f));
        Engine::GameObject* pivot = unit->CreateChild("Pivot");
        pivot->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, yawDegrees, 0.0f));
        Engine::GameObject* model = pivot->CreateChild("Model");
        model->AddComponent<Brasswick::Rendering::NodeRenderer3DModel>();
        Engine::GameObject* body = model->CreateChild("Body");
        body->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        body->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Box(glm::vec3(0.6f, 2.0f, 0.4f)));
        body->AddComponent<Engine::MeshRenderer>();
        auto* renderer = unit->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        renderer->RefreshData(false);
        return renderer;
    }
    static std::vector<Engine::MeshRenderer*> PreviewParts(const UI::HUDCursor& cursor)
    {
        Engine::GameObject* preview = cursor.GetPreview();
        return preview ? preview->GetComponentsInChildren<Engine::MeshRenderer>() : std::vector<Engine::MeshRenderer*>{};
    }
    void Seconds(float seconds)
    {
        const int frames = static_cast<int>(seconds * 30.0f) + 2;
        for (int i = 0; i < frames; ++i) app->Tick();
    }

    UI::HUDCursor* cursor = nullptr;
};

// What is tested: the cursor's preview of the unit it is shown for.
// Actions: show the cursor for a unit turned away, looking along -z from the cell; let the fade
//   run; show it again for the same unit, then for another; hide it.
// Expected: one copy of the unit's drawn box under the cursor at the cell plus the offset, in the
//   library's preview material, tinted with the colour, turned about the vertical only towards
//   the look-at point (the unit's own facing dropped); its opacity rises from 0 to the preview
//   share of the colour's; the same unit keeps its copy, another one gets a new copy; Hide hides.
TEST_F(HudCursorTest, ThePreviewIsATintedCopyOfTheUnitFacingTheLookAtAndFadingIn)
{
    Brasswick::Rendering::NodeRenderer3D* aldren = MakeUnit("Aldren", 90.0f);
    Brasswick::Rendering::NodeRenderer3D* drudge = MakeUnit("Drudge", 0.0f);
    const glm::vec3 cell(20.5f, 0.0f, 30.5f);
    const glm::vec3 offset(0.0f, 0.25f, 0.0f);
    const glm::vec3 lookAt = cell + glm::vec3(0.0f, 4.0f, -3.0f);
    const Engine::Color colour{0.2f, 0.8f, 1.0f, 0.8f};

    cursor->Show(aldren, true, false, cell, offset, lookAt, 1.0f, colour);
    Engine::GameObject* preview = cursor->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->ActiveInHierarchy());
    EXPECT_EQ(cursor->GetPreviewSource(), aldren);
    const auto parts = PreviewParts(*cursor);
    ASSERT_EQ(parts.size(), 1u) << "one copy of the one drawn box";
    ASSERT_NE(cursor->GetPreviewMaterial(), nullptr);
    EXPECT_EQ(parts[0]->SharedMaterial(), cursor->GetPreviewMaterial());
    const auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(cursor->GetPreviewMaterial()->name, app->Render().Content().LoadMaterial(library->matHUDCursorPreview)->name);
    EXPECT_LT(glm::distance(preview->GetTransform().Position(), cell + offset), 1e-4f);
    const glm::vec3 forward = preview->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "turned about the vertical only";
    EXPECT_NEAR(glm::dot(forward, glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-4f) << "facing the look-at point";
    const glm::vec3 box = parts[0]->GetGameObject()->GetTransform().Position();
    EXPECT_LT(glm::distance(box, cell + offset + glm::vec3(0.0f, 1.0f, 0.0f)), 1e-4f) << "the box keeps its height";
    EXPECT_NEAR(cursor->GetPreviewColor().a, 0.0f, 1e-4f) << "the fade starts from nothing";

    Seconds(UI::HUDCursor::FADE_SECONDS);
    const Engine::Color shown = cursor->GetPreviewMaterial()->GetColor("_Color");
    EXPECT_NEAR(shown.r, colour.r, 1e-4f);
    EXPECT_NEAR(shown.g, colour.g, 1e-4f);
    EXPECT_NEAR(shown.b, colour.b, 1e-4f);
    EXPECT_NEAR(shown.a, colour.a * UI::HUDCursor::PREVIEW_ALPHA, 1e-4f) << "faded in";

    cursor->Show(aldren, false, false, cell + glm::vec3(1.0f, 0.0f, 0.0f), offset, lookAt, 1.0f, colour);
    EXPECT_EQ(cursor->GetPreview(), preview) << "the same unit keeps its copy";
    cursor->Show(drudge, false, false, cell, offset, lookAt, 1.0f, colour);
    ASSERT_NE(cursor->GetPreview(), nullptr);
    EXPECT_NE(cursor->GetPreview(), preview) << "another unit gets its own copy";
    EXPECT_EQ(cursor->GetPreviewSource(), drudge);
    app->Tick();
    EXPECT_EQ(PreviewParts(*cursor).size(), 1u) << "the old copy is gone";

    cursor->Hide();
    EXPECT_FALSE(cursor->GetPreview()->ActiveInHierarchy());
}

// What is tested: the preview plays the hologram controller a model names.
// Actions: give the unit's model a hologram part with a controller, show the cursor for it.
// Expected: the copy of that model carries an animator with that controller.
TEST_F(HudCursorTest, ThePreviewPlaysTheModelsHologramController)
{
    Brasswick::Rendering::NodeRenderer3D* unit = MakeUnit("Aldren", 0.0f);
    auto* model = unit->GetModels().front();
    auto* hologram = model->GetGameObject()->AddComponent<Cindral::Dungeon::Entities::NodeRendererAnimatorHologram>();
    hologram->animatorController = app->Animation().LoadController("NodeRendererModel");
    ASSERT_NE(hologram->animatorController, nullptr);
    cursor->Show(unit, true, false, glm::vec3(20.5f, 0.0f, 30.5f), glm::vec3(0.0f), glm::vec3(21.5f, 0.0f, 30.5f), 1.0f,
                 Engine::Color{1, 1, 1, 1});
    ASSERT_NE(cursor->GetPreview(), nullptr);
    auto* animator = cursor->GetPreview()->GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(&animator->Controller(), hologram->animatorController.get());
}

// What is tested: what the cursor does without a unit or without the preview material.
// Actions: show it with no renderer; then, with the library's preview field emptied, show it
//   twice for a unit.
// Expected: no renderer: the tile and mark, no preview, nothing logged; no material: no preview,
//   one warning naming the library field, the tile and mark still drawn.
TEST_F(HudCursorTest, WithoutAUnitOrThePreviewMaterialOnlyTheTileAndMarkShow)
{
    const glm::vec3 cell(20.5f, 0.0f, 30.5f);
    log.entries.clear();
    cursor->Show(nullptr, true, false, cell, glm::vec3(0.0f), cell, 1.0f, Engine::Color{1, 1, 1, 1});
    EXPECT_EQ(cursor->GetPreview(), nullptr);
    EXPECT_TRUE(Shown(cursor->GetTile()));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);

    auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    ASSERT_NE(library, nullptr);
    const std::string kept = library->matHUDCursorPreview;
    library->matHUDCursorPreview.clear();
    Brasswick::Rendering::NodeRenderer3D* unit = MakeUnit("Aldren", 0.0f);
    for (int i = 0; i < 2; ++i) cursor->Show(unit, true, false, cell, glm::vec3(0.0f), cell, 1.0f, Engine::Color{1, 1, 1, 1});
    library->matHUDCursorPreview = kept;
    EXPECT_EQ(cursor->GetPreview(), nullptr);
    EXPECT_TRUE(Shown(cursor->GetTile()));
    EXPECT_TRUE(Shown(cursor->GetMark()));
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"matHUDCursorPreview"}), 1);
}

// What is tested: what the cursor draws for its flags and look-at point.
// Actions: per row, show the cursor on a cell with the row's tile flag, scale and look-at point.
// Expected: the tile only with the flag, a square of the scale on the cell; the mark a ring at
//   the cell plus the offset, with a pointer towards the look-at point (turned only about the
//   vertical) unless it looks straight down at its own cell; Hide takes both off.
TEST_F(HudCursorTest, TheTileShowsOnlyWhenAskedAndTheMarkPointsAtTheLookAt)
{
    const glm::vec3 cell(20.5f, 0.0f, 30.5f);
    const glm::vec3 offset(0.0f, 1.5f, 0.0f);
    const Engine::Color colour{0.3f, 0.9f, 0.8f, 1.0f};
    const struct {
        const char* what;
        bool tile;
        float scale;
        glm::vec3 lookAt;
        bool pointer;
    } rows[] = {
        {"a tiled cursor looking along +x", true, 2.0f, cell + glm::vec3(3.0f, 5.0f, 0.0f), true},
        {"no tile, looking at its own cell", false, 1.0f, cell, false},
        {"no tile, looking along -z", false, 1.0f, cell + glm::vec3(0.0f, 0.0f, -2.0f), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        cursor->Show(nullptr, row.tile, false, cell, offset, row.lookAt, row.scale, colour);
        ASSERT_TRUE(Shown(cursor->GetMark()));
        EXPECT_EQ(Shown(cursor->GetTile()), row.tile);
        if (row.tile) {
            const auto square = World(*cursor->GetTile());
            ASSERT_EQ(square.size(), 5u) << "a closed square";
            for (const glm::vec3& corner : square) {
                EXPECT_NEAR(std::abs(corner.x - cell.x), 0.5f * row.scale, 1e-4f);
                EXPECT_NEAR(std::abs(corner.z - cell.z), 0.5f * row.scale, 1e-4f);
            }
        }
        const auto mark = World(*cursor->GetMark());
        const glm::vec3 centre = cell + offset;
        ASSERT_EQ(mark.size(), row.pointer ? 14u : 13u);
        EXPECT_NEAR(glm::distance(mark.front(), centre), 0.3f, 1e-4f) << "a ring around the centre";
        if (row.pointer) {
            const glm::vec3 tip = mark.back() - centre;
            const glm::vec3 towards = glm::normalize(glm::vec3(row.lookAt.x - centre.x, 0.0f, row.lookAt.z - centre.z));
            EXPECT_NEAR(tip.y, 0.0f, 1e-4f) << "turned only about the vertical";
            EXPECT_NEAR(glm::dot(glm::normalize(tip), towards), 1.0f, 1e-4f);
        }
        EXPECT_EQ(cursor->GetMark()->startColor, colour);
    }
    cursor->Hide();
    EXPECT_FALSE(Shown(cursor->GetMark()));
    EXPECT_FALSE(Shown(cursor->GetTile()));
}

} // namespace
} // namespace WorldHudTests
