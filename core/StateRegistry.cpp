/*
 * Keeps one maker function per state id in a process-wide map and builds a machine's states from
 * it. Populate sees only the makers registered before it runs.
 */
#include "core/StateRegistry.h"

#include "core/StateMachine.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Vexa {

namespace {

// Built on first use, so registration also works during static initialisation.
std::map<StateId, StateMaker>& Makers() {
    static std::map<StateId, StateMaker> makers;
    return makers;
}

} // namespace

void StateRegistry::Register(StateId id, StateMaker make) {
    if (make == nullptr) {
        throw std::logic_error(std::string("StateRegistry::Register: no maker for ") + StateIdName(id));
    }
    Makers()[id] = make;
}

bool StateRegistry::Has(StateId id) {
    return Makers().count(id) != 0;
}

int StateRegistry::Populate(StateMachine& machine, SharedData& shared) {
    int added = 0;
    for (const auto& [id, make] : Makers()) {
        machine.AddState(id, make(machine, shared));
        ++added;
    }
    return added;
}

} // namespace Vexa
