#pragma once

#include "shell/Service.h"

#include <cstdint>
#include <functional>
#include <memory>

class Disposer;
class StateModel;
class StateModelTreeTargetProvider;
class StateUpdateContext;

// What the update tasks of one state tree run against: the tree's root, its models by id, the tree's
// epoch (bumped by every root update) and the disposer of what the tasks release.
// Read and written only by the thread that owns the tree.
class StateModelUpdateFactoryContext : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(StateModelUpdateFactoryContext)

    // Asked for a stale simple update with (current epoch, task epoch, model id); true drops the update.
    using ConflictHandler = std::function<bool(std::int32_t, std::int32_t, std::uint32_t)>;

    // None of them owned; the disposer may be null, and then released objects go at once.
    StateModelUpdateFactoryContext(StateModel& root, StateModelTreeTargetProvider& targetProvider,
                                   Disposer* disposer);

    StateModel& getRoot() const { return root; }
    // Null for an id that names no model of the tree.
    StateModel* findModel(std::uint32_t id) const;

    std::int32_t getEpoch() const { return epoch; }
    void setEpoch(std::int32_t newEpoch) { epoch = newEpoch; }

    ConflictHandler const& getConflictHandler() const { return conflictHandler; }
    void setConflictHandler(ConflictHandler const& handler) { conflictHandler = handler; }

    // The epoch rule: a task made for the tree's present content applies, a stale one only when it
    // says it applies whatever the epoch.
    bool admits(StateUpdateContext const& context, std::int32_t taskEpoch) const;
    // As admits, but a stale simple update is put to the conflict handler, when there is one.
    bool admitsSimple(StateUpdateContext const& context, std::int32_t taskEpoch, std::uint32_t modelId) const;

    // Hands an object a task no longer needs to the tree's disposer.
    void dispose(std::shared_ptr<void> object) const;

private:
    StateModel& root;
    StateModelTreeTargetProvider& targetProvider;
    std::int32_t epoch = 0;
    Disposer* disposer;
    ConflictHandler conflictHandler;
};
