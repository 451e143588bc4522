#pragma once

#include "framework/Observers/ISubjectOf.h"
#include "platform/core/IDisposable.h"
#include "platform/scene/Lifetime.h"

#include <memory>
#include <utility>

namespace Brasswick::Observers {

// Removes one listener from the subject `S` (of messages `T`) that handed it out. Every
// Dispose asks the subject again, so disposing twice removes twice (two equal subscriptions
// go). Once the subject is gone, Dispose does nothing: an unsubscriber may well outlive it,
// e.g. held by a listener that is torn down after the subject's scene object.
template <class S, class T>
class SubjectUnsubscriber : public Engine::IDisposable {
public:
    using Listener = typename ISubjectOf<T>::Listener;

    SubjectUnsubscriber(S* subject, Listener callback, std::shared_ptr<const Engine::Lifetime> subjectLifetime)
        : subject(subject), callback(std::move(callback)), subjectLifetime(std::move(subjectLifetime))
    {
    }

    void Dispose() override
    {
        if (!callback || !subject || !subjectLifetime || !subjectLifetime->IsAlive()) return;
        subject->RemoveListener(callback);
    }

private:
    S* subject;
    Listener callback;
    std::shared_ptr<const Engine::Lifetime> subjectLifetime;
};

} // namespace Brasswick::Observers
