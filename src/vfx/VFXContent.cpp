/*
 * Gives the effect components listed here their names in the component registry, through one
 * function that makes a Register call per class. The calls cover containers, which run a whole
 * effect, and parts such as slugs, flashes, lasers and explosions, which containers hold. No call
 * depends on the result of an earlier one; a flag only gathers the outcomes for the caller. Each
 * name is spelled exactly like its class, and a new component needs both its include and its call.
 */
#include "vfx/VFXContent.h"

#include "platform/scene/ComponentRegistry.h"
#include "vfx/ParticleGlitches.h"
#include "vfx/VFXPlatformPath.h"
#include "vfx/VFX.h"
#include "vfx/VFXAshbaradPillarLightningContainer.h"
#include "vfx/VFXOrrivaxFireWave.h"
#include "vfx/VFXAttackLine.h"
#include "vfx/VFXBrazimorCombustorContainer.h"
#include "vfx/VFXBrutePistolContainer.h"
#include "vfx/VFXDefensiveLine.h"
#include "vfx/VFXFlechetteBlasterContainer.h"
#include "vfx/VFXFlightContainer.h"
#include "vfx/VFXGlarePistolContainer.h"
#include "vfx/VFXGlimmartBlastPistolContainer.h"
#include "vfx/VFXGlimmartBlasterBarrelContainer.h"
#include "vfx/VFXGlimmartBlasterContainer.h"
#include "vfx/VFXGlimmartVipristleContainer.h"
#include "vfx/VFXHeavyGlimmartBlasterBarrelContainer.h"
#include "vfx/VFXHeavyGlimmartBlasterContainer.h"
#include "vfx/VFXHeavyGravCannonContainer.h"
#include "vfx/VFXHeavyZephelRifleContainer.h"
#include "vfx/VFXIsotrelCarbineContainer.h"
#include "vfx/VFXPlasmaCaliverContainer.h"
#include "vfx/VFXPlasmaCaliverHitContainer.h"
#include "vfx/VFXPlasmaCulverinContainer.h"
#include "vfx/VFXPlasmaCulverinHitContainer.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXPyrelanceContainer.h"
#include "vfx/VFXPyrelanceHitContainer.h"
#include "vfx/VFXQuelliteRifleContainer.h"
#include "vfx/VFXScathrilRayContainer.h"
#include "vfx/VFXScathrilRayHitContainer.h"
#include "vfx/VFXScorvaneBlasterContainer.h"
#include "vfx/VFXTorsionCannonContainer.h"
#include "vfx/VFXZephelPistolContainer.h"
#include "vfx/VFXZephelPistolLightningContainer.h"
#include "vfx/VFXZephelPistolLightningFloorContainer.h"
#include "vfx/VFXZephelRifleLightningContainer.h"
#include "vfx/VFXZephelRifleLightningFloorContainer.h"
#include "vfx/VFXHeavyZephelRifleLightningContainer.h"
#include "vfx/VFXHeavyZephelRifleLightningFloorContainer.h"
#include "vfx/VFXZorrikCarbineLightningContainer.h"
#include "vfx/VFXZorrikCarbineLightningFloorContainer.h"
#include "vfx/VFXNerrowShredderOverloadContainer.h"
#include "vfx/VFXTorsionCannonHitContainer.h"
#include "vfx/VFXHeavyGravCannonHitContainer.h"
#include "vfx/VFXFireballHitContainer.h"
#include "vfx/VFXZephelRifleContainer.h"
#include "vfx/VFXZephelScourgeContainer.h"
#include "vfx/VFXNerrowShredderContainer.h"
#include "vfx/VFXDeathlessNerrowShredderContainer.h"
#include "vfx/VFXZorrikCarbineContainer.h"
#include "vfx/VFXCuttingBeamContainer.h"
#include "vfx/VFXMoteCasterContainer.h"
#include "vfx/VFXThalvernContainer.h"
#include "vfx/VFXNeuralUnmakerContainer.h"
#include "vfx/VFXRavagerNerrowCannonContainer.h"
#include "vfx/VFXRavagerHeavyNerrowCannonContainer.h"
#include "vfx/VFXFireballContainer.h"
#include "vfx/VFXZephelPistolArc.h"
#include "vfx/VFXZephelRifleArc.h"
#include "vfx/VFXHeavyZephelRifleArc.h"
#include "vfx/VFXZorrikCarbineArc.h"
#include "vfx/VFXZephelScourgeArc.h"
#include "vfx/VFXGeneratorArc.h"
#include "vfx/VFXAshbaradPillarArc.h"
#include "vfx/VFXZephelPistolBarrelLoading.h"
#include "vfx/VFXZephelRifleBarrelLoading.h"
#include "vfx/VFXHeavyZephelRifleBarrelLoading.h"
#include "vfx/VFXZorrikCarbineBarrelLoading.h"
#include "vfx/VFXZephelPistolHitExplosion.h"
#include "vfx/VFXZephelRifleHitExplosion.h"
#include "vfx/VFXHeavyZephelRifleHitExplosion.h"
#include "vfx/VFXZorrikCarbineHitExplosion.h"
#include "vfx/VFXZephelScourgeHitExplosion.h"
#include "vfx/VFXGeneratorLightningContainer.h"
#include "vfx/VFXQuickMetal.h"
#include "vfx/VFXAreaVoidContainer.h"
#include "vfx/VFXRavagerNerrowCannonLaser.h"
#include "vfx/VFXRavagerHeavyNerrowCannonLaser.h"
#include "vfx/VFXNerrowShredderLaser.h"
#include "vfx/VFXDeathlessNerrowShredderLaser.h"
#include "vfx/VFXScorvaneBlasterLaser.h"
#include "vfx/VFXTorsionCannonLaser.h"
#include "vfx/VFXScathrilRayLaser.h"
#include "vfx/VFXNerrowShredderOverloadLaser.h"
#include "vfx/VFXRavagerNerrowCannonBarrel.h"
#include "vfx/VFXRavagerNerrowCannonHitExplosion.h"
#include "vfx/VFXRavagerHeavyNerrowCannonBarrel.h"
#include "vfx/VFXRavagerHeavyNerrowCannonHitExplosion.h"
#include "vfx/VFXNerrowShredderBarrel.h"
#include "vfx/VFXNerrowShredderBarrelLoading.h"
#include "vfx/VFXNerrowShredderHitExplosion.h"
#include "vfx/VFXScorvaneBlasterBarrel.h"
#include "vfx/VFXScorvaneBlasterHitExplosion.h"
#include "vfx/VFXScathrilRayBarrelLoading.h"
#include "vfx/VFXScathrilRayHitExplosion.h"
#include "vfx/VFXTorsionCannonHitImpact.h"
#include "vfx/VFXTorsionCannonHitExplosion.h"
#include "vfx/VFXQuelliteRifleBarrelLoading.h"
#include "vfx/VFXQuelliteRifleBeam.h"
#include "vfx/VFXQuelliteRifleHitExplosion.h"
#include "vfx/VFXIsotrelCarbineBarrelLoading.h"
#include "vfx/VFXIsotrelCarbineBeam.h"
#include "vfx/VFXIsotrelCarbineHitExplosion.h"
#include "vfx/VFXMoteCasterBeam.h"
#include "vfx/VFXThalvernBeam.h"
// The bullet weapons' parts.
#include "vfx/VFXFireballAnticipation.h"
#include "vfx/VFXFireballBarrel.h"
#include "vfx/VFXFireballBullet.h"
#include "vfx/VFXFireballHitExplosion.h"
#include "vfx/VFXHeavyGravCannonAnticipation.h"
#include "vfx/VFXHeavyGravCannonBarrel.h"
#include "vfx/VFXHeavyGravCannonBullet.h"
#include "vfx/VFXHeavyGravCannonHitExplosion.h"
#include "vfx/VFXGlimmartBlasterBarrel.h"
#include "vfx/VFXGlimmartBlasterBullet.h"
#include "vfx/VFXGlimmartBlasterHitExplosion.h"
#include "vfx/VFXHeavyGlimmartBlasterBarrel.h"
#include "vfx/VFXHeavyGlimmartBlasterBullet.h"
#include "vfx/VFXHeavyGlimmartBlasterHitExplosion.h"
#include "vfx/VFXGlimmartBlastPistolBarrel.h"
#include "vfx/VFXGlimmartBlastPistolBullet.h"
#include "vfx/VFXGlimmartBlastPistolHitExplosion.h"
#include "vfx/VFXGlimmartVipristleBarrel.h"
#include "vfx/VFXGlimmartVipristleBullet.h"
#include "vfx/VFXGlimmartVipristleHitExplosion.h"
#include "vfx/VFXBrutePistolBarrel.h"
#include "vfx/VFXBrutePistolBullet.h"
#include "vfx/VFXBrutePistolHitExplosion.h"
#include "vfx/VFXCuttingBeamBeam.h"
#include "vfx/VFXTalvicFlammerContainer.h"
#include "vfx/VFXTalvicFlammerHitContainer.h"
#include "vfx/VFXBrazimorCombustorHitContainer.h"
#include "vfx/VFXTalvicFlammerFlammer.h"
#include "vfx/VFXBrazimorCombustorFlammer.h"
#include "vfx/VFXTalvicFlammerBarrel.h"
#include "vfx/VFXBrazimorCombustorBarrel.h"
#include "vfx/VFXTalvicFlammerHitExplosion.h"
#include "vfx/VFXBrazimorCombustorHitExplosion.h"
#include "vfx/VFXGlarePistolLaser.h"
#include "vfx/VFXFlechetteBlasterLaser.h"
#include "vfx/VFXNeuralUnmakerLaser.h"
#include "vfx/VFXPlasmaCaliverLaser.h"
#include "vfx/VFXPlasmaCulverinLaser.h"
#include "vfx/VFXPyrelanceLaser.h"
#include "vfx/VFXGlarePistolBarrelLoading.h"
#include "vfx/VFXGlarePistolBarrel.h"
#include "vfx/VFXGlarePistolHitEnd.h"
#include "vfx/VFXFlechetteBlasterBarrel.h"
#include "vfx/VFXFlechetteBlasterHitEnd.h"
#include "vfx/VFXNeuralUnmakerBarrel.h"
#include "vfx/VFXNeuralUnmakerHitEnd.h"
#include "vfx/VFXPlasmaCaliverBarrel.h"
#include "vfx/VFXPlasmaCaliverHitEnd.h"
#include "vfx/VFXPlasmaCaliverHitExplosion.h"
#include "vfx/VFXPlasmaCulverinBarrel.h"
#include "vfx/VFXPlasmaCulverinHitEnd.h"
#include "vfx/VFXPlasmaCulverinHitExplosion.h"
#include "vfx/VFXPyrelanceBarrel.h"
#include "vfx/VFXPyrelanceHitEnd.h"
#include "vfx/VFXPyrelanceHitExplosion.h"

namespace Cindral::Dungeon::Effects {

// Returns true only when every registration returned true. A failure does not stop the rest, and
// the result does not tell which name failed.
bool VFXContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    // The flag starts from the base effect's own registration. The base is listed beside classes
    // derived from it, so a plain effect that needs no class of its own has a name as well.
    bool ok = components.Register<VFX>("VFX");
    // The call has to stand to the left of &&. With ok on the left, short-circuiting would skip
    // every registration after the first failure. If this call returned false and the next one
    // true, the next line would compute true && false, so the failure is carried to the end.
    ok = components.Register<VFXProjectile>("VFXProjectile") && ok;
    ok = components.Register<VFXFlightContainer>("VFXFlightContainer") && ok;
    ok = components.Register<VFXAshbaradPillarLightningContainer>("VFXAshbaradPillarLightningContainer") && ok;
    ok = components.Register<VFXOrrivaxFireWave>("VFXOrrivaxFireWave") && ok;
    // The one name in the list without the VFX prefix, so a search by that prefix misses it.
    ok = components.Register<ParticleGlitches>("ParticleGlitches") && ok;
    ok = components.Register<VFXAttackLine>("VFXAttackLine") && ok;
    ok = components.Register<VFXDefensiveLine>("VFXDefensiveLine") && ok;
    ok = components.Register<VFXPlatformPath>("VFXPlatformPath") && ok;
    // Only the container is registered here. The parts with the same prefix, its jet, barrel, hit
    // container and hit explosion, come in the last group, where VFXTalvicFlammerContainer stands
    // next to its own parts.
    ok = components.Register<VFXBrazimorCombustorContainer>("VFXBrazimorCombustorContainer") && ok;
    // The bases of this class, VFXProjectileContainer and VFXContainer, have no entry of their
    // own. VFXContainer leaves InitializeVfx and Play pure virtual, so no object of exactly that
    // type can be created; only concrete containers belong in this list.
    ok = components.Register<VFXBrutePistolContainer>("VFXBrutePistolContainer") && ok;
    ok = components.Register<VFXFlechetteBlasterContainer>("VFXFlechetteBlasterContainer") && ok;
    ok = components.Register<VFXGlarePistolContainer>("VFXGlarePistolContainer") && ok;
    ok = components.Register<VFXGlimmartBlastPistolContainer>("VFXGlimmartBlastPistolContainer") && ok;
    // This class and the heavy blaster's counterpart are containers, while
    // VFXGlimmartBlasterBarrel and VFXHeavyGlimmartBlasterBarrel, registered with the bullet
    // weapons' parts, are separate components. The names differ only in their ending, so take care
    // which of the two a change is meant for.
    ok = components.Register<VFXGlimmartBlasterBarrelContainer>("VFXGlimmartBlasterBarrelContainer") && ok;
    ok = components.Register<VFXGlimmartBlasterContainer>("VFXGlimmartBlasterContainer") && ok;
    ok = components.Register<VFXGlimmartVipristleContainer>("VFXGlimmartVipristleContainer") && ok;
    ok = components.Register<VFXHeavyGlimmartBlasterBarrelContainer>("VFXHeavyGlimmartBlasterBarrelContainer") && ok;
    ok = components.Register<VFXHeavyGlimmartBlasterContainer>("VFXHeavyGlimmartBlasterContainer") && ok;
    ok = components.Register<VFXHeavyGravCannonContainer>("VFXHeavyGravCannonContainer") && ok;
    ok = components.Register<VFXHeavyZephelRifleContainer>("VFXHeavyZephelRifleContainer") && ok;
    ok = components.Register<VFXIsotrelCarbineContainer>("VFXIsotrelCarbineContainer") && ok;
    ok = components.Register<VFXPlasmaCaliverContainer>("VFXPlasmaCaliverContainer") && ok;
    // A hit container is a component apart from the weapon's container and needs its own entry. In
    // this group the plasma caliver, plasma culverin, pyrelance and Scathril ray each have such a
    // pair, registered one after the other.
    ok = components.Register<VFXPlasmaCaliverHitContainer>("VFXPlasmaCaliverHitContainer") && ok;
    ok = components.Register<VFXPlasmaCulverinContainer>("VFXPlasmaCulverinContainer") && ok;
    ok = components.Register<VFXPlasmaCulverinHitContainer>("VFXPlasmaCulverinHitContainer") && ok;
    ok = components.Register<VFXPyrelanceContainer>("VFXPyrelanceContainer") && ok;
    ok = components.Register<VFXPyrelanceHitContainer>("VFXPyrelanceHitContainer") && ok;
    ok = components.Register<VFXQuelliteRifleContainer>("VFXQuelliteRifleContainer") && ok;
    ok = components.Register<VFXScathrilRayContainer>("VFXScathrilRayContainer") && ok;
    ok = components.Register<VFXScathrilRayHitContainer>("VFXScathrilRayHitContainer") && ok;
    ok = components.Register<VFXScorvaneBlasterContainer>("VFXScorvaneBlasterContainer") && ok;
    // Its hit container is not beside it but in the later group with the area blasts. The same
    // holds for VFXHeavyGravCannonContainer above, so adding or removing one of these weapons
    // means touching both groups.
    ok = components.Register<VFXTorsionCannonContainer>("VFXTorsionCannonContainer") && ok;
    ok = components.Register<VFXZephelPistolContainer>("VFXZephelPistolContainer") && ok;
    ok = components.Register<VFXZephelRifleContainer>("VFXZephelRifleContainer") && ok;
    // The Zephel containers of this group have their arcs, loading effects and hit explosions
    // registered later, with the lightning bolts' parts.
    ok = components.Register<VFXZephelScourgeContainer>("VFXZephelScourgeContainer") && ok;
    // The enemies' and the star-god's shots
    ok = components.Register<VFXNerrowShredderContainer>("VFXNerrowShredderContainer") && ok;
    // A type of its own beside VFXNerrowShredderContainer. The only part registered under this
    // longer prefix is VFXDeathlessNerrowShredderLaser; the barrel, loading and hit explosion
    // entries carry the shorter one.
    ok = components.Register<VFXDeathlessNerrowShredderContainer>("VFXDeathlessNerrowShredderContainer") && ok;
    ok = components.Register<VFXZorrikCarbineContainer>("VFXZorrikCarbineContainer") && ok;
    // The matching part, VFXCuttingBeamBeam, closes the bullet weapons' group instead of standing
    // with the other beams.
    ok = components.Register<VFXCuttingBeamContainer>("VFXCuttingBeamContainer") && ok;
    // This container and VFXThalvernContainer have one part entry each under their prefixes, a
    // beam, with no barrel or hit explosion beside it.
    ok = components.Register<VFXMoteCasterContainer>("VFXMoteCasterContainer") && ok;
    ok = components.Register<VFXThalvernContainer>("VFXThalvernContainer") && ok;
    ok = components.Register<VFXNeuralUnmakerContainer>("VFXNeuralUnmakerContainer") && ok;
    // The two Ravager cannons are registered with the same set of pieces: a container here, then a
    // laser, a barrel and a hit explosion each among the laser parts.
    ok = components.Register<VFXRavagerNerrowCannonContainer>("VFXRavagerNerrowCannonContainer") && ok;
    ok = components.Register<VFXRavagerHeavyNerrowCannonContainer>("VFXRavagerHeavyNerrowCannonContainer") && ok;
    // The fireball is spread over three groups: this container, its hit container with the area
    // blasts, and four parts at the head of the bullet weapons' group.
    ok = components.Register<VFXFireballContainer>("VFXFireballContainer") && ok;
    // The chain bolts, stray bolts and area blasts
    ok = components.Register<VFXZephelPistolLightningContainer>("VFXZephelPistolLightningContainer") && ok;
    // The lightning containers come in pairs, one plain and one with Floor in its name, for the
    // Zephel pistol, Zephel rifle, heavy Zephel rifle and Zorrik carbine. Each half is a separate
    // type with a separate name, so registering one does not cover the other.
    ok = components.Register<VFXZephelPistolLightningFloorContainer>("VFXZephelPistolLightningFloorContainer") && ok;
    ok = components.Register<VFXZephelRifleLightningContainer>("VFXZephelRifleLightningContainer") && ok;
    ok = components.Register<VFXZephelRifleLightningFloorContainer>("VFXZephelRifleLightningFloorContainer") && ok;
    ok = components.Register<VFXHeavyZephelRifleLightningContainer>("VFXHeavyZephelRifleLightningContainer") && ok;
    ok = components.Register<VFXHeavyZephelRifleLightningFloorContainer>("VFXHeavyZephelRifleLightningFloorContainer") && ok;
    ok = components.Register<VFXZorrikCarbineLightningContainer>("VFXZorrikCarbineLightningContainer") && ok;
    ok = components.Register<VFXZorrikCarbineLightningFloorContainer>("VFXZorrikCarbineLightningFloorContainer") && ok;
    // Besides the container, the overload has a laser type of its own,
    // VFXNerrowShredderOverloadLaser, registered apart from VFXNerrowShredderLaser.
    ok = components.Register<VFXNerrowShredderOverloadContainer>("VFXNerrowShredderOverloadContainer") && ok;
    // The three hit containers that close this group are separate from the containers of their
    // weapons, which are registered further up.
    ok = components.Register<VFXTorsionCannonHitContainer>("VFXTorsionCannonHitContainer") && ok;
    ok = components.Register<VFXHeavyGravCannonHitContainer>("VFXHeavyGravCannonHitContainer") && ok;
    ok = components.Register<VFXFireballHitContainer>("VFXFireballHitContainer") && ok;
    // The lightning bolts' parts and the buff-granting bolt
    ok = components.Register<VFXZephelPistolArc>("VFXZephelPistolArc") && ok;
    ok = components.Register<VFXZephelRifleArc>("VFXZephelRifleArc") && ok;
    ok = components.Register<VFXHeavyZephelRifleArc>("VFXHeavyZephelRifleArc") && ok;
    ok = components.Register<VFXZorrikCarbineArc>("VFXZorrikCarbineArc") && ok;
    ok = components.Register<VFXZephelScourgeArc>("VFXZephelScourgeArc") && ok;
    // This arc and the Ashbarad pillar's have no weapon container with their prefix. Their
    // counterparts are VFXGeneratorLightningContainer, a little below, and
    // VFXAshbaradPillarLightningContainer, near the top of the function.
    ok = components.Register<VFXGeneratorArc>("VFXGeneratorArc") && ok;
    ok = components.Register<VFXAshbaradPillarArc>("VFXAshbaradPillarArc") && ok;
    // Four loading effects follow, for the same four weapons that have pairs of lightning
    // containers. The Zephel scourge has an arc and a hit explosion in this group but no loading
    // entry.
    ok = components.Register<VFXZephelPistolBarrelLoading>("VFXZephelPistolBarrelLoading") && ok;
    ok = components.Register<VFXZephelRifleBarrelLoading>("VFXZephelRifleBarrelLoading") && ok;
    ok = components.Register<VFXHeavyZephelRifleBarrelLoading>("VFXHeavyZephelRifleBarrelLoading") && ok;
    ok = components.Register<VFXZorrikCarbineBarrelLoading>("VFXZorrikCarbineBarrelLoading") && ok;
    ok = components.Register<VFXZephelPistolHitExplosion>("VFXZephelPistolHitExplosion") && ok;
    ok = components.Register<VFXZephelRifleHitExplosion>("VFXZephelRifleHitExplosion") && ok;
    ok = components.Register<VFXHeavyZephelRifleHitExplosion>("VFXHeavyZephelRifleHitExplosion") && ok;
    ok = components.Register<VFXZorrikCarbineHitExplosion>("VFXZorrikCarbineHitExplosion") && ok;
    ok = components.Register<VFXZephelScourgeHitExplosion>("VFXZephelScourgeHitExplosion") && ok;
    // A container registered among parts. The groups only order the list for readers; the registry
    // receives nothing but the type and the name, so the place of a line does not mark a class as
    // part or container.
    ok = components.Register<VFXGeneratorLightningContainer>("VFXGeneratorLightningContainer") && ok;
    ok = components.Register<VFXQuickMetal>("VFXQuickMetal") && ok;
    ok = components.Register<VFXAreaVoidContainer>("VFXAreaVoidContainer") && ok;
    // The laser and beam weapons' parts
    ok = components.Register<VFXRavagerNerrowCannonLaser>("VFXRavagerNerrowCannonLaser") && ok;
    // Nothing ties the string to the type at compile time. A copied line in which only one of the
    // two was changed still builds and would pair a class with its neighbour's name, which is easy
    // to overlook among names that differ by a single word.
    ok = components.Register<VFXRavagerHeavyNerrowCannonLaser>("VFXRavagerHeavyNerrowCannonLaser") && ok;
    ok = components.Register<VFXNerrowShredderLaser>("VFXNerrowShredderLaser") && ok;
    ok = components.Register<VFXDeathlessNerrowShredderLaser>("VFXDeathlessNerrowShredderLaser") && ok;
    ok = components.Register<VFXScorvaneBlasterLaser>("VFXScorvaneBlasterLaser") && ok;
    ok = components.Register<VFXTorsionCannonLaser>("VFXTorsionCannonLaser") && ok;
    ok = components.Register<VFXScathrilRayLaser>("VFXScathrilRayLaser") && ok;
    ok = components.Register<VFXNerrowShredderOverloadLaser>("VFXNerrowShredderOverloadLaser") && ok;
    ok = components.Register<VFXRavagerNerrowCannonBarrel>("VFXRavagerNerrowCannonBarrel") && ok;
    ok = components.Register<VFXRavagerNerrowCannonHitExplosion>("VFXRavagerNerrowCannonHitExplosion") && ok;
    ok = components.Register<VFXRavagerHeavyNerrowCannonBarrel>("VFXRavagerHeavyNerrowCannonBarrel") && ok;
    ok = components.Register<VFXRavagerHeavyNerrowCannonHitExplosion>("VFXRavagerHeavyNerrowCannonHitExplosion") && ok;
    ok = components.Register<VFXNerrowShredderBarrel>("VFXNerrowShredderBarrel") && ok;
    // The shredder has both a barrel and a barrel loading effect, two components with separate
    // entries. The glare pistol in the last group is the other weapon registered with both.
    ok = components.Register<VFXNerrowShredderBarrelLoading>("VFXNerrowShredderBarrelLoading") && ok;
    ok = components.Register<VFXNerrowShredderHitExplosion>("VFXNerrowShredderHitExplosion") && ok;
    ok = components.Register<VFXScorvaneBlasterBarrel>("VFXScorvaneBlasterBarrel") && ok;
    ok = components.Register<VFXScorvaneBlasterHitExplosion>("VFXScorvaneBlasterHitExplosion") && ok;
    // The Scathril ray has a loading effect and a hit explosion here but no plain barrel entry.
    ok = components.Register<VFXScathrilRayBarrelLoading>("VFXScathrilRayBarrelLoading") && ok;
    ok = components.Register<VFXScathrilRayHitExplosion>("VFXScathrilRayHitExplosion") && ok;
    // The Torsion cannon has two parts for its hit, an impact and an explosion. They are distinct
    // types, and neither name stands in for the other.
    ok = components.Register<VFXTorsionCannonHitImpact>("VFXTorsionCannonHitImpact") && ok;
    ok = components.Register<VFXTorsionCannonHitExplosion>("VFXTorsionCannonHitExplosion") && ok;
    // The Quellite rifle and the Isotrel carbine are registered with the same three kinds of part:
    // a loading effect, a beam and a hit explosion.
    ok = components.Register<VFXQuelliteRifleBarrelLoading>("VFXQuelliteRifleBarrelLoading") && ok;
    ok = components.Register<VFXQuelliteRifleBeam>("VFXQuelliteRifleBeam") && ok;
    ok = components.Register<VFXQuelliteRifleHitExplosion>("VFXQuelliteRifleHitExplosion") && ok;
    ok = components.Register<VFXIsotrelCarbineBarrelLoading>("VFXIsotrelCarbineBarrelLoading") && ok;
    ok = components.Register<VFXIsotrelCarbineBeam>("VFXIsotrelCarbineBeam") && ok;
    ok = components.Register<VFXIsotrelCarbineHitExplosion>("VFXIsotrelCarbineHitExplosion") && ok;
    ok = components.Register<VFXMoteCasterBeam>("VFXMoteCasterBeam") && ok;
    ok = components.Register<VFXThalvernBeam>("VFXThalvernBeam") && ok;
    // The bullet weapons' parts.
    ok = components.Register<VFXFireballAnticipation>("VFXFireballAnticipation") && ok;
    ok = components.Register<VFXFireballBarrel>("VFXFireballBarrel") && ok;
    ok = components.Register<VFXFireballBullet>("VFXFireballBullet") && ok;
    ok = components.Register<VFXFireballHitExplosion>("VFXFireballHitExplosion") && ok;
    // The heavy grav cannon and the fireball have four parts each, with an anticipation effect
    // ahead of the barrel, bullet and hit explosion. The other bullet weapons in this group have
    // only the last three.
    ok = components.Register<VFXHeavyGravCannonAnticipation>("VFXHeavyGravCannonAnticipation") && ok;
    ok = components.Register<VFXHeavyGravCannonBarrel>("VFXHeavyGravCannonBarrel") && ok;
    ok = components.Register<VFXHeavyGravCannonBullet>("VFXHeavyGravCannonBullet") && ok;
    ok = components.Register<VFXHeavyGravCannonHitExplosion>("VFXHeavyGravCannonHitExplosion") && ok;
    // From here the four Glimmart weapons repeat one pattern of barrel, bullet and hit explosion,
    // twelve entries in all. A weapon added to the pattern needs all three, since each part is its
    // own type.
    ok = components.Register<VFXGlimmartBlasterBarrel>("VFXGlimmartBlasterBarrel") && ok;
    ok = components.Register<VFXGlimmartBlasterBullet>("VFXGlimmartBlasterBullet") && ok;
    ok = components.Register<VFXGlimmartBlasterHitExplosion>("VFXGlimmartBlasterHitExplosion") && ok;
    ok = components.Register<VFXHeavyGlimmartBlasterBarrel>("VFXHeavyGlimmartBlasterBarrel") && ok;
    ok = components.Register<VFXHeavyGlimmartBlasterBullet>("VFXHeavyGlimmartBlasterBullet") && ok;
    ok = components.Register<VFXHeavyGlimmartBlasterHitExplosion>("VFXHeavyGlimmartBlasterHitExplosion") && ok;
    ok = components.Register<VFXGlimmartBlastPistolBarrel>("VFXGlimmartBlastPistolBarrel") && ok;
    ok = components.Register<VFXGlimmartBlastPistolBullet>("VFXGlimmartBlastPistolBullet") && ok;
    ok = components.Register<VFXGlimmartBlastPistolHitExplosion>("VFXGlimmartBlastPistolHitExplosion") && ok;
    ok = components.Register<VFXGlimmartVipristleBarrel>("VFXGlimmartVipristleBarrel") && ok;
    ok = components.Register<VFXGlimmartVipristleBullet>("VFXGlimmartVipristleBullet") && ok;
    ok = components.Register<VFXGlimmartVipristleHitExplosion>("VFXGlimmartVipristleHitExplosion") && ok;
    // The class adds no members to VFX, yet it is a type of its own and needs its own entry. The
    // part table in VFXBrutePistolContainer.cpp repeats this name and the next two as text, so a
    // rename here leaves that text behind unless it is changed as well.
    ok = components.Register<VFXBrutePistolBarrel>("VFXBrutePistolBarrel") && ok;
    // The burst's container looks its slugs up as exactly this type, because it needs a
    // projectile's destination and arrival event; flashes and hit explosions it looks up as plain
    // VFX. A plain VFXProjectile does not fit the slug's place.
    ok = components.Register<VFXBrutePistolBullet>("VFXBrutePistolBullet") && ok;
    ok = components.Register<VFXBrutePistolHitExplosion>("VFXBrutePistolHitExplosion") && ok;
    ok = components.Register<VFXCuttingBeamBeam>("VFXCuttingBeamBeam") && ok;
    // The flamers and the timed lasers' parts
    ok = components.Register<VFXTalvicFlammerContainer>("VFXTalvicFlammerContainer") && ok;
    ok = components.Register<VFXTalvicFlammerHitContainer>("VFXTalvicFlammerHitContainer") && ok;
    // This class only tells its base, VFXExplosionHitContainer, which part to expect in the field
    // "hitExplosion". The base has no entry in this list, so the registered name is that of the
    // concrete container.
    ok = components.Register<VFXBrazimorCombustorHitContainer>("VFXBrazimorCombustorHitContainer") && ok;
    ok = components.Register<VFXTalvicFlammerFlammer>("VFXTalvicFlammerFlammer") && ok;
    // Takes no constructor arguments: it passes 0.2 to VFXTalvicFlammerFlammer itself. The
    // difference between the two jets therefore lies in the type, and each needs its own name.
    ok = components.Register<VFXBrazimorCombustorFlammer>("VFXBrazimorCombustorFlammer") && ok;
    ok = components.Register<VFXTalvicFlammerBarrel>("VFXTalvicFlammerBarrel") && ok;
    ok = components.Register<VFXBrazimorCombustorBarrel>("VFXBrazimorCombustorBarrel") && ok;
    ok = components.Register<VFXTalvicFlammerHitExplosion>("VFXTalvicFlammerHitExplosion") && ok;
    // VFXBrazimorCombustorHitContainer gives this same name as text for its part, so the two
    // spellings have to be changed together.
    ok = components.Register<VFXBrazimorCombustorHitExplosion>("VFXBrazimorCombustorHitExplosion") && ok;
    // Six laser types open the timed lasers' part of this group. Each of the six weapons also has
    // a barrel and a hit end among the entries that follow.
    ok = components.Register<VFXGlarePistolLaser>("VFXGlarePistolLaser") && ok;
    ok = components.Register<VFXFlechetteBlasterLaser>("VFXFlechetteBlasterLaser") && ok;
    ok = components.Register<VFXNeuralUnmakerLaser>("VFXNeuralUnmakerLaser") && ok;
    ok = components.Register<VFXPlasmaCaliverLaser>("VFXPlasmaCaliverLaser") && ok;
    ok = components.Register<VFXPlasmaCulverinLaser>("VFXPlasmaCulverinLaser") && ok;
    ok = components.Register<VFXPyrelanceLaser>("VFXPyrelanceLaser") && ok;
    ok = components.Register<VFXGlarePistolBarrelLoading>("VFXGlarePistolBarrelLoading") && ok;
    ok = components.Register<VFXGlarePistolBarrel>("VFXGlarePistolBarrel") && ok;
    // The hit end is a separate component from a hit explosion; some of the weapons below are
    // registered with both.
    ok = components.Register<VFXGlarePistolHitEnd>("VFXGlarePistolHitEnd") && ok;
    ok = components.Register<VFXFlechetteBlasterBarrel>("VFXFlechetteBlasterBarrel") && ok;
    ok = components.Register<VFXFlechetteBlasterHitEnd>("VFXFlechetteBlasterHitEnd") && ok;
    ok = components.Register<VFXNeuralUnmakerBarrel>("VFXNeuralUnmakerBarrel") && ok;
    ok = components.Register<VFXNeuralUnmakerHitEnd>("VFXNeuralUnmakerHitEnd") && ok;
    ok = components.Register<VFXPlasmaCaliverBarrel>("VFXPlasmaCaliverBarrel") && ok;
    ok = components.Register<VFXPlasmaCaliverHitEnd>("VFXPlasmaCaliverHitEnd") && ok;
    // Of the six timed lasers, only the plasma caliver, plasma culverin and pyrelance have a hit
    // explosion as well. They are also the ones with a hit container in the first group.
    ok = components.Register<VFXPlasmaCaliverHitExplosion>("VFXPlasmaCaliverHitExplosion") && ok;
    ok = components.Register<VFXPlasmaCulverinBarrel>("VFXPlasmaCulverinBarrel") && ok;
    ok = components.Register<VFXPlasmaCulverinHitEnd>("VFXPlasmaCulverinHitEnd") && ok;
    ok = components.Register<VFXPlasmaCulverinHitExplosion>("VFXPlasmaCulverinHitExplosion") && ok;
    ok = components.Register<VFXPyrelanceBarrel>("VFXPyrelanceBarrel") && ok;
    ok = components.Register<VFXPyrelanceHitEnd>("VFXPyrelanceHitEnd") && ok;
    ok = components.Register<VFXPyrelanceHitExplosion>("VFXPyrelanceHitExplosion") && ok;
    // All the calls have run by this point, whatever ok holds, so after a false result the classes
    // whose own calls succeeded have still been registered.
    return ok;
}

} // namespace Cindral::Dungeon::Effects
