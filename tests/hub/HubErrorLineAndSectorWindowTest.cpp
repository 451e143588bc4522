#include "../hub/HubWidgetsFixture.h"

#include "data/AttributeCritical.h"
#include "entities/SectorConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/UIStarholdDeployAttribute.h"
#include "hub/UIStarholdErrorMessage.h"
#include "hub/UIStarholdWindow.h"
#include "hub/UIWindowSector.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/SaveState.h"
#include "ui/UIWindowManager.h"
#include "ui/contexts/GameContextSector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Hub::UIStarholdDeployAttribute;
using Cindral::Hub::UIStarholdErrorMessage;
using Cindral::Hub::UIWindowSector;

class HubErrorLineAndSectorWindowTest : public SaveTests::HubWidgetsTest {
protected:
    void TapKey(Engine::KeyCode key)
    {
        app->Input().Script().TapKey(Engine::Time::FrameCount() + 1, key);
        Frames(3);
    }
    // The hub's window host (its shipped template) in a campaign in the hub.
    Cindral::Dungeon::UI::UIWindowManager* LoadHost()
    {
        campaign->data.state = STATE::STARHOLD;
        EXPECT_NE(app->Scenes().LoadScene("TestStarholdWindowHost", Engine::LoadSceneMode::Additive), nullptr);
        Frames(2);
        return Cindral::Hub::UIStarholdWindow::Manager();
    }
};

// What is tested: the error line's timing. Actions: Show for 2 s; later a second Show.
// Expected: hidden at first, fully shown from about 0.25 s to 2.25 s, inactive by 2.5 s; a
// second Show restarts the stay.
TEST_F(HubErrorLineAndSectorWindowTest, TheErrorLinePopsStaysAndShrinksAway)
{
    Engine::GameObject* object = app->Scenes().GetActiveScene()->CreateGameObject("Error");
    object->AddComponent<Engine::Label>();
    auto* line = object->AddComponent<UIStarholdErrorMessage>();
    Frames(1);
    EXPECT_FALSE(line->IsShown()) << "hidden from the first frame";

    line->Show("Not enough data", 2.0f);
    EXPECT_TRUE(line->IsShown());
    EXPECT_EQ(line->Text()->Text(), "Not enough data");
    TickSeconds(*app, 0.3f);
    EXPECT_FLOAT_EQ(line->Group()->Alpha(), 1.0f);
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(1.0f));
    TickSeconds(*app, 1.9f);
    EXPECT_TRUE(line->IsShown());
    EXPECT_FLOAT_EQ(line->Group()->Alpha(), 1.0f) << "still fully shown at 2.2 s";
    TickSeconds(*app, 0.35f);
    EXPECT_FALSE(line->IsShown()) << "gone by 2.55 s";

    line->Show("First", 2.0f);
    TickSeconds(*app, 1.5f);
    line->Show("Second", 2.0f);
    TickSeconds(*app, 1.5f);
    EXPECT_TRUE(line->IsShown()) << "the second Show starts the stay again";
    EXPECT_EQ(line->Text()->Text(), "Second");
    TickSeconds(*app, 1.2f);
    EXPECT_FALSE(line->IsShown());
}

// What is tested: the attribute row. Actions (one table): an attribute of 15 and texts, as
// NONE and PERCENT. Expected: "15" or "15%"; the text form's name in upper case.
TEST_F(HubErrorLineAndSectorWindowTest, AttributeRowsWriteTheirValueAndPercent)
{
    auto* row = Make<UIStarholdDeployAttribute>("UI/Hub/Deploy/AttributeRow");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->rectTransform(), nullptr);
    Cindral::Dungeon::Data::AttributeCritical critical;
    critical.SetValue(15.0f);
    struct Case {
        UIStarholdDeployAttribute::TYPE type;
        const char* value;
    };
    for (const Case& test : {Case{UIStarholdDeployAttribute::TYPE::NONE, "15"},
                             Case{UIStarholdDeployAttribute::TYPE::PERCENT, "15%"}}) {
        row->SetAttribute(critical, test.type);
        EXPECT_EQ(row->Value()->Text(), test.value);
        EXPECT_EQ(row->Name()->Text(), critical.ToString());
        row->SetAttribute("Crit", "15", test.type);
        EXPECT_EQ(row->Value()->Text(), test.value);
        EXPECT_EQ(row->Name()->Text(), "CRIT");
    }
}

// What is tested: the sector window for Morkhal. Actions: fill it, open it through the host,
// Escape released, close it; Escape again once closed. Expected: banner, upper-cased title in
// the sector's colour, description; the sector layer and the panel sound at the opening, a
// scale from 0 to 1 in 0.3 s; Escape plays the close sound and validates once; the layer gone
// after the close and Escape then does nothing.
TEST_F(HubErrorLineAndSectorWindowTest, TheSectorWindowAnnouncesTheSectorAndClosesOnEscape)
{
    Cindral::Dungeon::UI::UIWindowManager* manager = LoadHost();
    ASSERT_NE(manager, nullptr);
    auto* window = manager->GetWindow<UIWindowSector>();
    ASSERT_NE(window, nullptr);
    auto morkhal = content.Named<SectorConfig>("Sector_Morkhal");
    ASSERT_NE(morkhal, nullptr);
    window->SetupSector(morkhal);
    EXPECT_EQ(window->Title()->Text(), "THE SUNKEN VAULTS");
    EXPECT_EQ(window->Title()->GetColor(), morkhal->sectorColor);
    EXPECT_EQ(window->Description()->Text(), "Flooded tomb halls where the first sleepers stir.");
    EXPECT_EQ(window->Banner()->SpriteName(), morkhal->sectorBanner);
    ASSERT_NE(window->Banner()->GetSprite(), nullptr) << "the banner picture is shipped";

    TakeSounds();
    manager->Open<UIWindowSector>();
    Frames(1);
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextSector::Instance()));
    EXPECT_LT(window->GetGameObject()->GetTransform().LocalScale().x, 0.5f);
    const auto sounds = TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), UIWindowSector::kOpenSound), sounds.end());
    TickSeconds(*app, 0.35f);
    EXPECT_EQ(window->GetGameObject()->GetTransform().LocalScale(), glm::vec3(1.0f));

    int validated = 0;
    window->Setup([&] { ++validated; });
    TapKey(Engine::KeyCode::Escape);
    EXPECT_EQ(validated, 1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{UIWindowSector::kCloseSound});

    manager->Close();
    TickSeconds(*app, 0.7f);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(GameContextSystem::HasContext(Cindral::Contexts::GameContextSector::Instance()));
    TapKey(Engine::KeyCode::Escape);
    EXPECT_EQ(validated, 1) << "Escape on a closed window does nothing";
}

} // namespace
