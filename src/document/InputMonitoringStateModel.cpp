#include "document/InputMonitoringStateModel.h"

void InputMonitoringStateModel::buildClassDescriptor(StateClassBuilder<InputMonitoringStateModel>& builder)
{
    builder.member("mode", &InputMonitoringStateModel::mode)
        .member("source", &InputMonitoringStateModel::source)
        .member("instanceId", &InputMonitoringStateModel::instanceId);
}

void InputMonitoringStateModel::setInstanceValues()
{
    mode.getModifier().setValue(static_cast<InputMonitoringMode>(0), StateUpdateContext{});
}
