// The shake an effect holds on the battle rig: exactly its own amount comes off again, once,
// on the rig it was put on.

#include "EffectFixture.h"

#include "framework/camera/CameraContainer.h"
#include "framework/camera/CameraShake.h"
#include "vfx/HeldShake.h"

#include <gtest/gtest.h>

namespace EffectTests {
namespace {

using Brasswick::Camera::CameraContainer;
using Brasswick::Camera::CameraShake;
using Cindral::Dungeon::Effects::HeldShake;

class HeldShakeTest : public EffectFixture {
protected:
    CameraContainer* Rig()
    {
        Brasswick::Engine::GameObject* root = app->Scenes().Instantiate("Camera/Engine3DRoot");
        if (!root) return nullptr;
        Tick();
        return root->GetComponentInChildren<CameraContainer>(true);
    }
    static CameraShake* ShakeOf(CameraContainer* rig)
    {
        return rig->GetGameObject()->GetComponentInChildren<CameraShake>(true);
    }
};

// What is tested: two overlapping holds and a release of a token that never held.
// Actions: a blaster-like hold of 0.2, then a torsion-like hold of 0.3; release the first twice,
//   release an idle token; then destroy the second token while it holds.
// Expected: the floor is 0.5 while both hold, 0.3 after the first release (the second release
//   changes nothing, nor does the idle token), 0 once the second token is gone.
TEST_F(HeldShakeTest, EachTokenTakesOffExactlyWhatItPutOnOnce)
{
    CameraContainer* rig = Rig();
    ASSERT_NE(rig, nullptr);
    CameraShake* shake = ShakeOf(rig);
    ASSERT_NE(shake, nullptr);
    shake->blockedTrauma = 0.0f;

    HeldShake first;
    HeldShake idle;
    {
        HeldShake second;
        first.Hold(rig, 0.2f);
        second.Hold(rig, 0.3f);
        second.Hold(rig, 0.3f);
        EXPECT_NEAR(shake->blockedTrauma, 0.5f, 1e-5f);
        first.Release();
        first.Release();
        idle.Release();
        EXPECT_NEAR(shake->blockedTrauma, 0.3f, 1e-5f);
        EXPECT_FALSE(first.IsHeld());
        EXPECT_TRUE(second.IsHeld());
    }
    EXPECT_NEAR(shake->blockedTrauma, 0.0f, 1e-5f);
}

// What is tested: a hold without a battle view, and a release after the rig is gone.
// Expected: without a rig nothing is held; a rig destroyed while held is left alone and
//   nothing is touched (no use of the dead rig).
TEST_F(HeldShakeTest, NoRigHoldsNothingAndAGoneRigIsLeftAlone)
{
    HeldShake none;
    none.Hold(nullptr, 0.2f);
    EXPECT_FALSE(none.IsHeld());
    none.Release();

    CameraContainer* rig = Rig();
    ASSERT_NE(rig, nullptr);
    HeldShake held;
    held.Hold(rig, 0.2f);
    ASSERT_TRUE(held.IsHeld());
    Brasswick::Engine::GameObject::Destroy(rig->GetGameObject());
    Tick();
    held.Release();
    EXPECT_FALSE(held.IsHeld());
}

} // namespace
} // namespace EffectTests
