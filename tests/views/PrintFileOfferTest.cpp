/*
 * Checks the PDF name offered for printing a study, first as a plain path worked out from the
 * document and then as the text Qt's print dialog shows.
 */
#include "framework/Document.h"
#include "views/PrintFileOffer.h"

#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

TEST(PrintFileOffer, IsTheStudysNameBesideItOrInTheDocumentsFolder)
{
    struct Case {
        const char* path;
        const char* title;
        QString offer;
    };
    const QString documents = QDir::tempPath() + "/Documents";
    // Only the last extension is replaced, so a.b.svs gives a.b.pdf, and the dot in the folder
    // v1.2 is left alone. A study without a path uses its title in the documents folder.
    for (const Case& c : {Case{"/data/studies/Mill feeder.svs", nullptr, "/data/studies/Mill feeder.pdf"},
                          Case{"/data/v1.2/a.b.svs", nullptr, "/data/v1.2/a.b.pdf"},
                          Case{"", "Study3", documents + "/Study3.pdf"}}) {
        CDocument doc;
        if (*c.path)
            doc.SetPathName(c.path);
        else
            doc.SetTitle(c.title);
        EXPECT_EQ(CPrintFileOffer::For(doc, documents), c.offer) << c.path;
    }
}

// The field is Qt's own; the dialog would otherwise offer "print.pdf".
TEST(PrintFileOffer, FillsTheDialogsOutputFileUnlessTheUserMovedThatFile)
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // Found by the object name Qt gives it; the check below stops the test if there is none.
    auto* field = dialog.findChild<QLineEdit*>("filename");
    ASSERT_NE(field, nullptr);
    CPrintFileOffer::OfferIn(dialog, printer, "/data/studies/Mill.pdf");
    EXPECT_EQ(field->text(), "/data/studies/Mill.pdf");

    printer.setOutputFileName("/elsewhere/Mill.pdf");
    QPrintDialog again(&printer);
    CPrintFileOffer::OfferIn(again, printer, "/data/studies/Mill.pdf");
    EXPECT_EQ(again.findChild<QLineEdit*>("filename")->text(), "/elsewhere/Mill.pdf");
    // The same offer left the user's path alone, but an offer for another file replaces it.
    CPrintFileOffer::OfferIn(again, printer, "/data/studies/Other.pdf");
    EXPECT_EQ(again.findChild<QLineEdit*>("filename")->text(), "/data/studies/Other.pdf");
}

} // namespace
