/*
 * Relights a boss's reactor by driving the animator on a separate object below the model. The
 * object is found in Awake from the path LoadFields stored, and its animator in Initialize, so
 * Revive and Load do nothing before both have run.
 */
#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"

#include "entities/renderers/RendererParts.h"
#include "platform/animation/Animator.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Entities {

namespace {
constexpr const char* PART = "NodeRendererKyrathiBossRevivable";
}

void NodeRendererKyrathiBossRevivable::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeRenderer3DType::LoadFields(fields);
    reactorPath = fields.GetString("reactor", reactorPath);
}

void NodeRendererKyrathiBossRevivable::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    RendererParts::CheckPath(fields, *GetGameObject(), "reactor", reactorPath);
}

void NodeRendererKyrathiBossRevivable::Awake()
{
    NodeRenderer3DType::Awake();
    if (!reactorPath.empty()) reactor = RendererParts::Find(*GetGameObject(), reactorPath);
}

void NodeRendererKyrathiBossRevivable::Initialize(Brasswick::Rendering::NodeRenderer3D* renderer)
{
    NodeRenderer3DType::Initialize(renderer);
    Brasswick::Engine::GameObject* object = reactor.Get();
    // Assigned in either case, so initialising again without a reactor drops the earlier animator.
    reactorAnimator = object ? object->GetComponent<Brasswick::Engine::Animator>() : nullptr;
    // The object is tested first, so one warning names the cause: no reactor, or a reactor without
    // an animator.
    if (!object) {
        RendererParts::WarnMissing(*this, PART, "reactor", "its revive and load show nothing");
    } else if (!reactorAnimator) {
        RendererParts::WarnMissing(*this, PART, "reactor animator", "its revive and load show nothing");
    }
}

void NodeRendererKyrathiBossRevivable::Revive()
{
    if (Brasswick::Engine::Animator* animator = reactorAnimator.Get()) animator->SetTrigger("Reanimate");
}

void NodeRendererKyrathiBossRevivable::Load()
{
    // Plays the state directly instead of setting a trigger, so no revive transition is asked for.
    if (Brasswick::Engine::Animator* animator = reactorAnimator.Get()) animator->Play("State2");
}

} // namespace Cindral::Dungeon::Entities
