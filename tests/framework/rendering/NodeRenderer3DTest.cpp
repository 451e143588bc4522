/*
 * Tests a unit's renderer and its parts: looking up parts and named points, playing animations
 * with their events and sounds, the ragdoll, and material copies. The fixture holds one
 * application and scene per test, and its helpers put together a unit from a root, a model child
 * with an animator, optional bones and the renderer itself. Parts get their renderer, bodies and
 * points when the application ticks or a test refreshes them by hand, so the order of building,
 * ticking and checking matters. Sound tests first swap in a recording backend and read the
 * one-shots back from it. The material tests reuse the fixture but initialise their library
 * directly.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "framework/rendering/EngineConfig.h"
#include "framework/rendering/IAnimationEventObject.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DCollider.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/rendering/NodeRendererMaterialLibrary.h"
#include "framework/sound/IFmodSoundObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/content/ContentAsset.h"
#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Rendering {
namespace {

using Engine::GameObject;
using Engine::Transform;

// A unit kind's own model part, as the turrets and props derive theirs.
class TurretModel : public NodeRenderer3DModel {};

// Derives from the sound interface alone and TestShake from the animation event interface alone,
// so handing both to both triggers shows that the model chooses by interface.
class TestSound : public Engine::ContentAsset, public Sound::IFmodSoundObject {
public:
    std::string_view TypeName() const override { return "TestSound"; }
    std::string GetFmodEventName() override { return "event:/Units/Fire"; }
    // With no delay the one-shot can be looked for straight after the trigger, without a tick.
    float GetDelay() const override { return 0.0f; }
};

class TestShake : public Engine::ContentAsset, public IAnimationEventObject {
public:
    std::string_view TypeName() const override { return "TestShake"; }
    void Play() override { ++plays; }
    int plays = 0;
};

class NodeRenderer3DTest : public ::testing::Test {
protected:
    // A unit: the renderer on the root, the model (with its controller) on a child. The
    // renderer comes last, as when a scene wakes with all its parts in place.
    GameObject* MakeUnit(const std::string& name) { return scene->CreateGameObject(name); }
    NodeRenderer3D* Finish(GameObject* unit) { return unit->AddComponent<NodeRenderer3D>(); }
    // The animator gets its controller before the model is added, so the model finds it ready on
    // its own object. The template parameter lets a test put in a subclass instead.
    template <class Model = NodeRenderer3DModel>
    Model* AddModel(GameObject* unit)
    {
        GameObject* body = unit->CreateChild("Model");
        body->AddComponent<Engine::Animator>()->SetController("NodeRendererModel");
        return body->AddComponent<Model>();
    }
    // A bone with a rigid body and a unit box around it.
    Engine::Rigidbody* AddBone(GameObject* parent, const std::string& name, glm::vec3 position)
    {
        GameObject* bone = parent->CreateChild(name);
        bone->GetTransform().SetPosition(position);
        bone->AddComponent<Engine::BoxCollider>();
        auto* body = bone->AddComponent<Engine::Rigidbody>();
        // Without gravity a tick adds nothing to the positions and velocities that the tests
        // compare.
        body->SetUseGravity(false);
        return body;
    }

    // The one-shots that follow an object.
    static std::vector<Engine::AudioCall> OneShots(const Engine::RecordingAudioBackend& recorder)
    {
        // Returns copies of the calls made so far; to see later ones, call it again.
        std::vector<Engine::AudioCall> found;
        for (const auto& call : recorder.Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShotAttached) found.push_back(call);
        }
        return found;
    }

    Engine::Application app{SceneTests::ContentDir()};
    // Declared after app because its initialiser uses it, and members are initialised in the order
    // of declaration.
    Engine::Scene* scene = app.Scenes().CreateScene("Renderers");
};

TEST_F(NodeRenderer3DTest, PartsAreFoundByExactTypeOrThroughTheirInterfaces)
{
    GameObject* unit = MakeUnit("Turret");
    GameObject* hull = unit->CreateChild("Hull");
    hull->GetTransform().SetLocalPosition({0, 1, 2});
    hull->AddComponent<Engine::BoxCollider>();
    auto* collider = hull->AddComponent<NodeRenderer3DCollider>();
    hull->SetActive(false);  // inactive parts are parts too
    auto* turret = AddModel<TurretModel>(unit);
    NodeRenderer3D* renderer = Finish(unit);
    EXPECT_EQ(collider->GetNodeRenderer(), nullptr) << "parts are initialised at start";
    // Initialises the parts at once, in place of the start that a tick would bring.
    renderer->RefreshData(true);

    EXPECT_TRUE(renderer->Gets<NodeRenderer3DModel>().empty()) << "Gets takes the exact type only";
    EXPECT_EQ(renderer->Get<NodeRenderer3DModel>(), turret) << "Get finds the subclass through INodeRenderer3D";
    EXPECT_EQ(renderer->Gets<TurretModel>(), std::vector<TurretModel*>{turret});
    EXPECT_EQ(renderer->Get<NodeRenderer3DCollider>(), collider);
    EXPECT_EQ(renderer->Get<NodeRendererMaterialLibrary>(), nullptr);
    // Hull was created before Model, and the list keeps that order.
    EXPECT_EQ(renderer->Gets<INodeRenderer3D>(), (std::vector<INodeRenderer3D*>{collider, turret})) << "child order";
    EXPECT_EQ(renderer->Gets<INodeRenderer3DAnimable>(), std::vector<INodeRenderer3DAnimable*>{turret});
    EXPECT_EQ(renderer->Gets<INodeRenderer3DGraphic>(), std::vector<INodeRenderer3DGraphic*>{turret});

    EXPECT_EQ(collider->GetNodeRenderer(), renderer);
    EXPECT_EQ(collider->basePosition, glm::vec3(0, 1, 2));
    EXPECT_EQ(collider->refCollider.Get(), hull->GetComponent<Engine::BoxCollider>());
    EXPECT_FALSE(renderer->HasRagdoll()) << "only a model of exactly NodeRenderer3DModel counts";

    // No refresh follows, so the lookups themselves have to leave out parts that have died since
    // they were collected.
    GameObject::DestroyImmediate(hull);
    EXPECT_TRUE(renderer->Gets<NodeRenderer3DCollider>().empty()) << "a destroyed part is not handed out";
    EXPECT_EQ(renderer->Gets<INodeRenderer3D>(), std::vector<INodeRenderer3D*>{turret});

    // Removes just the renderer component; the unit and its model stay, which is what makes the
    // model's back pointer worth checking.
    GameObject::DestroyImmediate(renderer);
    EXPECT_EQ(turret->GetNodeRenderer(), nullptr) << "a part outliving its renderer does not keep a stale pointer";
}

TEST_F(NodeRenderer3DTest, AttachmentPointsByNameAndCategory)
{
    GameObject* unit = MakeUnit("Warrior");
    // The renderer is added before the points exist, so they can only be found by the collection
    // at start.
    NodeRenderer3D* renderer = Finish(unit);
    GameObject* spine = unit->CreateChild("Spine");
    // Lies deeper than the second point of that name but under an earlier child. It wins because
    // the walk goes depth first; a walk level by level would meet the other one first.
    Transform* firstHit = &spine->CreateChild("POINT_HIT_200")->GetTransform();
    Transform* secondHit = &unit->CreateChild("POINT_HIT_200")->GetTransform();
    Transform* head = &spine->CreateChild("POINT_Head")->GetTransform();
    GameObject* eye = unit->CreateChild("POINT_SEARCH_1");
    eye->SetActive(false);
    app.Tick();  // Start collects the points

    EXPECT_EQ(renderer->GetPoint("POINT_HIT_200"), firstHit) << "the first of a name wins";
    EXPECT_EQ(renderer->GetPoints("_HIT_"), (std::vector<Transform*>{firstHit, secondHit}));
    EXPECT_EQ(renderer->GetPoint("POINT_Head"), head);
    EXPECT_EQ(renderer->GetPoints("_SEARCH_"), std::vector<Transform*>{&eye->GetTransform()}) << "inactive ones count";
    EXPECT_TRUE(renderer->GetPoints("HIT").empty()) << "categories match exactly";
    EXPECT_TRUE(renderer->GetPoints("_Head").empty());
    // An unknown name gives the renderer's own transform rather than null, so callers have a place
    // to attach to.
    EXPECT_EQ(renderer->GetPoint("POINT_Tail"), &unit->GetTransform());

    LogCapture log;
    renderer->LogPoints();
    EXPECT_EQ(log.Count(Engine::LogType::Log, {"Point name: POINT_HIT_200 transform: POINT_HIT_200"}), 1);
    // There are four points but two share a name, which leaves POINT_HIT_200, POINT_Head and
    // POINT_SEARCH_1.
    EXPECT_EQ(log.Count(Engine::LogType::Log, {"Point name: "}), 3) << "one line per point name";

    // The name lookup holds one transform per name, so the second POINT_HIT_200 does not step in
    // until the points are refreshed. The category list holds both and merely drops the dead one.
    GameObject::DestroyImmediate(firstHit->GetGameObject());
    EXPECT_EQ(renderer->GetPoint("POINT_HIT_200"), &unit->GetTransform()) << "a destroyed point gives the renderer";
    EXPECT_EQ(renderer->GetPoints("_HIT_"), std::vector<Transform*>{secondHit});

    // Empties the lookups by name and by category; the points still exist in the scene, so
    // RefreshPoints finds them again, and the surviving POINT_HIT_200 is now the first of its
    // name.
    renderer->DoNotCachePoint();
    EXPECT_EQ(renderer->GetPoint("POINT_Head"), &unit->GetTransform());
    EXPECT_TRUE(renderer->GetPoints("_HIT_").empty());
    renderer->RefreshPoints();
    EXPECT_EQ(renderer->GetPoint("POINT_Head"), head);
    EXPECT_EQ(renderer->GetPoint("POINT_HIT_200"), secondHit);
}

TEST_F(NodeRenderer3DTest, PointCategoriesComeFromTheNameWithoutPoint)
{
    struct Case {
        const char* name;
        const char* category;
    };
    // Without POINT, POINT_HIT_200 leaves _HIT_200, and the category runs from the first
    // underscore to the second, both included: _HIT_. For POINT_SEARCH_A_B it likewise stops at
    // the second underscore, so A and B play no part.
    const Case cases[] = {
        {"POINT_HIT_200", "_HIT_"},
        {"POINT_Head", ""},
        {"POINT_SEARCH_A_B", "_SEARCH_"},
        {"POINT_HIT_POINT_2", "_HIT_"},
        {"POINT_HIT", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NodeRenderer3D::PointCategory(c.name), c.category) << c.name;
}

TEST_F(NodeRenderer3DTest, CentreTransformIsTheFirstActiveRoot)
{
    LogCapture log;
    GameObject* unit = MakeUnit("Warrior");
    NodeRenderer3D* renderer = Finish(unit);
    GameObject* hidden = unit->CreateChild("B_Root");
    hidden->SetActive(false);
    renderer->SetupCenterTransform();
    EXPECT_FALSE(renderer->centerTransform) << "an inactive B_Root does not count";
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"Warrior", "B_Root"}), 1);

    // Sits two levels down, so the search has to go below the direct children and past the
    // inactive B_Root that comes earlier.
    GameObject* root = unit->CreateChild("Model")->CreateChild("B_Root");
    renderer->SetupCenterTransform();
    EXPECT_EQ(renderer->centerTransform.Get(), &root->GetTransform());
    // Still the one error of the first attempt, as a successful search logs nothing.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

TEST_F(NodeRenderer3DTest, ModelPlaysEachStateOnceAndRelaysItsClipEvents)
{
    auto* recorder = new Engine::RecordingAudioBackend();
    // The audio system takes ownership; the raw pointer is kept for reading and is good as long as
    // this backend stays in place.
    app.Audio().SetBackend(std::unique_ptr<Engine::IAudioBackend>(recorder));
    GameObject* unit = MakeUnit("Warrior");
    NodeRenderer3DModel* model = AddModel(unit);
    std::vector<std::string> heard;
    model->AddOnAnimatorEvent([&](const std::string& name) { heard.push_back(name); });
    // No renderer is added in this test, so the model has to relay clip events without one. Eight
    // ticks must pass the footstep once and not come round to it again.
    for (int i = 0; i < 8; ++i) app.Tick();  // past 0.2 s of Idle
    EXPECT_EQ(heard, std::vector<std::string>{"Footstep"});
    const auto sounds = OneShots(*recorder);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].path, "event:/Units/Step");
    EXPECT_EQ(sounds[0].attachedObject, "Model");

    Engine::Animator* animator = model->Animator();
    ASSERT_NE(animator, nullptr);
    model->Play("Run");
    for (int i = 0; i < 3; ++i) app.Tick();
    const float played = animator->NormalizedTime();
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_GT(played, 0.0f);
    // No tick lies between the two readings, so the times can be compared exactly.
    model->Play("Run");
    EXPECT_EQ(animator->NormalizedTime(), played) << "a repeated Play does not restart the state";
    // A different state starts at time 0 within the call itself, before the next tick.
    model->Play("Idle");
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(NodeRenderer3DTest, SoundAndAnimationEventObjects)
{
    auto* recorder = new Engine::RecordingAudioBackend();
    app.Audio().SetBackend(std::unique_ptr<Engine::IAudioBackend>(recorder));
    GameObject* unit = MakeUnit("Warrior");
    NodeRenderer3DModel* model = AddModel(unit);
    TestSound sound;
    TestShake shake;

    model->TriggerSoundEvent(&shake);
    // Null is accepted and ignored, like an object of the wrong kind.
    model->TriggerSoundEvent(nullptr);
    EXPECT_TRUE(OneShots(*recorder).empty()) << "only sound objects play";
    model->TriggerSoundEvent(&sound);
    const auto sounds = OneShots(*recorder);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].path, "event:/Units/Fire");
    EXPECT_EQ(sounds[0].attachedObject, "Model");
    model->disableTriggerSoundEvent = true;
    model->TriggerSoundEvent(&sound);
    // The route that clip events take, with the method name and its argument as strings; the
    // switch has to stop it as well as the direct call.
    model->OnAnimationEvent("TriggerSoundEvent", "event:/Units/Step");
    EXPECT_EQ(OneShots(*recorder).size(), 1u) << "switched off, by code or content";

    // The sound is no animation event object and is passed over, so the shake's count of one comes
    // from the next call.
    model->TriggerAnimationEvent(&sound);
    model->TriggerAnimationEvent(&shake);
    EXPECT_EQ(shake.plays, 1);
}

TEST_F(NodeRenderer3DTest, StartCopiesTheCloneSourceValuesButNotItsTriggers)
{
    GameObject* source = scene->CreateGameObject("Source");
    auto* original = source->AddComponent<Engine::Animator>();
    original->SetController("NodeRendererModel");
    original->SetBool("Walk", true);
    original->SetInteger("Variant", 5);
    original->SetFloat("Speed", 2.5f);
    // Set before the first tick, so the trigger is still pending when the model is given its
    // source.
    original->SetTrigger("Attack");
    GameObject* unit = MakeUnit("Warrior");
    NodeRenderer3DModel* model = AddModel(unit);
    model->CloneAnimatorParameters(original);
    Finish(unit);
    app.Tick();  // start, and the controllers' entry states
    app.Tick();  // the first transitions

    Engine::Animator* own = model->Animator();
    EXPECT_TRUE(own->GetBool("Walk"));
    EXPECT_EQ(own->GetInteger("Variant"), 5);
    EXPECT_EQ(own->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(original->IsInState("Attack")) << "the source took its trigger";
    // Both animators run the same controller, so a copied trigger would have taken this one to
    // Attack too.
    EXPECT_TRUE(own->IsInState("Idle")) << "the trigger was not copied";
}

TEST_F(NodeRenderer3DTest, RagdollTakesTheBodiesFromTheController)
{
    GameObject* unit = MakeUnit("Warrior");
    NodeRenderer3DModel* model = AddModel(unit);
    Engine::Rigidbody* spine = AddBone(model->GetGameObject(), "Spine", {0, 1, 0});
    GameObject* loose = model->GetGameObject()->CreateChild("Loose");
    loose->SetActive(false);
    // Stays out of the model's list, and so keeps its non-kinematic state when the start makes the
    // listed bodies kinematic.
    auto* inactive = loose->AddComponent<Engine::Rigidbody>();
    Finish(unit);
    app.Tick();
    Engine::Animator* animator = model->Animator();

    EXPECT_EQ(model->Rigidbodies(), std::vector<Engine::Rigidbody*>{spine}) << "active bodies only";
    // While the animator is in charge the bodies are kinematic, so physics does not pull them away
    // from the animated pose.
    EXPECT_TRUE(spine->IsKinematic());
    EXPECT_FALSE(inactive->IsKinematic());
    EXPECT_TRUE(unit->GetComponent<NodeRenderer3D>()->HasRagdoll());

    // Activating hands the bodies to physics: the animator goes off and they stop being kinematic.
    // ResetRagdoll undoes both together.
    model->ActivateRagdoll();
    EXPECT_TRUE(model->RagdollActivated());
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(spine->IsKinematic());
    // Has no effect while the ragdoll is active, since otherwise animator and physics would both
    // move the bones.
    model->ActivateAnimator();
    EXPECT_FALSE(animator->Enabled()) << "the ragdoll keeps the controller off";
    model->ResetRagdoll();
    EXPECT_FALSE(model->RagdollActivated());
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(spine->IsKinematic());

    GameObject* other = MakeUnit("Crate");
    NodeRenderer3DModel* bare = AddModel(other);
    Finish(other);
    app.Tick();
    // With an empty body list the call leaves the animator running, so a unit without bones does
    // not freeze.
    bare->ActivateRagdoll();
    EXPECT_FALSE(bare->RagdollActivated()) << "no bodies, no ragdoll";
    EXPECT_TRUE(bare->Animator()->Enabled());
}

TEST_F(NodeRenderer3DTest, RayPushAndExplosionAimAtTheModelsOwnBodies)
{
    GameObject* unit = MakeUnit("Warrior");
    NodeRenderer3DModel* model = AddModel(unit);
    Engine::Rigidbody* front = AddBone(model->GetGameObject(), "Front", {0, 0, 5});
    Engine::Rigidbody* back = AddBone(model->GetGameObject(), "Back", {0, 0, 8});
    // Belongs to another object and has its near face at z 1.5, before Front's at 4.5, so the ray
    // has to pass through it to reach the model.
    Engine::Rigidbody* foreign = AddBone(scene->CreateGameObject("Shield"), "Plate", {0, 0, 2});
    Finish(unit);
    // The tick must come first, because the model collects its bodies at start.
    app.Tick();
    // Frees the bodies from their kinematic state so that they take on velocity.
    model->ActivateRagdoll();
    const Engine::Ray ray{{0, 0, 0}, {0, 0, 1}};

    model->RayPush(ray, 3.0f);
    EXPECT_EQ(front->Velocity(), glm::vec3(0, 0, 3)) << "the first hit on an own body";
    EXPECT_EQ(back->Velocity(), glm::vec3(0.0f));
    EXPECT_EQ(foreign->Velocity(), glm::vec3(0.0f)) << "nearer, but not the model's";

    struct Case {
        Engine::Ray ray;
        glm::vec3 position;  // where the explosion is centred
    };
    const Case cases[] = {
        {ray, {0, 0, 3.5f}},                  // the front box's face at 4.5, one unit back
        {{{0, 0, 0}, {0, 0, -1}}, {0, 0, 1}},  // no own hit: the ray's origin, one unit back
    };
    for (const Case& c : cases) {
        // Puts the bodies at rest so that what is measured comes from this explosion alone.
        for (Engine::Rigidbody* body : {front, back, foreign}) body->SetVelocity(glm::vec3(0.0f));
        model->RayExplosion(c.ray, 10.0f);
        for (Engine::Rigidbody* body : {front, back}) {
            const glm::vec3 offset = body->GetTransform()->Position() - c.position;
            const float distance = glm::length(offset);
            // The speed falls in a straight line from 10 at the centre to 0 at a distance of 20.
            // In the first case Front is 1.5 away and gets 10 * (1 - 0.075) = 9.25, and Back at
            // 4.5 gets 7.75. In the second the distances are 4 and 7, giving 8 and 6.5.
            const glm::vec3 expected = offset / distance * (10.0f * (1.0f - distance / 20.0f));
            EXPECT_LT(glm::length(body->Velocity() - expected), 1e-4f) << body->GetGameObject()->Name();
        }
        EXPECT_EQ(foreign->Velocity(), glm::vec3(0.0f));
    }
}

class MaterialLibraryTest : public NodeRenderer3DTest {
protected:
    // Makes a new material on every call, so two with the same name would still be different
    // objects.
    static std::shared_ptr<Engine::Material> Named(const std::string& name)
    {
        auto material = Engine::Material::Create("Unlit");
        material->name = name;
        return material;
    }
    Engine::MeshRenderer* AddRenderer(GameObject* parent, std::vector<std::shared_ptr<Engine::Material>> materials)
    {
        auto* renderer = parent->CreateChild("Mesh")->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }
};

TEST_F(MaterialLibraryTest, CopiesOfTheSlotsThatHoldTheMaterialOrItsName)
{
    const auto stone = Named("Stone");
    // Its name contains Stone, so a request for stone takes this slot by name although it is
    // another object.
    const auto moss = Named("Stone Moss");
    const auto cloth = Named("Cloth");
    const auto unnamed = Named("");
    const auto unused = Named("Gold");
    GameObject* unit = MakeUnit("Golem");
    NodeRenderer3D* renderer = Finish(unit);
    // The empty last slot has to be skipped without being read.
    Engine::MeshRenderer* body = AddRenderer(unit, {stone, moss, cloth, nullptr});
    Engine::MeshRenderer* hidden = AddRenderer(unit, {cloth, stone});
    hidden->GetGameObject()->SetActive(false);
    Engine::MeshRenderer* gone = AddRenderer(unit, {stone});
    Engine::MeshRenderer* plain = AddRenderer(unit, {unnamed, cloth});
    auto* library = unit->AddComponent<NodeRendererMaterialLibrary>();
    // Has to run while all four renderers exist, so that the one destroyed next is known to the
    // library and tests its handling of dead renderers.
    library->Initialize(renderer);
    GameObject::DestroyImmediate(gone->GetGameObject());

    EXPECT_TRUE(library->GetMaterials(unused).empty());
    EXPECT_FALSE(library->HasCachedMaterials(unused)) << "nothing kept for an unused material";
    EXPECT_TRUE(library->GetMaterials(nullptr).empty());

    auto copies = library->GetMaterials(stone);
    ASSERT_EQ(copies.size(), 3u) << "body slots 0 and 1, the inactive renderer's slot 1; the dead one skipped";
    // The copies have taken the place of the originals in the renderers' slots, so changing a
    // returned material changes what that renderer draws with.
    EXPECT_EQ(copies[0], body->SharedMaterials()[0]);
    EXPECT_EQ(copies[1], body->SharedMaterials()[1]);
    EXPECT_EQ(copies[2], hidden->SharedMaterials()[1]);
    EXPECT_NE(copies[0], stone) << "the renderer's own copy";
    EXPECT_EQ(copies[0]->name, "Stone");
    EXPECT_TRUE(library->HasCachedMaterials(stone));
    // Compares pointers, so a second round of copying would fail here.
    EXPECT_EQ(library->GetMaterials(stone), copies) << "later requests get the kept list";

    auto plainCopies = library->GetMaterials(unnamed);
    EXPECT_EQ(plainCopies, std::vector<std::shared_ptr<Engine::Material>>{plain->SharedMaterials()[0]})
        << "an unnamed material matches by identity only";

    // The local vectors own the copies too, so both are cleared before expired() can tell whether
    // something else still holds them.
    std::weak_ptr<Engine::Material> copy = copies[0];
    std::weak_ptr<Engine::Material> plainCopy = plainCopies[0];
    GameObject::DestroyImmediate(library);
    // The whole list is emptied, including slots such as cloth that were never asked for.
    EXPECT_TRUE(body->SharedMaterials().empty());
    EXPECT_TRUE(plain->SharedMaterials().empty());
    copies.clear();
    plainCopies.clear();
    EXPECT_TRUE(copy.expired()) << "the library keeps no copy once destroyed";
    EXPECT_TRUE(plainCopy.expired());
}

} // namespace
} // namespace Brasswick::Rendering
