#pragma once
// A bounded single-producer single-consumer ring of trivially copyable items: the main thread pushes, the audio
// callback pops. Neither side ever blocks or allocates, so the callback stays free of locks.

#include <atomic>
#include <cstddef>
#include <type_traits>

namespace engine {

/// Lock-free ring for one producer thread and one consumer thread; holds up to CAPACITY - 1 items.
template <typename T, std::size_t CAPACITY> class SpscQueue {
    static_assert(std::is_trivially_copyable_v<T>, "items are copied by value across threads");
    static_assert(CAPACITY >= 2 && (CAPACITY & (CAPACITY - 1)) == 0, "capacity must be a power of two");

public:
    /// Producer side: appends the item; false when the ring is full (nothing is written then).
    bool TryPush(const T& item) {
        const std::size_t tail = tailIndex.load(std::memory_order_relaxed);
        const std::size_t next = (tail + 1) & (CAPACITY - 1);
        if (next == headIndex.load(std::memory_order_acquire)) {
            return false;
        }
        items[tail] = item;
        tailIndex.store(next, std::memory_order_release);
        return true;
    }

    /// Consumer side: takes the oldest item; false when the ring is empty.
    bool TryPop(T& item) {
        const std::size_t head = headIndex.load(std::memory_order_relaxed);
        if (head == tailIndex.load(std::memory_order_acquire)) {
            return false;
        }
        item = items[head];
        headIndex.store((head + 1) & (CAPACITY - 1), std::memory_order_release);
        return true;
    }

    /// Either side: true when no item is waiting (a snapshot; the other side may change it at once).
    bool Empty() const {
        return headIndex.load(std::memory_order_acquire) == tailIndex.load(std::memory_order_acquire);
    }

private:
    T items[CAPACITY];
    alignas(64) std::atomic<std::size_t> headIndex{0};
    alignas(64) std::atomic<std::size_t> tailIndex{0};
};

} // namespace engine
