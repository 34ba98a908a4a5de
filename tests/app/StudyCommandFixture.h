// A small study for the command tests: a source, a transformer and two
// breakers, with its own combo boxes and a view that counts its updates.
#pragma once

#include "framework/MessageBox.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "study/TransformerInstance.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/StudyBuilders.h"

#include <gtest/gtest.h>

#include <memory>

namespace app_test {

struct UpdateCounter : CDocument::View {
    int updates = 0;
    void OnUpdate(CDocument&, View*, intptr_t, CObject*) override { ++updates; }
};

class StudyCommandTest : public ::testing::Test {
protected:
    StudyCommandTest()
    {
        auto source = std::make_shared<CSourceInstance>();
        source->m_strReference = "Source 1";
        doc.m_items.Add(source);
        doc.m_items.Add(study_test::MakeBreakerInstance("Q1"));
        auto transformer = std::make_shared<CTransformerInstance>();
        transformer->m_strReference = "Transformer 1";
        doc.m_items.Add(transformer);
        doc.m_items.Add(study_test::MakeBreakerInstance("Q2"));
        doc.FillDeviceCombo();
        doc.AddView(&view);
    }
    ~StudyCommandTest() override { doc.RemoveView(&view); }

    // The margin shown before the command under test: its update is not counted.
    void ShowMargin()
    {
        doc.ShowMarginAt(doc.m_dMarginCurrent);
        view.updates = 0;
    }

    CStudyCombos combos;
    CMainDoc doc{&combos};
    UpdateCounter view;
    MessageBoxRecorder messages;
};

} // namespace app_test
