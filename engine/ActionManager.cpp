#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

namespace {
// Below this many stopped entries a sweep waits for the end of the next update.
constexpr size_t kSweepThreshold = 64;
}  // namespace

void ActionManager::add(Node& target, ActionPtr action, Kind kind, int handle) {
    if (!action) return;
    ++added_;
    entries_.push_back(std::make_unique<Entry>(Entry{&target, std::move(action), kind, handle}));
    Entry& e = *entries_.back();
    byNode_[&target].push_back(&e);
    e.action->bindCancelFlag(&e.stopped);
    if (target.isActive()) startEntry(e);
}

void ActionManager::startEntry(Entry& e) {
    e.started = true;
    ++updateDepth_;
    const double left = e.action->advance(*e.target, 0.0);
    --updateDepth_;
    if (left >= 0) stop(e);
}

void ActionManager::stop(Entry& e) {
    if (e.stopped) return;
    e.stopped = true;
    ++stopped_;
}

template <class Pred>
void ActionManager::stopWhere(const Node& target, Pred pred) {
    auto it = byNode_.find(&target);
    if (it == byNode_.end()) return;
    for (Entry* e : it->second)
        if (pred(*e)) stop(*e);
    sweepIfWorthIt();
}

void ActionManager::remove(const Node& target, Kind kind) {
    stopWhere(target, [kind](const Entry& e) { return e.kind == kind; });
}

void ActionManager::removeHandle(const Node& target, int handle) {
    stopWhere(target, [handle](const Entry& e) { return e.handle == handle; });
}

void ActionManager::removeAll(const Node& target) {
    auto it = byNode_.find(&target);
    if (it == byNode_.end()) return;
    for (Entry* e : it->second) stop(*e);
    byNode_.erase(it);
    sweepIfWorthIt();
}

size_t ActionManager::count(const Node& target, Kind kind) const {
    auto it = byNode_.find(&target);
    if (it == byNode_.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                             [&](const Entry* e) { return e->kind == kind && !e->stopped; }));
}

void ActionManager::nodeActivated(Node& target) {
    // Looked up again at every step: starting an entry may run callbacks that add
    // entries to this node or destroy it.
    for (size_t i = 0;; ++i) {
        auto it = byNode_.find(&target);
        if (it == byNode_.end() || i >= it->second.size()) break;
        Entry& e = *it->second[i];
        if (!e.started && !e.stopped) startEntry(e);
    }
}

void ActionManager::update(double dt) {
    ++updateDepth_;
    // Entries added during this frame started at this frame's time; their first
    // time step comes with the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || !e.started || !e.target->isActive()) continue;
        const double left = e.action->advance(*e.target, dt);
        if (left >= 0) stop(e);
    }
    --updateDepth_;
    if (updateDepth_ == 0 && stopped_ > 0) sweep();
}

void ActionManager::sweepIfWorthIt() {
    // Between updates, sweep only once stopped entries are many and most of all:
    // tearing down a screen then costs one pass, not one pass per node.
    if (updateDepth_ == 0 && stopped_ >= kSweepThreshold && stopped_ * 2 >= entries_.size()) sweep();
}

void ActionManager::sweep() {
    for (auto it = byNode_.begin(); it != byNode_.end();) {
        std::erase_if(it->second, [](const Entry* e) { return e->stopped; });
        it = it->second.empty() ? byNode_.erase(it) : std::next(it);
    }
    std::erase_if(entries_, [](const auto& e) { return e->stopped; });
    stopped_ = 0;
}

}  // namespace engine
