#include "UITestSupport.h"

#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UIGraphicOrder.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <functional>
#include <sstream>
#include <vector>

namespace UITests {

namespace {

// Changes one widget from inside a frame's updates, after that frame's event routing.
class LateChange : public Component {
public:
    std::function<void()> change;

protected:
    void Update() override
    {
        if (change) change();
        change = nullptr;
    }
};

// A screen with every kind of layout input: a fitted column of labelled rows (vertical and
// horizontal groups, labels measured by their text), a masked, faded panel holding a grid
// and a nested canvas with its own sort order, and a second root canvas behind it.
class IncrementalLayoutTest : public UIFixture {
public:
    IncrementalLayoutTest()
    {
        Canvas* canvas = MakeCanvas("Canvas");
        root = canvas->GetGameObject();
        root->AddComponent<GraphicRaycaster>();

        column = Widget("Column", root, {300.0f, 100.0f});
        column->SetAnchorMin({0.0f, 1.0f});
        column->SetAnchorMax({0.0f, 1.0f});
        column->SetPivot({0.0f, 1.0f});
        column->SetAnchoredPosition({20.0f, -20.0f});
        columnGroup = column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        columnGroup->SetChildControl(true, true);
        columnGroup->SetChildForceExpand(false, false);
        columnGroup->SetSpacing(4.0f);
        columnGroup->SetPadding({6.0f, 6.0f, 6.0f, 6.0f});
        fitter = column->GetGameObject()->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 3; ++i) {
            RectTransform* row = Widget("Row" + std::to_string(i), column->GetGameObject());
            row->GetGameObject()->AddComponent<Image>();
            auto* line = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
            line->SetChildControl(true, true);
            line->SetChildForceExpand(false, false);
            RectTransform* text = Widget("Text", row->GetGameObject());
            labels.push_back(text->GetGameObject()->AddComponent<Label>());
            labels.back()->SetFontSize(18);
            labels.back()->SetText("Row " + std::to_string(i));
            rows.push_back(row);
        }

        panel = Widget("Panel", root);
        panel->SetAnchorMin({0.5f, 0.0f});
        panel->SetAnchorMax({1.0f, 0.5f});
        panel->SetSizeDelta({-20.0f, -20.0f});
        panelImage = panel->GetGameObject()->AddComponent<Image>();
        mask = panel->GetGameObject()->AddComponent<RectMask2D>();
        group = panel->GetGameObject()->AddComponent<CanvasGroup>();
        group->SetAlpha(0.5f);
        inner = Widget("Inner", panel->GetGameObject(), {80.0f, 40.0f});
        inner->SetAnchorMin({1.0f, 1.0f});
        inner->SetAnchorMax({1.0f, 1.0f});
        inner->GetGameObject()->AddComponent<Image>();
        RectTransform* gridRect = Widget("Grid", panel->GetGameObject(), {400.0f, 300.0f});
        grid = gridRect->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({50.0f, 30.0f});
        grid->SetSpacing({5.0f, 5.0f});
        for (int i = 0; i < 6; ++i) {
            Widget("Cell" + std::to_string(i), gridRect->GetGameObject())->GetGameObject()->AddComponent<Image>();
        }
        nested = MakeCanvas("Popup", panel->GetGameObject());
        nested->SetOverrideSorting(true);
        nested->SetSortingOrder(5);
        Widget("Badge", nested->GetGameObject(), {30.0f, 30.0f})->GetGameObject()->AddComponent<Image>();

        back = MakeCanvas("Back");
        back->SetSortingOrder(-1);
        Widget("Backdrop", back->GetGameObject(), {500.0f, 500.0f})->GetGameObject()->AddComponent<Image>();

        late = scene->CreateGameObject("Late")->AddComponent<LateChange>();
        app->Tick();
        app->Tick();
    }

    RectTransform* AddWidget(const std::string& name, GameObject* parent) { return Widget(name, parent, {10.0f, 10.0f}); }

    // Every rectangle's world corners and every ordered graphic's drawing values, in order.
    std::string Snapshot()
    {
        std::ostringstream out;
        for (Canvas* canvas : Canvas::All()) Describe(canvas->GetGameObject(), out);
        for (const UIGraphicOrder::Entry& e : UIGraphicOrder::Entries()) {
            out << "draw " << e.graphic->GetGameObject()->Name() << " " << e.screenRect.x << "," << e.screenRect.y << ","
                << e.screenRect.width << "," << e.screenRect.height << " clip " << e.clipped << " " << e.clip.x << ","
                << e.clip.y << "," << e.clip.width << "," << e.clip.height << " alpha " << e.alpha << " cast "
                << e.castable << "\n";
        }
        return out.str();
    }
    static void Describe(GameObject* object, std::ostringstream& out)
    {
        if (auto* rect = object->GetComponent<RectTransform>()) {
            out << object->Name() << ":";
            for (const glm::vec3& corner : rect->WorldCorners()) out << " " << corner.x << "," << corner.y;
            out << "\n";
        }
        for (std::size_t i = 0; i < object->ChildCount(); ++i) Describe(object->GetChild(i), out);
    }
    // What a layout and order from scratch give for the present state.
    std::string FromScratch()
    {
        for (Canvas* canvas : std::vector<Canvas*>(Canvas::All())) {
            if (canvas->IsRootCanvas()) {
                LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->GetGameObject()->GetComponent<RectTransform>());
            }
        }
        UIGraphicOrder::Build();
        return Snapshot();
    }
    // The frame's drawn UI items, by path and rectangle (and colour).
    std::string Drawn(bool withColor = true)
    {
        std::ostringstream out;
        for (const DrawList::UiItem& item : app->Render().LastFrame().ui) {
            out << item.objectPath << " " << item.screenRect.x << "," << item.screenRect.y << "," << item.screenRect.z
                << "," << item.screenRect.w;
            if (withColor) out << " " << item.color.a;
            out << "\n";
        }
        return out.str();
    }
    // What drawing the order from scratch would record, by path and rectangle.
    std::string ExpectedDrawn()
    {
        FromScratch();
        std::ostringstream out;
        for (const UIGraphicOrder::Entry& e : UIGraphicOrder::Entries()) {
            const GameObject* object = e.graphic->GetGameObject();
            std::string path;
            for (const GameObject* at = object; at; at = at->Parent()) path = path.empty() ? at->Name() : at->Name() + "/" + path;
            out << scene->Name() << "/" << path << " " << e.screenRect.x << "," << e.screenRect.y << ","
                << e.screenRect.width << "," << e.screenRect.height << "\n";
        }
        return out.str();
    }

    GameObject* root = nullptr;
    RectTransform* column = nullptr;
    VerticalLayoutGroup* columnGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    std::vector<RectTransform*> rows;
    std::vector<Label*> labels;
    RectTransform* panel = nullptr;
    Image* panelImage = nullptr;
    RectMask2D* mask = nullptr;
    CanvasGroup* group = nullptr;
    RectTransform* inner = nullptr;
    GridLayoutGroup* grid = nullptr;
    Canvas* nested = nullptr;
    Canvas* back = nullptr;
    LateChange* late = nullptr;
};

struct Change {
    const char* what;
    std::function<void(IncrementalLayoutTest&)> apply;
};

} // namespace

TEST_F(IncrementalLayoutTest, EveryChangeBetweenFramesLaysOutAsFromScratch)
{
    // What: each thing layout or draw order reads, changed between two frames.
    // Then: a frame lays out and orders only what was marked.
    // Expect: the same rectangles, order, clips and alphas as a layout and order from scratch.
    using T = IncrementalLayoutTest;
    const std::vector<Change> changes = {
        {"nothing", [](T&) {}},
        {"size delta", [](T& t) { t.inner->SetSizeDelta({120.0f, 70.0f}); }},
        {"anchors", [](T& t) { t.panel->SetAnchorMin({0.25f, 0.1f}); t.panel->SetAnchorMax({0.9f, 0.6f}); }},
        {"pivot", [](T& t) { t.inner->SetPivot({0.0f, 0.0f}); }},
        {"anchored position", [](T& t) { t.inner->SetAnchoredPosition({-15.0f, -25.0f}); }},
        {"size with current anchors", [](T& t) { t.panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 90.0f); }},
        {"child added to a group", [](T& t) { t.AddWidget("Row3", t.column->GetGameObject())->GetGameObject()->AddComponent<Label>()->SetText("A new, much longer row"); }},
        {"child destroyed", [](T& t) { GameObject::DestroyImmediate(t.column->GetGameObject()->FindChild("Row3")); }},
        {"child deactivated", [](T& t) { t.rows[0]->GetGameObject()->SetActive(false); }},
        {"child reactivated", [](T& t) { t.rows[0]->GetGameObject()->SetActive(true); }},
        {"sibling order", [](T& t) { t.rows[2]->GetGameObject()->SetSiblingIndex(0); }},
        {"reparented into a group", [](T& t) { t.inner->GetGameObject()->SetParent(t.column->GetGameObject(), false); }},
        {"reparented out of a group", [](T& t) { t.rows[1]->SetParent(t.panel, true); }},
        {"group spacing", [](T& t) { t.columnGroup->SetSpacing(20.0f); }},
        {"group padding", [](T& t) { t.columnGroup->SetPadding({1.0f, 30.0f, 12.0f, 2.0f}); }},
        {"group alignment", [](T& t) { t.grid->SetChildAlignment(TextAnchor::LowerRight); }},
        {"group child control", [](T& t) { t.columnGroup->SetChildForceExpand(true, true); }},
        {"group disabled", [](T& t) { t.columnGroup->SetEnabled(false); }},
        {"grid cells", [](T& t) { t.grid->SetCellSize({70.0f, 20.0f}); t.grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2); }},
        {"grid start", [](T& t) { t.grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight); t.grid->SetStartAxis(GridLayoutGroup::StartAxis::Vertical); }},
        {"fitter mode", [](T& t) { t.fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained); }},
        {"fitter disabled", [](T& t) { t.fitter->SetEnabled(false); }},
        {"label text", [](T& t) { t.labels[1]->SetText("A label that is much wider than before"); }},
        {"label font size", [](T& t) { t.labels[2]->SetFontSize(40); }},
        {"label wrapping", [](T& t) { t.labels[0]->SetWrapping(false); }},
        {"label disabled", [](T& t) { t.labels[0]->SetEnabled(false); }},
        {"graphic disabled", [](T& t) { t.panelImage->SetEnabled(false); }},
        {"raycast target", [](T& t) { t.panelImage->SetRaycastTarget(false); }},
        {"canvas group", [](T& t) { t.group->SetAlpha(0.25f); t.group->SetBlocksRaycasts(false); }},
        {"canvas group disabled", [](T& t) { t.group->SetEnabled(false); }},
        {"mask disabled", [](T& t) { t.mask->SetEnabled(false); }},
        {"canvas sort order", [](T& t) { t.back->SetSortingOrder(3); }},
        {"nested canvas sorting", [](T& t) { t.nested->SetOverrideSorting(false); }},
        {"canvas disabled", [](T& t) { t.back->SetEnabled(false); }},
        {"canvas added", [](T& t) { t.inner->GetGameObject()->AddComponent<Canvas>()->SetOverrideSorting(true); }},
        {"screen resized", [](T&) { Screen::Resized(1024, 600); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        IncrementalLayoutTest& t = *this;
        change.apply(t);
        app->Tick();
        const std::string incremental = Snapshot();
        const std::string drawn = Drawn();
        EXPECT_EQ(incremental, FromScratch()) << change.what;
        // Drawing used the same order and rectangles.
        app->Tick();
        EXPECT_EQ(drawn, Drawn()) << change.what;
    }
}

TEST_F(IncrementalLayoutTest, ChangesMadeDuringTheFrameAreDrawnInThatFrame)
{
    // What: a widget changed by a component's update, after the frame's event routing.
    // Then: the frame is drawn.
    // Expect: the drawing shows the change, laid out, as a layout from scratch would.
    const std::vector<Change> changes = {
        {"label text", [](IncrementalLayoutTest& t) { t.labels[0]->SetText("Changed in an update"); }},
        {"row deactivated", [](IncrementalLayoutTest& t) { t.rows[1]->GetGameObject()->SetActive(false); }},
        {"sort order", [](IncrementalLayoutTest& t) { t.back->SetSortingOrder(9); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        late->change = [this, &change] { change.apply(*this); };
        app->Tick();
        const std::string drawn = Drawn(false);
        EXPECT_EQ(drawn, ExpectedDrawn()) << change.what;
    }
}

TEST_F(IncrementalLayoutTest, AnIdleFrameLaysOutAndOrdersNothing)
{
    // What: frames with nothing changed, then one label's text changed, then idle again.
    // Expect: no layout pass while idle; the change is laid out in its frame and settles.
    int before = LayoutRebuilder::Passes();
    app->Tick();
    app->Tick();
    EXPECT_EQ(LayoutRebuilder::Passes(), before) << "an idle frame lays nothing out";
    labels[1]->SetText("Longer text than it had");
    app->Tick();
    EXPECT_GT(LayoutRebuilder::Passes(), before);
    EXPECT_FALSE(LayoutRebuilder::HasMarked());
    before = LayoutRebuilder::Passes();
    app->Tick();
    EXPECT_EQ(LayoutRebuilder::Passes(), before) << "the change settled in its own frame";
}

TEST_F(IncrementalLayoutTest, MarkLayoutForRebuildLaysOutAtTheNextLayoutPoint)
{
    // What: a rectangle placed by hand behind the layout's back, then marked.
    // Expect: left alone until marked; the next layout point puts it back where layout says.
    const glm::vec3 placed = inner->GetTransform()->LocalPosition();
    inner->GetTransform()->SetLocalPosition(placed + glm::vec3(50.0f, 0.0f, 0.0f));
    Layout();
    EXPECT_FLOAT_EQ(inner->GetTransform()->LocalPosition().x, placed.x + 50.0f) << "nothing was marked";
    LayoutRebuilder::MarkLayoutForRebuild(*inner);
    EXPECT_TRUE(LayoutRebuilder::HasMarked());
    Layout();
    EXPECT_FLOAT_EQ(inner->GetTransform()->LocalPosition().x, placed.x);
}

TEST_F(IncrementalLayoutTest, DrawnPathsAreSpelledWhenRead)
{
    // What: the draw list's UI items of a frame, read after the frame.
    // Expect: their paths name scene, canvas and object, as before they were made lazy.
    ASSERT_NE(app->Render().LastFrame().FindUi("UI/Canvas/Panel/Inner"), nullptr);
    EXPECT_EQ(app->Render().LastFrame().FindUi("UI/Back/Backdrop")->objectPath, "UI/Back/Backdrop");
}

} // namespace UITests
