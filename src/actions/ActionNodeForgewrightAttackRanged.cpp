/*
 * Turns a weapon's constants into attack steps, choosing them by family. The calls must come in
 * the order BeginAttack, Attack for each target, EndAttack, as each appends its steps after the
 * last. Beams and volleys open with the animation and first effect, add the second effect per
 * target and close with the end trigger. A single shot does all of this inside Attack, so its
 * other two calls add nothing.
 */
#include "actions/ActionNodeForgewrightAttackRanged.h"

#include "entities/INodeDestroyable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/core/Log.h"

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightAttackRanged::ActionNodeForgewrightAttackRanged(const Weapon& weapon) : weapon(weapon) {}

void ActionNodeForgewrightAttackRanged::BeginAttack()
{
    switch (weapon.family) {
    case Family::SINGLE_SHOT: return;
    case Family::SWEEP:
        AppendTrigger(GetAttackTrigger());
        AppendWaitForAttacker(GetAttackEvent());
        return;
    case Family::BEAM: {
        AppendTrigger(GetAttackTrigger());
        AppendWaitForAttacker(GetAttackEvent());
        AppendSoundsBeforeEffect();
        const std::optional<glm::vec3>& end = GetCustomDestination();
        // The trigger and sounds are already appended by now, so without an end the animation
        // still plays and only the beam is missing.
        if (!end) {
            // Only the line-through-targets skill may fire a beam, and it sets the line's end
            // first: the beam is left out, its hits still tell the targets.
            Brasswick::Engine::Log::Error("[" + ClassName() + "] a beam needs the end of its line (custom destination): the beam is left out");
            return;
        }
        // Reach and complete stay empty, so the beam itself raises no hit event; the hits launched
        // by Attack do.
        const Shot beam{.projectileTemplate = PathOf(weapon.effect), .source = GetNode(), .from = ModelPoint(GetPoint()),
                        .destination = *end};
        weapon.container.launch(*this, beam);
        return;
    }
    case Family::VOLLEY: {
        AppendTrigger(GetAttackTrigger());
        AppendWaitForAttacker(GetAttackEvent());
        AppendSoundsBeforeEffect();
        // The barrel flashes toward the plain mean of every aim point.
        Shot barrel{.projectileTemplate = PathOf(weapon.effect), .source = GetNode(), .from = ModelPoint(GetPoint())};
        // With no aim point the barrel flashes toward the attacker's own centre, and with no node
        // either the destination stays at zero.
        if (const std::optional<glm::vec3> mean = GetAimMean()) {
            barrel.destination = *mean;
        } else if (GetNode()) {
            barrel.destination = GetNode()->GetCenterPosition();
        }
        weapon.container.launch(*this, barrel);
        return;
    }
    }
}

void ActionNodeForgewrightAttackRanged::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                               const HitInfoPtr&)
{
    switch (weapon.family) {
    case Family::SWEEP: return;
    case Family::SINGLE_SHOT: weapon.container.singleShot(*this, targetInfo, destination); return;
    case Family::BEAM: {
        const glm::vec3 point = GetDestination(targetInfo, destination);
        // The source is the target, not the attacker, and the null `from` makes the launch start
        // at `origin`. By default origin and destination are the same point, so the hit bursts in
        // place.
        const Shot hit{.projectileTemplate = PathOf(weapon.secondEffect),
                       .source = targetInfo.GetTarget(),
                       .reach = EVENT::Attack_Hit,
                       .complete = EVENT::Attack_Hit_End,
                       .origin = weapon.hitFromCentre && GetNode() ? GetNode()->GetCenterPosition() : point,
                       .destination = point};
        weapon.secondContainer.launch(*this, hit);
        return;
    }
    case Family::VOLLEY: {
        // VolleyShot leaves source and events empty, which suits a bare cell; a shot at a unit
        // must add all three.
        Shot shot = VolleyShot(GetDestination(targetInfo, destination));
        shot.source = targetInfo.GetTarget();
        shot.reach = EVENT::Attack_Hit;
        shot.complete = EVENT::Attack_Hit_End;
        weapon.secondContainer.launch(*this, shot);
        return;
    }
    }
}

void ActionNodeForgewrightAttackRanged::Attack(glm::vec3 destination)
{
    // Other families ignore empty cells.
    if (weapon.family != Family::VOLLEY) return;
    // A shot at an empty cell: nobody to tell, and it sounds on the floor.
    Shot shot = VolleyShot(destination);
    shot.onFloor = true;
    weapon.secondContainer.launch(*this, shot);
}

void ActionNodeForgewrightAttackRanged::EndAttack()
{
    switch (weapon.family) {
    case Family::SINGLE_SHOT: return;
    case Family::BEAM:
        // Holds the firing pose while the beam plays; the end trigger must come after it.
        AppendWait(weapon.wait);
        AppendTrigger(GetAttackEndTrigger());
        return;
    case Family::VOLLEY:
    case Family::SWEEP: AppendTrigger(GetAttackEndTrigger()); return;
    }
}

std::string ActionNodeForgewrightAttackRanged::PathOf(EffectField field) const
{
    // A null member pointer must not be dereferenced, so a weapon with no such effect stops here.
    if (!field) return {};
    const Brasswick::Libraries::VFXLibrary* effects = Effects();
    return effects ? effects->*field : std::string();
}

std::optional<ActionINodeAttack::EVENT> ActionNodeForgewrightAttackRanged::CompletionEvent() const
{
    switch (weapon.completion) {
    case Completion::HIT_END: return EVENT::Attack_Hit_End;
    case Completion::END_EVENT: return GetEndEvent();
    case Completion::NONE: return std::nullopt;
    }
    return std::nullopt;
}

ActionINodeAttack::BeforeVfx ActionNodeForgewrightAttackRanged::SoundsBeforeEffect()
{
    // An empty callback tells a silent weapon apart. The other one captures this node, which must
    // outlive the callback's run.
    if (std::string(weapon.sound).empty()) return {};
    return [this] { AppendSoundsBeforeEffect(); };
}

void ActionNodeForgewrightAttackRanged::AppendSoundsBeforeEffect()
{
    const std::string sound = weapon.sound;
    if (sound.empty()) return;
    if (weapon.soundPair) {
        AppendShotSounds(sound);
    } else {
        AppendSound(sound);
    }
    // Reached only when a sound was appended, so soundWait has no effect on a silent weapon.
    if (weapon.soundWait > 0.0f) AppendWait(weapon.soundWait);
}

ActionNodeForgewrightAttackRanged::Shot ActionNodeForgewrightAttackRanged::VolleyShot(glm::vec3 destination) const
{
    return {.projectileTemplate = PathOf(weapon.secondEffect), .from = ModelPoint(GetPoint()), .destination = destination};
}

} // namespace Cindral::Dungeon::Actions
