#include "UITestSupport.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <limits>

namespace UITests {

namespace {

class LayoutTest : public UIFixture {
protected:
    LayoutTest() : UIFixture(1920, 1080) {}

    // A canvas scaled from 1280x720 to the 1920x1080 screen (factor 1.5) with a 400x300
    // panel whose top-left sits 20 right and 30 down from the canvas's top-left.
    RectTransform* ScaledPanel()
    {
        Canvas* canvas = MakeCanvas("Canvas");
        auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
        scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1280.0f, 720.0f});
        RectTransform* panel = Widget("Panel", canvas->GetGameObject(), {400.0f, 300.0f});
        panel->SetAnchorMin({0.0f, 1.0f});
        panel->SetAnchorMax({0.0f, 1.0f});
        panel->SetPivot({0.0f, 1.0f});
        panel->SetAnchoredPosition({20.0f, -30.0f});
        return panel;
    }
};

} // namespace

TEST_F(LayoutTest, GridWithPaddingInScaledCanvasGivesExactScreenRects)
{
    struct Case {
        const char* name;
        TextAnchor alignment;
        GridLayoutGroup::Constraint constraint;
        float firstX;    // panel-local x of the first column
        float firstTop;  // panel-local distance from the top to the first row
    };
    // Panel inner box: 380 x 280 (padding 10, 10, 20, 0); 3 x 2 cells of 100 x 50, spacing 5, 8.
    const Case cases[] = {
        {"upper left, three fixed columns", TextAnchor::UpperLeft, GridLayoutGroup::Constraint::FixedColumnCount,
         10.0f, 20.0f},
        {"middle centre, flexible (three fit)", TextAnchor::MiddleCenter, GridLayoutGroup::Constraint::Flexible,
         10.0f + (380.0f - 310.0f) * 0.5f, 20.0f + (280.0f - 108.0f) * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* panel = ScaledPanel();
        auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->SetPadding({10.0f, 10.0f, 20.0f, 0.0f});
        grid->SetCellSize({100.0f, 50.0f});
        grid->SetSpacing({5.0f, 8.0f});
        grid->SetConstraint(c.constraint, 3);
        grid->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) cells.push_back(Widget("Cell" + std::to_string(i), panel->GetGameObject()));
        Layout();

        // The panel's top-left on screen: (0 + 1.5 * 20, 1080 - 1.5 * 30).
        ExpectRect(panel->ScreenRect(), {30.0f, 1035.0f - 450.0f, 600.0f, 450.0f}, "panel");
        for (int i = 0; i < 5; ++i) {
            const int column = i % 3, row = i / 3;
            const float left = 30.0f + 1.5f * (c.firstX + 105.0f * column);
            const float top = 1035.0f - 1.5f * (c.firstTop + 58.0f * row);
            ExpectRect(cells[i]->ScreenRect(), {left, top - 75.0f, 150.0f, 75.0f}, "cell " + std::to_string(i));
        }
        GameObject::DestroyImmediate(panel->GetGameObject()->Parent());
    }
}

TEST_F(LayoutTest, HorizontalGroupControlsAndExpandsChildren)
{
    RectTransform* panel = ScaledPanel();
    auto* row = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({10.0f, 10.0f, 10.0f, 10.0f});
    row->SetSpacing(20.0f);
    RectTransform* a = Widget("A", panel->GetGameObject(), {50.0f, 40.0f});
    RectTransform* b = Widget("B", panel->GetGameObject(), {70.0f, 40.0f});

    // Sizes kept, spare room (380 - 140 = 240) shared into the slots.
    row->SetChildControl(false, false);
    row->SetChildForceExpand(true, false);
    Layout();
    EXPECT_FLOAT_EQ(a->ScreenRect().x, 30.0f + 1.5f * 10.0f);
    EXPECT_FLOAT_EQ(b->ScreenRect().x, 30.0f + 1.5f * (10.0f + 50.0f + 120.0f + 20.0f));
    EXPECT_FLOAT_EQ(b->RectSize().x, 70.0f);

    // Sizes controlled (preferred 0 without layout elements) and expanded on both axes.
    row->SetChildControl(true, true);
    row->SetChildForceExpand(true, true);
    Layout();
    EXPECT_FLOAT_EQ(a->RectSize().x, 180.0f);
    EXPECT_FLOAT_EQ(b->RectSize().x, 180.0f);
    EXPECT_FLOAT_EQ(b->RectSize().y, 280.0f);
    EXPECT_FLOAT_EQ(b->ScreenRect().x, 30.0f + 1.5f * (10.0f + 180.0f + 20.0f));
}

TEST_F(LayoutTest, SizeFitterWrapsVerticalGroupAndTellsListeners)
{
    RectTransform* panel = ScaledPanel();
    auto* column = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({5.0f, 5.0f, 5.0f, 5.0f});
    column->SetSpacing(10.0f);
    column->SetChildForceExpand(false, false);
    panel->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Widget("A", panel->GetGameObject(), {50.0f, 40.0f});
    RectTransform* b = Widget("B", panel->GetGameObject(), {50.0f, 60.0f});
    int changes = 0;
    panel->AddSizeChangedListener([&] { ++changes; });
    Layout();
    EXPECT_FLOAT_EQ(panel->RectSize().y, 5.0f + 40.0f + 10.0f + 60.0f + 5.0f);
    EXPECT_FLOAT_EQ(panel->RectSize().x, 400.0f);
    // The panel's top stays put: B's top is 5 + 40 + 10 below it.
    EXPECT_FLOAT_EQ(b->ScreenRect().Max().y, 1035.0f - 1.5f * 55.0f);

    Widget("C", panel->GetGameObject(), {50.0f, 30.0f});
    Layout();
    EXPECT_FLOAT_EQ(panel->RectSize().y, 120.0f + 40.0f);
    EXPECT_EQ(changes, 1);
    Layout();
    EXPECT_EQ(changes, 1) << "an unchanged size tells nobody";
}

// What is tested: a flexible grid that shrinks to fit, as the skill bar's run-time buttons do.
// Actions: 1, 2, 4 and 5 cells of 64 x 64 (spacing 6, 12) in a 140 x 108 box, shrink on; the
//   same 4 with shrink off.
// Expected: while they fit, full-size cells in one row; beyond, the largest cells of the same
//   shape at which some column count holds them all, every cell inside the box; without the
//   shrink the cells keep their size and run out of the box.
TEST_F(LayoutTest, AShrinkingGridKeepsEveryCellInsideItsBox)
{
    struct Case {
        int count;
        bool shrink;
        float cell;  // the side of the laid cells
        int rows;
    };
    const Case cases[] = {
        {1, true, 64.0f, 1},
        {2, true, 64.0f, 1},
        // Two rows of two: the height limits, (108 - 12) / 128 of the size.
        {4, true, 64.0f * 96.0f / 128.0f, 2},
        // Two rows of three: the width limits, (140 - 12) / 192.
        {5, true, 64.0f * 128.0f / 192.0f, 2},
        {4, false, 64.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + (c.shrink ? " shrinking" : " fixed"));
        RectTransform* panel = ScaledPanel();
        RectTransform* box = Widget("Box", panel->GetGameObject(), {140.0f, 108.0f});
        auto* grid = box->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({64.0f, 64.0f});
        grid->SetSpacing({6.0f, 12.0f});
        grid->SetChildAlignment(TextAnchor::LowerLeft);
        grid->SetShrinkToFit(c.shrink);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < c.count; ++i) cells.push_back(Widget("Cell" + std::to_string(i), box->GetGameObject()));
        Layout();
        EXPECT_NEAR(grid->LaidCellSize().x, c.cell, 0.01f);
        const UIRect outer = box->ScreenRect();
        bool inside = true;
        std::vector<float> rowsSeen;
        for (const RectTransform* cell : cells) {
            const UIRect rect = cell->ScreenRect();
            EXPECT_NEAR(rect.width, 1.5f * c.cell, 0.05f);
            EXPECT_NEAR(rect.height, 1.5f * c.cell, 0.05f);
            inside = inside && rect.x >= outer.x - 0.05f && rect.y >= outer.y - 0.05f &&
                     rect.x + rect.width <= outer.x + outer.width + 0.05f && rect.y + rect.height <= outer.y + outer.height + 0.05f;
            if (std::none_of(rowsSeen.begin(), rowsSeen.end(), [&](float y) { return std::abs(y - rect.y) < 0.5f; })) {
                rowsSeen.push_back(rect.y);
            }
        }
        EXPECT_EQ(inside, c.shrink) << "cells inside the box";
        EXPECT_EQ(static_cast<int>(rowsSeen.size()), c.rows);
        GameObject::DestroyImmediate(panel->GetGameObject()->Parent());
    }
}

TEST_F(LayoutTest, BrokenSizesGiveZeroNeverNaN)
{
    RectTransform* panel = ScaledPanel();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    RectTransform* child = Widget("Child", panel->GetGameObject(), {nan, -50.0f});
    child->SetAnchorMax({nan, 1.0f});
    auto* grid = child->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({nan, std::numeric_limits<float>::infinity()});
    RectTransform* cell = Widget("Cell", child->GetGameObject());
    Layout();
    for (const RectTransform* rect : {child, cell}) {
        const UIRect screen = rect->ScreenRect();
        EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y)) << rect->GetGameObject()->Name();
        EXPECT_GE(rect->RectSize().x, 0.0f);
        EXPECT_GE(rect->RectSize().y, 0.0f);
        EXPECT_FALSE(std::isnan(rect->RectSize().x));
    }
}

TEST_F(LayoutTest, ReparentKeepsWorldPositionOrLocalValues)
{
    RectTransform* panel = ScaledPanel();
    RectTransform* other = Widget("Other", panel->GetGameObject()->Parent(), {200.0f, 200.0f});
    other->SetAnchoredPosition({100.0f, 50.0f});
    RectTransform* item = Widget("Item", panel->GetGameObject(), {40.0f, 40.0f});
    item->SetAnchoredPosition({30.0f, -40.0f});
    Layout();
    const UIRect before = item->ScreenRect();

    item->SetParent(other, true);
    Layout();
    ExpectRect(item->ScreenRect(), before, "kept world");

    const glm::vec2 underOther = item->AnchoredPosition();
    EXPECT_NE(underOther, glm::vec2(30.0f, -40.0f));
    item->SetParent(panel, false);
    Layout();
    EXPECT_EQ(item->AnchoredPosition(), underOther) << "local values kept";
    ExpectRect(item->ScreenRect(), {1.5f * (200.0f + underOther.x), 1035.0f + 1.5f * (underOther.y - 150.0f) - 30.0f,
                                    60.0f, 60.0f}, "moved with the local values");
}

TEST_F(LayoutTest, ScreenPointToLocalPointInScaledCanvas)
{
    RectTransform* panel = ScaledPanel();
    Layout();
    glm::vec2 local;
    // The panel's pivot is its top-left at (30, 1035); 1.5 screen pixels per unit.
    ASSERT_TRUE(panel->ScreenPointToLocalPoint({60.0f, 1005.0f}, nullptr, local));
    EXPECT_FLOAT_EQ(local.x, 20.0f);
    EXPECT_FLOAT_EQ(local.y, -20.0f);
}

} // namespace UITests
