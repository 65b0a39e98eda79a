#pragma once

#include "document/Defs.h"
#include "document/DescribedStateModel.h"
#include "document/InputMonitoringMode.h"
#include "state/SimpleStateModel.h"
#include "state/StateModelTreeLoggingRoot.h"

// What the input-monitoring stage listens to; held per plugin instance, outside the document, as a
// root of modification data of its own.
class InputMonitoringStateModel final
    : public DescribedStateModel<InputMonitoringStateModel, StateModelTreeLoggingRoot<ComplexStateModel>>
{
public:
    static constexpr char const* typeName = "InputMonitoring";

    static void buildClassDescriptor(StateClassBuilder<InputMonitoringStateModel>& builder);

    // The value a plugin instance starts with, set through the modifier.
    void setInstanceValues();

    SimpleStateModel<InputMonitoringMode> mode;
    SimpleStateModel<Defs::InputMonitoringSource> source;
    SimpleStateModel<int> instanceId;
};
