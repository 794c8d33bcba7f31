#pragma once
// The race tickets waiting on the career level's spawnpoints beside its spare balls. A spawnpoint offers its ball
// while a life slot is free and its ticket once all MAX_LIVES are full; the in-game tickets display shows only
// then. Reaching a spawnpoint takes what it offers: a life (the ball flies into the next slot, the ticket goes) or,
// at full lives, a ticket (it flies to the display; the economy's ticket cap applies). StateGame owns one;
// CareerScene hosts it (the ticket views come from the ticket pool, the balls are the base state's).

#include "flow/career/CareerHost.h"

#include <map>
#include <string>
#include <vector>

namespace Vexa {

class TicketSpawnpointController;

/// The spawnpoint tickets and the choice between ball and ticket.
class CareerTickets {
public:
    /// Seconds the tickets display waits before counting up a taken ticket.
    static constexpr float TICKET_COUNT_DELAY = 0.15f;

    /// What the tickets drive: the level's spawnpoints, their balls and ticket views, the display and the label.
    class Host : public CareerHost {
    public:
        /// The spawnpoint numbers of the run level, in its list order.
        virtual std::vector<int> SpawnpointNumbers() const = 0;
        /// A ticket view from the pool parked (inactive) on that spawnpoint, or null when the pool has none.
        virtual TicketSpawnpointController* PlaceTicket(int number) = 0;
        virtual void ShowTicket(TicketSpawnpointController* ticket, bool shown) = 0;
        /// The ticket's view back to the pool.
        virtual void ReleaseTicket(TicketSpawnpointController* ticket) = 0;
        /// The ticket flies to the tickets display (or just goes when there is nowhere to fly).
        virtual void FlyTicketToDisplay(TicketSpawnpointController* ticket) = 0;
        /// Whether a spare ball still waits on that spawnpoint.
        virtual bool HasSpawnpointBall(int number) const = 0;
        /// Every spare ball drawn or not.
        virtual void ShowSpawnpointBalls(bool shown) = 0;
        /// The spawnpoint's ball flies into the next free life slot and stands there as a life.
        virtual void BallToLifeSlot(int number) = 0;
        /// The spawnpoint's ball back to the pool.
        virtual void ReleaseBall(int number) = 0;
        /// The spawnpoint's ball forgotten (taken or released).
        virtual void ForgetBall(int number) = 0;
        /// The tickets display shown (with the value when given) or hidden.
        virtual void ShowTicketsDisplay(bool shown) = 0;
        virtual void SetTicketsValue(int tickets, int maxTickets, float delay, bool animated) = 0;
        virtual void Notify(const std::string& text) = 0;
        /// The balls' label text ("1 BALL" where no table is loaded).
        virtual std::string OneBallText() const = 0;
        /// The in-game balls button follows the lives after a pickup, once the ball's flight has begun.
        virtual void ShowLifeSlotsAfterPickup() = 0;
    };

    explicit CareerTickets(Host& host) : host(host) {}

    /// Race tickets waiting on spawnpoints: the pooled ticket view parked on each, shown while every life slot is
    /// full.
    std::map<int, TicketSpawnpointController*> spawnpointTickets;
    /// The spawnpoint pickups have been placed.
    bool spawnpointTicketsEnabled = false;

    /// A ticket parked on every spawnpoint of the run level (the balls are placed before), then the states.
    void Reset();
    /// Every ticket view back to the pool.
    void Clear();
    /// Balls while a life slot is free, tickets at full lives; the display's value set when updateTicketsValue.
    void UpdateSpawnpointSpheresStates(bool updateTicketsValue);
    /// Spawnpoint number reached: its ball as a life, or at full lives its ticket; nothing when neither waits.
    void OnSpawnpointTaken(int number);

private:
    Host& host;
};

} // namespace Vexa
