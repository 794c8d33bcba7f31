// Building sequences: placing tweens, intervals and callbacks on a sequence's timeline before it starts.

#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

using namespace tweencore;

namespace {

// Gate for the building calls: an inert handle gives nullptr, so the caller changes nothing and
// still returns itself for chaining.
Core* EditableSequence(std::uint32_t slot, std::uint32_t generation) {
    Core* s = Resolve(slot, generation);
    if (!s) {
        return nullptr;
    }
    if (s->started) {
        throw std::logic_error("A sequence cannot change once it has started");
    }
    // The parent took this sequence's Span() when it was placed, so growing it now would leave the
    // parent's duration and later start times out of date.
    if (s->parent) {
        throw std::logic_error("Build a sequence completely before putting it inside another one");
    }
    return s;
}

void CheckPosition(float seconds) {
    // The negated comparison rejects NaN as well as negatives; isfinite then rejects +infinity,
    // which would make the duration infinite.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        throw std::logic_error("Sequence positions and intervals must be finite seconds, 0 or more");
    }
}

// Validates the tween and takes it out of the top-level update; nullptr when the handle is inert.
Core* Adopt(Core& s, std::uint32_t slot, std::uint32_t generation) {
    Core* child = Resolve(slot, generation);
    if (!child) {
        Log::Warning("[Sequence] A tween that no longer exists was not added");
        return nullptr;
    }
    // Must run before parent is set: a record that became its own parent would make Root() loop
    // forever.
    for (Core* a = &s; a; a = a->parent) {
        if (a == child) {
            throw std::logic_error("A sequence cannot contain itself");
        }
    }
    if (child->parent) {
        throw std::logic_error("The tween is already inside a sequence");
    }
    if (child->started) {
        throw std::logic_error("A tween that has started cannot be added to a sequence");
    }
    // Full() is INF for such a tween, so the sequence's duration would become infinite and nothing
    // could be appended after it.
    if (child->loops < 0) {
        throw std::logic_error("A tween with infinite loops cannot be added to a sequence");
    }
    // Set only after every check has passed, so a throw leaves both the tween and the sequence as
    // they were.
    child->parent = &s;
    return child;
}

// Items are kept in call order, not sorted by start. The duration only ever grows: with 2 s so
// far, a child at 0 with delay 0.5 and two 1 s loops spans 2.5, making it 2.5.
void Place(Core& s, Core& child, float start) {
    s.items.push_back({start, &child, nullptr});
    s.lastStart = start;
    s.duration = std::max(s.duration, start + child.Span());
}

void Shift(Core& s, float seconds) {
    for (Item& item : s.items) {
        item.start += seconds;
    }
    // lastStart moves with the items so that a later Join still lines up with the same tween.
    s.lastStart += seconds;
    s.duration += seconds;
}

} // namespace

Sequence& Sequence::Append(Tween tween) {
    Core* s = EditableSequence(slot, generation);
    if (s) {
        if (Core* child = Adopt(*s, tween.slot, tween.generation)) {
            // The end includes trailing intervals: a 1 s tween, a 0.5 s interval and then a 2 s
            // tween starts the last at 1.5 and ends at 3.5.
            Place(*s, *child, s->duration);
        }
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    Core* s = EditableSequence(slot, generation);
    if (s) {
        if (Core* child = Adopt(*s, tween.slot, tween.generation)) {
            // lastStart is 0 in a new sequence, so Join works as the first call too. Callbacks and
            // appended intervals leave it alone.
            Place(*s, *child, s->lastStart);
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atPosition, Tween tween) {
    CheckPosition(atPosition);
    Core* s = EditableSequence(slot, generation);
    if (s) {
        if (Core* child = Adopt(*s, tween.slot, tween.generation)) {
            Place(*s, *child, atPosition);
        }
    }
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    Core* s = EditableSequence(slot, generation);
    if (s) {
        if (Core* child = Adopt(*s, tween.slot, tween.generation)) {
            // Shifting waits until the tween is accepted, and comes before Place so the new item
            // stays at 0. With 2 s laid out and a 1 s tween, old items move by 1 and the duration
            // becomes 3.
            Shift(*s, child->Span());
            Place(*s, *child, 0.0f);
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckPosition(seconds);
    if (Core* s = EditableSequence(slot, generation)) {
        // No item is stored; the gap exists only as a later end.
        s->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckPosition(seconds);
    if (Core* s = EditableSequence(slot, generation)) {
        Shift(*s, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (Core* s = EditableSequence(slot, generation)) {
        // The duration is unchanged, so callbacks appended in a row share one time.
        s->items.push_back({s->duration, nullptr, MakeCallback(std::move(callback))});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    CheckPosition(atPosition);
    if (Core* s = EditableSequence(slot, generation)) {
        s->items.push_back({atPosition, nullptr, MakeCallback(std::move(callback))});
        // A callback beyond the end extends the timeline to its position, so the playhead can
        // reach it.
        s->duration = std::max(s->duration, atPosition);
    }
    return *this;
}

Sequence Tweens::CreateSequence() {
    std::uint32_t g = 0;
    Core& c = NewCore(Kind::Sequence, g);
    return Sequence(c.slot, g);
}

} // namespace engine
