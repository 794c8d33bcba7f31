#pragma once
// Mediators are short-lived flow controllers for one screen or flow (loading's service start, a run's finish,
// pick-a-game, the timed chest ...). Each registers with the one MediatorManager of the shared context while it
// lives and removes itself when its flow ends. The manager keeps them alive while listed; destroying the manager
// unhooks and destroys the leftovers.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vexa {

class MediatorManager;

/// Base of every mediator.
class BaseMediator : public std::enable_shared_from_this<BaseMediator> {
public:
    virtual ~BaseMediator() = default;

    /// Stores the manager and registers with it; every concrete Init calls it first.
    void Init(MediatorManager* manager);
    /// Runs OnDestroyMediator, deregisters and releases the mediator. The mediator may be gone when this
    /// returns: callers copy what they still need first.
    void DestroyMediator();
    /// Unhooks screen and event handlers; also run when the manager is destroyed with the mediator listed.
    virtual void OnDestroyMediator() {}
    /// Object name shown by developer views.
    virtual std::string GetName() const;

    MediatorManager* manager = nullptr;
    bool destroyed = false;
};

/// Registry of live mediators in registration order.
class MediatorManager {
public:
    /// A new empty manager.
    static std::shared_ptr<MediatorManager> Create();
    ~MediatorManager();

    void RegisterMediator(std::shared_ptr<BaseMediator> mediator);
    /// Removes the first occurrence; nothing when absent.
    void DeregisterMediator(BaseMediator* mediator);
    /// The first mediator whose run-time type is exactly the type; null when none.
    BaseMediator* FindMediatorWithType(const std::type_info& mediatorType) const;
    template <typename T> T* FindMediator() const { return static_cast<T*>(FindMediatorWithType(typeid(T))); }
    const std::vector<std::shared_ptr<BaseMediator>>& DebugGetMediators() const { return mediatorList; }

private:
    std::vector<std::shared_ptr<BaseMediator>> mediatorList;
};

} // namespace Vexa
