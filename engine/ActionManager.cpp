#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

void ActionManager::add(Node& target, ActionPtr action, Kind kind, int handle) {
    if (!action) return;
    ++added_;
    entries_.push_back(std::make_unique<Entry>(Entry{&target, std::move(action), kind, handle}));
    Entry& e = *entries_.back();
    e.action->bindCancelFlag(&e.stopped);
    if (target.isActive()) startEntry(e);
}

void ActionManager::startEntry(Entry& e) {
    e.started = true;
    ++updateDepth_;
    const double left = e.action->advance(*e.target, 0.0);
    --updateDepth_;
    if (left >= 0 && !e.stopped) {
        e.stopped = true;
        needsSweep_ = true;
    }
    if (updateDepth_ == 0 && needsSweep_) sweep();
}

void ActionManager::remove(const Node& target, Kind kind) {
    for (auto& e : entries_) {
        if (e->target == &target && e->kind == kind && !e->stopped) {
            e->stopped = true;
            needsSweep_ = true;
        }
    }
    if (updateDepth_ == 0 && needsSweep_) sweep();
}

void ActionManager::removeHandle(const Node& target, int handle) {
    for (auto& e : entries_) {
        if (e->target == &target && e->handle == handle && !e->stopped) {
            e->stopped = true;
            needsSweep_ = true;
        }
    }
    if (updateDepth_ == 0 && needsSweep_) sweep();
}

void ActionManager::removeAll(const Node& target) {
    for (auto& e : entries_) {
        if (e->target == &target && !e->stopped) {
            e->stopped = true;
            needsSweep_ = true;
        }
    }
    if (updateDepth_ == 0 && needsSweep_) sweep();
}

size_t ActionManager::count(const Node& target, Kind kind) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->target == &target && e->kind == kind && !e->stopped;
    }));
}

void ActionManager::nodeActivated(Node& target) {
    // Index loop: starting an entry may run callbacks that add entries.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.target == &target && !e.started && !e.stopped) startEntry(e);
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
        if (left >= 0 && !e.stopped) {
            e.stopped = true;
            needsSweep_ = true;
        }
    }
    --updateDepth_;
    if (updateDepth_ == 0 && needsSweep_) sweep();
}

void ActionManager::sweep() {
    std::erase_if(entries_, [](const auto& e) { return e->stopped; });
    needsSweep_ = false;
}

}  // namespace engine
