// The spawnpoint tickets against fake spawnpoints and HUD and a real economy: a ball while a life slot is free, a
// ticket once all five are full, each spawnpoint's pickup taken once, and a counting display left to count.

#include "flow/career/CareerTickets.h"

#include "engine/scene/GameObject.h"
#include "flow/career/CareerLives.h"
#include "level/TicketView.h"
#include "tests/flow/career/CareerParts.h"

#include <map>
#include <set>

namespace Vexa::careertest {
namespace {

// Tickets and balls are kept in separate collections, so a test can give a spawnpoint one without
// the other. The parked set holds the tickets handed out and not yet returned.
struct TicketsHost : FakeHost<CareerTickets::Host> {
    using FakeHost::FakeHost;
    std::vector<int> SpawnpointNumbers() const override { return numbers; }
    TicketSpawnpointController* PlaceTicket(int number) override {
        // The lookup throws for a number without a view, so the fixture has to fill the map before
        // a test places tickets.
        auto* ticket = views.at(number);
        parked.insert(ticket);
        return ticket;
    }
    // A set makes showing a ticket twice, or hiding one already hidden, harmless: the tests
    // compare the resulting state, not the number of calls.
    void ShowTicket(TicketSpawnpointController* ticket, bool value) override {
        if (value) {
            shownTickets.insert(ticket);
        } else {
            shownTickets.erase(ticket);
        }
    }
    void ReleaseTicket(TicketSpawnpointController* ticket) override {
        parked.erase(ticket);
        shownTickets.erase(ticket);
    }
    // A flown ticket also counts as returned, so it leaves both the parked and the shown set
    // without a separate release.
    void FlyTicketToDisplay(TicketSpawnpointController* ticket) override {
        flown.push_back(ticket);
        ReleaseTicket(ticket);
    }
    bool HasSpawnpointBall(int number) const override { return balls.count(number) > 0; }
    void ShowSpawnpointBalls(bool value) override { ballsShown = value; }
    void BallToLifeSlot(int number) override { toSlot.push_back(number); }
    void ReleaseBall(int number) override { released.push_back(number); }
    void ForgetBall(int number) override { balls.erase(number); }
    void ShowTicketsDisplay(bool value) override { display = value; }
    // A delay of -1 marks a value set at once, which lets one list tell a plain set, {4, -1}, from
    // a count-up.
    void SetTicketsValue(int tickets, int, float delay, bool animated) override {
        values.push_back({tickets, animated ? delay : -1.0f});
    }
    void Notify(const std::string& text) override { labels.push_back(text); }
    std::string OneBallText() const override { return "1 BALL"; }
    void ShowLifeSlotsAfterPickup() override { ++slotUpdates; }

    std::vector<int> numbers{1, 2, 3};
    std::map<int, TicketSpawnpointController*> views;
    std::set<int> balls{1, 2, 3};
    std::set<TicketSpawnpointController*> parked, shownTickets;
    std::vector<TicketSpawnpointController*> flown;
    std::vector<int> toSlot, released;
    bool ballsShown = false, display = false;
    /// Each value set on the display: the count and the animation's delay (-1 when set at once).
    std::vector<std::pair<int, float>> values;
    std::vector<std::string> labels;
    int slotUpdates = 0;
};

class CareerTicketsTest : public CareerParts {
protected:
    // The host member is already constructed when this body runs, so its numbers can be read here.
    // Each gets a real component, whose pointer is the ticket's identity in the assertions.
    CareerTicketsTest() {
        for (int number : host.numbers) {
            engine::GameObject* object = world.CreateObject("Ticket" + std::to_string(number));
            host.views[number] = object->AddComponent<TicketSpawnpointController>();
        }
    }
    // The tickets object is built from the host, so the host has to be declared first.
    TicketsHost host{economy};
    CareerTickets tickets{host};
};

TEST_F(CareerTicketsTest, TicketsShowOnlyAtFullLivesAndOnlyOnceThePickupsArePlaced) {
    Record().lives = CareerLives::MAX_LIVES;
    Record().tickets = 4;
    // Lives are full here, so only the absence of placed tickets can keep the display hidden.
    tickets.UpdateSpawnpointSpheresStates(true);
    EXPECT_FALSE(host.display) << "the tickets showed before any were placed";

    // Reset both places the tickets and refreshes what shows. The single value recorded afterwards
    // therefore comes from it, and the update before it set none.
    tickets.Reset();
    EXPECT_EQ(tickets.spawnpointTickets.size(), 3u);
    EXPECT_FALSE(host.ballsShown);
    EXPECT_EQ(host.shownTickets.size(), 3u);
    EXPECT_TRUE(host.display);
    ASSERT_EQ(host.values.size(), 1u);
    EXPECT_EQ(host.values[0], std::make_pair(4, -1.0f));

    // Losing one life only swaps what is visible. The tickets stay placed and could show again,
    // and it is Clear that hands them back.
    Record().lives = CareerLives::MAX_LIVES - 1;
    tickets.UpdateSpawnpointSpheresStates(true);
    EXPECT_TRUE(host.ballsShown);
    EXPECT_TRUE(host.shownTickets.empty());
    EXPECT_FALSE(host.display);
    EXPECT_EQ(host.values.size(), 1u) << "a hidden display had its value set";

    tickets.Clear();
    EXPECT_TRUE(tickets.spawnpointTickets.empty());
    EXPECT_TRUE(host.parked.empty()) << "a ticket view was not given back";
}

TEST_F(CareerTicketsTest, WithAFreeSlotTheBallBecomesALifeAndTheRestTurnToTicketsWhenTheSlotsAreFull) {
    Record().lives = CareerLives::MAX_LIVES - 1;
    tickets.Reset();
    // The pickup raises lives from one below the maximum to the maximum, so this one call has to
    // spend the ball, return the never shown ticket of spawnpoint 1 and then switch the other two
    // over.
    tickets.OnSpawnpointTaken(1);
    EXPECT_EQ(economy.GetLives(), CareerLives::MAX_LIVES);
    EXPECT_EQ(host.toSlot, std::vector<int>{1});
    EXPECT_EQ(host.parked.count(host.views[1]), 0u) << "the taken spawnpoint's ticket stayed";
    EXPECT_EQ(host.labels, std::vector<std::string>{"1 BALL"});
    EXPECT_EQ(tickets.spawnpointTickets.count(1), 0u);
    // All five full now: every remaining spawnpoint offers its ticket at once.
    EXPECT_EQ(host.shownTickets, (std::set<TicketSpawnpointController*>{host.views[2], host.views[3]}));
    EXPECT_FALSE(host.ballsShown);
    EXPECT_EQ(host.slotUpdates, 1);
}

TEST_F(CareerTicketsTest, AtFullLivesTheTicketFliesAndCountsUpWhileTheBallGoesBackAndNothingIsTakenTwice) {
    Record().lives = CareerLives::MAX_LIVES;
    Record().tickets = 7;
    tickets.Reset();
    // Drops the value Reset has set, {7, -1}, so the list below holds only what the pickup does.
    host.values.clear();
    tickets.OnSpawnpointTaken(2);
    EXPECT_EQ(economy.GetTickets(), 8);
    EXPECT_EQ(host.flown, std::vector<TicketSpawnpointController*>{host.views[2]});
    EXPECT_EQ(host.released, std::vector<int>{2});
    EXPECT_EQ(host.labels, std::vector<std::string>{"1 TICKET"});
    // The count-up keeps going: the display's value is not set over it.
    EXPECT_EQ(host.values, (std::vector<std::pair<int, float>>{{8, CareerTickets::TICKET_COUNT_DELAY}}));
    EXPECT_TRUE(host.display);

    // The first pickup used up both ticket and ball of spawnpoint 2, so reaching it again finds
    // nothing to give, while the life slots are still refreshed.
    tickets.OnSpawnpointTaken(2);
    EXPECT_EQ(economy.GetTickets(), 8) << "the same spawnpoint paid twice";
    EXPECT_EQ(host.flown.size(), 1u);
    EXPECT_EQ(host.labels.size(), 1u);
    EXPECT_EQ(host.slotUpdates, 2) << "the balls button follows every spawnpoint reached";
}

TEST_F(CareerTicketsTest, ASpawnpointWithoutPickupsOrWithOnlyABallAtFullLivesGivesNothing) {
    Record().lives = CareerLives::MAX_LIVES;
    // Reset now places no tickets, but the host's balls are a separate set and spawnpoint 3 still
    // has one. At full lives that ball has no slot to go to, so it is released without label or
    // reward.
    host.numbers = {};
    tickets.Reset();
    tickets.OnSpawnpointTaken(3);
    EXPECT_EQ(economy.GetTickets(), 0);
    EXPECT_EQ(host.released, std::vector<int>{3}) << "the spare ball is given back without a ticket";
    EXPECT_TRUE(host.labels.empty());
}

} // namespace
} // namespace Vexa::careertest
