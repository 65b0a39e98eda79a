#include "DefaultWaves.h"

namespace
{
constexpr int soft = WavePoint::soft;
constexpr int medium = WavePoint::medium;
constexpr int hard = WavePoint::hard;

// Every wave starts at full gain and falls within 32 steps (2 ms of a quarter note at 120 bpm): on the
// beat, without a click, and a one-shot that ends on a wave's start rests at full gain.
constexpr int fall = 32;
constexpr int end = 8192;
} // namespace

// The list order is the editor's: the predefined selection names points by their place in the list,
// its left limit, its right limit and the group it slides (in time order). Start, fall and end come
// last where the selection names none of them.
std::array<DefaultWaves::Points, 16> const& DefaultWaves::all()
{
    static std::array<Points, 16> const waves{{
        // Free Punch: not quite silent, back in a smooth curve by a third of the loop. The selection
        // slides the return between the fall and a late full-gain point.
        {{fall, -0.9f, hard},
         {3000, 1.0f, hard},
         {7000, 1.0f, hard},
         {600, -0.8f, soft},
         {1700, 0.7f, soft},
         {320, -0.9f, hard},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Quick Chain: recovers at once, fast at first and easing in.
        {{fall, -1.0f, hard},
         {1500, 1.0f, hard},
         {6000, 1.0f, hard},
         {450, 0.2f, soft},
         {800, 0.8f, soft},
         {240, -1.0f, hard},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Classic Chain: the pumping swell, back by half the loop.
        {{fall, -1.0f, hard},
         {4200, 1.0f, hard},
         {7400, 1.0f, hard},
         {900, -0.7f, soft},
         {2400, 0.9f, soft},
         {150, -1.0f, hard},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Mids Chain: ducks to a third of the gain only, for parts that must stay present.
        {{fall, -0.4f, hard},
         {3600, 1.0f, hard},
         {7400, 1.0f, hard},
         {800, -0.3f, soft},
         {2200, 0.8f, soft},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Nice & Tight: a short silence, then a steep, rounded return.
        {{fall, -1.0f, hard},
         {2600, 1.0f, hard},
         {7000, 1.0f, hard},
         {700, -0.9f, medium},
         {1500, 0.8f, soft},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Tighter: the same in half the time.
        {{1100, 0.85f, soft},
         {6500, 1.0f, hard},
         {fall, -1.0f, hard},
         {250, -1.0f, hard},
         {800, 0.2f, soft},
         {450, -0.9f, medium},
         {1700, 1.0f, hard},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // High Chain: a shallow, quick dip to half the gain.
        {{fall, 0.0f, hard},
         {3000, 1.0f, hard},
         {7400, 1.0f, hard},
         {500, 0.1f, soft},
         {1800, 0.9f, soft},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Extreme Short: a gap of about 20 ms with a quick rounded return.
        {{fall, -1.0f, hard},
         {6000, 1.0f, hard},
         {380, -1.0f, hard},
         {430, -0.3f, soft},
         {470, 0.6f, soft},
         {520, 1.0f, hard},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Subbass Chain: stays out of a long sub-bass tail and is back just before its one-shot end.
        {{fall, -1.0f, hard},
         {4500, 0.3f, soft},
         {6600, 1.0f, hard},
         {1500, -1.0f, medium},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Subbass Tight: the same, a little shorter.
        {{fall, -1.0f, hard},
         {3600, 0.4f, soft},
         {5400, 1.0f, hard},
         {1200, -1.0f, medium},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Short Kick: silent for a short kick's length, then straight back.
        {{fall, -1.0f, hard},
         {1700, 1.0f, hard},
         {6500, 1.0f, hard},
         {800, -1.0f, medium},
         {1150, 0.6f, soft},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Long Kick: silent for a long, booming kick; the selection sets how long before the return.
        {{fall, -1.0f, hard},
         {0, 1.0f, hard},
         {3900, 1.0f, hard},
         {2400, -1.0f, medium},
         {3000, 0.6f, soft},
         {end, 1.0f, hard}},
        // Reverse Chain: silent for the first part of the loop, then swells up into the next beat.
        {{0, 1.0f, hard},
         {3300, -1.0f, medium},
         {6200, -0.5f, soft},
         {7700, -0.1f, soft},
         {fall, -1.0f, hard},
         {end, 1.0f, hard}},
        // Reverse Long Chain: swells up over the whole loop.
        {{fall, -1.0f, hard},
         {3000, -0.6f, soft},
         {6000, -0.2f, soft},
         {7600, 0.3f, soft},
         {1000, -0.9f, soft},
         {0, 1.0f, hard},
         {end, 1.0f, hard}},
        // Hardstyle Rhythm FX: a hard gate, closed and open by turns on sixteenth notes; the selection
        // slides the second closed step later, fading into it.
        {{4096 - fall, 1.0f, hard},
         {6144, 1.0f, hard},
         {4096, -1.0f, hard},
         {6144 - fall, -1.0f, hard},
         {end, 1.0f, hard},
         {0, 1.0f, hard},
         {fall, -1.0f, hard},
         {2048 - fall, -1.0f, hard},
         {2048, 1.0f, hard}},
        // Weird Rhythm FX: uneven, rounded pulses of different depths; the selection slides the second.
        {{0, 1.0f, hard},
         {2700, -0.7f, medium},
         {1500, 0.7f, soft},
         {4800, -0.3f, soft},
         {3500, 1.0f, hard},
         {fall, -1.0f, hard},
         {1100, -0.9f, medium},
         {5600, -1.0f, hard},
         {6600, 0.8f, medium},
         {end, 1.0f, hard}},
    }};
    return waves;
}
