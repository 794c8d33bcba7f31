/*
 * Holds posted callbacks in one list that is not sorted by due time and lets Poll pick out the due
 * ones, earliest first. Ids grow with each Post, which lets Poll tell entries that were there when
 * it began from those added meanwhile. Nothing here locks, so posting, cancelling and polling
 * belong on one thread.
 */
#include "sdk/Dispatcher.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace sdk {

namespace {

struct Pending {
    DispatchId id;
    double due; ///< Dispatcher::Now() value, seconds.
    std::function<void()> callback;
};

struct Queue {
    std::vector<Pending> items;
    DispatchId lastId = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

} // namespace

double Dispatcher::Now() {
    return static_cast<double>(engine::Time::RealtimeSinceStartup());
}

DispatchId Dispatcher::Post(double delaySeconds, std::function<void()> callback) {
    Queue& q = TheQueue();
    DispatchId id = ++q.lastId;
    q.items.push_back({id, Now() + std::max(0.0, delaySeconds), std::move(callback)});
    return id;
}

bool Dispatcher::Cancel(DispatchId id) {
    auto& items = TheQueue().items;
    auto it = std::find_if(items.begin(), items.end(), [id](const Pending& p) { return p.id == id; });
    if (it == items.end()) {
        return false;
    }
    items.erase(it);
    return true;
}

bool Dispatcher::IsPending(DispatchId id) {
    const auto& items = TheQueue().items;
    return std::any_of(items.begin(), items.end(), [id](const Pending& p) { return p.id == id; });
}

void Dispatcher::Poll() {
    Queue& q = TheQueue();
    const double now = Now();
    const DispatchId newest = q.lastId; // callbacks posted by callbacks wait for the next poll
    for (;;) {
        auto best = q.items.end();
        for (auto it = q.items.begin(); it != q.items.end(); ++it) {
            // The strict comparison keeps the earlier-posted entry on a tie: with due times 2, 1,
            // 1 the second entry runs first, then the third, then the first.
            if (it->id <= newest && it->due <= now && (best == q.items.end() || it->due < best->due)) {
                best = it;
            }
        }
        if (best == q.items.end()) {
            return;
        }
        // Moved out and erased before the call, because the callback may itself post, cancel or
        // clear and so invalidate the iterator; the search then starts afresh.
        std::function<void()> callback = std::move(best->callback);
        q.items.erase(best);
        if (callback) {
            callback();
        }
    }
}

void Dispatcher::Clear() {
    // lastId is kept, so an id from before the clear cannot match a later post.
    TheQueue().items.clear();
}

std::size_t Dispatcher::PendingCount() {
    return TheQueue().items.size();
}

} // namespace sdk
