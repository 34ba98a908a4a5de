#include "framework/ProcessState.h"

#include <cerrno>
#include <signal.h>
#include <sys/types.h>

bool IsProcessRunning(long long processId)
{
    if (processId <= 0 || static_cast<pid_t>(processId) != processId)
        return false;
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}
