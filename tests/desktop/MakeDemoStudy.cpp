// Writes the demo grading study, built from the demo device library, to a
// study file, so the desktop check can open it from the command line as a
// user would.
#include "testsupport/DemoStudy.h"

#include "study/MainDoc.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LIBRARY-FOLDER STUDY-FILE\n", argv[0]);
        return 2;
    }
    CMainDoc doc;
    if (!demo_study::BuildGradingStudy(doc, argv[1])) {
        std::fprintf(stderr, "the demo library at %s lacks the study's devices\n", argv[1]);
        return 1;
    }
    return doc.OnSaveDocument(argv[2]) ? 0 : 1;
}
