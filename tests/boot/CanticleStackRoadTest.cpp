// The canticle choice of the first deployment as the player makes it: from the main menu to the
// ship, the first giver's deployment, then the pointer on a canticle slot, the wheel on the stack
// of cards and a click on the card in front. The shipped boot, menu and hub scenes; every step is
// the pointer or the wheel through the platform's input layer.

#include "HubRoadFixture.h"

#include "hub/Canticle.h"
#include "hub/UIStarholdDeployCanticle.h"
#include "hub/UIStarholdDeployCanticleSelectionWindow.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/ScriptedInput.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/mission/UICanticleCard.h"

namespace Cindral::Boot::MenuTests {
namespace {

class CanticleStackRoadTest : public HubRoadTest {
protected:
    void RightClickOn(GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        EventSystem::Current()->SetInputSource(&app->UIInput());
        Script().Click(Time::FrameCount() + 1, 1, object->GetComponent<RectTransform>()->ScreenRect().Center());
        Tick(2);
    }
    void Wheel(float notches)
    {
        Script().Queue(Time::FrameCount() + 1, Brasswick::Engine::DeviceEvent::Wheel(notches));
        Tick(2);
    }
};

// What is tested: a canticle is chosen for the first mission from the card stack. Actions: New
// game with the tutorial skipped, the first giver's Deploy, a right click emptying the first
// canticle slot, a click on it, the wheel down, a click on the card in front. Expected: the stack
// opens over the window with the freed canticle among its cards, the wheel brings the card before
// the front forward (a lone card stays), and the click puts that card's canticle in the slot and in the saved choice,
// closing the stack.
TEST_F(CanticleStackRoadTest, TheFirstDeploymentsCanticleSlotIsFilledFromTheCardStack)
{
    ArriveOnTheShip();
    Hub::UIStarholdWindowDeployment* window = OpenTheFirstDeployment();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetState(), UIPanel::STATE::OPEN);
    Hub::UIStarholdDeployCanticleSelectionWindow* picker = window->CanticleSelectionWindow();
    ASSERT_NE(picker, nullptr);
    const auto slots = window->CanticleSlots();
    ASSERT_FALSE(slots.empty());
    Hub::UIStarholdDeployCanticle* slot = slots[0];
    const std::shared_ptr<Hub::Canticle> held = slot->Canticle();
    if (held) RightClickOn(slot->GetGameObject());
    ASSERT_EQ(slot->Canticle(), nullptr);

    ClickOn(slot->GetGameObject());
    TickSeconds(0.6f);
    ASSERT_EQ(picker->GetState(), UIPanel::STATE::OPEN);
    ASSERT_TRUE(picker->Container()->ActiveInHierarchy());
    const auto cards = picker->Cards();
    ASSERT_GE(cards.size(), 1u) << "a new campaign has a canticle to choose";
    if (held) EXPECT_NE(std::find(picker->canticles.begin(), picker->canticles.end(), held), picker->canticles.end());

    // The wheel brings the card before the front forward; a lone card stays where it is.
    const int front = cards.size() > 1 ? static_cast<int>(cards.size()) - 2 : 0;
    Wheel(-1.0f);
    TickSeconds(0.2f);
    ASSERT_EQ(picker->currentI, front);
    const std::shared_ptr<Hub::Canticle> chosen = cards[static_cast<std::size_t>(front)]->GetCanticle();
    ClickOn(cards[static_cast<std::size_t>(front)]->GetGameObject());
    TickSeconds(0.6f);

    EXPECT_EQ(slot->Canticle(), chosen);
    ASSERT_FALSE(SaveManager::Get()->dataStarhold->canticles->preSelected.empty());
    EXPECT_EQ(SaveManager::Get()->dataStarhold->canticles->preSelected[0], chosen);
    EXPECT_EQ(picker->GetState(), UIPanel::STATE::CLOSE);
    EXPECT_FALSE(picker->Container()->ActiveInHierarchy());
    EXPECT_FALSE(picker->Dimmer()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(window->GetState(), UIPanel::STATE::OPEN) << "the deployment stays open";
}

} // namespace
} // namespace Cindral::Boot::MenuTests
