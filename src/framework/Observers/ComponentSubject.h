#pragma once

#include "framework/Observers/SubjectCore.h"
#include "framework/Observers/SubjectUnsubscriber.h"
#include "platform/scene/Component.h"

namespace Brasswick::Observers {

// A subject that lives on a scene object, with the same behaviour as Subject. Its
// unsubscribers do nothing once the component is destroyed.
template <class T>
class ComponentSubject : public Engine::Component, public SubjectCore<T, ComponentSubject<T>> {
public:
    using Unsubscriber = SubjectUnsubscriber<ComponentSubject<T>, T>;
};

} // namespace Brasswick::Observers
