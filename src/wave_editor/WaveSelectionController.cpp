/*
 * Mirrors the selection held in the wave's data into at most one WaveSelection box.
 * updateFromModel creates the box when selection data appears, passes the data to it on every
 * call, and deletes it once the data is gone. clearSelection only changes the model, so the box
 * stays until updateFromModel next runs. Both createSelection and deleteSelection destroy the old
 * box first.
 */
#include "wave_editor/WaveSelectionController.h"

#include "state/WaveSelectionData.h"
#include "state/WaveStateModel.h"

WaveSelectionController::WaveSelectionController(WaveSelection::Config const& selectionConfig)
    : config(&selectionConfig)
{
}

WaveSelectionController::~WaveSelectionController() = default;

void WaveSelectionController::updateFromModel()
{
    auto const& data = config->model.getData()->selection;
    if (data == nullptr)
    {
        // Deleting also turns selectionActive off. A wave without a selection and without a box
        // needs no change.
        if (selection != nullptr)
            deleteSelection();
        return;
    }
    if (selection == nullptr)
        selection = std::make_unique<WaveSelection>(*this, *config);
    selection->updateFromData(*data);
}

void WaveSelectionController::clearSelection()
{
    WaveStateModel::modify(config->model, [](WaveStateModel& wave)
                           { wave.getModifier().setSelection(nullptr, StateUpdateContext{}); });
}

WaveSelection& WaveSelectionController::createSelection()
{
    // The old box is destroyed before the new one is built, so two boxes never exist at the same
    // time.
    selection.reset();
    selection = std::make_unique<WaveSelection>(*this, *config);
    return *selection;
}

void WaveSelectionController::deleteSelection()
{
    // The flag goes false while the box still exists, before reset destroys it.
    setActive(false);
    selection.reset();
}

void WaveSelectionController::setActive(bool active)
{
    selectionActive.getModifier().setValue(active, selectionActive.getDefaultContext());
}
