// One full repaint of a 30-device study into a 1600 x 1000 image, and the
// curve evaluation alone, which every repaint redoes.
#include "testsupport/DemoStudy.h" // the tests' demo study

#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/RecordingDC.h"
#include "views/CurveEvaluator.h"
#include "views/CurvePoints.h"
#include "views/GraphPainter.h"
#include "views/PainterDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

struct FamilyPick {
    const char* file;
    size_t entries;
};

// Fuses, miniature and moulded-case breakers with bands, air breakers with
// electronic trip units, and relays, round-robin until 30 devices.
constexpr std::array<FamilyPick, 7> kFamilies{{
    {"Vellmark/Family/Fuse/VG gG.fam", 17},
    {"Vellmark/Family/MCB/VM type B.fam", 10},
    {"Orsina/Family/MCCB/OTM 250.fam", 3},
    {"Lumet/Family/Relay/LR 151.fam", 5},
    {"Vellmark/Family/MCB/VM type C.fam", 10},
    {"Orsina/Family/ACB/OAB LSIG.fam", 5},
    {"Vellmark/Family/MCB/VM type D.fam", 10},
}};

class BenchStudy {
public:
    BenchStudy() : doc(&combos)
    {
        auto source = std::make_shared<CSourceInstance>();
        source->m_dVoltage = 400.0;
        doc.m_items.Add(source);
        for (int n = 0; n < 30; ++n) {
            const FamilyPick& family = kFamilies[n % kFamilies.size()];
            size_t entry = static_cast<size_t>(n / kFamilies.size()) % family.entries;
            loaded += demo_study::AddDevice(doc, SELVANE_DEMO_LIBRARY, family.file, entry, "D" + std::to_string(n));
        }
        doc.FillDeviceCombo();
    }

    CStudyCombos combos;
    CMainDoc doc;
    int loaded = 0;
};

BenchStudy& Study()
{
    static BenchStudy study;
    return study;
}

void FullDrawGraph(benchmark::State& state)
{
    BenchStudy& study = Study();
    if (study.loaded != 30) {
        state.SkipWithError("the demo library is not built");
        return;
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    GraphViewState view;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CPainterDC dc(painter, DeviceCaps{96, 96, kWidth, kHeight, false});
        GraphPaintResult result = CGraphPainter(study.doc, view).DrawGraph(dc, GraphPaintOptions{});
        benchmark::DoNotOptimize(result);
    }
    // Saved to compare the pixels of one paint with another's.
    if (const char* path = std::getenv("SELVANE_BENCH_PNG"))
        image.save(path);
}
BENCHMARK(FullDrawGraph)->Unit(benchmark::kMillisecond);

// The same paint into the recorder: all but Qt's share of the painting.
void DrawGraphRecorded(benchmark::State& state)
{
    BenchStudy& study = Study();
    if (study.loaded != 30) {
        state.SkipWithError("the demo library is not built");
        return;
    }
    GraphViewState view;
    for (auto _ : state) {
        CRecordingDC dc(DeviceCaps{96, 96, kWidth, kHeight, false});
        GraphPaintResult result = CGraphPainter(study.doc, view).DrawGraph(dc, GraphPaintOptions{});
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(DrawGraphRecorded)->Unit(benchmark::kMillisecond);

void CurveEvaluationAlone(benchmark::State& state)
{
    BenchStudy& study = Study();
    if (study.loaded != 30) {
        state.SkipWithError("the demo library is not built");
        return;
    }
    CRecordingDC dc(DeviceCaps{96, 96, kWidth, kHeight, false});
    GraphViewState view;
    CGraphPainter painter(study.doc, view);
    painter.CalculateLayout(dc, 1.0);
    std::vector<double> currents = CCurvePoints::SampleCurrents(view.layout, painter.LowestCurveCurrent());
    size_t samples = 0;
    for (auto _ : state) {
        for (const CObArray::Element& item : study.doc.m_items) {
            auto device = std::dynamic_pointer_cast<CDeviceInstance>(item);
            int first = -1;
            int second = -1;
            if (!device || study.doc.GetCurveParameters(*device, first, second) == CMainDoc::kNoTimeSetting)
                continue;
            auto times = CCurveEvaluator::Evaluate(*device, currents, first, second);
            samples += times ? times->first.size() : 0;
            benchmark::DoNotOptimize(times);
        }
    }
    state.counters["samples"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kAvgIterations);
}
BENCHMARK(CurveEvaluationAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
