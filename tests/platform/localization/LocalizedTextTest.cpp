/*
 * Exercises localised text components through the real LocalizationManager, using a label that
 * keeps the strings written to it, so the tests count writes as well as compare texts. The
 * manager's state is static and outlives a test, so it is reset before and after use. The fixture
 * then picks English and adds a colour parameter source before a text is made, because a text
 * writes its first translation while it is being attached. One test goes through a scene file
 * instead of building its objects in code.
 */
#include "LocalizationTestSupport.h"

#include "platform/core/Application.h"
#include "platform/localization/ITextTarget.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/LocaleVariables.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// Stands in for the UI toolkit's label.
class TestLabel : public Component, public ITextTarget {
public:
    // Appends even when the value equals the last one, so a needless rewrite shows up as a larger
    // count.
    void SetLocalizedText(std::string_view value) override { written.emplace_back(value); }
    std::vector<std::string> written;
};

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LocalizationManager::Reset();
        ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
        LocalizationManager::AddParamsManager(&colours);
        scene = app.Scenes().CreateScene("Test");
    }
    // The manager was given the address of the fixture's colours member, so it is reset here,
    // while that member still exists.
    void TearDown() override { LocalizationManager::Reset(); }

    // A label object with a localised text loaded from scene fields.
    GameObject* MakeLabel(const char* name, const nlohmann::json& fields)
    {
        GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<TestLabel>();
        auto text = std::make_unique<LocalizedText>();
        // Fields are read before the component joins the object, so the first translation already
        // has its term and parameters. The label is added earlier for the same reason: it must be
        // there to receive that first write.
        text->LoadFields(FieldReader(fields, name));
        object->AddComponent(std::move(text));
        return object;
    }

    LocaleVariables locale{"C", nullptr, nullptr};
    LogCapture log;
    // Members are destroyed in reverse order, so the application goes first, while this table, the
    // log capture and the locale settings are still alive.
    LocalizationTests::TableParams colours{{{"G_COLOR_HEALTH", "00FF00FF"}}};
    Application app{CINDRAL_SOURCE_CONTENT_DIR};
    Scene* scene = nullptr;
};

// AMOUNT comes from the component's own fields and the colour from the fixture's table. Comparing
// the whole list also proves that attaching writes once, not twice.
TEST_F(LocalizedTextTest, WritesItsTranslationWithItsOwnAndGlobalParametersToTheLabel)
{
    GameObject* heal = MakeLabel("Heal", {{"term", "Tooltip/Heal"}, {"parameters", {{"AMOUNT", "12"}}}});
    EXPECT_EQ(heal->GetComponent<TestLabel>()->written,
              std::vector<std::string>{"Restores <color=#00FF00FF>12</color> health"});
}

TEST_F(LocalizedTextTest, AllTextsFollowALanguageChangeAndOnlyThen)
{
    GameObject* quit = MakeLabel("Quit", {{"term", "Menu/Quit"}});
    // A term without a translation shows its own name. It is written again on a language change
    // although the string stays the same, so writes follow the language and not the text.
    GameObject* missing = MakeLabel("Missing", {{"term", "Menu/NotThere"}});
    auto* quitLabel = quit->GetComponent<TestLabel>();

    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Spanish"));
    EXPECT_EQ(quitLabel->written, (std::vector<std::string>{"Quit", "Salir"}));
    EXPECT_EQ(missing->GetComponent<TestLabel>()->written,
              (std::vector<std::string>{"Menu/NotThere", "Menu/NotThere"}));

    // Same language: nothing is written again unless forced.
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Spanish"));
    LocalizationManager::LocalizeAll(false);
    EXPECT_EQ(quitLabel->written.size(), 2u);
    // Forcing adds one write with the language unchanged, taking the count from 2 to 3.
    LocalizationManager::LocalizeAll(true);
    EXPECT_EQ(quitLabel->written.size(), 3u);

    // A disabled text catches up when enabled again.
    auto* text = quit->GetComponent<LocalizedText>();
    text->SetEnabled(false);
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Turkish"));
    // The count stays at 3, as a disabled text is passed over when the language changes; the
    // missed translation is written on enabling.
    EXPECT_EQ(quitLabel->written.size(), 3u);
    text->SetEnabled(true);
    EXPECT_EQ(quitLabel->written.back(), "Çıkış");
    EXPECT_EQ(text->Text(), "Çıkış");
}

// SetTerm translates at once, without a call to LocalizeAll, and leaves other texts alone: the
// second label still has just the write from being attached.
TEST_F(LocalizedTextTest, RetranslatesAloneWhenItsTermChanges)
{
    GameObject* first = MakeLabel("First", {{"term", "Menu/Quit"}});
    GameObject* second = MakeLabel("Second", {{"term", "Menu/Credits"}});
    first->GetComponent<LocalizedText>()->SetTerm("Menu/Settings");
    EXPECT_EQ(first->GetComponent<TestLabel>()->written.back(), "Settings");
    EXPECT_EQ(second->GetComponent<TestLabel>()->written.size(), 1u);
}

TEST(LocalizedTextSceneTest, TextsOfALoadedSceneFollowTheLanguage)
{
    LocaleVariables locale{"C", nullptr, nullptr};
    LogCapture log;
    LocalizationManager::Reset();
    TemporaryFolder content;
    std::filesystem::create_directories(content / "scenes");
    WriteText(content / "scenes/Menu.json", R"({"objects": [
        {"name": "Continue", "components": [{"type": "TestLabel"},
                                            {"type": "LocalizedText", "fields": {"term": "Menu/Continue"}}]},
        {"name": "Units", "components": [{"type": "TestLabel"},
                                         {"type": "LocalizedText", "fields": {"term": "Tooltip/Heal",
                                                                              "parameters": {"AMOUNT": "7"}}}]}
    ]})");
    Application app(content.Path());
    // The scene file names its components by type string, so both types are registered before the
    // load.
    app.Components().Register<TestLabel>("TestLabel");
    app.Components().Register<LocalizedText>(LocalizedText::TypeName);
    Scene* scene = app.Scenes().LoadScene("Menu");
    ASSERT_NE(scene, nullptr);
    const std::vector<GameObject*> roots = scene->GetRootGameObjects();
    // Must stop the test on a mismatch, because the roots are indexed below.
    ASSERT_EQ(roots.size(), 2u);
    auto* continueLabel = roots[0]->GetComponent<TestLabel>();
    auto* unitsLabel = roots[1]->GetComponent<TestLabel>();
    EXPECT_EQ(continueLabel->written.back(), "Continue");

    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("Russian"));
    EXPECT_EQ(continueLabel->written.back(), "Продолжить");
    // No parameter source is added in this test, so the colour placeholder stays in the text as
    // written, while AMOUNT is filled with 7 from the scene file.
    EXPECT_EQ(unitsLabel->written.back(), "Восстанавливает <color=#{[G_COLOR_HEALTH]}>7</color> здоровья");
    LocalizationManager::Reset();
}

// Covers a term that is a number, parameters given as an array instead of an object, and a
// parameter whose value is a number instead of a string.
TEST_F(LocalizedTextTest, BadFieldsAreContentErrors)
{
    LocalizedText text;
    EXPECT_THROW(text.LoadFields(FieldReader(nlohmann::json{{"term", 3}}, "x")), ContentError);
    EXPECT_THROW(text.LoadFields(FieldReader(nlohmann::json{{"parameters", {1, 2}}}, "x")), ContentError);
    EXPECT_THROW(text.LoadFields(FieldReader(nlohmann::json{{"parameters", {{"A", 1}}}}, "x")), ContentError);
}

} // namespace
