// The "Grading Margin" command: a toggle that, when turning the margin on,
// lets the user choose the pair and shows the margin at the current where it
// is smallest.
#pragma once

class CMainDoc;

class CGradingMarginCommand {
public:
    static void Run(CMainDoc& doc);
    // Enabled from two gradable devices on.
    static bool UpdateEnabled(const CMainDoc& doc);
};
