#pragma once

#include "document/Defs.h"
#include "wave_editor/PredefinedSelectionSetup.h"

// The predefined selection of each of the sixteen waves: which of its points the band slides and
// between which of its points. Built once per process, on first use.
namespace PredefinedSelectionTable
{
PredefinedSelectionSetup const& rowFor(Defs::WaveId wave);
}
