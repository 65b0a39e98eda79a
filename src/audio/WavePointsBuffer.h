#pragma once

// The control polygon of a wave's spline: knots with ascending x, a drawn point repeated by its curve
// type. Fixed-size, so that filling it on the audio thread allocates nothing; knots beyond the
// capacity are dropped, never written past the end.
struct WavePointsBuffer
{
    static constexpr int capacity = 39;

    int count = 0;
    int x[capacity]{};
    float y[capacity]{};

    void clear() { count = 0; }
    void append(int knotX, float knotY);
};
