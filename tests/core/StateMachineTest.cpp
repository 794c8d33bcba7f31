/*
 * Checks a state machine through what its states write: each test registers states under ids,
 * changes between them and compares the journal with the calls it expects. Order counts, so
 * entering the new state before leaving the old one fails here. The tests also ask the machine for
 * its current, previous or next state, because a refused change must leave the machine as it was.
 * The last test lets a state call back into the machine from its own Enter.
 */
#include "core/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vexa {
namespace {

// States that write their enters and exits into one shared journal.
struct Journal {
    std::vector<std::string> lines;
};

// Holds the journal by reference, so the journal must outlive the states built on it. The name
// tells two instances of one class apart in the lines.
class JournalState : public IState {
public:
    JournalState(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Enter() override { journal.lines.push_back("enter " + name); }
    void Exit() override { journal.lines.push_back("exit " + name); }
    void Update() override { journal.lines.push_back("update " + name); }

    Journal& journal;
    std::string name;
};

// StateA and StateB behave alike and differ only in type, because typed lookup and removal both
// depend on the class of the registered state.
class StateA : public JournalState {
public:
    using JournalState::JournalState;
};
class StateB : public JournalState {
public:
    using JournalState::JournalState;
};

// The journal is declared first, so it is built before the states that refer to it and destroyed
// after them. The fixture keeps its own shared pointers, so a and b stay valid after the machine
// lets go of them.
class StateMachineTest : public ::testing::Test {
protected:
    Journal journal;
    StateMachine machine;
    std::shared_ptr<StateA> a = std::make_shared<StateA>(journal, "A");
    std::shared_ptr<StateB> b = std::make_shared<StateB>(journal, "B");
};

TEST_F(StateMachineTest, RegistrationIsByIdAndReplaces) {
    machine.AddState(StateId::Menu, a);
    EXPECT_EQ(machine.GetState(StateId::Menu), a.get());
    EXPECT_EQ(machine.GetState<StateA>(StateId::Menu), a.get());
    EXPECT_THROW(machine.GetState<StateB>(StateId::Menu), std::logic_error) << "another class under the id";
    EXPECT_THROW(machine.GetState(StateId::Game), std::logic_error);
    EXPECT_FALSE(machine.HasState(StateId::Game));

    auto second = std::make_shared<StateA>(journal, "A2");
    machine.AddState(StateId::Menu, second);
    machine.ChangeState(StateId::Menu);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter A2"}));
    EXPECT_TRUE(machine.IsCurrent(StateId::Menu));
    EXPECT_EQ(machine.CurrentId(), StateId::Menu);

    // Removing an instance that was replaced leaves the registration of its successor; removing the one clears it.
    EXPECT_NO_THROW(machine.RemoveState(a.get()));
    // The removal above finds a state of the same class but not this instance, so it neither
    // throws nor clears the entry.
    EXPECT_EQ(machine.GetState(StateId::Menu), second.get());
    machine.RemoveState(second.get());
    EXPECT_THROW(machine.GetState(StateId::Menu), std::logic_error);
    // With no state of its class left, removing one is a programming error.
    EXPECT_THROW(machine.RemoveState(second.get()), std::out_of_range);
    machine.AddState(StateId::Worlds, b);
    EXPECT_THROW(machine.RemoveState(a.get()), std::out_of_range) << "only another class is registered";
    EXPECT_EQ(machine.GetState(StateId::Worlds), b.get());
}

TEST_F(StateMachineTest, OneClassMayServeTwoIds) {
    auto other = std::make_shared<StateA>(journal, "A'");
    machine.AddState(StateId::Menu, a);
    machine.AddState(StateId::Worlds, other);
    machine.ChangeState(StateId::Menu);
    machine.ChangeState(StateId::Worlds); // the same class under another id is another state
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter A", "exit A", "enter A'"}));
    EXPECT_TRUE(machine.PreviousIs(StateId::Menu));
    EXPECT_FALSE(machine.PreviousIs(StateId::Worlds));
}

TEST_F(StateMachineTest, SameStateChangeThrowsWithItsMessageAndChangesNothing) {
    machine.AddState(StateId::Menu, a);
    machine.ChangeState(StateId::Menu);
    try {
        machine.ChangeState(StateId::Menu);
        FAIL() << "expected an exception";
    } catch (const std::logic_error& error) {
        // The whole text is compared, type name included, so renaming StateA or moving it to
        // another namespace changes what is expected here.
        EXPECT_EQ(std::string(error.what()),
                  "Can't change state, already in the Vexa.(anonymous namespace).StateAstate!If this was intended, "
                  "you can force the state change by calling ChangeState with true for dontCheckForSameState "
                  "parameter");
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter A"}));
    EXPECT_EQ(machine.CurrentState(), a.get());
}

TEST_F(StateMachineTest, UnregisteredTargetThrowsBeforeAnyExit) {
    machine.AddState(StateId::Menu, a);
    machine.ChangeState(StateId::Menu);
    try {
        machine.ChangeState(StateId::Game);
        FAIL() << "expected an exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "State not found on the State Machine!");
    }
    // The target is looked up before the current state is left. Otherwise the journal would also
    // hold "exit A", with no state to enter after it.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter A"}));
    EXPECT_EQ(machine.CurrentState(), a.get());
}

TEST_F(StateMachineTest, ForcedChangeReentersAndBecomesItsOwnPrevious) {
    machine.AddState(StateId::Menu, a);
    machine.ChangeState(StateId::Menu);
    // True skips the same-state check, and the change then runs in full on the one object: exit,
    // then enter.
    machine.ChangeState(StateId::Menu, true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter A", "exit A", "enter A"}));
    EXPECT_EQ(machine.PreviousState(), a.get());
}

TEST_F(StateMachineTest, PreviousAndNextState) {
    machine.AddState(StateId::Menu, a);
    machine.AddState(StateId::Game, b);
    machine.ChangeState(StateId::Menu);
    machine.GoToPreviousState(); // nothing before A
    machine.GoToNextState();     // nothing set
    EXPECT_EQ(journal.lines.size(), 1u);

    machine.ChangeState(StateId::Game);
    // Going back counts as a change of its own, so the two states swap places: A becomes current
    // and B becomes previous.
    machine.GoToPreviousState();
    EXPECT_EQ(machine.CurrentState(), a.get());
    EXPECT_EQ(machine.PreviousState(), b.get());

    machine.SetNextState(StateId::Game);
    machine.GoToNextState();
    machine.GoToPreviousState();
    machine.GoToNextState(); // the next state is not consumed
    EXPECT_EQ(machine.CurrentState(), b.get());
    EXPECT_EQ(machine.NextState(), b.get());
    machine.Update();
    EXPECT_EQ(journal.lines.back(), "update B");
}

// A state whose Enter changes state again: the nested change completes inside the outer one.
class Bouncer : public JournalState {
public:
    Bouncer(Journal& journal, StateMachine& machine) : JournalState(journal, "Bouncer"), machine(machine) {}
    void Enter() override {
        JournalState::Enter();
        machine.ChangeState(StateId::Game);
    }
    StateMachine& machine;
};

TEST_F(StateMachineTest, NestedChangeFromEnter) {
    machine.AddState(StateId::Loading, std::make_shared<Bouncer>(journal, machine));
    machine.AddState(StateId::Game, b);
    machine.ChangeState(StateId::Loading);
    // The exit of Bouncer shows that the machine already counted it as current while its Enter was
    // running. When the inner change returns, the outer one must not make Loading current again,
    // or the check of CurrentState would fail.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter Bouncer", "exit Bouncer", "enter B"}));
    EXPECT_EQ(machine.CurrentState(), b.get());
}

} // namespace
} // namespace Vexa
