/*
 * Builds the PDF path offered for a study and writes it into the print dialog's file field, which
 * is looked up by object name; a dialog without that field is left alone.
 */
#include "views/PrintFileOffer.h"

#include "framework/Document.h"
#include "views/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// Qt's print dialog names its output file field so in its form.
constexpr const char* kOutputFileField = "filename";

} // namespace

QString CPrintFileOffer::For(const CDocument& doc, const QString& documentsFolder)
{
    // Only the last extension is dropped, so a title "a.b.c" gives "a.b.pdf".
    const QString name = QFileInfo(ToQString(doc.GetTitle())).completeBaseName() + ".pdf";
    const QString path = QString::fromStdString(doc.GetPathName());
    const QString folder = path.isEmpty() ? documentsFolder : QFileInfo(path).absolutePath();
    return QDir(folder).filePath(name);
}

QString CPrintFileOffer::For(const CDocument& doc)
{
    return For(doc, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void CPrintFileOffer::OfferIn(QPrintDialog& dialog, const QPrinter& printer, const QString& file)
{
    auto* field = dialog.findChild<QLineEdit*>(kOutputFileField);
    if (!field)
        return;
    const QString last = printer.outputFileName();
    // Only the names are compared: the same name in another folder stays, while a file named after
    // another study gives way to the offer.
    if (!last.isEmpty() && QFileInfo(last).fileName() == QFileInfo(file).fileName())
        return;
    field->setText(file);
}
