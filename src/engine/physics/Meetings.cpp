/*
 * Compares the pairs noted in this step with those of the step before, and tells both objects what
 * began, goes on or ended. All calls of note must come before the report, which ends the step by
 * moving `now` into `before` and leaving `now` empty.
 */
#include "physics/Meetings.h"

#include <algorithm>

#include "scene/Object.h"

namespace tessaroon {
namespace {

// The order within a pair counts: (a, b) doesn't match (b, a), so callers must name the same two
// objects the same way round in each step.
bool holds(const std::vector<Meetings::Pair>& pairs, const Meetings::Pair& pair) {
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

Meetings::Pair pairOf(Object& first, Object& second) {
    return {first, second, first.activation(), second.activation()};
}

void tell(const Meetings::Pair& pair, Contact contact) {
    pair.first->report(contact, *pair.second);
    pair.second->report(contact, *pair.first);
}

}  // namespace

bool Meetings::Pair::current() const {
    return first && second && first->activation() == firstActivation &&
           second->activation() == secondActivation;
}

void Meetings::note(Object& first, Object& second) {
    Pair pair = pairOf(first, second);
    if (&first != &second && !holds(now, pair)) now.push_back(std::move(pair));
}

bool Meetings::metInLastStep(Object& first, Object& second) const {
    return holds(before, pairOf(first, second));
}

void Meetings::reportAsTriggers() {
    // An exit needs only that both objects still exist. Entries and stays also need `current`,
    // checked just before telling, because an earlier report may have ended an object's spell of
    // activity.
    for (const Pair& pair : before)
        if (pair.first && pair.second && !holds(now, pair)) tell(pair, Contact::TriggerExit);
    for (const Pair& pair : now)
        if (pair.current())
            tell(pair, holds(before, pair) ? Contact::TriggerStay : Contact::TriggerEnter);
    before = std::exchange(now, {});
}

void Meetings::reportAsCollisions() {
    for (const Pair& pair : now)
        if (pair.current() && !holds(before, pair)) tell(pair, Contact::Collision);
    before = std::exchange(now, {});
}

}  // namespace tessaroon
