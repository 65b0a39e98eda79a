#pragma once

// Marks a model as the root of a subtree with modifier data of its own and, on the message side,
// possibly its own edit log. The environments ask it when they make the subtree's modifiers; the hint
// is the value an environment passes along (null throughout), which no root reads.
class StateModelTreeLoggingRootBase
{
public:
    virtual ~StateModelTreeLoggingRootBase() = default;

    virtual bool isLoggingRoot(void const* hint) const = 0;
    // Whether the audio side makes modifier data for the subtree too.
    virtual bool keepsAudioData() const = 0;
    // The capacity of the subtree's edit log on the message side; 0 for none.
    virtual int getMaxLogSteps(void const* hint) const = 0;
    // Completes the roots' set of queries: every root answers false, and no environment asks it.
    virtual bool reservedQuery() const = 0;
};
