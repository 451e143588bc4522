#include "HubRootFixture.h"

#include "hub/IUIStarholdTabHandler.h"
#include "hub/UIStarholdSlotContainer.h"
#include "hub/UIStarholdTab.h"
#include "hub/UIStarholdTabButton.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace HubRootTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Brasswick::Engine::Color;
using Hub::UIStarholdTabButton;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kDefault{0.6f, 0.7f, 0.8f, 0.9f};
constexpr Color kFaded{0.6f, 0.7f, 0.8f, 0.9f - 0.5f};

// A window with tab pages: notes each page it is asked for.
class ProbeTabHandler : public Engine::Component, public Hub::IUIStarholdTabHandler {
public:
    void SelectTab(Hub::UIStarholdTab* tab) override { asked.push_back(tab); }
    std::vector<Hub::UIStarholdTab*> asked;
};

// A tab button inside a window (the handler two levels up), its text on an inactive child, and
// its page beside it.
class TabButtonTest : public HubRootTest {
protected:
    TabButtonTest()
    {
        Engine::Scene* scene = app->Scenes().GetActiveScene();
        window = scene->CreateGameObject("Window");
        handler = window->AddComponent<ProbeTabHandler>();
        page = window->CreateChild("Page")->AddComponent<Hub::UIStarholdTab>();
        Engine::GameObject* object = window->CreateChild("Tabs")->CreateChild("Tab");
        image = object->AddComponent<Engine::Image>();
        Engine::GameObject* textObject = object->CreateChild("Frame")->CreateChild("Text");
        text = textObject->AddComponent<Engine::Label>();
        textObject->SetActive(false);
        button = object->AddComponent<UIStarholdTabButton>();
        button->tabAssociated = page;
        button->normalSprite = "tab_normal";
        button->selectedSprite = "tab_selected";
        button->colorDefault = kDefault;
        button->clickEvent = "event:/UI/M_UI_Tab_Click";
        button->UnSelect();
        Recorder().Clear();
    }
    std::vector<std::string> Clicks() { return SoundsOn("event:/UI/M_UI_Tab_Click"); }

    Engine::GameObject* window = nullptr;
    ProbeTabHandler* handler = nullptr;
    Hub::UIStarholdTab* page = nullptr;
    Engine::Image* image = nullptr;
    Engine::Label* text = nullptr;
    UIStarholdTabButton* button = nullptr;
    Engine::PointerEventData data;
};

// What is tested: the looks each pointer event gives a tab not selected, that a selected tab
// keeps its look, and the looks of Select and UnSelect.
TEST_F(TabButtonTest, ThePointerSwapsTheLooksOfATabNotSelected)
{
    ASSERT_EQ(button->ButtonImage(), image);
    ASSERT_EQ(button->ButtonText(), text) << "the text on an inactive child counts";
    using Step = std::function<void(UIStarholdTabButton&, Engine::PointerEventData&)>;
    const Step enter = [](UIStarholdTabButton& b, Engine::PointerEventData& d) { b.OnPointerEnter(d); };
    const Step exit = [](UIStarholdTabButton& b, Engine::PointerEventData& d) { b.OnPointerExit(d); };
    const Step down = [](UIStarholdTabButton& b, Engine::PointerEventData& d) { b.OnPointerDown(d); };
    const Step up = [](UIStarholdTabButton& b, Engine::PointerEventData& d) { b.OnPointerUp(d); };
    const struct {
        const char* name;
        bool selected;
        Step step;
        const char* sprite;
        Color color;
    } cases[] = {
        {"enter", false, enter, "tab_selected", kWhite},    {"down", false, down, "tab_selected", kFaded},
        {"exit", false, exit, "tab_normal", kDefault},      {"up", false, up, "tab_normal", kDefault},
        {"enter selected", true, enter, "tab_selected", kBlack}, {"down selected", true, down, "tab_selected", kBlack},
        {"exit selected", true, exit, "tab_selected", kBlack},   {"up selected", true, up, "tab_selected", kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.selected) {
            button->Select();
        } else {
            button->UnSelect();
            // A look of its own first, so that each step shows what it sets.
            image->SetSpriteByName("other");
            text->SetColor(Color{0.1f, 0.1f, 0.1f, 1.0f});
        }
        c.step(*button, data);
        EXPECT_EQ(image->SpriteName(), c.sprite);
        EXPECT_EQ(text->GetColor(), c.color);
        EXPECT_EQ(button->IsSelected(), c.selected);
    }
    button->UnSelect();
    EXPECT_EQ(image->SpriteName(), "tab_normal");
    EXPECT_EQ(text->GetColor(), kDefault);
    EXPECT_FALSE(button->IsSelected());
}

// What is tested: a click on a tab not selected plays its sound on the tab and asks the nearest
// tab handler among its parents for its page; a selected tab's click does nothing; without a
// handler the click only plays its sound.
TEST_F(TabButtonTest, AClickAsksTheWindowAboveForItsPage)
{
    button->OnPointerClick(data);
    EXPECT_THAT(handler->asked, ElementsAre(page));
    EXPECT_THAT(Clicks(), ElementsAre("Tab"));

    button->Select();
    button->OnPointerClick(data);
    EXPECT_EQ(handler->asked.size(), 1u);
    EXPECT_EQ(Clicks().size(), 1u);

    // The nearest handler wins over one further up.
    auto* nearer = button->GetGameObject()->Parent()->AddComponent<ProbeTabHandler>();
    button->UnSelect();
    button->OnPointerClick(data);
    EXPECT_THAT(nearer->asked, ElementsAre(page));
    EXPECT_EQ(handler->asked.size(), 1u);

    Engine::GameObject* loose = app->Scenes().GetActiveScene()->CreateGameObject("Loose");
    button->GetGameObject()->SetParent(loose);
    button->OnPointerClick(data);
    EXPECT_EQ(nearer->asked.size(), 1u);
    EXPECT_EQ(handler->asked.size(), 1u);
    EXPECT_EQ(Clicks().size(), 3u);
}

// What is tested: a tab page named by a path that is not there, or that is no page, fails the
// load naming the field.
TEST_F(TabButtonTest, ATabNamingNoPageFailsTheLoad)
{
    window->CreateChild("NotAPage");
    const struct {
        const char* path;
        bool loads;
    } cases[] = {{"Window/Page", true}, {"Window/Missing", false}, {"Window/NotAPage", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const nlohmann::json fields = {{"tabAssociated", c.path}};
        const Engine::FieldReader reader(fields, "TestTabs/Window/Tabs/Tab");
        UIStarholdTabButton* loaded = window->CreateChild("Loaded")->AddComponent<UIStarholdTabButton>();
        try {
            loaded->LoadFields(reader);
            loaded->CheckFieldPaths(reader);
            EXPECT_TRUE(c.loads) << "accepted";
        } catch (const Engine::ContentError& error) {
            EXPECT_FALSE(c.loads) << error.what();
            EXPECT_NE(std::string(error.what()).find("tabAssociated"), std::string::npos) << error.what();
        }
    }
}

// The children of the object that are not on their way out.
std::vector<Engine::GameObject*> Living(const Engine::GameObject& object)
{
    std::vector<Engine::GameObject*> found;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (!object.GetChild(i)->IsDestroyPending()) found.push_back(object.GetChild(i));
    }
    return found;
}

// What is tested: each enabling replaces whatever the container holds by `slotNumber` fresh
// copies of the template, laid out as the template is; enabled twice it holds that many, not
// twice as many.
TEST_F(HubRootTest, ASlotContainerHoldsItsNumberOfSlotsHoweverOftenEnabled)
{
    const int counts[] = {0, 1, 3};
    for (const int count : counts) {
        SCOPED_TRACE(count);
        Engine::GameObject* object = app->Scenes().GetActiveScene()->CreateGameObject("Slots");
        object->SetActive(false);
        object->CreateChild("Leftover");
        auto* container = object->AddComponent<Hub::UIStarholdSlotContainer>();
        container->slotTemplate = "UI/Hub/DeployCognitionPip";
        container->slotNumber = count;
        for (int enabled = 0; enabled < 2; ++enabled) {
            object->SetActive(true);
            TickFrames(*app, 1);
            object->SetActive(false);
            TickFrames(*app, 1);
        }
        const std::vector<Engine::GameObject*> slots = Living(*object);
        ASSERT_EQ(slots.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(object->ChildCount(), static_cast<std::size_t>(count)) << "the old ones are gone";
        for (Engine::GameObject* slot : slots) {
            EXPECT_NE(slot->Name(), "Leftover");
            ASSERT_NE(slot->GetComponent<Engine::RectTransform>(), nullptr);
            EXPECT_EQ(slot->GetComponent<Engine::RectTransform>()->SizeDelta(), glm::vec2(12.0f, 12.0f));
            EXPECT_NE(slot->GetComponent<Engine::Image>(), nullptr);
        }
        Engine::GameObject::Destroy(object);
        TickFrames(*app, 1);
    }
}

// What is tested: the container's fields: 3 slots by default, a missing template or a count
// that is negative or no number fails the load naming the field.
TEST_F(HubRootTest, ASlotContainersFieldsAreCheckedAtLoad)
{
    EXPECT_EQ(Hub::UIStarholdSlotContainer().slotNumber, 3);
    const struct {
        nlohmann::json fields;
        const char* failing;
    } cases[] = {
        {{{"slotTemplate", "UI/Hub/NoSuchSlot"}}, "slotTemplate"},
        {{{"slotNumber", -1}}, "slotNumber"},
        {{{"slotNumber", "three"}}, "slotNumber"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        Hub::UIStarholdSlotContainer container;
        try {
            container.LoadFields(Engine::FieldReader(c.fields, "StarholdUITablet/Slots"));
            ADD_FAILURE() << "accepted";
        } catch (const Engine::ContentError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("StarholdUITablet/Slots"), std::string::npos) << text;
            EXPECT_NE(text.find(c.failing), std::string::npos) << text;
        }
    }
}

} // namespace
} // namespace HubRootTests
