/*
 * Runs each posted task synchronously and dismisses it straight after.
 */
#include "shell/ImmediateTaskQueue.h"

void ImmediateTaskQueue::post(Task* task)
{
    task->run();
    task->dismiss();
}
