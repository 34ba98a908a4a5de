// The "Display Parameters" command: the study's nine display flags edited in
// their dialog, stored back on OK and the graph redrawn.
#pragma once

class CMainDoc;

class CDisplayParametersCommand {
public:
    static void Run(CMainDoc& doc);
};
