#pragma once

#include "grid/FOVSource.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Cindral::FOV {

// Which nodes each party sees: the registered sources, and per owner the union of its
// sources' views, rebuilt when one of them registers again.
// Entries hold their sources and owners by weak handles: whenever the manager is used, the
// entries of sources that are gone are dropped and their owners' views rebuilt, and views of
// owners that are gone are dropped. Clear forgets everything (the mission's end calls it, so
// no node of a finished battle is kept).
template <class T>
class FOVManager {
public:
    using NodeSet = std::unordered_set<T*>;

    static void Initialize() {}

    // Registers or updates the source, recomputes its view and rebuilds its owner's.
    static void AddSource(const std::shared_ptr<IFOVSource<T>>& source, int range)
    {
        if (!source) return;
        DropExpired();
        FOVSource<T>& entry = GetSource(source);
        const std::shared_ptr<IFOVOwner> owner = source->GetFOVOwner();
        entry.SetOwner(owner);
        entry.SetSourceNodes(source->GetFOVSourceNodes());
        entry.SetRange(static_cast<float>(range));
        entry.Calculate();
        if (owner) Rebuild(owner.get(), owner);
    }

    // The source's entry, made and appended when it has none.
    static FOVSource<T>& GetSource(const std::shared_ptr<IFOVSource<T>>& source)
    {
        if (FOVSource<T>* found = Find(source.get())) return *found;
        State& state = Instance();
        state.sources.push_back(std::make_unique<FOVSource<T>>(source));
        return *state.sources.back();
    }

    // The owner's view, or a new empty set when it has none.
    static std::shared_ptr<const NodeSet> GetFOV(const IFOVOwner* owner)
    {
        DropExpired();
        const State& state = Instance();
        const auto found = state.cachedFows.find(owner);
        return found != state.cachedFows.end() ? found->second.nodes : std::make_shared<const NodeSet>();
    }

    // The source's live view, or a new empty set when it is not registered.
    static std::shared_ptr<const NodeSet> GetFOV(const IFOVSource<T>* source)
    {
        DropExpired();
        const FOVSource<T>* entry = Find(source);
        return entry ? entry->VisibleNodes() : std::make_shared<const NodeSet>();
    }

    static bool IsNodeVisible(const IFOVOwner* owner, T* node)
    {
        const std::shared_ptr<const NodeSet> view = GetFOV(owner);
        return view->contains(node);
    }

    // Whether the node is in the source's owner's view and some ray from one of the source's
    // nodes reaches it with no blocking obstacle among all its hits.
    static bool IsNodeVisible(const IFOVSource<T>* source, T* node)
    {
        DropExpired();
        const FOVSource<T>* entry = Find(source);
        if (!entry || !node) return false;
        if (!GetFOV(entry->Owner())->contains(node)) return false;
        const glm::vec3 to = node->Position();
        for (T* start : *entry->SourceNodes()) {
            if (!start) continue;
            const glm::vec3 towards = to - start->Position();
            const float length = glm::length(towards);
            if (length <= 0.0f) return true;
            const Brasswick::Engine::Ray ray{start->Position(), towards / length};
            const std::vector<Brasswick::Engine::RaycastHit> hits = Brasswick::Engine::Physics::RaycastAll(ray, length);
            if (!AnyBlockingFOV(hits)) return true;
        }
        return false;
    }

    // Forgets every source and view.
    static void Clear()
    {
        State& state = Instance();
        state.sources.clear();
        state.cachedFows.clear();
    }

private:
    struct CachedView {
        std::weak_ptr<IFOVOwner> owner;
        std::shared_ptr<NodeSet> nodes;
    };
    struct State {
        std::vector<std::unique_ptr<FOVSource<T>>> sources;
        std::map<const IFOVOwner*, CachedView> cachedFows;
    };

    static State& Instance()
    {
        static State state;
        return state;
    }

    static FOVSource<T>* Find(const IFOVSource<T>* source)
    {
        if (!source) return nullptr;
        for (const std::unique_ptr<FOVSource<T>>& entry : Instance().sources) {
            if (entry->Key() == source && !entry->IsExpired()) return entry.get();
        }
        return nullptr;
    }

    // The owner's view: the union of the views of its entries, in list order.
    static void Rebuild(const IFOVOwner* key, const std::shared_ptr<IFOVOwner>& owner)
    {
        auto nodes = std::make_shared<NodeSet>();
        for (const std::unique_ptr<FOVSource<T>>& entry : Instance().sources) {
            if (entry->Owner() == key) nodes->insert(entry->VisibleNodes()->begin(), entry->VisibleNodes()->end());
        }
        Instance().cachedFows[key] = CachedView{owner, std::move(nodes)};
    }

    static void DropExpired()
    {
        State& state = Instance();
        std::set<const IFOVOwner*> touched;
        std::erase_if(state.sources, [&](const std::unique_ptr<FOVSource<T>>& entry) {
            if (!entry->IsExpired()) return false;
            touched.insert(entry->Owner());
            return true;
        });
        for (auto it = state.cachedFows.begin(); it != state.cachedFows.end();) {
            std::shared_ptr<IFOVOwner> owner = it->second.owner.lock();
            if (!owner) {
                it = state.cachedFows.erase(it);
            } else if (touched.contains(it->first)) {
                Rebuild(it->first, owner);
                ++it;
            } else {
                ++it;
            }
        }
    }
};

} // namespace Cindral::FOV
