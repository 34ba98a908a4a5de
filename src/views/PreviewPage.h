// One page of the print preview: its sheet in its own size and orientation.
#pragma once

#include "views/PreviewPrintTarget.h"

#include <QWidget>

#include <memory>

class CPreviewPage : public QWidget {
public:
    explicit CPreviewPage(std::shared_ptr<const CPreviewPrintTarget::Page> page, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const CPreviewPrintTarget::Page> m_page;
};
