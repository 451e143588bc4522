// A unit's buff marks from the test buff registry's graphic data: icons in the unit's buff
// list and world objects around it, one of each per buff class, and what each world kind does
// as it comes, refreshes and goes.

#include "ui/hud/UnitHudFixture.h"

#include "data/Buff.h"
#include "data/BuffAcid.h"
#include "data/BuffAggro.h"
#include "data/BuffBurn.h"
#include "data/BuffGlimmartMark.h"
#include "data/BuffIgnoreArmor.h"
#include "data/BuffImmobilize.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffSepulchanBerserk.h"
#include "data/BuffShield.h"
#include "data/BuffStimulate.h"
#include "entities/INodeBuffable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "ui/hud/HUDBuff.h"
#include "ui/hud/HUDBuffIcon.h"
#include "ui/hud/HUDBuffIconShield.h"
#include "ui/hud/HUDBuffList.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/hud/WorldBuffAcid.h"
#include "ui/hud/WorldBuffAggro.h"
#include "ui/hud/WorldBuffBerserk.h"
#include "ui/hud/WorldBuffBurn.h"
#include "ui/hud/WorldBuffGlimmartMark.h"
#include "ui/hud/WorldBuffImmobilize.h"
#include "ui/hud/WorldBuffMorvaneInfiltratorStealth.h"
#include "ui/hud/WorldBuffShield.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>

#include <functional>
#include <typeindex>

namespace UnitHudTests {
namespace {

using namespace Cindral::Dungeon;
using UI::HUDBuff;
using UI::WorldBuffObject;

class BuffMarksTest : public UnitHudFixture {
protected:
    void SetUp() override
    {
        UnitHudFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = Spawn("Tests/UnitHud/Unit");
        ASSERT_NE(unit, nullptr);
        marks = HudOf<HUDBuff>(unit);
        list = HudOf<UI::HUDBuffList>(unit);
        owner = unit->GetComponent<Entities::INodeBuffable>();
        ASSERT_TRUE(marks && list && owner);
        // The unit interface HUD carries the life bar and the text panel beside the buff list.
        ASSERT_NE(HudOf<UI::HUDEntityLife>(unit), nullptr);
        ASSERT_NE(HudOf<UI::HUDTextInfo>(unit), nullptr);
        log->entries.clear();
    }
    template <class T>
    UI::HUDBuffIcon* IconOf() const
    {
        auto found = marks->buffIconObjects.find(typeid(T));
        return found == marks->buffIconObjects.end() ? nullptr : found->second.Get();
    }
    template <class T>
    WorldBuffObject* WorldOf() const
    {
        auto found = marks->buffWorldObjects.find(typeid(T));
        return found == marks->buffWorldObjects.end() ? nullptr : found->second.Get();
    }
    template <class W>
    static Effects::VFX* EffectOf(WorldBuffObject* world)
    {
        auto* typed = dynamic_cast<W*>(world);
        return typed ? typed->Effect() : nullptr;
    }

    GameObject* unit = nullptr;
    HUDBuff* marks = nullptr;
    UI::HUDBuffList* list = nullptr;
    Entities::INodeBuffable* owner = nullptr;
};

// What is tested: which marks each buff's graphic data gives, and where they go.
// Actions, one row per buff definition: add it to the unit's marks.
// Expected: an icon exactly when the data has an icon template, in the unit's buff list and
// shown (the shield's hidden); a world object exactly when it has a world template, of the
// row's kind, under the buff element at its origin, shown; data whose templates lack their
// component give nothing and a warning for each, and a buff without data gives nothing.
TEST_F(BuffMarksTest, EachBuffsGraphicDataGivesItsIconAndItsWorldObject)
{
    struct Case {
        const char* type;  // the definition's content type
        const char* name;
        bool icon, iconShown;
        std::function<bool(WorldBuffObject*)> world;  // the kind expected; null: no world object
    };
    const auto kind = [](auto* typed) {
        return [](WorldBuffObject* world) { return dynamic_cast<decltype(typed)>(world) != nullptr; };
    };
    const std::vector<Case> cases = {
        {"BuffShield", "BuffShield_PrismShield", true, false, kind((UI::WorldBuffShield*)nullptr)},
        {"BuffAggro", "BuffAggro_Provoke", true, true, kind((UI::WorldBuffAggro*)nullptr)},
        {"BuffAcid", "BuffAcid_Corrosion", true, true, kind((UI::WorldBuffAcid*)nullptr)},
        {"BuffBurn", "BuffBurn_Embers", true, true, nullptr},
        {"BuffSepulchanBerserk", "BuffSepulchanBerserk_Frenzy", false, false, kind((UI::WorldBuffBerserk*)nullptr)},
        {"BuffImmobilize", "BuffImmobilize_Snare", true, true, kind((UI::WorldBuffImmobilize*)nullptr)},
        {"BuffGlimmartMark", "BuffGlimmartMark_Glimmer", false, false, kind((UI::WorldBuffGlimmartMark*)nullptr)},
        {"BuffMorvaneInfiltratorStealth", "BuffMorvaneInfiltratorStealth_Veil", false, false,
         kind((UI::WorldBuffMorvaneInfiltratorStealth*)nullptr)},
        {"BuffStimulate", "BuffStimulate_Surge", false, false, nullptr},  // no graphic data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto buff = std::dynamic_pointer_cast<Data::Buff>(content->registry.FindByName(c.type, c.name));
        ASSERT_NE(buff, nullptr);
        marks->Add(owner, buff);
        const std::type_index type(typeid(*buff));
        const auto icon = marks->buffIconObjects.find(type);
        ASSERT_EQ(icon != marks->buffIconObjects.end(), c.icon);
        if (c.icon) {
            GameObject* object = icon->second->GetGameObject();
            EXPECT_EQ(object->Parent(), list->Container());
            EXPECT_EQ(object->ActiveSelf(), c.iconShown);
            EXPECT_EQ(icon->second->buff, buff);
            EXPECT_EQ(icon->second->owner, owner);
        }
        const auto world = marks->buffWorldObjects.find(type);
        ASSERT_EQ(world != marks->buffWorldObjects.end(), c.world != nullptr);
        if (c.world) {
            WorldBuffObject* held = world->second.Get();
            EXPECT_TRUE(c.world(held));
            EXPECT_EQ(held->GetGameObject()->Parent(), marks->GetGameObject());
            EXPECT_EQ(held->GetGameObject()->GetTransform().LocalPosition(), glm::vec3(0.0f));
            EXPECT_TRUE(held->GetGameObject()->ActiveSelf());
            EXPECT_EQ(held->buff, buff);
        }
    }
    EXPECT_EQ(log->Count(LogType::Warning) + log->Count(LogType::Error), 0);

    const std::size_t childrenBefore = marks->GetGameObject()->ChildCount();
    marks->Add(owner, Buff<Data::BuffIgnoreArmor>("BuffIgnoreArmor_Piercing"));
    EXPECT_FALSE(marks->buffIconObjects.contains(typeid(Data::BuffIgnoreArmor)));
    EXPECT_FALSE(marks->buffWorldObjects.contains(typeid(Data::BuffIgnoreArmor)));
    EXPECT_EQ(log->Count(LogType::Warning, {"Tests/UnitHud/IconWithoutComponent", "HUDBuffIcon"}), 1);
    EXPECT_EQ(log->Count(LogType::Warning, {"Tests/UnitHud/WorldWithoutComponent", "WorldBuffObject"}), 1);
    Tick();
    EXPECT_EQ(marks->GetGameObject()->ChildCount(), childrenBefore) << "the refused copies are destroyed";
}

// What is tested: one set of marks per buff class, and their removal by class.
// Actions: add the acid buff, then a copy of it; remove the copy; add a copy again and a burn
// buff, then remove them all.
// Expected: the second buff of the class adds nothing; removing either buff of the class
// takes its icon and world object away; RemoveAll leaves both maps empty and the marks gone.
TEST_F(BuffMarksTest, OneSetOfMarksPerBuffClassAndRemovingOneBuffRemovesTheClasssMarks)
{
    auto acid = Buff<Data::BuffAcid>("BuffAcid_Corrosion");
    auto second = acid->Clone();
    marks->Add(owner, acid);
    const Engine::ObjectRef<UI::HUDBuffIcon> icon(IconOf<Data::BuffAcid>());
    const Engine::ObjectRef<WorldBuffObject> world(WorldOf<Data::BuffAcid>());
    ASSERT_TRUE(icon && world);
    const std::size_t listed = list->Container()->ChildCount();
    marks->Add(owner, second);
    EXPECT_EQ(list->Container()->ChildCount(), listed);
    EXPECT_EQ(IconOf<Data::BuffAcid>(), icon.Get());
    EXPECT_EQ(WorldOf<Data::BuffAcid>()->buff, acid);
    marks->Remove(*second);
    EXPECT_TRUE(marks->buffIconObjects.empty());
    EXPECT_TRUE(marks->buffWorldObjects.empty());
    Tick();
    EXPECT_FALSE(icon);
    EXPECT_FALSE(world);

    marks->Add(owner, second);
    marks->Add(owner, Buff<Data::BuffBurn>("BuffBurn_Embers"));
    const Engine::ObjectRef<UI::HUDBuffIcon> burn(IconOf<Data::BuffBurn>());
    const Engine::ObjectRef<WorldBuffObject> again(WorldOf<Data::BuffAcid>());
    ASSERT_TRUE(burn && again);
    marks->RemoveAll();
    EXPECT_TRUE(marks->buffIconObjects.empty());
    EXPECT_TRUE(marks->buffWorldObjects.empty());
    Tick();
    EXPECT_FALSE(burn);
    EXPECT_FALSE(again);
    marks->Remove(*acid);  // nothing left to remove
    EXPECT_EQ(log->Count(LogType::Warning) + log->Count(LogType::Error), 0);
}

// What is tested: Refresh on every mark.
// Actions: add the five effect kinds and the shield; switch the shield icon on by hand; refresh.
// Expected: each effect kind has played its effect once on showing and plays it again on the
// refresh; the shield icon hides itself again.
TEST_F(BuffMarksTest, RefreshReplaysTheEffectKindsAndKeepsTheShieldIconHidden)
{
    marks->Add(owner, Buff<Data::BuffAcid>("BuffAcid_Corrosion"));
    marks->Add(owner, Buff<Data::BuffSepulchanBerserk>("BuffSepulchanBerserk_Frenzy"));
    marks->Add(owner, Buff<Data::BuffImmobilize>("BuffImmobilize_Snare"));
    marks->Add(owner, Buff<Data::BuffGlimmartMark>("BuffGlimmartMark_Glimmer"));
    marks->Add(owner, Buff<Data::BuffShield>("BuffShield_PrismShield"));
    // Burn shows no world object in the test data: its effect kind is checked on its own below.
    const std::vector<Effects::VFX*> effects = {
        EffectOf<UI::WorldBuffAcid>(WorldOf<Data::BuffAcid>()),
        EffectOf<UI::WorldBuffBerserk>(WorldOf<Data::BuffSepulchanBerserk>()),
        EffectOf<UI::WorldBuffImmobilize>(WorldOf<Data::BuffImmobilize>()),
        EffectOf<UI::WorldBuffGlimmartMark>(WorldOf<Data::BuffGlimmartMark>()),
    };
    for (Effects::VFX* effect : effects) {
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->PlayCount(), 1);
    }
    UI::HUDBuffIcon* shieldIcon = IconOf<Data::BuffShield>();
    ASSERT_NE(dynamic_cast<UI::HUDBuffIconShield*>(shieldIcon), nullptr);
    shieldIcon->GetGameObject()->SetActive(true);
    marks->Refresh();
    for (Effects::VFX* effect : effects) EXPECT_EQ(effect->PlayCount(), 2);
    EXPECT_FALSE(shieldIcon->GetGameObject()->ActiveSelf());

    GameObject* burnObject = Make("HUD/Buffs/WorldBurn");
    auto* burn = burnObject->GetComponent<UI::WorldBuffBurn>();
    ASSERT_TRUE(burn && burn->Effect());
    burn->Initialize(owner, Buff<Data::BuffBurn>("BuffBurn_Embers"));
    burn->Show();
    burn->Refresh();
    EXPECT_EQ(burn->Effect()->PlayCount(), 2);
    EXPECT_TRUE(burnObject->ActiveSelf());
}

// What is tested: the sizes and tweens of the taunt circle and the shield bubble.
// Actions: add the taunt and the shield; play the shield's growth; remove the shield.
// Expected: the circle at 2 × the taunt's reach at once; the bubble at 0 until 0.2 s, then
// growing with an out-cubic ease to reach / 5.5 by 0.45 s; removed, it shrinks with an in-sine
// ease over 0.2 s and is then destroyed.
TEST_F(BuffMarksTest, TheTauntCircleAndTheShieldBubbleAreSizedToTheirReach)
{
    auto aggro = Buff<Data::BuffAggro>("BuffAggro_Provoke");
    auto shield = Buff<Data::BuffShield>("BuffShield_PrismShield");
    marks->Add(owner, aggro);
    marks->Add(owner, shield);
    WorldBuffObject* circle = WorldOf<Data::BuffAggro>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetGameObject()->GetTransform().LocalScale(), glm::vec3(2.0f * aggro->aggroRange));

    const Engine::ObjectRef<WorldBuffObject> bubble(WorldOf<Data::BuffShield>());
    ASSERT_TRUE(bubble);
    const auto scale = [&bubble] { return bubble->GetGameObject()->GetTransform().LocalScale().x; };
    const float full = shield->shieldRange / UI::WorldBuffShield::RANGE_PER_SCALE;
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    Seconds(UI::WorldBuffShield::GROW_DELAY - FRAME);
    EXPECT_FLOAT_EQ(scale(), 0.0f) << "held back by the delay";
    Seconds(FRAME + UI::WorldBuffShield::GROW_SECONDS / 2.0f);
    EXPECT_GT(scale(), 0.7f * full) << "an out-cubic growth is mostly done halfway";
    EXPECT_LT(scale(), full);
    Seconds(UI::WorldBuffShield::GROW_SECONDS / 2.0f + FRAME);
    EXPECT_FLOAT_EQ(scale(), full);

    marks->Remove(*shield);
    Seconds(UI::WorldBuffShield::SHRINK_SECONDS / 2.0f);
    EXPECT_GT(scale(), 0.6f * full) << "an in-sine shrink is slow at first";
    Seconds(UI::WorldBuffShield::SHRINK_SECONDS / 2.0f - 2 * FRAME);
    ASSERT_TRUE(bubble) << "still there just before the shrink ends";
    EXPECT_GT(scale(), 0.0f);
    Seconds(3 * FRAME);
    EXPECT_FALSE(bubble);
}

// What is tested: a contact on the shield bubble.
// Actions: report a contact from a box to the bubble's collider, with one point and with none.
// Expected: with a point, one prism hit effect under the bubble at its origin, scale 1, facing
// the box, played; without a point nothing is made.
TEST_F(BuffMarksTest, AContactOnTheShieldPlaysThePrismHitFacingTheOtherCollider)
{
    marks->Add(owner, Buff<Data::BuffShield>("BuffShield_PrismShield"));
    auto* bubble = dynamic_cast<UI::WorldBuffShield*>(WorldOf<Data::BuffShield>());
    ASSERT_NE(bubble, nullptr);
    Seconds(0.6f);
    GameObject* box = scene->CreateGameObject("Crate");
    box->GetTransform().SetPosition(glm::vec3(3.0f, 0.5f, 1.0f));
    auto* other = box->AddComponent<Engine::BoxCollider>();
    Engine::Contact contact;
    contact.collider = bubble->GetGameObject()->GetComponent<Engine::SphereCollider>();
    contact.other = other;
    ASSERT_NE(contact.collider, nullptr);
    const std::size_t before = bubble->GetGameObject()->ChildCount();
    bubble->OnContactEnter(contact);
    EXPECT_EQ(bubble->GetGameObject()->ChildCount(), before) << "no contact point, no effect";
    contact.points = {glm::vec3(2.5f, 0.5f, 1.0f)};
    bubble->OnContactEnter(contact);
    ASSERT_EQ(bubble->GetGameObject()->ChildCount(), before + 1);
    GameObject* hit = bubble->GetGameObject()->GetChild(bubble->GetGameObject()->ChildCount() - 1);
    auto* effect = hit->GetComponent<Effects::VFX>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->PlayCount(), 1);
    EXPECT_EQ(hit->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(hit->GetTransform().LocalScale(), glm::vec3(1.0f));
    const glm::vec3 toBox = glm::normalize(box->GetTransform().Position() - hit->GetTransform().Position());
    const glm::vec3 facing = hit->GetTransform().TransformDirection(glm::vec3(0, 0, 1));
    EXPECT_GT(glm::dot(glm::normalize(facing), toBox), 0.999f);
}

// What is tested: the infiltrator's stealth haze coming and going, and its unit going first.
// Actions: add the stealth buff; remove it; play on to 1 s; then add it again and destroy
// the unit before the haze's delay is over.
// Expected: the sound "event:/SFX/M_Sfx_INTANGIBLEsurPERSO" played once, attached to the haze;
// removed, its particles stop emitting at once and the haze goes 1 s later, not before; the
// haze's delayed end finds nothing to destroy once the unit is gone.
TEST_F(BuffMarksTest, TheStealthHazeSoundsAsItComesAndFadesForASecondBeforeItGoes)
{
    auto veil = Buff<Data::BuffMorvaneInfiltratorStealth>("BuffMorvaneInfiltratorStealth_Veil");
    marks->Add(owner, veil);
    auto* haze = dynamic_cast<UI::WorldBuffMorvaneInfiltratorStealth*>(WorldOf<Data::BuffMorvaneInfiltratorStealth>());
    ASSERT_NE(haze, nullptr);
    const Engine::ObjectRef<GameObject> object(haze->GetGameObject());
    EXPECT_THAT(AttachedSounds(), ::testing::ElementsAre("event:/SFX/M_Sfx_INTANGIBLEsurPERSO^" + object->Name()));
    Engine::ParticleSystem* particles = haze->Particles();
    ASSERT_NE(particles, nullptr);
    Tick();
    EXPECT_TRUE(particles->IsEmitting());
    marks->Remove(*veil);
    EXPECT_FALSE(particles->IsEmitting());
    for (auto* child : particles->GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        EXPECT_FALSE(child->IsEmitting()) << "its children too";
    }
    Seconds(UI::WorldBuffMorvaneInfiltratorStealth::FADE_SECONDS - 2 * FRAME);
    EXPECT_TRUE(object);
    Seconds(3 * FRAME);
    EXPECT_FALSE(object);

    marks->Add(owner, veil);
    const Engine::ObjectRef<WorldBuffObject> second(WorldOf<Data::BuffMorvaneInfiltratorStealth>());
    ASSERT_TRUE(second);
    marks->RemoveAll();
    Engine::GameObject::Destroy(unit);
    Seconds(1.5f);
    EXPECT_FALSE(second);
    EXPECT_EQ(AttachedSounds().size(), 2u);
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: a unit whose HUD has no buff list.
// Actions: add the burn buff (icon only) to such a unit's marks.
// Expected: the icon is made and registered, and stays under the buff element.
TEST_F(BuffMarksTest, AUnitWithoutABuffListKeepsItsIconsUnderTheBuffElement)
{
    GameObject* bare = Spawn("Tests/UnitHud/UnitWithoutBuffList", glm::vec3(3, 0, 0));
    ASSERT_NE(bare, nullptr);
    auto* bareMarks = HudOf<HUDBuff>(bare);
    ASSERT_NE(bareMarks, nullptr);
    bareMarks->Add(bare->GetComponent<Entities::INodeBuffable>(), Buff<Data::BuffBurn>("BuffBurn_Embers"));
    ASSERT_EQ(bareMarks->buffIconObjects.size(), 1u);
    UI::HUDBuffIcon* icon = bareMarks->buffIconObjects.begin()->second.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetGameObject()->Parent(), bareMarks->GetGameObject());
}

} // namespace
} // namespace UnitHudTests
