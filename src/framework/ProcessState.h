// Whether a process still runs, for files and folders that carry the id of
// the process that made them, so that what a crashed run left behind can be
// told from what a running one still uses.
#pragma once

// True also for a process of another user, which may not be signalled.
bool IsProcessRunning(long long processId);
