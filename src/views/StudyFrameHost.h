// What a study window needs from the main window around it: the tool bar's
// combo boxes that the active study fills, the cursor read-out pane, the
// enabling of commands and the one edit of the menu bar made in the
// adjust-settings mode.
#pragma once

#include <string>

struct CStudyCombos;

class CStudyFrameHost {
public:
    virtual ~CStudyFrameHost() = default;

    // Shows the lines and selections the study has just put into its combos.
    virtual void MirrorCombos(CStudyCombos& combos) = 0;
    // Empties the device, analysis-type and voltage-base combo boxes.
    virtual void ResetCombos() = 0;
    virtual void SetCursorReadout(const std::string& text) = 0;
    virtual void EnableCommand(int id, bool enabled) = 0;
    // Removes the top-level menu at this position of the study menu bar
    // ("&File", "&Edit", "&View", "&Window", "&Support", "&Help").
    virtual void DeleteStudyMenu(int position) = 0;
};
