// The hub's skill bar on the customisation test window as a player with a mouse sees it: a
// commander with the glaive in its hands (its reap on the melee slot, its thrust among the extra
// buttons) and the arc rifle in its right hand, the pointer resting on the rifle's button so
// the skill's tooltip is up; photographed into a 1280x720 PNG in the
// folder CINDRAL_SCREENSHOT_DIR names (else in the temporary folder).

#include "EquipmentWidgetsFixture.h"
#include "HubPhotos.h"

#include "hub/UISkillsMeta.h"
#include "platform/window/Screen.h"
#include "support/AppTicks.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/input/ControllerManager.h"

#include <filesystem>

namespace HubTests {
namespace {

using Cindral::Dungeon::UI::ControllerManager;

class HubSkillBarPhotoTest : public EquipmentWidgetsTest {
protected:
    HubSkillBarPhotoTest()
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    }
    ~HubSkillBarPhotoTest() override { Engine::Screen::Reset(); }
};

TEST_F(HubSkillBarPhotoTest, TheBarIsPhotographedWithTheRiflesTooltipUp)
{
    auto* bar = At<H::UISkillsMeta>("Customization/SkillBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(commander, nullptr);
    commander->AddCustomization(H::SLOT::HANDS, content.Named<H::Blueprint>("Blueprint_SurgeAxe")->GetEquipment());
    commander->AddCustomization(H::SLOT::WEAPON_RIGHT, content.Named<H::Blueprint>("Blueprint_ArcRifle")->GetEquipment());
    bar->Populate(commander.get());
    Frames(2);
    ASSERT_NE(bar->GetBtnEquipment(0), nullptr);
    ASSERT_NE(bar->GetBtnEquipment(2), nullptr);
    MoveTo(Centre(Object("Customization/SkillBar/Pivot/Slots/WeaponRangeRight/Button")));
    Frames(2);
    ASSERT_NE(bar->SkillInfo(), nullptr);
    EXPECT_TRUE(bar->SkillInfo()->IsShown()) << "the pointer on the rifle's button";
    TickSeconds(*app, 0.5f);
    HubPhotos::Photograph(*app, HubPhotos::Folder(std::filesystem::temp_directory_path() / "cindral-shots"),
                          "hub-skill-bar-headless.png");
}

} // namespace
} // namespace HubTests
