#pragma once

// Where the pointer is relative to a control: not over it (or not tracked), over it, or over it with a
// button held on it.
enum class MouseState : int
{
    normal = 0,
    over = 1,
    down = 2
};
