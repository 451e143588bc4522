/*
 * Checks, by exact runtime class, the death and disintegration actions that each kind of unit
 * hands out. A template asks one body for both actions and reduces them to type indices, so
 * nothing here adds or plays an action. The answers gather in one list with the default kinds
 * first and the special ones after, and a saved count marks the border. The final loop picks the
 * expected classes from an entry's position alone, so the order of the list and of the table of
 * special kinds must stay in step.
 */
#include "actions/DeathFixture.h"

#include "actions/ActionINodeDestroyableDisintegrateDefault.h"
#include "actions/ActionINodeDestroyableKilledDefault.h"
#include "actions/ActionNodeAshbaradPillarDisintegrate.h"
#include "actions/ActionNodeAshbaradPillarKilled.h"
#include "actions/ActionNodeGeneratorDisintegrate.h"
#include "actions/ActionNodeGeneratorKilled.h"
#include "actions/ActionNodeMitesKilled.h"
#include "actions/ActionNodeVexilOrrivaxFireballMoveableKilled.h"
#include "actions/ActionNodeVexilOrrivaxFireballStaticDisintegrate.h"
#include "actions/ActionNodeVexilOrrivaxFireballStaticKilled.h"
#include "actions/ActionNodeVexilOrrivaxKilled.h"
#include "actions/ActionNodeVexilPropsDisintegrate.h"
#include "actions/ActionNodeVexilPropsKilled.h"
#include "actions/ActionNodeVexilRavagerHeavyKilled.h"
#include "actions/ActionNodeVexilRavagerKilled.h"
#include "actions/ActionNodeVexilSpindrelRevenantKilled.h"
#include "actions/ActionNodeVexilTurretCrossDisintegrate.h"
#include "actions/ActionNodeVexilTurretCrossKilled.h"
#include "actions/ActionNodeVexilTurretDisintegrate.h"
#include "actions/ActionNodeVexilTurretKilled.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeBrulgoth.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeGenerator.h"
#include "entities/NodeHalvanniRanger.h"
#include "entities/NodeHalvanniRangerMelee.h"
#include "entities/NodeHalvanniVanguard.h"
#include "entities/NodeHalvanniVanguardMelee.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiDrudge.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeMites.h"
#include "entities/NodeMorvaneInfiltrator.h"
#include "entities/NodeMorvaneThrandel.h"
#include "entities/NodeUlmarothRobot.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/NodeVexilDeathlessZorrik.h"
#include "entities/NodeVexilHelmrik.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilSentinelPc.h"
#include "entities/NodeVexilSentinelThalvern.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/NodeVexilSepulchanSpear.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/NodeVexilSpindrelScythid.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/NodeVexilWarrior.h"

#include <typeindex>

namespace DeathTests {
namespace {

namespace E = Entities;
namespace A = Actions;

using KillKindsTest = DeathFixture;

// One kind's answer, used both for what a body returned and for what is expected of it. A type
// index has no default constructor, so an entry must be built with both classes given.
struct Handed {
    // Names the kind in the failure trace; entries are paired by position, not by this text.
    std::string kind;
    std::type_index kill;
    std::type_index disintegrate;
};

// The classes a kind hands out, for a fresh body of the kind.
template <class K>
Handed Ask(const char* kind, K* body)
{
    // Each getter is called once and its result kept, so the null check and the class lookup below
    // see the same action.
    const auto kill = body->GetActionKill();
    const auto disintegrate = body->GetActionDisintegrate();
    // Dereferencing inside typeid yields the class of the object itself rather than the declared
    // return type. A null action becomes the index of void, which no expected entry uses, so a
    // kind without an action fails its comparison instead of throwing std::bad_typeid here.
    return {kind, kill ? std::type_index(typeid(*kill)) : std::type_index(typeid(void)),
            disintegrate ? std::type_index(typeid(*disintegrate)) : std::type_index(typeid(void))};
}

// What is tested: which death and disintegration every kind hands out.
// Actions: a body of each kind is asked for both. Expected: the kinds of the default list die by
// the default death; the others by their own classes; only the generator, the static fireball,
// the props, both turrets and the pillar disintegrate by their own, every other by the default.
TEST_F(KillKindsTest, EveryKindHandsOutItsDeathAndDisintegration)
{
    std::vector<Handed> handed;
// The bare class name serves three times: as text for the trace, as the name given to the body,
// and, qualified with the entities namespace, as the type to create. The text therefore cannot
// drift from the class asked.
#define KIND(K) handed.push_back(Ask(#K, Body<E::K>(#K, 12, 3)))
    KIND(NodeForgewright);
    KIND(NodeKyrathiForgewright);
    KIND(NodeKyrathiBoss);
    KIND(NodeKyrathiDrudge);
    KIND(NodeDrudge);
    KIND(NodeHalvanniRanger);
    KIND(NodeHalvanniRangerMelee);
    KIND(NodeHalvanniVanguard);
    KIND(NodeHalvanniVanguardMelee);
    KIND(NodeMorvaneInfiltrator);
    KIND(NodeMorvaneThrandel);
    KIND(NodeBrulgoth);
    KIND(NodeUlmarothRobot);
    KIND(NodeVexilWarrior);
    KIND(NodeVexilDeathlessNerrow);
    KIND(NodeVexilDeathlessZorrik);
    KIND(NodeVexilRaggant);
    KIND(NodeVexilSorveth);
    KIND(NodeVexilUmbrath);
    KIND(NodeVexilHelmrik);
    KIND(NodeVexilSepulchanShield);
    KIND(NodeVexilSepulchanSpear);
    KIND(NodeVexilSentinelPc);
    KIND(NodeVexilSentinelThalvern);
    KIND(NodeVexilSpindrelScythid);
    KIND(NodeVexilSpindrelCrawlith);
    KIND(NodeVexilLord);
    KIND(NodeVexilLordMorkhal);
    KIND(NodeVexilLordSethnar);
    KIND(NodeVexilLordQuthran);
    KIND(NodeVexilLordAshbarad);
    KIND(NodeVexilLordTirzhel);
    KIND(NodeVexilLordVelkhor);
    // Marks the border between the two groups: 33 kinds are in the list at this point, so indices
    // 0 to 32 expect the defaults. A kind that uses both defaults belongs above this line, any
    // other below it.
    const std::size_t defaults = handed.size();
    // From here on the order must match the rows of the table below: this kind lands at index 33
    // and is compared with row 0, the last one at index 44 with row 11.
    KIND(NodeGenerator);
    KIND(NodeVexilSpindrelRevenant);
    KIND(NodeVexilOrrivaxFireballMoveable);
    KIND(NodeVexilOrrivaxFireballStatic);
    KIND(NodeVexilOrrivax);
    KIND(NodeVexilRavager);
    KIND(NodeVexilRavagerHeavy);
    KIND(NodeVexilProps);
    KIND(NodeVexilTurret);
    KIND(NodeVexilTurretCross);
    KIND(NodeAshbaradPillar);
    KIND(NodeMites);
#undef KIND

    // Type indices match only on the identical class, so an action merely derived from the default
    // would not pass as the default.
    const std::type_index killDefault = typeid(A::ActionINodeDestroyableKilledDefault);
    const std::type_index disintegrateDefault = typeid(A::ActionINodeDestroyableDisintegrateDefault);
    // One row for each kind listed after the border, in the same order. A kind may have its own
    // death and still disintegrate by the default, as six of these twelve do, so both columns are
    // filled in every row.
    const std::vector<Handed> own{
        {"NodeGenerator", typeid(A::ActionNodeGeneratorKilled), typeid(A::ActionNodeGeneratorDisintegrate)},
        {"NodeVexilSpindrelRevenant", typeid(A::ActionNodeVexilSpindrelRevenantKilled), disintegrateDefault},
        {"NodeVexilOrrivaxFireballMoveable", typeid(A::ActionNodeVexilOrrivaxFireballMoveableKilled), disintegrateDefault},
        {"NodeVexilOrrivaxFireballStatic", typeid(A::ActionNodeVexilOrrivaxFireballStaticKilled),
         typeid(A::ActionNodeVexilOrrivaxFireballStaticDisintegrate)},
        {"NodeVexilOrrivax", typeid(A::ActionNodeVexilOrrivaxKilled), disintegrateDefault},
        {"NodeVexilRavager", typeid(A::ActionNodeVexilRavagerKilled), disintegrateDefault},
        {"NodeVexilRavagerHeavy", typeid(A::ActionNodeVexilRavagerHeavyKilled), disintegrateDefault},
        {"NodeVexilProps", typeid(A::ActionNodeVexilPropsKilled), typeid(A::ActionNodeVexilPropsDisintegrate)},
        {"NodeVexilTurret", typeid(A::ActionNodeVexilTurretKilled), typeid(A::ActionNodeVexilTurretDisintegrate)},
        {"NodeVexilTurretCross", typeid(A::ActionNodeVexilTurretCrossKilled), typeid(A::ActionNodeVexilTurretCrossDisintegrate)},
        {"NodeAshbaradPillar", typeid(A::ActionNodeAshbaradPillarKilled), typeid(A::ActionNodeAshbaradPillarDisintegrate)},
        {"NodeMites", typeid(A::ActionNodeMitesKilled), disintegrateDefault},
    };
    // Must stop the test rather than just record a failure, since the loop would otherwise read
    // past the table. With 33 defaults and 12 rows the list holds 45; a thirteenth special kind
    // without a row would make it 46 and end the test here.
    ASSERT_EQ(handed.size(), defaults + own.size());
    for (std::size_t index = 0; index < handed.size(); ++index) {
        const Handed& got = handed[index];
        // The trace puts the kind's name beside a mismatch, and the checks below do not stop the
        // loop, so one run reports every kind that differs.
        SCOPED_TRACE(got.kind);
        const bool isDefault = index < defaults;
        // The table is indexed only when the kind is past the border, so the unsigned subtraction
        // cannot wrap: index 36 reads row 3, the static fireball.
        EXPECT_EQ(got.kill, isDefault ? killDefault : own[index - defaults].kill);
        EXPECT_EQ(got.disintegrate, isDefault ? disintegrateDefault : own[index - defaults].disintegrate);
    }
}

} // namespace
} // namespace DeathTests
