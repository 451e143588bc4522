/*
 * Lights the lord's living pillars and links them to him with lightning effects, kept in
 * vfxPillars under each pillar's pointer. The child paths are read in LoadFields, checked in
 * CheckFieldPaths and resolved in PrepareKind, which must run before InitVfxPillars for the links
 * to have an origin. InitVfxPillars fills the map, FindVfxPillar reads it, RemoveVfxPillar shrinks
 * a single link away and DespawnKind destroys those still in the map. Until InitVfxPillars runs
 * the map is an empty optional, which the other three take as no links.
 */
#include "entities/NodeVexilLordAshbarad.h"

#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarModel.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "entities/VexilLordAshbarad.h"
#include "framework/Libraries/VFXLibrary.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "tasks/buffs/TaskLoadDataNodeVexilLordAshbarad.h"
#include "vfx/VFXAshbaradPillarLightningContainer.h"
#include "vfx/VFXManager.h"

namespace Cindral::Dungeon::Entities {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Transform;
using Effects::VFXAshbaradPillarLightningContainer;

namespace {

// A pillar without life data counts as dead, as does one with 0 hit points or fewer.
bool IsAlive(NodeAshbaradPillar& pillar)
{
    const EntityLife* life = pillar.GetLife();
    return life && life->hp >= 1;
}

} // namespace

NodeVexilLordAshbarad::NodeVexilLordAshbarad()
{
    data = std::make_shared<NodeVexilLordAshbaradData>();
}

NodeVexilLordAshbarad::~NodeVexilLordAshbarad() = default;

void NodeVexilLordAshbarad::Setup(VexilLordAshbarad* entity)
{
    SetupFrom(entity, "NodeVexilLordAshbarad");
}

void NodeVexilLordAshbarad::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeControllableCollectable::LoadFields(fields);
    vfxAshbaradPillarBasePath = fields.GetString("vfxAshbaradPillarBase", vfxAshbaradPillarBasePath);
    basePositionPath = fields.GetString("basePosition", basePositionPath);
    // An absent field keeps the list as it stands; a present one replaces it whole.
    if (fields.Has("appearPositions")) appearPositionPaths = fields.GetStringList("appearPositions");
}

void NodeVexilLordAshbarad::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    NodeControllableCollectable::CheckFieldPaths(fields);
    using Brasswick::Engine::ChildPath;
    ChildPath::CheckObject(fields, *GetGameObject(), "vfxAshbaradPillarBase", vfxAshbaradPillarBasePath);
    ChildPath::CheckObject(fields, *GetGameObject(), "basePosition", basePositionPath);
    for (const std::string& path : appearPositionPaths) ChildPath::CheckObject(fields, *GetGameObject(), "appearPositions", path);
}

void NodeVexilLordAshbarad::PrepareKind()
{
    NodeControllableCollectable::PrepareKind();
    using Brasswick::Engine::ChildPath;
    const GameObject& owner = *GetGameObject();
    GameObject* origin = ChildPath::FindObject(owner, vfxAshbaradPillarBasePath);
    vfxAshbaradPillarBase = origin ? &origin->GetTransform() : nullptr;
    GameObject* base = ChildPath::FindObject(owner, basePositionPath);
    basePosition = base ? &base->GetTransform() : nullptr;
    // Cleared first, so preparing again does not double the list.
    appearPositions.clear();
    for (const std::string& path : appearPositionPaths) {
        // A path that finds nothing is skipped, so there can be fewer positions than paths and
        // their indexes need not match.
        if (GameObject* found = ChildPath::FindObject(owner, path)) appearPositions.emplace_back(&found->GetTransform());
    }
}

void NodeVexilLordAshbarad::InitVfxPillars()
{
    // Gives the optional a value even if no link follows.
    vfxPillars.emplace();
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string lightning = library ? library->vexilAshbaradPillarLightning : std::string();
    Transform* origin = vfxAshbaradPillarBase.Get();
    // At most one warning per call: with no origin, an empty template name is not reported as
    // well.
    if (!origin) {
        Brasswick::Engine::Log::Warning("Lord " + Describe() + ": no vfxAshbaradPillarBase; its pillars light unlinked");
    } else if (lightning.empty()) {
        Brasswick::Engine::Log::Warning("Lord " + Describe() +
                                        ": no effect template vexilAshbaradPillarLightning; its pillars light unlinked");
    }
    for (Node* node : Config::Search::Nodes.GetAll()) {
        GameObject* object = node ? node->GetGameObject() : nullptr;
        auto* pillar = object ? object->GetComponent<NodeAshbaradPillar>() : nullptr;
        if (!pillar || !IsAlive(*pillar)) continue;
        // Comes before the link checks, so a living pillar's model is enabled even when no
        // lightning can be played.
        if (NodeAshbaradPillarModel* model = pillar->GetModel()) model->Enable();
        if (!origin || lightning.empty()) continue;
        auto* container = Effects::VFXManager::GetContainer<VFXAshbaradPillarLightningContainer>(lightning);
        if (!container) continue;
        // The link runs from the lord's origin to a point kLinkHeight above the pillar node's
        // position.
        Effects::VFXManager::PlayProjectileContainer(container, origin,
                                                     node->GetPosition() + glm::vec3(0.0f, kLinkHeight, 0.0f));
        (*vfxPillars)[pillar] = container;
    }
}

VFXAshbaradPillarLightningContainer* NodeVexilLordAshbarad::FindVfxPillar(const NodeAshbaradPillar* pillar) const
{
    if (!vfxPillars || !pillar) return nullptr;
    const auto found = vfxPillars->find(pillar);
    // Null can mean that the links were never set up, that this pillar has none, or that its
    // container has since been destroyed.
    return found == vfxPillars->end() ? nullptr : found->second.Get();
}

void NodeVexilLordAshbarad::RemoveVfxPillar(NodeAshbaradPillar* pillar)
{
    if (!vfxPillars || !pillar) return;
    const auto found = vfxPillars->find(pillar);
    if (found == vfxPillars->end()) return;
    // Copied out because the erase destroys the map's own reference. With the entry gone before
    // the shrink starts, FindVfxPillar stops returning the link at once and a second call for the
    // same pillar does nothing.
    ObjectRef<VFXAshbaradPillarLightningContainer> link = found->second;
    vfxPillars->erase(found);
    VFXAshbaradPillarLightningContainer* container = link.Get();
    if (!container) return;
    Transform& transform = container->GetGameObject()->GetTransform();
    // Ends tweens already running on this transform, so they cannot work against the shrink.
    Brasswick::Engine::Tweens::KillByTarget(&transform);
    // The callback holds a tracked reference, not a raw pointer: the object may be gone before the
    // shrink completes, and then there is nothing to destroy.
    ObjectRef<GameObject> object = container->GetGameObject();
    Brasswick::Engine::Tweens::Scale(transform, glm::vec3(0.0f), kUnlinkDuration)->OnComplete([object] {
        if (GameObject* target = object.Get()) GameObject::Destroy(target);
    });
}

void NodeVexilLordAshbarad::DespawnKind()
{
    NodeControllableCollectable::DespawnKind();
    if (!vfxPillars) return;
    for (auto& [pillar, link] : *vfxPillars) {
        if (VFXAshbaradPillarLightningContainer* container = link.Get()) {
            // Tweens are ended before their target goes. Unlike RemoveVfxPillar, this destroys the
            // links without a shrink.
            Brasswick::Engine::Tweens::KillByTarget(&container->GetGameObject()->GetTransform());
            GameObject::Destroy(container->GetGameObject());
        }
    }
    // The optional keeps its value, so later lookups search an empty map and return null.
    vfxPillars->clear();
}

bool NodeVexilLordAshbarad::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // Needs this lord's own record type or one derived from it; a plain lord's record is refused.
    return dynamic_cast<const NodeVexilLordAshbaradData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilLordAshbarad::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilLordAshbarad>(this);
}

} // namespace Cindral::Dungeon::Entities
