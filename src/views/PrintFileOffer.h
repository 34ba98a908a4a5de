// The file the print dialog offers when a study goes to a PDF file rather
// than a printer: the study's name with ".pdf", beside the study, or in the
// user's documents folder while the study has never been saved. Qt's own
// offer is "print.pdf" in the home folder, whatever is printed.
#pragma once

#include <QString>

class CDocument;
class QPrintDialog;
class QPrinter;

class CPrintFileOffer {
public:
    static QString For(const CDocument& doc, const QString& documentsFolder);
    // The documents folder of the user running the program.
    static QString For(const CDocument& doc);
    // Fills the dialog's output file with the offer, unless the printer's
    // last output file is one of the same name the user put elsewhere.
    static void OfferIn(QPrintDialog& dialog, const QPrinter& printer, const QString& file);
};
