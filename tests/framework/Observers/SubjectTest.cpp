/*
 * Runs one set of tests against two kinds of subject, a plain object and a scene component, to
 * hold both to the same rules on listener order, removal and lifetime. Each kind supplies Make and
 * Destroy, and the typed fixture works through the subject pointer that Make returns.
 * CountingSubject counts the removals requested, while the Recorders write their name and the
 * message into one shared vector, so its order is the order of the calls.
 */
#include "platform/scene/SceneTestSupport.h"

#include "framework/Observers/ComponentSubject.h"
#include "framework/Observers/Subject.h"
#include "platform/core/Application.h"
#include "platform/core/IDisposable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Brasswick::Observers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the removals its unsubscribers ask for, so a removal of nothing still shows.
template <class Base>
class CountingSubject : public Base {
public:
    // Unsubscribers reach this through the virtual call. The count goes up before the base looks
    // for the listener, so requests that match nothing are included.
    void RemoveListener(const typename Base::Listener& listener) override
    {
        ++removals;
        Base::RemoveListener(listener);
    }
    int removals = 0;
};

// A listener with a name; method delegates to the same recorder compare equal, so the same
// listener can be added and removed more than once.
struct Recorder {
    std::string name;
    // Shared by all recorders of a test and not owned. Entries look like "a5", the name followed
    // by the message.
    std::vector<std::string>* heard;
    void Hear(const int& message) { heard->push_back(name + std::to_string(message)); }
};

// How each kind of subject is made and destroyed.
struct PlainSubjects {
    using Counting = CountingSubject<Subject<int>>;
    // The kind keeps ownership, so the returned pointer is valid until Destroy or until the
    // fixture ends.
    Counting* Make()
    {
        owned = std::make_unique<Counting>();
        return owned.get();
    }
    void Destroy() { owned.reset(); }
    std::unique_ptr<Counting> owned;
};

struct ComponentSubjects {
    using Counting = CountingSubject<ComponentSubject<int>>;
    Counting* Make()
    {
        object = scene->CreateGameObject("Subject");
        return object->AddComponent<Counting>();
    }
    void Destroy()
    {
        Engine::GameObject::Destroy(object);
        // A frame runs after Destroy, so a removal put off until the frame has also happened when
        // this returns.
        app.Tick();
    }
    // Declared before scene, whose initialiser already uses it; members are initialised in order
    // of declaration.
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Subjects");
    Engine::GameObject* object = nullptr;
};

template <class Kind>
class SubjectTest : public ::testing::Test {
protected:
    using Listener = ISubjectOf<int>::Listener;

    // Builds a new delegate on every call. It still matches one added earlier, because equality
    // depends on the recorder's address and the method.
    Listener Of(Recorder& recorder) { return Listener(&recorder, &Recorder::Hear); }
    std::unique_ptr<Engine::IDisposable> Add(Recorder& recorder)
    {
        std::unique_ptr<Engine::IDisposable> unsubscriber;
        subject->AddListener(Of(recorder), unsubscriber);
        return unsubscriber;
    }

    // Must stay above subject, whose initialiser calls Make on it.
    Kind kind;
    typename Kind::Counting* subject = kind.Make();
    std::vector<std::string> heard;
    Recorder a{"a", &heard};
    Recorder b{"b", &heard};
    Recorder c{"c", &heard};
};

using SubjectKinds = ::testing::Types<PlainSubjects, ComponentSubjects>;
TYPED_TEST_SUITE(SubjectTest, SubjectKinds);

TYPED_TEST(SubjectTest, NotifiesListenersInTheOrderTheyWereAdded)
{
    // Members need this-> in these tests because the fixture is a base class that depends on the
    // type parameter, and unqualified names are not looked up there.
    EXPECT_EQ(this->subject->GetMessageType(), std::type_index(typeid(int)));
    EXPECT_FALSE(this->subject->HasListeners());
    this->subject->Notify(1);

    // b is added before a, so the expected order cannot come from sorting by name.
    auto first = this->Add(this->b);
    auto second = this->Add(this->a);
    EXPECT_TRUE(this->subject->HasListeners());
    this->subject->Notify(2);

    EXPECT_THAT(this->heard, ElementsAre("b2", "a2"));
}

TYPED_TEST(SubjectTest, DisposingAnUnsubscriberStopsThatListenerOnly)
{
    auto fromA = this->Add(this->a);
    auto fromB = this->Add(this->b);

    fromA->Dispose();
    this->subject->Notify(3);

    EXPECT_THAT(this->heard, ElementsAre("b3"));
    EXPECT_EQ(this->subject->removals, 1);
}

TYPED_TEST(SubjectTest, DisposingTwiceAsksForTwoRemovals)
{
    auto first = this->Add(this->a);
    auto second = this->Add(this->a);

    first->Dispose();
    // The same listener is subscribed twice. Disposing the first unsubscriber again sends another
    // request, which matches the remaining equal entry, so none is left although second was never
    // disposed.
    first->Dispose();
    this->subject->Notify(4);

    EXPECT_EQ(this->subject->removals, 2);
    EXPECT_THAT(this->heard, IsEmpty());
    EXPECT_FALSE(this->subject->HasListeners());
}

TYPED_TEST(SubjectTest, RemoveListenerTakesTheMostRecentOccurrenceAndIgnoresAbsentOnes)
{
    auto first = this->Add(this->a);
    auto middle = this->Add(this->b);
    auto last = this->Add(this->a);

    // The listeners are a, b, a. Taking the last a leaves a, b; the request for c, which was never
    // added, changes nothing.
    this->subject->RemoveListener(this->Of(this->a));
    this->subject->RemoveListener(this->Of(this->c));
    this->subject->Notify(5);

    // Removing the oldest occurrence would have left b before a.
    EXPECT_THAT(this->heard, ElementsAre("a5", "b5"));
}

TYPED_TEST(SubjectTest, ANotificationInProgressCallsTheListenersItStartedWith)
{
    std::unique_ptr<Engine::IDisposable> fromB;
    std::unique_ptr<Engine::IDisposable> fromC;
    bool changed = false;
    std::unique_ptr<Engine::IDisposable> changer;
    this->subject->AddListener(
        [&](const int&) {
            // The change is made during the first notification alone. fromB is still empty when
            // this listener is added, and is assigned before Notify can reach the Dispose below.
            if (changed) return;
            changed = true;
            fromB->Dispose();
            this->subject->AddListener(this->Of(this->c), fromC);
        },
        changer);
    fromB = this->Add(this->b);

    this->subject->Notify(6);
    this->subject->Notify(7);

    // b still hears 6 although it was removed during that call, and c, added during it, waits
    // until 7.
    EXPECT_THAT(this->heard, ElementsAre("b6", "c7"));
}

TYPED_TEST(SubjectTest, AnAbsentListenerIsNeitherAddedNorRemoved)
{
    std::unique_ptr<Engine::IDisposable> unsubscriber;
    this->subject->AddListener(typename TestFixture::Listener{}, unsubscriber);

    // An unsubscriber is handed out even for an empty listener, so callers can dispose it without
    // a check. Disposing it does not reach RemoveListener.
    ASSERT_NE(unsubscriber, nullptr);
    EXPECT_FALSE(this->subject->HasListeners());
    unsubscriber->Dispose();
    EXPECT_EQ(this->subject->removals, 0);
}

TYPED_TEST(SubjectTest, AnUnsubscriberOutlivingItsSubjectDisposesSafely)
{
    auto unsubscriber = this->Add(this->a);

    // From here on the subject pointer dangles and must not be used. The test has no expectations
    // of its own: it passes if both Dispose calls return normally.
    this->kind.Destroy();

    unsubscriber->Dispose();
    unsubscriber->Dispose();
}

} // namespace
} // namespace Brasswick::Observers
