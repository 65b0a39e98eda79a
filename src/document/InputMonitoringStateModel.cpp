/*
 * Registers the model's three members under their stored names and sets a new instance's starting
 * mode.
 */
#include "document/InputMonitoringStateModel.h"

void InputMonitoringStateModel::buildClassDescriptor(StateClassBuilder<InputMonitoringStateModel>& builder)
{
    builder.addMember("mode", &InputMonitoringStateModel::mode)
        .addMember("source", &InputMonitoringStateModel::source)
        .addMember("instanceId", &InputMonitoringStateModel::instanceId);
}

void InputMonitoringStateModel::setInstanceValues()
{
    // Mode zero goes through the modifier with a default update context.
    mode.getModifier().setValue(static_cast<InputMonitoringMode>(0), StateUpdateContext{});
}
