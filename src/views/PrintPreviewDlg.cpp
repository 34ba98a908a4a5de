/*
 * Stacks the page widgets in a column inside a scroll area, with the buttons below. Printing ends
 * the dialog with kPrintAnswer, which is neither of QDialog's own Accepted and Rejected, so the
 * caller can tell it from closing.
 */
#include "views/PrintPreviewDlg.h"

#include "views/PreviewPage.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>


using Pages = std::vector<std::shared_ptr<CPreviewPrintTarget::Page>>;

CPrintPreviewDlg::CPrintPreviewDlg(const Pages& pages, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Print Preview");
    auto* sheets = new QWidget;
    sheets->setBackgroundRole(QPalette::Dark);
    sheets->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(sheets);
    column->setSpacing(16);
    for (const auto& page : pages) {
        // Made without a parent: adding it to the layout hands it to the sheets widget, and
        // m_pageWidgets only points at it.
        m_pageWidgets.push_back(new CPreviewPage(page));
        column->addWidget(m_pageWidgets.back(), 0, Qt::AlignHCenter);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidget(sheets);
    // Lets the column grow with the window, which keeps the sheets centred.
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);

    auto* buttons = new QDialogButtonBox;
    QPushButton* print = buttons->addButton("Print...", QDialogButtonBox::AcceptRole);
    buttons->addButton("Close", QDialogButtonBox::RejectRole);
    connect(print, &QPushButton::clicked, this, [this] { done(kPrintAnswer); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
    resize(kSheetLength + 80, kSheetLength + 80);
}
