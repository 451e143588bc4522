// The steps that show a unit's state on its model and world HUD when the timeline reaches them:
// buff marks, the buff list and the bleeding-target mark, showing and hiding the unit, its
// obstacle colliders, the HUD switched off, the hit flash, material swaps, the weapon put out,
// the death dissolve and the blink-shift sounds. Played on the real timeline.

#include "timelines/UnitStepsFixture.h"

#include "blackbox/StepCallback.h"
#include "data/Buff.h"
#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeHUD.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "entities/renderers/NodeRendererMaterialVexilWarrior.h"
#include "entities/renderers/NodeRendererSwapMaterials.h"
#include "framework/rendering/NodeRenderer3DCollider.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "timelines/StepINodeBuffableAdd.h"
#include "timelines/StepINodeBuffableBuffListHide.h"
#include "timelines/StepINodeBuffableBuffListShow.h"
#include "timelines/StepINodeBuffableRaggantBleedingTargetHide.h"
#include "timelines/StepINodeBuffableRaggantBleedingTargetShow.h"
#include "timelines/StepINodeBuffableRefresh.h"
#include "timelines/StepINodeBuffableRemove.h"
#include "timelines/StepINodeBuffableRemoveAll.h"
#include "timelines/StepINodeHide.h"
#include "timelines/StepINodeObstacleDisable.h"
#include "timelines/StepINodeObstacleEnable.h"
#include "timelines/StepINodeShow.h"
#include "timelines/StepNodeHudDisable.h"
#include "timelines/StepNodeMaterialDamageFlash.h"
#include "timelines/StepNodeRendererSwapMaterial.h"
#include "timelines/StepNodeVexilDeathlessNerrowWeaponDisable.h"
#include "timelines/StepNodeVexilWarriorWeaponDisable.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"
#include "timelines/StepNodeVexilsBlinkShiftingDeath.h"
#include "ui/hud/HUDBuff.h"
#include "ui/hud/HUDBuffIcon.h"
#include "ui/hud/WorldBuffObject.h"
#include "ui/hud/HUDBuffList.h"
#include "ui/hud/HUDRaggantBleedingTarget.h"

#include <functional>
#include <string>
#include <vector>

namespace TimelineTests {
namespace {

using namespace Cindral::Dungeon;
using Brasswick::Engine::Material;
using Brasswick::Engine::Renderer;

class UnitStateStepsTest : public UnitStepsFixture {
public:
    using UnitStepsFixture::Spawn;

    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        // The buffs' graphic data (icons and world objects) of the test libraries.
        ASSERT_NE(app->Scenes().LoadScene("TestUnitHudMarks", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
        Tick(3);
        Cindral::Scene::FmodExtensions::disable = false;
        log->entries.clear();
    }

    // A unit with buff marks, a buff list and a bleeding-target mark, a warrior's material part,
    // a swap part and colliders on each obstacle layer and on the ground.
    GameObject* Warrior(const std::string& name) { return Spawn("Tests/UnitState/Warrior", name); }

    template <class T>
    static T* HudOf(GameObject* unit)
    {
        Entities::NodeHUD* hud = NodeOf(unit) ? NodeOf(unit)->GetHud() : nullptr;
        const std::vector<T*> found = hud ? hud->GetHuds<T>() : std::vector<T*>{};
        return found.empty() ? nullptr : found.front();
    }
    static Entities::INodeBuffable* Buffable(GameObject* unit) { return unit->GetComponent<Entities::INodeBuffable>(); }
    template <class T>
    std::shared_ptr<T> Buff(const std::string& name) const
    {
        auto found = content.registry.FindByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static std::shared_ptr<Material> Slot(GameObject* unit, const std::string& path, std::size_t slot = 0)
    {
        GameObject* object = unit->FindChild(path);
        Renderer* renderer = object ? object->GetComponent<Renderer>() : nullptr;
        if (!renderer || slot >= renderer->SharedMaterials().size()) return nullptr;
        return renderer->SharedMaterials()[slot];
    }
    static float Value(GameObject* unit, const std::string& path, const char* property, std::size_t slot = 0)
    {
        const std::shared_ptr<Material> material = Slot(unit, path, slot);
        return material && material->HasProperty(property) ? material->GetFloat(property) : -100.0f;
    }
    // Appends the step and a marker after it on the same lane; the frame the step completed in,
    // and whether the marker ran in that same frame.
    std::pair<int, bool> Play(const std::shared_ptr<IStep>& step)
    {
        auto next = std::make_shared<bool>(false);
        Append(step);
        Append(std::make_shared<Blackbox::Steps::StepCallback>([next] { *next = true; }));
        const int frame = FramesUntilDone(*step, 10);
        return {frame, *next};
    }
    // A second unit a row of a table spawns.
    GameObject* beside = nullptr;

    std::vector<std::string> AttachedSounds() const
    {
        std::vector<std::string> found;
        for (const Brasswick::Engine::AudioCall& call : audio->Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached) found.push_back(call.path + "^" + call.attachedObject);
        }
        return found;
    }
};

// What is tested: each one-call step makes its call when it starts.
// Actions, one row per step: spawn a unit, prepare its state, queue the step and a marker after.
// Expected: the row's change is seen, the step completes in frame 1 and the next step of the lane
// runs in that frame; no warning or error.
TEST_F(UnitStateStepsTest, EachOneCallStepMakesItsCallAndCompletesInFrameOne)
{
    struct Case {
        const char* name;
        std::function<void(UnitStateStepsTest&, GameObject*)> prepare;
        std::function<std::shared_ptr<IStep>(UnitStateStepsTest&, GameObject*)> step;
        std::function<void(UnitStateStepsTest&, GameObject*)> check;
    };
    using T = UnitStateStepsTest;
    const auto none = [](T&, GameObject*) {};
    const auto acid = [](T& t) { return t.Buff<Data::BuffAcid>("BuffAcid_Corrosion"); };
    const std::vector<Case> cases = {
        {"buff add", none,
         [&](T& t, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableAdd>(Buffable(u), acid(t)); },
         [](T&, GameObject* u) {
             UI::HUDBuff* marks = HudOf<UI::HUDBuff>(u);
             ASSERT_TRUE(marks->buffIconObjects.contains(typeid(Data::BuffAcid)));
             EXPECT_EQ(marks->buffIconObjects.at(typeid(Data::BuffAcid))->GetGameObject()->Parent(),
                       HudOf<UI::HUDBuffList>(u)->Container());
             EXPECT_TRUE(marks->buffWorldObjects.contains(typeid(Data::BuffAcid)));
         }},
        {"buff remove", [&](T& t, GameObject* u) { HudOf<UI::HUDBuff>(u)->Add(Buffable(u), acid(t)); },
         [&](T& t, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRemove>(Buffable(u), acid(t)); },
         [](T&, GameObject* u) {
             EXPECT_TRUE(HudOf<UI::HUDBuff>(u)->buffIconObjects.empty());
             EXPECT_TRUE(HudOf<UI::HUDBuff>(u)->buffWorldObjects.empty());
         }},
        {"buff remove all",
         [&](T& t, GameObject* u) {
             HudOf<UI::HUDBuff>(u)->Add(Buffable(u), acid(t));
             HudOf<UI::HUDBuff>(u)->Add(Buffable(u), t.Buff<Data::BuffBurn>("BuffBurn_Embers"));
         },
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRemoveAll>(Buffable(u)); },
         [](T&, GameObject* u) {
             EXPECT_TRUE(HudOf<UI::HUDBuff>(u)->buffIconObjects.empty());
             EXPECT_TRUE(HudOf<UI::HUDBuff>(u)->buffWorldObjects.empty());
         }},
        {"buff refresh", [&](T& t, GameObject* u) { HudOf<UI::HUDBuff>(u)->Add(Buffable(u), acid(t)); },
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRefresh>(Buffable(u)); },
         [](T&, GameObject* u) { EXPECT_EQ(HudOf<UI::HUDBuff>(u)->buffIconObjects.size(), 1u) << "refreshed, kept"; }},
        {"buff list show", none,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableBuffListShow>(Buffable(u)); },
         [](T&, GameObject* u) { EXPECT_TRUE(HudOf<UI::HUDBuffList>(u)->GetGameObject()->ActiveSelf()); }},
        {"buff list hide", [](T&, GameObject* u) { HudOf<UI::HUDBuffList>(u)->Show(); },
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableBuffListHide>(Buffable(u)); },
         [](T&, GameObject* u) { EXPECT_FALSE(HudOf<UI::HUDBuffList>(u)->GetGameObject()->ActiveSelf()); }},
        {"bleeding mark show", none,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRaggantBleedingTargetShow>(Buffable(u)); },
         [](T&, GameObject* u) { EXPECT_TRUE(HudOf<UI::HUDRaggantBleedingTarget>(u)->GetGameObject()->ActiveSelf()); }},
        {"bleeding mark hide", [](T&, GameObject* u) { HudOf<UI::HUDRaggantBleedingTarget>(u)->Show(); },
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRaggantBleedingTargetHide>(Buffable(u)); },
         [](T&, GameObject* u) { EXPECT_FALSE(HudOf<UI::HUDRaggantBleedingTarget>(u)->GetGameObject()->ActiveSelf()); }},
        {"unit hide", none, [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeHide>(NodeOf(u)); },
         [](T&, GameObject* u) { EXPECT_FALSE(u->ActiveSelf()); }},
        {"unit show", [](T&, GameObject* u) { u->SetActive(false); },
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeShow>(NodeOf(u)); },
         [](T&, GameObject* u) { EXPECT_TRUE(u->ActiveSelf()); }},
        {"HUD off", none, [](T&, GameObject* u) { return std::make_shared<Timelines::StepNodeHudDisable>(NodeOf(u)); },
         [](T&, GameObject* u) {
             EXPECT_TRUE(NodeOf(u)->GetHud()->isDisable);
             EXPECT_FALSE(HudOf<UI::HUDBuff>(u)->GetGameObject()->ActiveSelf()) << "every world element hidden";
         }},
        {"hit flash", none, [](T&, GameObject* u) { return std::make_shared<Timelines::StepNodeMaterialDamageFlash>(NodeOf(u)); },
         [](T&, GameObject* u) { EXPECT_GT(Value(u, "Model/Body", "_DamageFlash"), 0.0f) << "the warrior's own part flashes"; }},
        {"swap to 1", none,
         [](T&, GameObject* u) {
             return std::make_shared<Timelines::StepNodeRendererSwapMaterial>(NodeOf(u)->GetNodeRenderer(), 1);
         },
         [](T&, GameObject* u) { EXPECT_TRUE(Slot(u, "Model/Body")->HasProperty("_EmissionIntensity")) << "the gun look"; }},
        {"swap out of range", none,
         [](T&, GameObject* u) {
             return std::make_shared<Timelines::StepNodeRendererSwapMaterial>(NodeOf(u)->GetNodeRenderer(), 2);
         },
         [](T&, GameObject* u) { EXPECT_FALSE(Slot(u, "Model/Body")->HasProperty("_EmissionIntensity")); }},
        {"weapon off", none,
         [](T&, GameObject* u) {
             return std::make_shared<Timelines::StepNodeVexilWarriorWeaponDisable>(u->GetComponent<Entities::NodeVexilWarrior>());
         },
         [](T&, GameObject* u) { EXPECT_LT(Value(u, "Model/Gun", "_EmissionIntensity", 1), 2.0f) << "the glow goes down"; }},
        {"deathless weapon off", none,
         [](T& t, GameObject* u) {
             // The deathless one stands beside the row's unit.
             t.beside = t.Spawn("Tests/UnitState/Nerrow", u->Name() + " Nerrow");
             return std::make_shared<Timelines::StepNodeVexilDeathlessNerrowWeaponDisable>(
                 t.beside->GetComponent<Entities::NodeVexilDeathlessNerrow>());
         },
         [](T& t, GameObject*) {
             EXPECT_LT(Value(t.beside, "Model/Gun", "_EmissionIntensity", 1), 2.0f) << "the glow goes down";
         }},
        {"death dissolve", none,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepNodeVexilsBlinkShiftingDeath>(NodeOf(u), 2.0f); },
         [](T&, GameObject* u) {
             const float value = Value(u, "Model/Body", "_Blinkshifting");
             EXPECT_LT(value, 1.0f) << "the warrior's part dissolves";
             EXPECT_GT(value, 0.0f);
         }},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* unit = Warrior("Unit" + std::to_string(index++));
        ASSERT_NE(unit, nullptr);
        c.prepare(*this, unit);
        const auto [frame, nextRan] = Play(c.step(*this, unit));
        EXPECT_EQ(frame, 1);
        EXPECT_TRUE(nextRan) << "the lane goes on in the same frame";
        c.check(*this, unit);
        EXPECT_EQ(log->Count(LogType::Warning) + log->Count(LogType::Error), 0);
        log->entries.clear();
    }
}

// What is tested: a step whose subject is missing when it starts.
// Actions, one row per step: queue it on a unit without HUD or renderer, on a unit destroyed
// before the step plays, or on a unit whose HUD lacks the element.
// Expected: the steps that expect their element log one error naming the step (the HUD's one
// warning naming the element, when only the element is missing) and end in frame 2; the buff
// marks, the hit flash and the swap stay silent and end in frame 1. Nothing throws.
TEST_F(UnitStateStepsTest, AMissingSubjectGivesOneErrorAndTheLaneGoesOnOrStaysSilent)
{
    struct Case {
        const char* name;
        bool destroyed;  // the unit is destroyed before the step plays; otherwise a bare unit
        std::function<std::shared_ptr<IStep>(UnitStateStepsTest&, GameObject*)> step;
        const char* error;  // the step named in the one error; null: silent
        const char* warning = nullptr;  // the element named in the HUD's one warning, on a unit whose HUD lacks it
    };
    using T = UnitStateStepsTest;
    const auto acid = [](T& t) { return t.Buff<Data::BuffAcid>("BuffAcid_Corrosion"); };
    const auto warrior = [](GameObject* u) { return u->GetComponent<Entities::NodeVexilWarrior>(); };
    const std::vector<Case> cases = {
        {"list show, bare", false, [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableBuffListShow>(Buffable(u)); },
         "StepINodeBuffableBuffListShow"},
        {"list show, HUD without it", false,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableBuffListShow>(Buffable(u)); }, nullptr,
         "HUDBuffList"},
        {"mark hide, HUD without it", false,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRaggantBleedingTargetHide>(Buffable(u)); },
         nullptr, "HUDRaggantBleedingTarget"},
        {"list hide, gone", true, [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableBuffListHide>(Buffable(u)); },
         "StepINodeBuffableBuffListHide"},
        {"mark show, bare", false,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRaggantBleedingTargetShow>(Buffable(u)); },
         "StepINodeBuffableRaggantBleedingTargetShow"},
        {"mark hide, gone", true,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRaggantBleedingTargetHide>(Buffable(u)); },
         "StepINodeBuffableRaggantBleedingTargetHide"},
        {"HUD off, bare", false, [](T&, GameObject* u) { return std::make_shared<Timelines::StepNodeHudDisable>(NodeOf(u)); },
         "StepNodeHudDisable"},
        {"weapon off, bare", false,
         [=](T&, GameObject* u) { return std::make_shared<Timelines::StepNodeVexilWarriorWeaponDisable>(warrior(u)); },
         "StepNodeVexilWarriorWeaponDisable"},
        {"show, gone", true, [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeShow>(NodeOf(u)); }, "StepINodeShow"},
        {"hide, gone", true, [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeHide>(NodeOf(u)); }, "StepINodeHide"},
        {"obstacles off, bare", false,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeObstacleDisable>(NodeOf(u)); }, "StepINodeObstacleDisable"},
        {"obstacles on, gone", true,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeObstacleEnable>(NodeOf(u)); }, "StepINodeObstacleEnable"},
        {"buff add, bare", false,
         [&](T& t, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableAdd>(Buffable(u), acid(t)); }, nullptr},
        {"buff remove, gone", true,
         [&](T& t, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRemove>(Buffable(u), acid(t)); }, nullptr},
        {"buff remove all, bare", false,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRemoveAll>(Buffable(u)); }, nullptr},
        {"buff refresh, gone", true,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepINodeBuffableRefresh>(Buffable(u)); }, nullptr},
        {"flash, bare", false, [](T&, GameObject* u) { return std::make_shared<Timelines::StepNodeMaterialDamageFlash>(NodeOf(u)); },
         nullptr},
        {"swap, gone", true,
         [](T&, GameObject* u) { return std::make_shared<Timelines::StepNodeRendererSwapMaterial>(NodeOf(u)->GetNodeRenderer(), 1); },
         nullptr},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string suffix = std::to_string(index++);
        // The unit HUD of the marks' tests carries buff marks alone until a battle HUD layer
        // makes its interface HUD.
        GameObject* unit = c.destroyed ? Warrior("Gone" + suffix)
                           : c.warning ? Spawn("Tests/UnitHud/Unit", "Listless" + suffix)
                                       : Spawn("Tests/UnitState/Bare", "Bare" + suffix);
        ASSERT_NE(unit, nullptr);
        log->entries.clear();
        const std::shared_ptr<IStep> step = c.step(*this, unit);
        if (c.destroyed) GameObject::DestroyImmediate(unit);
        const auto [frame, nextRan] = Play(step);
        EXPECT_EQ(frame, c.error || c.warning ? 2 : 1);
        EXPECT_TRUE(nextRan);
        if (c.error) {
            EXPECT_EQ(log->Count(LogType::Error), 1);
            EXPECT_EQ(log->Count(LogType::Error, {c.error, "missing"}), 1);
        } else if (c.warning) {
            EXPECT_EQ(log->Count(LogType::Error), 0);
            EXPECT_EQ(log->Count(LogType::Warning), 1);
            EXPECT_EQ(log->Count(LogType::Warning, {"Listless" + suffix, c.warning}), 1);
        } else {
            EXPECT_EQ(log->Count(LogType::Error) + log->Count(LogType::Warning), 0);
        }
        log->entries.clear();
    }
}

// What is tested: a buff class already shown keeps its one icon.
// Actions: queue the acid buff's add, then a copy of it, then the burn buff's.
// Expected: two icons in the buff list (acid and burn), the acid one the first buff's.
TEST_F(UnitStateStepsTest, AShownBuffClassKeepsOneIcon)
{
    GameObject* unit = Warrior("Buffed");
    auto acid = Buff<Data::BuffAcid>("BuffAcid_Corrosion");
    auto copy = std::dynamic_pointer_cast<Data::Buff>(acid->Clone());
    ASSERT_NE(copy, nullptr);
    const std::size_t listed = HudOf<UI::HUDBuffList>(unit)->Container()->ChildCount();
    Append(std::make_shared<Timelines::StepINodeBuffableAdd>(Buffable(unit), acid));
    Append(std::make_shared<Timelines::StepINodeBuffableAdd>(Buffable(unit), copy));
    Append(std::make_shared<Timelines::StepINodeBuffableAdd>(Buffable(unit), Buff<Data::BuffBurn>("BuffBurn_Embers")));
    Tick(2);
    EXPECT_EQ(HudOf<UI::HUDBuffList>(unit)->Container()->ChildCount(), listed + 2);
    ASSERT_EQ(HudOf<UI::HUDBuff>(unit)->buffIconObjects.size(), 2u);
    EXPECT_EQ(HudOf<UI::HUDBuff>(unit)->buffWorldObjects.at(typeid(Data::BuffAcid))->buff, acid);
}

// What is tested: the obstacle switch touches only the collision parts on the obstacle layers.
// Actions: queue the obstacle disable, then the enable.
// Expected: after the disable the parts on Obstacle1 to Obstacle4 are off and the ground one on;
// the colliders themselves stay on throughout; after the enable every part is on.
TEST_F(UnitStateStepsTest, TheObstacleSwitchChangesOnlyTheCollisionPartsOnTheObstacleLayers)
{
    GameObject* unit = Warrior("Blocker");
    const auto part = [&](const char* name) { return unit->FindChild(name)->GetComponent<Brasswick::Rendering::NodeRenderer3DCollider>(); };
    const auto collider = [&](const char* name) { return unit->FindChild(name)->GetComponent<Brasswick::Engine::Collider>(); };
    const std::vector<const char*> obstacles = {"Low", "Mid", "High", "Top"};

    Append(std::make_shared<Timelines::StepINodeObstacleDisable>(NodeOf(unit)));
    Tick();
    for (const char* name : obstacles) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(part(name)->Enabled());
        EXPECT_TRUE(collider(name)->Enabled()) << "the shape stays";
    }
    EXPECT_TRUE(part("Feet")->Enabled()) << "the ground layer is not an obstacle";

    Append(std::make_shared<Timelines::StepINodeObstacleEnable>(NodeOf(unit)));
    Tick();
    for (const char* name : obstacles) EXPECT_TRUE(part(name)->Enabled()) << name;
    EXPECT_TRUE(part("Feet")->Enabled());
}

// What is tested: a second flash restarts the hit flash.
// Actions: flash; two frames (0.5 s of 0.6 s); flash again; one frame.
// Expected: the value after the second flash's first frame is below the one the first had
// reached, and the flash ends back at 0.
TEST_F(UnitStateStepsTest, TwoFlashesInARowRestartTheFlash)
{
    GameObject* unit = Warrior("Hit");
    Append(std::make_shared<Timelines::StepNodeMaterialDamageFlash>(NodeOf(unit)));
    Tick(2);
    const float reached = Value(unit, "Model/Body", "_DamageFlash");
    ASSERT_GT(reached, 0.5f);
    Append(std::make_shared<Timelines::StepNodeMaterialDamageFlash>(NodeOf(unit)));
    Tick();
    EXPECT_LT(Value(unit, "Model/Body", "_DamageFlash"), reached);
    Tick(4);
    EXPECT_EQ(Value(unit, "Model/Body", "_DamageFlash"), 0.0f);
}

// What is tested: the swap parts are those of construction.
// Actions: a swap step on a renderer that has no swap part; one without a renderer; one whose
// part is destroyed after the step was made.
// Expected: each does nothing and completes in frame 1, without a word.
TEST_F(UnitStateStepsTest, ASwapStepWithoutPartsAtConstructionDoesNothing)
{
    GameObject* plain = Spawn("Units/Renderers/Warrior", "Plain");
    const auto before = Slot(plain, "Model/Body");
    EXPECT_EQ(Play(std::make_shared<Timelines::StepNodeRendererSwapMaterial>(NodeOf(plain)->GetNodeRenderer(), 1)).first, 1);
    EXPECT_EQ(Slot(plain, "Model/Body"), before);

    EXPECT_EQ(Play(std::make_shared<Timelines::StepNodeRendererSwapMaterial>(nullptr, 1)).first, 1);

    GameObject* unit = Warrior("Swapped");
    auto step = std::make_shared<Timelines::StepNodeRendererSwapMaterial>(NodeOf(unit)->GetNodeRenderer(), 1);
    GameObject::DestroyImmediate(unit->GetComponentInChildren<Entities::NodeRendererSwapMaterials>(true));
    EXPECT_EQ(Play(step).first, 1);
    EXPECT_FALSE(Slot(unit, "Model/Body")->HasProperty("_EmissionIntensity"));
    EXPECT_EQ(log->Count(LogType::Warning) + log->Count(LogType::Error), 0);
}

// What is tested: the death dissolve built from a unit keeps the material parts it found then.
// Actions: make the step from the unit; give the unit's renderer a second enemy material part;
// play the step; then play a second step made after the part was added.
// Expected: the first step dissolves the first model only; the second dissolves both.
TEST_F(UnitStateStepsTest, TheDeathDissolveFromAUnitUsesThePartsOfConstruction)
{
    GameObject* unit = Warrior("Dying");
    auto first = std::make_shared<Timelines::StepNodeVexilsBlinkShiftingDeath>(NodeOf(unit), 1.0f);
    GameObject* second = app->Scenes().Instantiate("Tests/UnitState/SecondModel");
    ASSERT_NE(second, nullptr);
    second->SetParent(unit, false);
    NodeOf(unit)->GetNodeRenderer()->RefreshData(true);
    ASSERT_EQ(Value(unit, "SecondModel/Shell", "_Blinkshifting"), 1.0f);

    Append(first);
    Tick(2);
    EXPECT_LT(Value(unit, "Model/Body", "_Blinkshifting"), 1.0f);
    EXPECT_EQ(Value(unit, "SecondModel/Shell", "_Blinkshifting"), 1.0f) << "the part added later is not the step's";

    Append(std::make_shared<Timelines::StepNodeVexilsBlinkShiftingDeath>(NodeOf(unit), 1.0f));
    Tick(2);
    EXPECT_LT(Value(unit, "SecondModel/Shell", "_Blinkshifting"), 1.0f);
    EXPECT_EQ(log->Count(LogType::Warning) + log->Count(LogType::Error), 0);
}

// What is tested: the blink-shift's sound pair.
// Actions, one row per target and sound flag: queue the blink shift on a warrior.
// Expected: the row's two events, attached to the unit, in order; none without the flag.
TEST_F(UnitStateStepsTest, TheBlinkShiftPlaysTheTeleportPairOfItsDirection)
{
    const std::string base = "event:/ANIMATIONS_PERSONNAGES/M_Anim_Perso_VFX_Teleportation_";
    struct Case {
        float target;
        bool sound;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {1.0f, true, {base + "OUT", base + "OUT_REVERB_2D"}},
        {0.0f, true, {base + "IN", base + "IN_REVERB_2D"}},
        {1.0f, false, {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string name = "Shifter" + std::to_string(index++);
        GameObject* unit = Warrior(name);
        audio->Clear();
        EXPECT_EQ(Play(std::make_shared<Timelines::StepNodeVexilsBlinkShifting>(NodeOf(unit), 0.5f, c.target, c.sound)).first, 1);
        std::vector<std::string> expected;
        for (const std::string& event : c.events) expected.push_back(event + "^" + name);
        EXPECT_EQ(AttachedSounds(), expected);
    }
}

} // namespace
} // namespace TimelineTests
