// Puts the program's dialogs behind the seams the core reports through:
// message boxes, numbered error reports and formula failures.
#pragma once

void InstallErrorReporters();
