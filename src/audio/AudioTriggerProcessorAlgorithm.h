#pragma once

// How the audio trigger splits its input into bands before looking for transients.
enum class AudioTriggerProcessorAlgorithm : int
{
    SplitBand = 0, // below and above 500 Hz, the louder flux wins
    ThreeBand = 1, // three bands of a decade each, summed
    EightBand = 2  // eight bands of 1.25 octaves, summed
};
