#pragma once

// The maths of a value seen as one of N steps (index 0..N-1) and as a normalised position in 0..1,
// shared by the value adapters. Computed in a type wide enough for every N a state may have.
class IndexedSteps
{
public:
    // index / (N - 1); 0 with fewer than two steps.
    static float positionOf(int index, int numSteps);
    // The nearest step, halves rounding up: trunc((N - 1) * position + 0.5) in single precision,
    // bounded to 0..N-1 (a position that is not a number gives 0).
    static int indexOf(float position, int numSteps);
    // The step after and before index, wrapping around.
    static int next(int index, int numSteps);
    static int previous(int index, int numSteps);
};
