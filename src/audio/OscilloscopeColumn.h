#pragma once

// One column of an oscilloscope picture: the smallest and largest sample of a step of the loop cycle.
struct OscilloscopeColumn
{
    float min = 0.0f;
    float max = 0.0f;
    float valid = 0.0f; // 1 once written, 0 while cleared
};
