// What the two error dialogs share: the caption, the exclamation icon beside
// the message text, and the OK and Help buttons (Help has nothing behind it).
#pragma once

class CErrorRichEdit;
class QDialog;

// Builds the controls into dialog and returns its message text.
CErrorRichEdit* BuildErrorDialogFrame(QDialog& dialog);
// The sound every error dialog plays as it opens.
void PlayErrorDialogSound();
