// Event<...>: identity of member handlers, tokens of lambdas, and changes to the handler list during Invoke.

#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;
using engine::EventToken;
using engine::MakeDelegate;
using testing::ElementsAre;

namespace {

// Handlers append to a list owned by the test, so calls from several listeners end up in one
// sequence whose order can be checked. The list must outlive the listener.
struct Listener {
    std::string name;
    std::vector<std::string>* calls;
    void OnValue(int v) { calls->push_back(name + ":value" + std::to_string(v)); }
    void OnOther(int v) { calls->push_back(name + ":other" + std::to_string(v)); }
};

// A free function cannot capture a local list, so its calls go here. The list persists between
// tests and must be cleared before use.
std::vector<std::string> freeCalls;
void FreeHandler(int v) {
    freeCalls.push_back("free" + std::to_string(v));
}

TEST(EventTest, MemberHandlersAreRemovedByObjectAndMember) {
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
    Event<int> event;
    event += MakeDelegate(&a, &Listener::OnValue);
    event += MakeDelegate(&a, &Listener::OnOther);
    // Handlers added by this form and by += with a delegate share one identity: Remove below takes
    // the object and member of a handler that was added as a delegate.
    event.Add(&b, &Listener::OnValue);
    event += &FreeHandler;
    EXPECT_EQ(event.Count(), 4);

    // Both halves of this pair are registered, but in different entries: b with OnValue and a with
    // OnOther. A match on the object or the member alone would remove a wrong handler.
    event -= MakeDelegate(&b, &Listener::OnOther); // never added: nothing changes
    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
    EXPECT_FALSE(event.Remove(&a, &Listener::OnValue));
    freeCalls.clear();
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("a:other1", "b:value1"));
    EXPECT_THAT(freeCalls, ElementsAre("free1"));

    event -= &FreeHandler;
    event.Clear();
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, LambdaTokensRemoveOneHandlerEach) {
    std::vector<int> calls;
    Event<int> event;
    EventToken first = event.Add([&](int v) { calls.push_back(v); });
    EventToken second = event += [&](int v) { calls.push_back(v * 10); };
    EXPECT_NE(first, second);
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    // A default token belongs to no handler, so removing it reports false.
    EXPECT_FALSE(event.Remove(EventToken{}));
    event(2);
    // Only the second lambda is left, and it turns 2 into 20.
    EXPECT_THAT(calls, ElementsAre(20));
}

TEST(EventTest, HandlersRemovedDuringInvokeAreNotCalledAndAddedOnesWaitForTheNextInvoke) {
    std::vector<std::string> calls;
    Event<> event;
    // The lambdas capture these tokens by reference, because each token gets its value only after
    // its lambda has been built.
    EventToken self, later, added;
    event.Add([&] { calls.push_back("first"); });
    self = event.Add([&] {
        calls.push_back("self");
        event.Remove(self);  // removes itself
        event.Remove(later); // and a handler further down the list
        if (!added) {
            added = event.Add([&] { calls.push_back("added"); });
        }
    });
    later = event.Add([&] { calls.push_back("later"); });
    event.Add([&] { calls.push_back("last"); });

    event.Invoke();
    // "later" was still registered when Invoke began, yet it is skipped. "added" joined during the
    // call and is missing too.
    EXPECT_THAT(calls, ElementsAre("first", "self", "last"));
    calls.clear();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "last", "added"));
    EXPECT_EQ(event.Count(), 3);
}

TEST(EventTest, NestedInvokeAndClearDuringInvokeAreSafe) {
    std::vector<int> calls;
    Event<int> event;
    event.Add([&](int depth) {
        calls.push_back(depth);
        // Without the depth check the nested Invoke would recurse without end. The outer call
        // notes 0, the nested one 1 and 101, and Clear then keeps the outer call from reaching the
        // second handler, so 100 is absent.
        if (depth == 0) {
            event.Invoke(1); // re-entrant
            event.Clear();
        }
    });
    event.Add([&](int depth) { calls.push_back(100 + depth); });
    event.Invoke(0);
    EXPECT_THAT(calls, ElementsAre(0, 1, 101));
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, DuplicateMemberHandlersAreCalledTwiceAndRemovedOneAtATime) {
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    Event<int> event;
    event += MakeDelegate(&a, &Listener::OnValue);
    event += MakeDelegate(&a, &Listener::OnValue);
    // Two equal entries are registered, and one removal takes out just one of them, so value7 is
    // noted once.
    event -= MakeDelegate(&a, &Listener::OnValue);
    event.Invoke(7);
    EXPECT_THAT(calls, ElementsAre("a:value7"));
}

} // namespace
