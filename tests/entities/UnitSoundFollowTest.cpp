#include "saves/ISavedInjectable.h"

#include "UnitKindFixture.h"

#include "entities/Brulgoth.h"
#include "entities/Drudge.h"
#include "entities/KyrathiBoss.h"
#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiForgewright.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilMite.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilSpindrelCrawlith.h"
#include "entities/VexilSpindrelRevenant.h"
#include "entities/VexilSpindrelScythid.h"
#include "entities/VexilWarrior.h"
#include "framework/sound/FmodUpdateSubscription.h"
#include "framework/sound/IFmodAttachable.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;

class UnitSoundFollowTest : public UnitKindFixture {
protected:
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) app->Tick();
    }
};

struct SoundKind {
    const char* definition;
    std::function<NodeControllable*()> spawn;
    bool follows;
};

// What: every unit kind whose sounds follow it, beside kinds whose sounds do not, spawned from
// content and initialised as the mission does.
// Actions: show the unit, run frames with no handler, attach a handler for three frames, detach it, run two more;
// move the unit's parent and the unit.
// End state: only the sound-following kinds have a sound side; its handler gets the frame's delta
// on each of the three frames and nothing else; the side sits at the unit's world position.
TEST_F(UnitSoundFollowTest, TheSoundSideRaisesItsUpdateEachFrameOnlyWhileAHandlerListens)
{
    const auto kind = [this](auto tag, const char* definition, bool follows) {
        using E = typename decltype(tag)::type;
        return SoundKind{definition, [this, definition] { return Spawn<E>(definition); }, follows};
    };
    const SoundKind kinds[] = {
        kind(std::type_identity<VexilRaggant>{}, "Vexil Raggant", true),
        kind(std::type_identity<VexilSpindrelScythid>{}, "VexilSpindrelScythid_Default", true),
        kind(std::type_identity<VexilSpindrelCrawlith>{}, "VexilSpindrelCrawlith_Default", true),
        kind(std::type_identity<VexilSpindrelRevenant>{}, "VexilSpindrelRevenant_Default", true),
        kind(std::type_identity<VexilRavager>{}, "VexilRavager_Default", true),
        kind(std::type_identity<VexilRavagerHeavy>{}, "VexilRavagerHeavy_Default", true),
        kind(std::type_identity<VexilOrrivax>{}, "VexilOrrivax_Default", true),
        kind(std::type_identity<VexilOrrivaxFireballMoveable>{}, "VexilOrrivaxFireballMoveable_Default", true),
        kind(std::type_identity<VexilLordMorkhal>{}, "VexilLordMorkhal_Default", true),
        kind(std::type_identity<KyrathiForgewright>{}, "KyrathiForgewright_Default", true),
        kind(std::type_identity<KyrathiBoss>{}, "KyrathiBoss_Default", true),
        kind(std::type_identity<Brulgoth>{}, "Troop_Brulgoth", true),
        kind(std::type_identity<VexilWarrior>{}, "Vexil Warrior", false),
        kind(std::type_identity<VexilLordSethnar>{}, "VexilLordSethnar_Default", false),
        kind(std::type_identity<Drudge>{}, "Troop_Drudge", false),
        kind(std::type_identity<KyrathiDrudge>{}, "KyrathiDrudge_Default", false),
        kind(std::type_identity<VexilMite>{}, "Vexil Mite", false),
    };
    for (const SoundKind& c : kinds) {
        SCOPED_TRACE(c.definition);
        NodeControllable* unit = c.spawn();
        ASSERT_NE(unit, nullptr);
        unit->GetGameObject()->SetActive(true);  // spawned hidden; the battle shows it when placing it
        Brasswick::Sound::IFmodAttachable* side = unit->FindFmodAttachable();
        ASSERT_EQ(side != nullptr, c.follows);
        if (!side) continue;
        const std::size_t listening = side->OnUpdate.Count();  // the kind's own loops, made at preparation

        Frames(2);
        std::vector<float> deltas;
        auto subscription = side->OnUpdate.Subscribe([&](float delta) { deltas.push_back(delta); });
        Frames(3);
        EXPECT_EQ(deltas, std::vector<float>(3, Brasswick::Engine::Time::DeltaTime()));
        side->UnsubscribeOnUpdate(*subscription);
        EXPECT_EQ(side->OnUpdate.Count(), listening);
        Frames(2);
        EXPECT_EQ(deltas.size(), 3u) << "raised after the handler left";

        Brasswick::Engine::GameObject* parent = scene->CreateGameObject("Carrier");
        parent->GetTransform().SetPosition({10.0f, 0.0f, -4.0f});
        unit->GetGameObject()->SetParent(parent);
        unit->GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        EXPECT_EQ(side->GetPosition(), glm::vec3(11.0f, 2.0f, -1.0f)) << "the world position, not the local one";
        EXPECT_EQ(side->GetPosition(), unit->GetTransform()->Position());
    }
}

} // namespace
} // namespace EntityTests
