#pragma once

#include "state/BoolState.h"
#include "wave_editor/WaveSelection.h"

#include <memory>

// Keeps at most one selection box in step with the selection held in the wave's data.
class WaveSelectionController
{
public:
    explicit WaveSelectionController(WaveSelection::Config const& config);
    ~WaveSelectionController();

    // Creates, updates or deletes the box after a change of the wave.
    void updateFromModel();
    // Removes the wave's selection, as one change; the box goes with the resulting update.
    void clearSelection();

    // Replaces the box by a new one that is not yet a selection (a rubber band, or select-all).
    WaveSelection& createSelection();
    void deleteSelection();
    WaveSelection* getSelection() const { return selection.get(); }
    WaveSelection::Config const& getConfig() const { return *config; }

    BoolState selectionActive{false};

private:
    void setActive(bool active);

    WaveSelection::Config const* config;
    std::unique_ptr<WaveSelection> selection;
};
