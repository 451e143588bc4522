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
#include "tools/PreviewDisable.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDCursor.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <vector>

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
    void TearDown() override
    {
        UI::HUDCursor::previewOnlyWhenForced = false;
        WorldHudFixture::TearDown();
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
    // turns it, a body box a unit above the ground with `slots` materials, and, when asked, a
    // gun part marked to stay out of previews.
    Brasswick::Rendering::NodeRenderer3D* MakeUnit(const char* name, float yawDegrees, int slots = 1, bool markedGun = false)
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
        std::vector<std::shared_ptr<Engine::Material>> own;
        for (int i = 0; i < slots; ++i) own.push_back(Engine::Material::Create("Cindral/Unlit"));
        body->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(own);
        if (markedGun) {
            Engine::GameObject* gun = model->CreateChild("Gun");
            gun->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Box(glm::vec3(0.1f, 0.1f, 0.6f)));
            gun->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(gunMaterial);
            gun->AddComponent<Cindral::Tools::PreviewDisable>();
        }
        auto* renderer = unit->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        renderer->RefreshData(false);
        return renderer;
    }
    std::vector<Engine::MeshRenderer*> PreviewParts() const
    {
        std::vector<Engine::MeshRenderer*> parts;
        for (const auto& held : cursor->GetPreviewRenderers()) {
            if (auto* part = dynamic_cast<Engine::MeshRenderer*>(held.Get())) parts.push_back(part);
        }
        return parts;
    }
    void Show(Brasswick::Rendering::NodeRenderer3D* unit, Engine::Color colour, glm::vec3 lookAt = glm::vec3(20.5f, 0.0f, 27.5f),
              bool force = false)
    {
        cursor->Show(unit, true, force, cell, offset, lookAt, 1.0f, colour);
    }

    const glm::vec3 cell{20.5f, 0.0f, 30.5f};
    const glm::vec3 offset{0.0f, 0.25f, 0.0f};
    std::shared_ptr<Engine::Material> gunMaterial = Engine::Material::Create("Cindral/Unlit");
    UI::HUDCursor* cursor = nullptr;
};

// What is tested: the preview's copy of the unit and its material copies.
// Actions: show the cursor for a unit turned away, twice in two colours; then for another unit
//   with two material slots.
// Expected: one copy of the unit's box at the cell plus the offset, every slot a copy of the
//   library's preview material tinted with the colour ("_Color" at the preview share of its
//   opacity, "_Color2" the colour); the same unit keeps its copy and materials and only
//   retints; another one frees the first unit's copies at once (nothing holds them) and holds
//   exactly one copy per slot of the new unit.
TEST_F(HudCursorTest, TheSameUnitOnlyRetintsAnotherFreesTheOldCopiesFirst)
{
    Brasswick::Rendering::NodeRenderer3D* aldren = MakeUnit("Aldren", 90.0f);
    Brasswick::Rendering::NodeRenderer3D* drudge = MakeUnit("Drudge", 0.0f, 2);
    const Engine::Color blue{0.2f, 0.8f, 1.0f, 0.8f};
    const Engine::Color red{1.0f, 0.2f, 0.1f, 1.0f};
    const auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    ASSERT_NE(library, nullptr);
    const std::string previewName = app->Render().Content().LoadMaterial(library->matHUDCursorPreview)->name;

    Show(aldren, blue);
    Engine::GameObject* preview = cursor->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->ActiveInHierarchy());
    EXPECT_EQ(cursor->GetPreviewSource(), aldren);
    ASSERT_EQ(PreviewParts().size(), 1u);
    ASSERT_EQ(cursor->GetCurrentMaterials().size(), 1u);
    std::shared_ptr<Engine::Material> first = cursor->GetCurrentMaterials().front();
    EXPECT_EQ(PreviewParts()[0]->SharedMaterial(), first);
    EXPECT_EQ(first->name, previewName);
    const glm::vec3 box = PreviewParts()[0]->GetGameObject()->GetTransform().Position();
    EXPECT_LT(glm::distance(box, cell + offset + glm::vec3(0.0f, 1.0f, 0.0f)), 1e-4f) << "the box keeps its height";
    EXPECT_EQ(first->GetColor("_Color2"), blue);
    EXPECT_NEAR(first->GetColor("_Color").a, blue.a * UI::HUDCursor::PREVIEW_ALPHA, 1e-5f);
    EXPECT_FLOAT_EQ(first->GetFloat("_Fade"), 1.0f) << "fully visible at once";

    Show(aldren, red);
    EXPECT_EQ(cursor->GetPreview(), preview) << "the same unit keeps its copy";
    ASSERT_EQ(cursor->GetCurrentMaterials().size(), 1u);
    EXPECT_EQ(cursor->GetCurrentMaterials().front(), first) << "and its materials";
    EXPECT_EQ(first->GetColor("_Color2"), red) << "retinted";

    const std::weak_ptr<Engine::Material> gone = first;
    first.reset();
    Show(drudge, blue);
    EXPECT_TRUE(gone.expired()) << "the old material copy is freed before the new preview";
    ASSERT_NE(cursor->GetPreview(), nullptr);
    EXPECT_NE(cursor->GetPreview(), preview);
    EXPECT_EQ(cursor->GetPreviewSource(), drudge);
    ASSERT_EQ(PreviewParts().size(), 1u);
    EXPECT_EQ(cursor->GetCurrentMaterials().size(), 2u) << "one copy per slot of the new unit";
    EXPECT_EQ(PreviewParts()[0]->SharedMaterials().size(), 2u);
    EXPECT_NE(PreviewParts()[0]->SharedMaterials()[0], PreviewParts()[0]->SharedMaterials()[1]);
    app->Tick();
    EXPECT_EQ(cursor->GetPreviewHolder()->ChildCount(), 1u) << "the old copy is gone";
}

// What is tested: the parts a preview leaves out, and what the copy plays.
// Actions: a unit whose gun carries PreviewDisable and whose model has an animator (Speed 2.5,
//   Walk on) and a hologram holder naming a controller; show the cursor for it; one frame.
// Expected: the gun is copied switched off and left out of the tinted renderers, keeping the
//   unit's own material; the copy's animator plays the hologram controller and starts from the
//   unit's parameter values.
TEST_F(HudCursorTest, MarkedPartsStayOutAndTheCopyPlaysTheHologramWithTheUnitsValues)
{
    Brasswick::Rendering::NodeRenderer3D* unit = MakeUnit("Aldren", 0.0f, 1, true);
    Engine::GameObject* model = unit->GetModels().front()->GetGameObject();
    auto* animator = model->AddComponent<Engine::Animator>();
    ASSERT_TRUE(animator->SetController("NodeRendererModel"));
    app->Tick();
    animator->SetFloat("Speed", 2.5f);
    animator->SetBool("Walk", true);
    auto* hologram = model->AddComponent<Cindral::Dungeon::Entities::NodeRendererAnimatorHologram>();
    hologram->animatorController = app->Animation().LoadController("NodeRendererModel");
    ASSERT_NE(hologram->animatorController, nullptr);

    Show(unit, Engine::Color{0.3f, 1.0f, 0.6f, 1.0f});
    ASSERT_NE(cursor->GetPreview(), nullptr);
    Engine::GameObject* gun = cursor->GetPreview()->FindChild("Gun");
    ASSERT_NE(gun, nullptr) << "the marked part is copied";
    EXPECT_FALSE(gun->ActiveSelf()) << "switched off";
    ASSERT_NE(gun->GetComponent<Engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(gun->GetComponent<Engine::MeshRenderer>()->SharedMaterial(), gunMaterial) << "untinted";
    ASSERT_EQ(PreviewParts().size(), 1u) << "only the body is tinted";
    EXPECT_EQ(PreviewParts()[0]->GetGameObject()->Name(), "Body");

    app->Tick();
    auto* copied = cursor->GetPreview()->GetComponent<Engine::Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(&copied->Controller(), hologram->animatorController.get());
    EXPECT_FLOAT_EQ(copied->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(copied->GetBool("Walk"));
}

// What is tested: where the cursor stands, how it turns, and how Hide takes it away.
// Actions: show it with a look-at point above and behind the cell; hide it twice; show it
//   again on another cell.
// Expected: the cursor at the cell plus the offset, the preview turned about the vertical only,
//   facing the look-at point; each Hide lifts it 100000 more (still active) with its parts
//   off; the next Show puts it on its new cell with its preview on.
TEST_F(HudCursorTest, ThePreviewTurnsOnlyAboutTheVerticalAndHideLiftsItEachTime)
{
    Brasswick::Rendering::NodeRenderer3D* unit = MakeUnit("Aldren", 90.0f);
    Show(unit, Engine::Color{1, 1, 1, 1}, cell + glm::vec3(0.0f, 4.0f, -3.0f));
    Engine::Transform& placed = cursor->GetGameObject()->GetTransform();
    EXPECT_LT(glm::distance(placed.Position(), cell + offset), 1e-4f);
    ASSERT_NE(cursor->GetPreview(), nullptr);
    const glm::vec3 forward = cursor->GetPreview()->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "turned about the vertical only";
    EXPECT_NEAR(glm::dot(forward, glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-4f) << "facing the look-at point";

    cursor->Hide();
    cursor->Hide();
    EXPECT_NEAR(placed.Position().y, cell.y + offset.y + 2.0f * UI::HUDCursor::HIDE_LIFT, 1e-2f) << "each Hide lifts it";
    EXPECT_TRUE(cursor->GetGameObject()->ActiveSelf()) << "the cursor object stays active";
    EXPECT_FALSE(cursor->GetPreview()->ActiveInHierarchy());
    EXPECT_FALSE(Shown(cursor->GetTile()));
    EXPECT_FALSE(Shown(cursor->GetMark()));

    const glm::vec3 next = cell + glm::vec3(1.0f, 0.0f, 0.0f);
    cursor->Show(unit, true, false, next, offset, next + glm::vec3(1.0f, 0.0f, 0.0f), 1.0f, Engine::Color{1, 1, 1, 1});
    EXPECT_LT(glm::distance(placed.Position(), next + offset), 1e-4f) << "put back";
    EXPECT_TRUE(cursor->GetPreview()->ActiveInHierarchy());
    EXPECT_TRUE(Shown(cursor->GetTile()));
}

// What is tested: a console, where the preview is shown only when the caller forces it.
// Actions: with the console rule on, show the cursor for a unit in blue; then unforced for
//   another unit in red; then forced for it.
// Expected: unforced: no preview and the tile keeps the blue it had; forced: the preview.
TEST_F(HudCursorTest, OnAConsoleOnlyAForcedPreviewShowsAndTheTileKeepsItsColour)
{
    UI::HUDCursor::previewOnlyWhenForced = true;
    const Engine::Color blue{0.2f, 0.8f, 1.0f, 1.0f};
    const Engine::Color red{1.0f, 0.2f, 0.1f, 1.0f};
    Show(MakeUnit("Aldren", 0.0f), blue, cell, true);
    ASSERT_NE(cursor->GetPreview(), nullptr);
    ASSERT_TRUE(cursor->GetTile());
    EXPECT_EQ(cursor->GetTile()->startColor, blue);

    Brasswick::Rendering::NodeRenderer3D* drudge = MakeUnit("Drudge", 0.0f);
    Show(drudge, red, cell, false);
    EXPECT_EQ(cursor->GetPreview(), nullptr) << "no preview";
    EXPECT_TRUE(cursor->GetPreviewRenderers().empty());
    EXPECT_EQ(cursor->GetTile()->startColor, blue) << "the tile keeps its colour";

    UI::HUDCursor::previewOnlyWhenForced = false;
    Show(MakeUnit("Warden", 0.0f), red, cell, false);
    EXPECT_NE(cursor->GetPreview(), nullptr) << "off a console the preview always shows";
    EXPECT_EQ(cursor->GetTile()->startColor, red);
}

// What is tested: what the cursor does without a unit or without the preview material.
// Actions: show it with no renderer; then, with the library's preview field emptied, show it
//   twice for a unit.
// Expected: no renderer: the tile and mark, no preview, nothing logged; no material: no preview,
//   one warning naming the library field, the tile and mark still drawn.
TEST_F(HudCursorTest, WithoutAUnitOrThePreviewMaterialOnlyTheTileAndMarkShow)
{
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
// Actions: per row, show the cursor for a unit on a cell with the row's tile flag, scale and
//   look-at point.
// Expected: the tile only with the flag, a square of the scale on the cell; the mark a ring at
//   the cell plus the offset, with a pointer towards the look-at point (turned only about the
//   vertical) unless it looks straight down at its own cell, both in the colour; Hide takes
//   both off.
TEST_F(HudCursorTest, TheTileShowsOnlyWhenAskedAndTheMarkPointsAtTheLookAt)
{
    const glm::vec3 raised(0.0f, 1.5f, 0.0f);
    const Engine::Color colour{0.3f, 0.9f, 0.8f, 1.0f};
    Brasswick::Rendering::NodeRenderer3D* unit = MakeUnit("Aldren", 0.0f);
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
        cursor->Show(unit, row.tile, false, cell, raised, row.lookAt, row.scale, colour);
        ASSERT_TRUE(Shown(cursor->GetMark()));
        EXPECT_EQ(Shown(cursor->GetTile()), row.tile);
        if (row.tile) {
            const auto square = World(*cursor->GetTile());
            ASSERT_EQ(square.size(), 5u) << "a closed square";
            for (const glm::vec3& corner : square) {
                EXPECT_NEAR(std::abs(corner.x - cell.x), 0.5f * row.scale, 1e-4f);
                EXPECT_NEAR(std::abs(corner.z - cell.z), 0.5f * row.scale, 1e-4f);
            }
            EXPECT_EQ(cursor->GetTile()->startColor, colour);
        }
        const auto mark = World(*cursor->GetMark());
        const glm::vec3 centre = cell + raised;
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
