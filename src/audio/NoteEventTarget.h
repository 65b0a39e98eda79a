#pragma once

#include "audio/NoteEvent.h"

// The processor layer that splits slices at note events, as the nodes that make the events see it: a
// host-facing processor that takes note events implements it.
class NoteEventTarget
{
public:
    virtual ~NoteEventTarget() = default;

    // Events at equal positions keep the order in which they were added.
    virtual void addEvent(const NoteEvent& event) = 0;
    // While enabled, only this note number passes; all-notes-off always passes.
    virtual void setNoteFilter(bool enabled, int note) = 0;
};
