#pragma once
// A small world for the career run's parts, without the game: a headless world (the tweens, the idle logger and
// the ticket components need one), an in-memory store, a real economy whose record a test sets, and the common
// half of a host that any part's fake host derives from:
//
//     struct Host : careertest::FakeHost<CareerSkip::Host> { ... the part's own calls, recorded ... };
//     Host host{economy};
//
// FakeHost answers with the test's economy and its own state word, spends a held RV ticket as the game does minus
// its animation (the reward runs at once), and records each video request, setting its flag as a shown video does.

#include "core/Economy.h"
#include "core/UserInventory.h"
#include "core/UserPrefs.h"
#include "engine/storage/Preferences.h"
#include "flow/StateGameBase.h"
#include "services/AdPlacement.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vexa::careertest {

/// The world and the economy of a part's test.
class CareerParts : public ::testing::Test {
protected:
    CareerParts() {
        engine::Preferences::UseInMemoryStore();
        economy.Init();
        Economy::SetRVTicketsSwitch([] { return true; });
    }
    ~CareerParts() override { Economy::SetRVTicketsSwitch(nullptr); }
    UserInventory& Record() { return *economy.userInventory; }

    vexatest::HeadlessWorld world;
    Economy economy;
};

/// The common half of a part's host as the game answers it, with the ticket animation skipped.
template <typename PartHost> class FakeHost : public PartHost {
public:
    explicit FakeHost(Economy& economy) : economy(economy) {}
    Economy* RunEconomy() const override { return &economy; }
    StateGameBase::GameState& RunState() override { return state; }
    bool SpendRVTicket(std::function<void()> reward) override {
        if (!economy.ConsumeRVTicket()) {
            return false;
        }
        reward();
        return true;
    }
    void RequestAd(Dromel::AdPlacement placement, bool& waitingFlag) override {
        videos.push_back(placement);
        waitingFlag = true;
    }

    Economy& economy;
    StateGameBase::GameState state = StateGameBase::GameState::runInProgress;
    /// The videos asked for, in order.
    std::vector<Dromel::AdPlacement> videos;
    /// The host's calls in order, for the tests that care about order.
    std::vector<std::string> calls;
};

} // namespace Vexa::careertest
