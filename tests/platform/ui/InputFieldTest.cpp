/*
 * Types into a focused input field through the scripted event system and checks its text, label
 * and callbacks, then exercises a pool of UI objects. Scripted input takes effect on an app tick,
 * so each check follows one. The fixture's journal collects submit and end notices in the order
 * they arrive.
 */
#include "UITestSupport.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIObjectPool.h"

#include "support/TestFiles.h"

namespace UITests {

namespace {

// A name field (limit 12) with its label, on a canvas that takes the pointer.
class InputFieldTest : public UIFixture {
protected:
    InputFieldTest()
    {
        Canvas* canvas = MakeCanvas("Canvas");
        canvas->GetGameObject()->AddComponent<GraphicRaycaster>();
        events = scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        RectTransform* box = Widget("Name", canvas->GetGameObject(), {300.0f, 40.0f});
        box->GetGameObject()->AddComponent<Image>();
        field = box->GetGameObject()->AddComponent<InputField>();
        field->SetCharacterLimit(12);
        label = Widget("Text", box->GetGameObject(), {300.0f, 40.0f})->GetGameObject()->AddComponent<Label>();
        field->SetTextComponent(label);
        // Both listeners write to one journal with different prefixes, so a test can check their
        // order as well as their number.
        field->OnSubmitText().AddListener([this](const std::string& t) { journal.push_back("submit " + t); });
        field->OnEndEdit().AddListener([this](const std::string& t) { journal.push_back("end " + t); });
        app->Tick();
    }
    // Press and release each get their own tick, so the field sees a full click; typing before
    // this is ignored because nothing has focus.
    void ClickField()
    {
        events->Scripted().MovePointer({640.0f, 360.0f});
        events->Scripted().Press(0);
        app->Tick();
        events->Scripted().Release(0);
        app->Tick();
    }

    EventSystem* events = nullptr;
    InputField* field = nullptr;
    Label* label = nullptr;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(InputFieldTest, TypedNameWithMarkupShowsLiterally)
{
    ClickField();
    ASSERT_TRUE(field->IsFocused());
    events->Scripted().Type("<b>Zoë</b>");
    app->Tick();
    EXPECT_EQ(field->Text(), "<b>Zoë</b>");
    EXPECT_EQ(label->Text(), "<b>Zoë</b>");
    EXPECT_FALSE(label->IsRich());
    // Three characters for the opening tag, three for the name and four for the closing tag;
    // counting bytes would give 11, since ë takes two.
    EXPECT_EQ(label->CharacterCount(), 10) << "every typed character is shown, tags included";
    EXPECT_EQ(label->Characters()[0].codepoint, U'<');
}

TEST_F(InputFieldTest, LimitControlCharactersEraseAndSubmit)
{
    events->Scripted().Type("ignored");  // not focused yet
    app->Tick();
    EXPECT_EQ(field->Text(), "");
    ClickField();
    // Tab, escape, newline and delete are dropped, leaving a b c d é f g h i j k l as the twelve
    // kept; m to p go over the limit. The limit counts characters, so é uses one place despite its
    // two bytes.
    events->Scripted().Type("ab\tc\x1b\nd\x7f" "éfghijklmnop");
    app->Tick();
    EXPECT_EQ(field->Text(), "abcdéfghijkl") << "control characters dropped, 12 characters kept";
    events->Scripted().Backspace();
    events->Scripted().Backspace();
    app->Tick();
    EXPECT_EQ(field->Text(), "abcdéfghij");
    // Six erasures remove j, i, h, g, f and é; erasing by byte would leave half of é behind.
    for (int i = 0; i < 6; ++i) events->Scripted().Backspace();
    app->Tick();
    EXPECT_EQ(field->Text(), "abcd") << "the two-byte é erased as one character";
    events->Scripted().Submit();
    app->Tick();
    EXPECT_FALSE(field->IsFocused());
    // Submitting also ends the edit, with the submit notice first.
    EXPECT_EQ(journal, (std::vector<std::string>{"submit abcd", "end abcd"}));

    ClickField();
    events->Scripted().Cancel();
    app->Tick();
    EXPECT_EQ(journal.back(), "end abcd");
    EXPECT_EQ(journal.size(), 3u) << "cancel ends without submit";
}

TEST_F(InputFieldTest, PoolReusesInstancesAndTakesAllBack)
{
    std::filesystem::create_directories(folder.Path() / "content" / "templates" / "UI");
    // The pool's name "UI/Row" stands for this file under the templates folder, so it is written
    // before the first spawn.
    WriteText(folder.Path() / "content" / "templates" / "UI" / "Row.json",
              R"({ "name": "Row", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] })");
    UIObjectPool pool("UI/Row");
    // Two steps up from the label: past the field's box to the canvas.
    GameObject* parent = label->GetGameObject()->Parent()->Parent();
    GameObject* a = pool.Spawn(parent);
    GameObject* b = pool.Spawn(parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_TRUE(pool.Despawn(a));
    EXPECT_FALSE(pool.Despawn(a)) << "already back";
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool.Spawn(parent), a) << "reused";
    pool.DespawnAll();
    EXPECT_EQ(pool.ActiveCount(), 0u);
    EXPECT_EQ(pool.FreeCount(), 2u);
    // An object destroyed while it waits in the pool no longer counts as free, leaving just a.
    GameObject::DestroyImmediate(b);
    EXPECT_EQ(pool.FreeCount(), 1u);
    UIObjectPool missing("UI/Nothing");
    EXPECT_EQ(missing.Spawn(parent), nullptr);
}

} // namespace UITests
