/*
 * Keeps each spawnpoint's ticket view and switches the pickups between balls and tickets as lives
 * change. Reset parks the views, OnSpawnpointTaken consumes one pickup, and both finish through
 * UpdateSpawnpointSpheresStates, which does nothing until a Reset has found a spawnpoint.
 */
#include "flow/career/CareerTickets.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "flow/career/CareerLives.h"

namespace Vexa {

// Placing a ticket overwrites the map entry without releasing the view it held, so Clear has to
// run before a second Reset. Spawnpoints given no view stay out of the map.
void CareerTickets::Reset() {
    for (int number : host.SpawnpointNumbers()) {
        spawnpointTicketsEnabled = true;
        if (TicketSpawnpointController* ticket = host.PlaceTicket(number)) {
            spawnpointTickets[number] = ticket;
        }
    }
    UpdateSpawnpointSpheresStates(true);
}

void CareerTickets::Clear() {
    for (auto& [number, ticket] : spawnpointTickets) {
        host.ReleaseTicket(ticket);
    }
    spawnpointTickets.clear();
}

void CareerTickets::UpdateSpawnpointSpheresStates(bool updateTicketsValue) {
    Economy* e = host.RunEconomy();
    if (!spawnpointTicketsEnabled || e == nullptr) {
        return;
    }
    const bool full = e->GetLives() == CareerLives::MAX_LIVES;
    host.ShowSpawnpointBalls(!full);
    for (auto& [number, ticket] : spawnpointTickets) {
        host.ShowTicket(ticket, full);
    }
    host.ShowTicketsDisplay(full);
    if (full && updateTicketsValue) {
        host.SetTicketsValue(e->GetTickets(), EconomySettings::GetMaxTickets(), 0.0f, false);
    }
}

void CareerTickets::OnSpawnpointTaken(int number) {
    const auto found = spawnpointTickets.find(number);
    TicketSpawnpointController* ticket = found != spawnpointTickets.end() ? found->second : nullptr;
    const bool hasBall = host.HasSpawnpointBall(number);
    Economy* e = host.RunEconomy();
    if ((hasBall || ticket != nullptr) && e != nullptr) {
        bool ticketTaken = false;
        // AddLife's result makes the choice: true means the ball became a life, false that no life
        // was added and the ticket counts instead.
        if (e->AddLife()) {
            if (hasBall) {
                host.BallToLifeSlot(number);
            }
            if (ticket != nullptr) {
                host.ReleaseTicket(ticket);
            }
            host.Notify(host.OneBallText());
        } else {
            if (hasBall) {
                host.ReleaseBall(number);
            }
            if (ticket != nullptr) {
                host.FlyTicketToDisplay(ticket);
                e->AddTickets(1, EconomySettings::GetMaxTickets());
                ticketTaken = true;
                host.SetTicketsValue(e->GetTickets(), EconomySettings::GetMaxTickets(), TICKET_COUNT_DELAY, true);
                host.Notify("1 TICKET");
            }
        }
        // Both pickups are dropped before the refresh, so it cannot show a ticket view already
        // released or in flight. If this life was the fifth, the refresh turns the remaining
        // spawnpoints to tickets.
        host.ForgetBall(number);
        spawnpointTickets.erase(number);
        // A ticket being counted up keeps its animation: the display's value is not set over it.
        UpdateSpawnpointSpheresStates(!ticketTaken);
    }
    host.ShowLifeSlotsAfterPickup();
}

} // namespace Vexa
