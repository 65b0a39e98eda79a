#pragma once

// Waits of the connect request loop, and the bounds that keep a misbehaving service from holding the
// worker for ever.
struct ConnectWaits
{
    int noConnectionMs = 1000;
    int incompleteMs = 4000;
    int damagedMs = 1000;
    int unknownStatusMs = 1000;
    int holdMs = 10000;
    int maxHoldRounds = 60;
    int connectionTimeoutMs = 30000;
    // A reply that takes longer than this in all is cut off as incomplete.
    int transferTimeoutMs = 60000;
};
