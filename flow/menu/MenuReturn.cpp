#include "flow/menu/MenuReturn.h"

#include "core/StateId.h"
#include "core/StateMachine.h"

#include <string>
#include <typeinfo>

namespace Vexa {

namespace {

// Every mode that ends back in the menu; the bonus-portal detour is left out on purpose.
constexpr StateId RUNS[] = {StateId::Game,       StateId::GameSBL, StateId::GameRL,
                            StateId::GameCL,     StateId::GameSL,  StateId::GamePortals,
                            StateId::GameBanana, StateId::GamePVP, StateId::GameRaces};

} // namespace

MenuReturn MenuReturn::Of(const StateMachine& machine) {
    MenuReturn from;
    const IState* previous = machine.PreviousState();
    if (previous == nullptr) {
        return from;
    }
    for (StateId run : RUNS) {
        from.fromRun = from.fromRun || machine.PreviousIs(run);
    }
    // The collection and garage screens are not registered under an id of their own: they are told by type.
    const std::string name = StateMachine::TypeName(typeid(*previous));
    from.fromBallScreen = machine.PreviousIs(StateId::BallsProgression) || name == "Vexa.StateBallsCollection" ||
                          name == "Vexa.StateGarage";
    from.fromCollectionScreen = from.fromBallScreen || machine.PreviousIs(StateId::Worlds);
    from.fromLoading = machine.PreviousIs(StateId::Loading);
    return from;
}

} // namespace Vexa
