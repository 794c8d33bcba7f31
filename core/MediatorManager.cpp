/*
 * Keeps mediators alive through one list of shared pointers. Init hands the mediator's own shared
 * pointer to the manager, so the mediator must already be owned by a shared_ptr; DestroyMediator
 * unhooks it and takes it off the list. The mediator's link back to the manager is a plain
 * pointer, which the manager's destructor clears.
 */
#include "core/MediatorManager.h"

#include "core/StateMachine.h"

#include <algorithm>
#include <stdexcept>

namespace Vexa {

void BaseMediator::Init(MediatorManager* newManager) {
    if (!newManager) {
        throw std::logic_error("BaseMediator::Init: no mediator manager");
    }
    manager = newManager;
    manager->RegisterMediator(shared_from_this());
}

void BaseMediator::DestroyMediator() {
    if (destroyed) {
        return;
    }
    // Deregistering may drop the last other reference, which would delete this object inside its
    // own method.
    auto keepAlive = shared_from_this(); // released when this call returns
    OnDestroyMediator();
    destroyed = true;
    if (manager) {
        manager->DeregisterMediator(this);
    }
}

std::string BaseMediator::GetName() const {
    std::string name = StateMachine::TypeName(typeid(*this));
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::shared_ptr<MediatorManager> MediatorManager::Create() {
    return std::make_shared<MediatorManager>();
}

MediatorManager::~MediatorManager() {
    // Leftovers unhook their handlers before they go, so no event reaches a destroyed mediator.
    auto leftovers = std::move(mediatorList);
    for (auto& mediator : leftovers) {
        // A handler run earlier in this loop may already have destroyed this one; its handlers
        // must not run twice.
        if (!mediator->destroyed) {
            mediator->destroyed = true;
            mediator->OnDestroyMediator();
        }
        mediator->manager = nullptr;
    }
}

void MediatorManager::RegisterMediator(std::shared_ptr<BaseMediator> mediator) {
    mediatorList.push_back(std::move(mediator));
}

void MediatorManager::DeregisterMediator(BaseMediator* mediator) {
    auto it = std::find_if(mediatorList.begin(), mediatorList.end(),
                           [mediator](const std::shared_ptr<BaseMediator>& m) { return m.get() == mediator; });
    if (it != mediatorList.end()) {
        mediatorList.erase(it);
    }
}

BaseMediator* MediatorManager::FindMediatorWithType(const std::type_info& mediatorType) const {
    for (const auto& mediator : mediatorList) {
        // Compares the exact run-time type, so asking for a base class does not find its
        // subclasses.
        if (typeid(*mediator) == mediatorType) {
            return mediator.get();
        }
    }
    return nullptr;
}

} // namespace Vexa
