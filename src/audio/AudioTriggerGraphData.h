#pragma once

// What the editor's trigger graph shows of the audio trigger.
struct AudioTriggerGraphData
{
    // One point of the graph, covering one or more samples.
    struct Element
    {
        float input = 0.0f;     // the loudest sample the detector heard
        float detection = 0.0f; // the highest value of the detection function
        float onset = 0.0f;     // the onset of largest size: positive accepted, negative rejected
    };
};
