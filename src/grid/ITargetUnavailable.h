#pragma once

namespace Cindral::Dungeon::Grids {

// A candidate a target search refused, and who refused it; the kind says why.
template <class S, class T>
class ITargetUnavailable {
public:
    ITargetUnavailable(S* source, T* target) : source(source), target(target) {}
    virtual ~ITargetUnavailable() = default;

    S* Source() const { return source; }
    T* Target() const { return target; }

private:
    S* source = nullptr;
    T* target = nullptr;
};

} // namespace Cindral::Dungeon::Grids
