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

class JournalState : public IState {
public:
    JournalState(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Enter() override { journal.lines.push_back("enter " + name); }
    void Exit() override { journal.lines.push_back("exit " + name); }
    void Update() override { journal.lines.push_back("update " + name); }

    Journal& journal;
    std::string name;
};

class StateA : public JournalState {
public:
    using JournalState::JournalState;
};
class StateB : public JournalState {
public:
    using JournalState::JournalState;
};
class DerivedA : public StateA {
public:
    using StateA::StateA;
};

class StateMachineTest : public ::testing::Test {
protected:
    Journal journal;
    StateMachine machine;
    std::shared_ptr<StateA> a = std::make_shared<StateA>(journal, "A");
    std::shared_ptr<StateB> b = std::make_shared<StateB>(journal, "B");
};

TEST_F(StateMachineTest, RegistrationIsByMostDerivedTypeAndReplaces) {
    machine.AddState(a);
    machine.AddState(std::make_shared<DerivedA>(journal, "D"));
    EXPECT_EQ(machine.GetStateForClass(typeid(StateA)), a.get());
    EXPECT_THROW(machine.GetStateForClass(typeid(StateB)), std::logic_error);

    auto second = std::make_shared<StateA>(journal, "A2");
    machine.AddState(second);
    machine.ChangeState<StateA>();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter A2"}));

    // Removing another instance of the type leaves the registration; removing an unknown type throws.
    machine.RemoveState(a.get());
    EXPECT_EQ(machine.GetStateForClass(typeid(StateA)), second.get());
    EXPECT_THROW(machine.RemoveState(b.get()), std::out_of_range);
    machine.RemoveState(second.get());
    EXPECT_THROW(machine.GetStateForClass(typeid(StateA)), std::logic_error);
}

TEST_F(StateMachineTest, SameStateChangeThrowsWithItsMessageAndChangesNothing) {
    machine.AddState(a);
    machine.ChangeState<StateA>();
    try {
        machine.ChangeState<StateA>();
        FAIL() << "expected an exception";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Can't change state, already in the Vexa.(anonymous namespace).StateAstate!If this was intended, "
                  "you can force the state change by calling ChangeState with true for dontCheckForSameState "
                  "parameter");
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter A"}));
    EXPECT_EQ(machine.CurrentState(), a.get());
}

TEST_F(StateMachineTest, UnregisteredTargetThrowsBeforeAnyExit) {
    machine.AddState(a);
    machine.ChangeState<StateA>();
    try {
        machine.ChangeState<StateB>();
        FAIL() << "expected an exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "State not found on the State Machine!");
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter A"}));
    EXPECT_EQ(machine.CurrentState(), a.get());
}

TEST_F(StateMachineTest, ForcedChangeReentersAndBecomesItsOwnPrevious) {
    machine.AddState(a);
    machine.ChangeState<StateA>();
    machine.ChangeState<StateA>(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter A", "exit A", "enter A"}));
    EXPECT_EQ(machine.PreviousState(), a.get());
}

TEST_F(StateMachineTest, PreviousAndNextState) {
    machine.AddState(a);
    machine.AddState(b);
    machine.ChangeState<StateA>();
    machine.GoToPreviousState(); // nothing before A
    machine.GoToNextState();     // nothing set
    EXPECT_EQ(journal.lines.size(), 1u);

    machine.ChangeState<StateB>();
    machine.GoToPreviousState();
    EXPECT_EQ(machine.CurrentState(), a.get());
    EXPECT_EQ(machine.PreviousState(), b.get());

    machine.SetNextState(typeid(StateB));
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
        machine.ChangeState<StateB>();
    }
    StateMachine& machine;
};

TEST_F(StateMachineTest, NestedChangeFromEnter) {
    machine.AddState(std::make_shared<Bouncer>(journal, machine));
    machine.AddState(b);
    machine.ChangeState<Bouncer>();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter Bouncer", "exit Bouncer", "enter B"}));
    EXPECT_EQ(machine.CurrentState(), b.get());
}

} // namespace
} // namespace Vexa
