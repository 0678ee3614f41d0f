#pragma once
// Runs every action, timer and per-frame update of the scene graph, in the order
// they were started. Entries of nodes that are not active (not in the running
// scene, or under a pushed scene) wait; an action starts when both it has been
// run and its node is active, and its instant head steps happen at that moment.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    enum class Kind { Action, Timer, Update };

    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void add(Node& target, ActionPtr action, Kind kind = Kind::Action, int handle = 0);
    // Marks entries as stopped; they are dropped after the current update.
    void remove(const Node& target, Kind kind);
    void removeHandle(const Node& target, int handle);
    void removeAll(const Node& target);
    size_t count(const Node& target, Kind kind) const;

    // Starts the entries of a node that has just become active.
    void nodeActivated(Node& target);
    void update(double dt);
    // Entries added since the start (for measuring which frames start something).
    uint64_t added() const { return added_; }

private:
    struct Entry {
        Node* target;
        ActionPtr action;
        Kind kind;
        int handle;
        bool stopped = false;
        bool started = false;
    };
    void startEntry(Entry& e);
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t added_ = 0;
    int updateDepth_ = 0;
    bool needsSweep_ = false;
};

}  // namespace engine
