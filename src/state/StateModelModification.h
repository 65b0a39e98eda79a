#pragma once

#include "shell/Deletable.h"
#include "state/Modification.h"
#include "state/StateUpdateContext.h"

#include <cstdint>
#include <memory>

class StateModelModifier;

// A recorded change of one state model, immutable once made and shared between threads and log
// steps.
class StateModelModification : public Modification<StateModelModifier, StateUpdateContext>, public Deletable
{
public:
    using Ptr = std::shared_ptr<StateModelModification const>;

    explicit StateModelModification(std::uint32_t targetId) : id(targetId) {}

    // The id of the model the change is for.
    std::uint32_t getId() const { return id; }

private:
    std::uint32_t id;
};
