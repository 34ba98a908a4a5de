// One full repaint of a 30-device study into a 1600 x 1000 image, and the
// curve evaluation alone, which every repaint redoes; and the repaint of a
// study whose one device holds all the formulas a file may give it.
#include "testsupport/DemoStudy.h" // the tests' demo study

#include "library/Device.h"
#include "library/FormulaBudget.h"
#include "library/FormulaList.h"
#include "library/FormulaText.h"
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

GraphPaintResult PaintIntoRecorder(CMainDoc& doc, GraphViewState& view)
{
    CRecordingDC dc(DeviceCaps{96, 96, kWidth, kHeight, false});
    return CGraphPainter(doc, view).DrawGraph(dc, GraphPaintOptions{});
}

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
        GraphPaintResult result = PaintIntoRecorder(study.doc, view);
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

// Per-point formulas of one term repeated, each as long as a text may be,
// added to each of the device's records until its formulas cost all that a
// record read from a file may.
void FillFormulaBudget(CDeviceInstance& device, const std::string& term)
{
    for (size_t r = 0; r < device.m_Devices.GetSize(); ++r) {
        std::shared_ptr<CDevice> record = device.GetDevice(r);
        auto list = std::make_shared<CFormulaList>();
        record->AddObject(list);
        size_t cost = DeviceFormulaCost(record->m_objects);
        for (std::string text = "0"; text.size() > 1 || list->m_formulas.empty(); cost += FormulaCost(text)) {
            text = "0";
            while (text.size() + term.size() <= kMaxFormulaTextLength &&
                   cost + FormulaCost(term + text) <= kMaxDeviceFormulaCost)
                text = term + text;
            list->m_formulas.emplace_back("Q" + std::to_string(list->m_formulas.size()), text, true);
        }
    }
    device.m_Variables.RemoveAll();
    device.BuildVariables();
}

// A supply and an air breaker with its trip unit and sensor, each record's
// formulas filled up to the budget with the term.
class CostlyStudy {
public:
    explicit CostlyStudy(const std::string& term) : doc(&combos)
    {
        auto source = std::make_shared<CSourceInstance>();
        source->m_dVoltage = 400.0;
        doc.m_items.Add(source);
        loaded = demo_study::AddDevice(doc, SELVANE_DEMO_LIBRARY, "Orsina/Family/ACB/OAB LSIG.fam", 0, "D");
        if (loaded)
            FillFormulaBudget(*doc.GetDeviceAt(1), term);
        doc.m_nSelected = 1;
        doc.FillDeviceCombo();
    }

    CStudyCombos combos;
    CMainDoc doc;
    bool loaded = false;
};

void CostlyFormulasDrawGraph(benchmark::State& state, const char* term)
{
    CostlyStudy study(term);
    if (!study.loaded) {
        state.SkipWithError("the demo library is not built");
        return;
    }
    GraphViewState view;
    for (auto _ : state) {
        GraphPaintResult result = PaintIntoRecorder(study.doc, view);
        if (result.failedItem >= 0)
            state.SkipWithError("the costly curve failed and was not drawn");
        benchmark::DoNotOptimize(result);
    }
    std::shared_ptr<CDeviceInstance> device = study.doc.GetDeviceAt(1);
    for (size_t r = 0; r < device->m_Devices.GetSize(); ++r)
        state.counters["cost" + std::to_string(r)] =
            static_cast<double>(DeviceFormulaCost(device->GetDevice(r)->m_objects));
}
// The dearest built-in at its highest order, and plain arithmetic.
BENCHMARK_CAPTURE(CostlyFormulasDrawGraph, bessel, "JN(100,I)+")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CostlyFormulasDrawGraph, arithmetic, "I*2+")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CostlyFormulasDrawGraph, maths, "EXP(1/I)+")->Unit(benchmark::kMillisecond);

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
