#pragma once

#include "grid/BFSFOVNode.h"
#include "grid/IFOVObstacle.h"
#include "grid/IFOVOwner.h"
#include "grid/IFOVSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <utility>

namespace Cindral::FOV {

// Whether any of the hits belongs to a scene object carrying an obstacle that blocks sight.
inline bool AnyBlockingFOV(std::span<const Brasswick::Engine::RaycastHit> hits)
{
    for (const Brasswick::Engine::RaycastHit& hit : hits) {
        Brasswick::Engine::GameObject* object = hit.Object();
        const IFOVObstacle* obstacle = object ? object->GetComponent<IFOVObstacle>() : nullptr;
        if (obstacle && obstacle->IsBlockingFOV()) return true;
    }
    return false;
}

// The computed view of one source: the nodes it looks out from, how far its flood runs and
// the nodes a straight ray reaches from them without meeting a blocking obstacle. It holds
// its source and owner by weak handles, so it can tell when they are gone.
template <class T>
class FOVSource {
public:
    using NodeSet = std::unordered_set<T*>;

    explicit FOVSource(const std::shared_ptr<IFOVSource<T>>& source) : obj(source), key(source.get()) {}

    const IFOVSource<T>* Key() const { return key; }
    bool IsExpired() const { return obj.expired(); }
    // The owner's identity (null when none was given); OwnerExpired tells whether it is gone.
    const IFOVOwner* Owner() const { return ownerKey; }
    bool OwnerExpired() const { return owner.expired(); }
    const std::shared_ptr<NodeSet>& SourceNodes() const { return sourceNodes; }
    float Range() const { return range; }
    bool NeedCalculate() const { return needCalculate; }
    // The live set, cleared and refilled by every calculation.
    const std::shared_ptr<NodeSet>& VisibleNodes() const { return visibleNodes; }

    void SetOwner(const std::shared_ptr<IFOVOwner>& value)
    {
        if (value.get() == ownerKey && !owner.expired()) return;
        owner = value;
        ownerKey = value.get();
        needCalculate = true;
    }

    // Nothing when every given node is already a source node; otherwise the given set itself
    // becomes the source nodes.
    void SetSourceNodes(const std::shared_ptr<NodeSet>& value)
    {
        if (!value) return;
        bool known = true;
        for (T* node : *value) {
            if (!sourceNodes->contains(node)) {
                known = false;
                break;
            }
        }
        if (known) return;
        sourceNodes = value;
        needCalculate = true;
    }

    void SetRange(float value)
    {
        if (value == range) return;
        range = value;
        needCalculate = true;
    }

    // Floods from every source node up to the range and keeps what a ray reaches unblocked,
    // judging each ray on its first kHitBuffer hits. Once any change was made, every call
    // recomputes (the flag is never cleared).
    void Calculate()
    {
        if (!needCalculate) return;
        visibleNodes->clear();
        std::array<Brasswick::Engine::RaycastHit, kHitBuffer> hits{};
        for (T* start : *sourceNodes) {
            if (!start) continue;
            visibleNodes->insert(start);
            // A range of 0 or less sees the source nodes alone.
            if (!(range > 0.0f)) continue;
            BFSFOVNode<T> flood(start);
            flood.distance = range;
            flood.Calculate();
            const glm::vec3 from = start->Position();
            for (T* node : flood.GetNodes()) {
                if (visibleNodes->contains(node)) continue;
                const glm::vec3 towards = node->Position() - from;
                const float length = glm::length(towards);
                bool blocked = false;
                if (length > 0.0f) {
                    const Brasswick::Engine::Ray ray{from, towards / length};
                    const int count = Brasswick::Engine::Physics::RaycastNonAlloc(ray, hits, length);
                    blocked = AnyBlockingFOV(std::span<const Brasswick::Engine::RaycastHit>(hits.data(), static_cast<std::size_t>(count)));
                }
                if (!blocked) visibleNodes->insert(node);
            }
        }
    }

    static constexpr std::size_t kHitBuffer = 10;

private:
    std::weak_ptr<IFOVSource<T>> obj;
    const IFOVSource<T>* key = nullptr;
    std::weak_ptr<IFOVOwner> owner;
    const IFOVOwner* ownerKey = nullptr;
    std::shared_ptr<NodeSet> sourceNodes = std::make_shared<NodeSet>();
    float range = 0.0f;
    bool needCalculate = false;
    std::shared_ptr<NodeSet> visibleNodes = std::make_shared<NodeSet>();
};

} // namespace Cindral::FOV
