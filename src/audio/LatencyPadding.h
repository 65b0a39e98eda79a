#pragma once

// Audio Unit hosts convert the reported latency to seconds and back. Returns the first of 0 to 7
// extra samples for which latency + extra survives that round trip, or 0 when none does.
int findLatencyPadding(int latency, double sampleRate);
