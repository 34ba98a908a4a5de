// The small shapes that flag a device's warnings in the study list, one
// shape and colour per warning bit.
#pragma once

#include "views/DC.h"

class CWarningIcons {
public:
    // The bits in the order their notes are listed below the study.
    static constexpr int kNoteOrder[] = {4, 2, 1, 8, 16};

    // x is the right edge of the icon column, y the top of the row.
    static void Draw(CDC& dc, int x, int y, int bits, bool colourOutput);
    // The text of one warning bit's note.
    static const char* NoteText(int bit, bool earthFault);
};
