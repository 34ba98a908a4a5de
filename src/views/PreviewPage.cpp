/*
 * Shows one finished sheet unscaled, in a widget fixed at the image's device-independent size, so
 * denser screens do not enlarge it.
 */
#include "views/PreviewPage.h"

#include <QPainter>

CPreviewPage::CPreviewPage(std::shared_ptr<const CPreviewPrintTarget::Page> page, QWidget* parent)
    : QWidget(parent), m_page(std::move(page))
{
    setFixedSize(m_page->sheet.deviceIndependentSize().toSize());
}

void CPreviewPage::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(QPoint(0, 0), m_page->sheet);
}
