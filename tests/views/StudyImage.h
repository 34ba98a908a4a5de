// Renders a study's graph into an image as the screen would show it, so that
// tests can look at pixels and a person can look at a PNG.
#pragma once

#include "views/GraphPainter.h"

#include <QImage>

class CMainDoc;

struct StudyImage {
    QImage image;
    GraphViewState state;
    GraphPaintResult result;
};

// At a pixel ratio above 1 the image has that many pixels to each of the
// drawing's, as a scaled screen has.
StudyImage RenderStudy(CMainDoc& doc, int width, int height, int pixelRatio = 1);
