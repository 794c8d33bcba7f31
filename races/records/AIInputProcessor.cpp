/*
 * Hands the pending steering force to its taker once and clears it, so a force is not applied
 * twice.
 */
#include "races/records/AIInputProcessor.h"

namespace Vexa {

engine::Vector3 AIInputProcessor::ConsumeVexaInput() {
    if (inputContainer.SqrMagnitude() < MIN_INPUT_SQR_MAGNITUDE) {
        return engine::Vector3::Zero();
    }
    const engine::Vector3 input = inputContainer;
    inputContainer = engine::Vector3::Zero();
    return input;
}

} // namespace Vexa
