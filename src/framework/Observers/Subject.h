#pragma once

#include "framework/Observers/SubjectCore.h"
#include "framework/Observers/SubjectUnsubscriber.h"
#include "platform/scene/Lifetime.h"

#include <memory>

namespace Brasswick::Observers {

// A plain object that notifies its listeners with messages of type T. Not copyable: its
// unsubscribers point at it.
template <class T>
class Subject : public SubjectCore<T, Subject<T>> {
public:
    using Unsubscriber = SubjectUnsubscriber<Subject<T>, T>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() override { lifetime->End(); }

    std::shared_ptr<const Engine::Lifetime> LifetimeToken() const { return lifetime; }

private:
    std::shared_ptr<Engine::Lifetime> lifetime = std::make_shared<Engine::Lifetime>();
};

} // namespace Brasswick::Observers
