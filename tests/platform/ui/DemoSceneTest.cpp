/*
 * Plays scripted pointer input on the shipped demo screen and checks how its widgets answer, then
 * loads small broken scenes to check the error messages. The fixture starts an application, loads
 * the scene and runs a frame; a test queues input on the event system and ticks the application so
 * that it takes effect. The load-error tests replace that application, which leaves the fixture's
 * scene and event system pointers unusable from then on. Screen and data directory are
 * process-wide, so they are set before the application exists and put back after it is gone.
 */
#include "UITestSupport.h"

#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UISpriteAtlas.h"

#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <cstdlib>
#include <filesystem>

namespace UITests {

namespace {

// The environment variable wins; the path compiled into the test is the fallback when it is not
// set.
std::filesystem::path SourceContent()
{
    const char* dir = std::getenv("CINDRAL_CONTENT_DIR");
    return dir ? dir : CINDRAL_TEST_CONTENT_DIR;
}

// The shipped demo screen, loaded from the real content on a 1920x1080 screen (scale 1.5).
class DemoSceneTest : public ::testing::Test {
protected:
    DemoSceneTest()
    {
        Screen::Reset();
        Paths::SetDataDirOverride(folder.Path() / "data");
        app = std::make_unique<Application>(SourceContent());
        Screen::Resized(1920, 1080);
        std::string error;
        scene = app->Scenes().LoadScene("DemoUI", LoadSceneMode::Single, &error);
        // A fatal ASSERT cannot be used in a constructor, so a failed load is recorded and the
        // rest of the setup still runs.
        EXPECT_NE(scene, nullptr) << error;
        app->Tick();
        events = EventSystem::Current();
    }
    ~DemoSceneTest() override
    {
        app.reset();
        UISpriteAtlas::Clear();
        Paths::SetDataDirOverride({});
        Screen::Reset();
    }
    // The part before the first slash picks the root and the rest is looked up below it:
    // "UIRoot/List/Viewport" asks root "UIRoot" for "List/Viewport". The path needs a slash, since
    // without one the whole string would serve as both root and child name. An unknown root gives
    // null.
    GameObject* Find(const std::string& path)
    {
        const std::size_t slash = path.find('/');
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == path.substr(0, slash)) return root->FindChild(path.substr(slash + 1));
        }
        return nullptr;
    }
    // The object must exist and have a RectTransform; neither is checked.
    glm::vec2 CentreOf(const std::string& path) { return Find(path)->GetComponent<RectTransform>()->ScreenRect().Center(); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) app->Tick();
    }

    // Declared before the application, so it is ready for the constructor body and is removed
    // last.
    TemporaryFolder folder;
    std::unique_ptr<Application> app;
    Scene* scene = nullptr;
    EventSystem* events = nullptr;
};

} // namespace

TEST_F(DemoSceneTest, ButtonsScrollAndSliderAnswerScriptedInput)
{
    ASSERT_NE(events, nullptr);
    ScriptedUIInput& input = events->Scripted();
    auto* status = Find("UIRoot/Status")->GetComponent<Label>();

    // A click on a button runs its authored call.
    input.MovePointer(CentreOf("UIRoot/List/Viewport/Content/Brass"));
    input.Press(0);
    // Press and release get a tick of their own, so the button is seen down before it is seen up.
    Frames(1);
    input.Release(0);
    Frames(1);
    EXPECT_EQ(status->Text(), "Brass polished.");

    // The wheel scrolls the list (its content is taller than the viewport).
    auto* scroll = Find("UIRoot/List")->GetComponent<ScrollRect>();
    // The position runs from 1 at the top to 0 at the bottom, so scrolling down makes it smaller.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "starts at the top";
    input.Scroll({0.0f, -3.0f});
    Frames(1);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);
    input.Scroll({0.0f, -100.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f) << "clamped at the bottom";

    // Pressing at 3/4 along the slider sets it there (whole numbers from 0 to 100).
    auto* slider = Find("UIRoot/Volume")->GetComponent<Slider>();
    // Both pointer targets come from this one rectangle: on a range of 0 to 100, 0.75 of the width
    // gives 75 and 0.25 gives 25.
    const UIRect bar = Find("UIRoot/Volume")->GetComponent<RectTransform>()->ScreenRect();
    input.MovePointer({bar.x + bar.width * 0.75f, bar.Center().y});
    input.Press(0);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 75.0f);
    input.MovePointer({bar.x + bar.width * 0.25f, bar.Center().y});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 25.0f) << "dragging follows at once (no threshold)";
    input.Release(0);
    Frames(1);

    // Drawn: the rich labels carry sprites and colours; the list is clipped by its viewport.
    const DrawList& frame = app->Render().LastFrame();
    // Draw items are looked up by a path that begins with the scene's name, unlike the paths given
    // to Find.
    const DrawList::UiItem* crates = frame.FindUi("DemoUI/UIRoot/List/Viewport/Content/Crates/Text");
    ASSERT_NE(crates, nullptr);
    EXPECT_TRUE(crates->clipped);
    auto* label = Find("UIRoot/List/Viewport/Content/Crates/Text")->GetComponent<Label>();
    EXPECT_EQ(label->Characters()[0].sprite, "coin");
}

// The second drag starts from where the refused first one put the coin back. Parent and exact
// centre are both compared, so a coin that changes parent but lands off the mark fails too.
TEST_F(DemoSceneTest, CoinDropsIntoTheVaultButNotTheBin)
{
    ScriptedUIInput& input = events->Scripted();
    GameObject* coin = Find("UIRoot/Cargo/Pocket/Coin");
    ASSERT_NE(coin, nullptr);
    const auto dragTo = [&](const std::string& target) {
        const glm::vec2 from = coin->GetComponent<RectTransform>()->ScreenRect().Center();
        const glm::vec2 to = CentreOf(target);
        input.MovePointer(from);
        input.Press(0);
        Frames(1);
        for (int step = 1; step <= 4; ++step) {
            // Quarter steps, one per frame, the last one on the target. The float divisor matters:
            // with integer division steps 1 to 3 would give 0 and leave the pointer at the start.
            input.MovePointer(from + (to - from) * (step / 4.0f));
            Frames(1);
        }
        input.Release(0);
        Frames(1);
    };
    const glm::vec2 home = coin->GetComponent<RectTransform>()->ScreenRect().Center();
    dragTo("UIRoot/Cargo/Bin");
    EXPECT_EQ(coin->Parent()->Name(), "Pocket") << "another channel sends it back";
    EXPECT_EQ(coin->GetComponent<RectTransform>()->ScreenRect().Center(), home);
    dragTo("UIRoot/Cargo/Vault");
    EXPECT_EQ(coin->Parent()->Name(), "Vault");
    EXPECT_EQ(coin->GetComponent<RectTransform>()->ScreenRect().Center(), CentreOf("UIRoot/Cargo/Vault"));
}

// Each row becomes a scene of its own, whose load must return null with a message holding both the
// scene's name and the row's expected text.
TEST_F(DemoSceneTest, UnknownWidgetOrMethodInASceneIsALoadErrorNamingIt)
{
    const auto content = folder.Path() / "content";
    std::filesystem::create_directories(content / "scenes");
    struct Case {
        const char* name;
        const char* component;
        const char* expected;
    };
    // Each component sits on a single object "W" without children, so a part path such as
    // "Viewport/Content" cannot resolve. In "NotAGroup" the name "W" does resolve, to the toggle's
    // own object, and the error is then the missing ToggleGroup.
    const Case cases[] = {
        {"BadMethod", R"({ "type": "Button", "fields": { "onClick": [ { "component": "Label", "method": "Explode", "argument": "x" } ] } })",
         "Label.Explode"},
        {"BadArgument", R"({ "type": "Button", "fields": { "onClick": [ { "component": "GameObject", "method": "SetActive", "argument": "yes" } ] } })",
         "takes a bool"},
        {"BadWidget", R"({ "type": "Buttton" })", "Buttton"},
        {"BadLayer", R"({ "type": "Canvas", "fields": { "sortingLayer": "Overlay" } })", "Overlay"},
        // Parts are named below the widget's own object; a path from the scene's root names nothing.
        {"BadFill", R"({ "type": "Slider", "fields": { "fill": "W/Fill" } })",
         "object 'W', component 'Slider': field 'fill': no object 'W/Fill' below 'W'"},
        {"BadHandle", R"({ "type": "Scrollbar", "fields": { "handle": "Handle" } })", "field 'handle': no object 'Handle'"},
        {"BadCheck", R"({ "type": "Toggle", "fields": { "graphic": "Check" } })", "field 'graphic': no object 'Check'"},
        {"BadContent", R"({ "type": "ScrollRect", "fields": { "content": "Viewport/Content" } })",
         "field 'content': no object 'Viewport/Content'"},
        {"BadText", R"({ "type": "InputField", "fields": { "textComponent": "Text" } })",
         "field 'textComponent': no object 'Text'"},
        // What the widgets name in the scene is checked once it is built, not when first used.
        {"BadGroup", R"({ "type": "Toggle", "fields": { "group": "Windows/Difficulties" } })",
         "object 'W', component 'Toggle': field 'group': no object 'Windows/Difficulties' in the scene"},
        {"NotAGroup", R"({ "type": "Toggle", "fields": { "group": "W" } })", "field 'group': object 'W' has no ToggleGroup"},
        {"BadNavigation", R"({ "type": "Button", "fields": { "navigation": "Explicit", "selectOnDown": "Menu/Quit" } })",
         "object 'W', component 'Button': field 'selectOnDown': no object 'Menu/Quit' in the scene"},
        {"BadCallTarget",
         R"({ "type": "Button", "fields": { "onClick": [ { "target": "UIRoot/Status", "component": "GameObject", "method": "SetActive", "argument": false } ] } })",
         "field 'onClick': GameObject.SetActive: target 'UIRoot/Status' names no object in the scene"},
    };
    // Reset first, because the assignment alone would build the new application while the old one
    // still existed.
    app.reset();
    app = std::make_unique<Application>(content);
    for (const Case& c : cases) {
        LogCapture log;
        // The file is written when the application is already up, so the load has to find scenes
        // added after startup.
        WriteText(content / "scenes" / (std::string(c.name) + ".json"),
                  std::string(R"({ "objects": [ { "name": "W", "components": [ )") + c.component + " ] } ] }");
        std::string error;
        EXPECT_EQ(app->Scenes().LoadScene(c.name, LoadSceneMode::Single, &error), nullptr) << c.name;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("scene '" + std::string(c.name) + "'"), std::string::npos) << error;
    }
}

// A part that is there but lacks what the widget needs of it is a load error too, in a scene
// as in a template.
TEST_F(DemoSceneTest, APartWithoutTheNeededComponentIsALoadErrorNamingIt)
{
    const auto content = folder.Path() / "content";
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::create_directories(content / "templates");
    // "Box/Check" exists but has nothing except a RectTransform, so the path resolves and the
    // failure must come from the missing graphic.
    const std::string toggle = R"({ "name": "T", "components": [ { "type": "RectTransform" },
        { "type": "Toggle", "fields": { "graphic": "Box/Check" } } ],
        "children": [ { "name": "Box", "children": [ { "name": "Check", "components": [ { "type": "RectTransform" } ] } ] } ] })";
    // The same object text is wrapped in an "objects" list for the scene and stands bare as the
    // template, so both kinds of loading meet the same mistake.
    WriteText(content / "scenes" / "BareCheck.json", R"({ "objects": [ )" + toggle + " ] }");
    WriteText(content / "templates" / "BareCheck.json", toggle);
    app.reset();
    app = std::make_unique<Application>(content);

    std::string error;
    EXPECT_EQ(app->Scenes().LoadScene("BareCheck", LoadSceneMode::Single, &error), nullptr);
    EXPECT_NE(error.find("scene 'BareCheck'"), std::string::npos) << error;
    EXPECT_NE(error.find("object 'T', component 'Toggle': field 'graphic': object 'Box/Check' below 'T' has no graphic"),
              std::string::npos)
        << error;

    app->Scenes().SetActiveScene(app->Scenes().CreateScene("Stage"));
    LogCapture log;
    // This call hands back no error text, so the failure is read from the log, captured from just
    // before it. The count of 1 also rejects an error reported twice.
    EXPECT_EQ(app->Scenes().Instantiate("BareCheck"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"template 'BareCheck'", "field 'graphic'", "has no graphic"}), 1);
}

} // namespace UITests
