/*
 * Joins the bodies of the help pages into one HTML text, lets QTextDocument lay it out and prints
 * it to an A4 PDF. Each page is cut down to its body first, because the joined text has a single
 * html and body element of its own.
 */
#include "ManualWriter.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <stdexcept>

namespace {

constexpr const char* kTitle = "Selvane Manual";

std::string ReadPage(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the help page " + path + ": " + file.errorString().toStdString());
    return file.readAll().toStdString();
}

// Every page after the first begins a new sheet, as it begins a new window in the help.
std::string ManualHtml(const std::vector<std::string>& pages)
{
    std::string html = "<html><body>";
    for (size_t i = 0; i < pages.size(); ++i) {
        html += i == 0 ? "<div>" : "<div style=\"page-break-before: always\">";
        html += CManualWriter::BodyOf(ReadPage(pages[i]));
        html += "</div>";
    }
    return html + "</body></html>";
}

} // namespace

// Tags are matched in any case. For "<body>Hi</body>", start is 5 and end is 8, so two characters
// from position 6 are kept: "Hi".
std::string CManualWriter::BodyOf(const std::string& page)
{
    const QString text = QString::fromStdString(page);
    const qsizetype open = text.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    // Searching for the bracket from the tag onwards skips any attributes the body tag carries.
    const qsizetype start = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open);
    const qsizetype end = text.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
    // Also covers a closing tag that stands before the opening one.
    if (start < 0 || end <= start)
        return page;
    return text.mid(start + 1, end - start - 1).toStdString();
}

void CManualWriter::Write(const std::vector<std::string>& pages, const std::string& manualPath)
{
    QTextDocument document;
    document.setHtml(QString::fromStdString(ManualHtml(pages)));
    document.setMetaInformation(QTextDocument::DocumentTitle, kTitle);
    QPdfWriter writer(QString::fromStdString(manualPath));
    writer.setTitle(kTitle);
    writer.setCreator(kTitle);
    writer.setPageSize(QPageSize(QPageSize::A4));
    document.print(&writer);
    QFile written(QString::fromStdString(manualPath));
    if (!written.exists() || written.size() == 0)
        throw std::runtime_error("cannot write the manual " + manualPath);
}
