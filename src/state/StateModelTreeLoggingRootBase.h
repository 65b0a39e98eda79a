#pragma once

// Marks a model as the root of a subtree with modifier data of its own and, on the message side,
// possibly its own edit log. The environments ask it when they make the subtree's modifiers.
class StateModelTreeLoggingRootBase
{
public:
    virtual ~StateModelTreeLoggingRootBase() = default;

    virtual bool isLoggingRoot() const = 0;
    // Whether the audio side makes modifier data for the subtree too.
    virtual bool keepsAudioData() const = 0;
    // The capacity of the subtree's edit log on the message side; 0 for none.
    virtual int getMaxLogSteps() const = 0;
};
