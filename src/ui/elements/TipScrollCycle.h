#pragma once

#include <cstdint>
#include <vector>

// Where the parts of a scrolling tip stand: the text's x, the right edge of the left fade and the
// inset of the right fade from the view's right edge.
struct TipScrollPosition
{
    int scrollX = 0;
    int leftEdge = 0;
    int rightInset = 0;

    bool operator==(TipScrollPosition const&) const = default;
};

// The endless cycle of a tip wider than its view: a pause at the start, the left fade sliding in, the
// text moving one pixel every few milliseconds, the right fade sliding out, a pause at the end.
// Style values come from a style sheet and may be anything: a step time below 1 counts as 1, a negative
// fade width or duration as 0, sums and products are taken in 64 bits, and a clock going backwards counts as
// no time passed.
class TipScrollCycle
{
public:
    // Starts the cycle at its beginning, at the clock time `now`, for a text `overflow` pixels wider
    // than the view. A cycle of no length does not scroll.
    void start(int fadeWidth, int stepMs, int textOverflow, int delay, std::int64_t now);
    void stop();
    bool isScrolling() const { return cyclePosition >= 0; }

    // The position at the start of the cycle.
    TipScrollPosition startPosition() const;
    // Moves on to the clock time `now` and gives the position there.
    TipScrollPosition advanceTo(std::int64_t now);

    std::int64_t getCycleLength() const { return cycleLength; }
    std::int64_t getCyclePosition() const { return cyclePosition; }

private:
    enum class Stage
    {
        pauseAtStart,
        leftFadeIn,
        holdFades,
        scroll,
        rightFadeOut,
        pauseAtEnd
    };

    struct Phase
    {
        std::int64_t from;
        std::int64_t to;
        Stage stage;
    };

    TipScrollPosition at(Stage stage, std::int64_t elapsedInPhase) const;
    void findPhase();

    int blendWidth = 0;
    int millisecondsPerPixel = 1;
    int overflow = 0;
    std::vector<Phase> phases;
    std::int64_t cycleLength = 0;
    std::int64_t lastTickMs = 0;
    // Milliseconds into the cycle; -1 while not scrolling.
    std::int64_t cyclePosition = -1;
    std::size_t phaseIndex = 0;
};
