// The battle camera shake an animation event carries: the shipped shake asset, fired through a
// unit model's animation event in the interactive tests' battle, shown through the 3D view
// template whose camera rig carries a shake.

#include "InteractiveTaskFixture.h"

#include "framework/camera/CameraContainer.h"
#include "framework/camera/CameraShake.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "tasks/interactive/AnimationEventObjectBattleCameraShake.h"

#include <gtest/gtest.h>

#include <string>

namespace InteractiveTaskTests {
namespace {

using Cindral::Dungeon::Interactive::AnimationEventObjectBattleCameraShake;

using AnimationEventObjectBattleCameraShakeTest = InteractiveTaskFixture;

// What is tested: an animation event naming the shake asset by GUID shakes the battle's rig.
// Actions: fire "TriggerAnimationEvent" with the shipped asset's GUID on Aldren's model; then
//   with a GUID of no asset and with text that is no GUID; then again without a battle view.
// Expected: the rig's trauma is the asset's 0.5; the two bad events log an error naming the
//   model each and shake nothing; without a battle nothing happens.
TEST_F(AnimationEventObjectBattleCameraShakeTest, AnAnimationEventShakesTheBattleRigByItsTrauma)
{
    const auto asset = content.Named<AnimationEventObjectBattleCameraShake>("BattleCameraShake_MeleeHit");
    ASSERT_NE(asset, nullptr);
    EXPECT_FLOAT_EQ(asset->trauma, 0.5f);
    auto* root = app->Scenes().Instantiate("Camera/Engine3DRoot");
    ASSERT_NE(root, nullptr);
    auto* shown = Battle::BattleManager::engine3D;
    Battle::BattleManager::engine3D = root->GetComponent<Brasswick::Rendering::Engine3D>();
    app->Tick();
    Brasswick::Engine::Log::SetEnabled(true);
    Brasswick::Camera::CameraContainer* rig = Battle::BattleManager::ContainerCamera();
    ASSERT_NE(rig, nullptr);
    auto* shake = rig->GetGameObject()->GetComponentInChildren<Brasswick::Camera::CameraShake>(true);
    ASSERT_NE(shake, nullptr);
    Brasswick::Rendering::NodeRenderer3D* renderer = commander->GetNodeRenderer();
    ASSERT_TRUE(renderer && !renderer->GetModels().empty());
    Brasswick::Rendering::NodeRenderer3DModel* model = renderer->GetModels().front();
    const std::string guid = asset->guid.ToString();

    shake->trauma = 0.0f;
    model->OnAnimationEvent("TriggerAnimationEvent", guid);
    EXPECT_FLOAT_EQ(shake->trauma, 0.5f);

    shake->trauma = 0.0f;
    log.entries.clear();
    for (const char* wrong : {"8d2f7c1e-4b0a-4f6e-9c3d-2a1b0e9f8c7d", "Heavy"}) {
        model->OnAnimationEvent("TriggerAnimationEvent", wrong);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {model->GetGameObject()->Name(), wrong}), 1) << wrong;
    }
    EXPECT_FLOAT_EQ(shake->trauma, 0.0f);

    Battle::BattleManager::engine3D = nullptr;
    model->OnAnimationEvent("TriggerAnimationEvent", guid);
    asset->Play();
    Battle::BattleManager::engine3D = shown;
    EXPECT_FLOAT_EQ(shake->trauma, 0.0f) << "no battle, no shake";
}

} // namespace
} // namespace InteractiveTaskTests
