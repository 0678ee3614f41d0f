#pragma once
// Runs every action, timer and per-frame update of the scene graph, in the order
// they were started. Entries of nodes that are not active (not in the running
// scene, or under a pushed scene) wait; an action starts when both it has been
// run and its node is active, and its instant head steps happen at that moment.
//
// Entries are also listed by node, so starting, stopping or destroying one node
// costs what that node runs, not what the whole game runs; stopped entries are
// dropped in one pass after the frame's update.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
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
    // Marks entries as stopped; they never run again and are dropped later.
    void remove(const Node& target, Kind kind);
    void removeHandle(const Node& target, int handle);
    // Every entry of the node (it is being destroyed: its address may be reused).
    void removeAll(const Node& target);
    size_t count(const Node& target, Kind kind) const;

    // Starts the entries of a node that has just become active.
    void nodeActivated(Node& target);
    void update(double dt);
    // Entries added since the start (for measuring which frames start something).
    uint64_t added() const { return added_; }
    // Entries held, stopped ones not yet dropped included.
    size_t size() const { return entries_.size(); }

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
    void stop(Entry& e);
    template <class Pred>
    void stopWhere(const Node& target, Pred pred);
    void sweepIfWorthIt();
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;                  // in starting order
    std::unordered_map<const Node*, std::vector<Entry*>> byNode_;  // each node's entries, in starting order
    size_t stopped_ = 0;                                           // stopped entries still held
    uint64_t added_ = 0;
    int updateDepth_ = 0;
};

}  // namespace engine
