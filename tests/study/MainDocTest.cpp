/*
 * Builds studies item by item in m_items, runs FillDeviceCombo, and reads back what its walk down
 * the chain wrote into the items, the voltage levels and the combos. Item order is supply order: a
 * device takes its voltage from what stands before it, while a cable or busbar after it can change
 * its phases and voltage. Adding to m_items computes nothing, so the walk has to follow any direct
 * change. Table tests make a new study for a case where earlier walks would leave a base or values
 * behind. The later tests cover insertion, deletion, saving, view notices and the margin state.
 */
#include "testsupport/StudyBuilders.h"

#include "framework/MessageBox.h"
#include "study/AdjustSettingsMode.h"
#include "study/BusbarInstance.h"
#include "study/CableInstance.h"
#include "study/DBInstance.h"
#include "study/GeneratorInstance.h"
#include "study/LoadInstance.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "study/TransformerInstance.h"
#include "testsupport/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>

using namespace study_test;

namespace {

// Turns a line voltage into a phase voltage: 400 V becomes 230.94 V.
const double kInverseRootThree = 1.0 / std::sqrt(3.0);

// The default connection 3 gives the factor 1/√3 ahead of a single-phase cable, where connection 0
// gives 0.5.
std::shared_ptr<CSourceInstance> Source(double voltage, int32_t connection = 3)
{
    auto source = std::make_shared<CSourceInstance>();
    source->m_dVoltage = voltage;
    source->m_nConnection = connection;
    return source;
}

// The primary voltage keeps the constructor's value until a walk replaces it with the voltage that
// reaches the transformer.
std::shared_ptr<CTransformerInstance> Transformer(double secondary, int32_t winding = 0x40000)
{
    auto transformer = std::make_shared<CTransformerInstance>();
    transformer->m_dSecondaryVoltage = secondary;
    transformer->m_nWinding = winding;
    return transformer;
}

// The phase count acts on the device standing before the cable in the chain.
std::shared_ptr<CCableInstance> Cable(int32_t phases)
{
    auto cable = std::make_shared<CCableInstance>();
    cable->m_nPhases = phases;
    return cable;
}

std::shared_ptr<CBusbarInstance> Busbar(int32_t phases)
{
    auto busbar = std::make_shared<CBusbarInstance>();
    busbar->m_nPhases = phases;
    return busbar;
}

// Fixture with an empty study; a test fills the chain itself and then runs the walk where it needs
// derived values.
class StudyTest : public ::testing::Test {
protected:
    // The breaker has a single capacity row at its rated voltage, so a higher system voltage finds
    // no row. The returned reference lasts as long as the item stays in doc.m_items.
    CDeviceInstance& AddDevice(const std::string& name, double ratedVoltage = 415.0)
    {
        auto device = MakeBreakerInstance(name, ratedVoltage, {{ratedVoltage, 50000.0, 25000.0}});
        doc.m_items.Add(device);
        return *device;
    }
    // The index counts items of the chain, not devices, and must name a device: the cast gives
    // null for anything else.
    CDeviceInstance& DeviceAt(size_t index)
    {
        return *std::dynamic_pointer_cast<CDeviceInstance>(doc.m_items.GetAt(index));
    }

    // Declared before doc, which takes its address: members are built in this order and destroyed
    // in reverse, so the combos outlive the document.
    CStudyCombos combos;
    CMainDoc doc{&combos};
};

// Counts notices and ignores their arguments, so tests can tell one notice from none or from
// several.
class RecordingView : public CDocument::View {
public:
    void OnUpdate(CDocument&, CDocument::View*, intptr_t, CObject*) override { ++updates; }
    int updates = 0;
};

} // namespace

// Chain by index: 0 source, 1 HV, 2 transformer, 3 LV, 4 single-phase cable, 5 Single, 6
// three-phase cable, 7 motor.
TEST_F(StudyTest, ChainWalkCarriesVoltagesAndPhasesDownTheChain)
{
    doc.m_items.Add(Source(11000.0));
    AddDevice("HV", 12000.0);
    doc.m_items.Add(Transformer(400.0));
    AddDevice("LV");
    doc.m_items.Add(Cable(1));
    AddDevice("Single");
    doc.m_items.Add(Cable(3));
    auto motor = std::make_shared<CMotorInstance>();
    doc.m_items.Add(motor);
    doc.FillDeviceCombo();

    // 400 / √3 = 230.94 V, the phase voltage that the single-phase cable leaves for whatever
    // follows it.
    const double reduced = 400.0 * kInverseRootThree;
    struct Expected {
        size_t index;
        double voltage;
        double lineVoltage;
        int32_t phases;
    };
    // The phases come from the cable after the device, the voltage from what has already been
    // passed. That is why Single is back at three phases while still at 230.94 V.
    const Expected expected[] = {
        {1, 11000.0, 11000.0, 3},
        {3, reduced, 400.0, 1}, // fed through the single-phase cable after it
        {5, reduced, 400.0, 3}, // back to three phases, the voltage is not restored
    };
    for (const Expected& e : expected) {
        CDeviceInstance& device = DeviceAt(e.index);
        EXPECT_DOUBLE_EQ(device.m_dVoltage, e.voltage) << device.m_strReference;
        EXPECT_DOUBLE_EQ(device.m_dSystemVoltage, e.lineVoltage) << device.m_strReference;
        EXPECT_EQ(device.m_nPhases, e.phases) << device.m_strReference;
    }
    // Levels are whole line voltages of the source and the transformer; the reduced 230.94 V does
    // not become a level.
    EXPECT_EQ(doc.m_voltageLevels, (std::vector<int32_t>{11000, 400}));
    // 11 kW at pf 0.88 and efficiency 0.912, three phases on the 230 V that reach it.
    EXPECT_DOUBLE_EQ(motor->m_dFullLoadCurrent, 11000.0 / (0.912 * 0.88) / 230 * kInverseRootThree);
    ASSERT_EQ(combos.device.GetCount(), 3);
    // The number stored with a combo line is the item's index in the chain: LV is the second
    // device but item 3.
    EXPECT_EQ(combos.device.GetLines()[1], (CComboModel::Line{"LV", 3}));
}

// The factor depends on three things together: the kind of supply, its connection code and whether
// a cable or a busbar carries the single phase.
TEST_F(StudyTest, SinglePhaseFactorsOfCablesAndBusbars)
{
    struct Case {
        const char* what;
        std::shared_ptr<CObject> supply;
        bool busbar;
        double factor;
    };
    // On 400 V the factors give 346.41 V for √3/2, 230.94 V for 1/√3 and 200 V for 0.5. Bit
    // 0x20000 moves a source of code 0 from 200 V to 346.41 V. Winding 16 is the case where cable
    // and busbar differ.
    const Case cases[] = {
        {"tapped source with option", Source(400.0, 0x20000), false, std::sqrt(3.0) / 2},
        {"tapped source", Source(400.0, 0), false, 0.5},
        {"tapped source, busbar", Source(400.0, 0), true, 0.5},
        {"plain source", Source(400.0, 3), false, kInverseRootThree},
        {"half-voltage transformer, cable", Transformer(400.0, 16), false, 0.5},
        {"half-voltage transformer, busbar", Transformer(400.0, 16), true, kInverseRootThree},
        {"tapped transformer", Transformer(400.0, 6), true, 0.5},
    };
    for (const Case& c : cases) {
        CStudyCombos localCombos;
        CMainDoc study(&localCombos);
        // A transformer case gets a 400 V source ahead of it, so that the walk starts at a supply.
        // The factor still comes from the transformer, the supply nearest to the device.
        if (dynamic_cast<CTransformerInstance*>(c.supply.get()))
            study.m_items.Add(Source(400.0));
        study.m_items.Add(c.supply);
        auto device = MakeBreakerInstance("Q");
        study.m_items.Add(device);
        // The single-phase item goes after the device, since the walk looks ahead to the next item
        // for its phases.
        if (c.busbar)
            study.m_items.Add(Busbar(1));
        else
            study.m_items.Add(Cable(1));
        study.FillDeviceCombo();
        EXPECT_DOUBLE_EQ(device->m_dVoltage, 400.0 * c.factor) << c.what;
        // The line voltage is kept apart from the reduced one and stays at 400 V whatever the
        // factor.
        EXPECT_EQ(device->m_dSystemVoltage, 400.0) << c.what;
        EXPECT_EQ(device->m_nPhases, 1) << c.what;
    }
}

// Holds the system at 400 V and varies only the supply, so that the warning follows from the kind
// of supply and its connection code.
TEST_F(StudyTest, SlashRatingSuitsOnlySomeSupplies)
{
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<CObject>> supply;
        bool warned;
    };
    auto generator = std::make_shared<CGeneratorInstance>();
    // Bit 0x20000 changes the answer for a source of code 0 but not for a transformer of code 6.
    // The same code can also differ by item: 2 suits as a source and is warned about as a
    // transformer.
    const Case cases[] = {
        {"source code 0", {Source(400.0, 0)}, false},
        {"source code 0 with option", {Source(400.0, 0x20000)}, true},
        {"source code 1", {Source(400.0, 1)}, true},
        {"source code 2", {Source(400.0, 2)}, false},
        {"source code 3", {Source(400.0, 3)}, false},
        {"source of an old study (-1)", {Source(400.0, -1)}, true},
        {"generator", {generator}, false},
        {"transformer code 0", {Source(11000.0), Transformer(400.0, 0)}, false},
        {"transformer code 2", {Source(11000.0), Transformer(400.0, 2)}, true},
        {"transformer code 7", {Source(11000.0), Transformer(400.0, 7)}, true},
        {"transformer code 11", {Source(11000.0), Transformer(400.0, 11)}, true},
        {"tapped transformer", {Source(11000.0), Transformer(400.0, 6)}, false},
        {"tapped transformer with option", {Source(11000.0), Transformer(400.0, 6 | 0x20000)}, false},
    };
    for (const Case& c : cases) {
        CStudyCombos localCombos;
        CMainDoc study(&localCombos);
        for (const auto& item : c.supply)
            study.m_items.Add(item);
        // Rated 415 V, slash rated 230/400 V.
        auto device = MakeBreakerInstance("Q", 415.0, {{230.0, 10000.0, 5000.0}, {415.0, 6000.0, 3000.0}}, true);
        study.m_items.Add(device);
        study.FillDeviceCombo();
        // Just the slash bit is tested, so that another warning on the device cannot decide the
        // case.
        EXPECT_EQ((device->m_nWarnings & CDeviceInstance::kWarnSlashRating) != 0, c.warned) << c.what;
        // The capacity is that of the 230 V row, 10000, and not the 6000 of the 415 V row, whether
        // or not the supply suits the slash rating.
        EXPECT_EQ(device->m_dIcu, 10000.0) << c.what;
    }
}

// Two transformers in a row show that the primary voltage is whatever reaches the item: 10000 V
// from the source for the first, 400 V from the first for the second.
TEST_F(StudyTest, TransformerIsCarriedToTheVoltageReachingIt)
{
    doc.m_items.Add(Source(10000.0));
    auto first = Transformer(400.0);
    auto second = Transformer(400.0);
    // Taken before the walk, while the currents still belong to the constructor's 11000 V primary.
    double through = first->m_dThroughFault;
    double earth = first->m_dEarthFault;
    doc.m_items.Add(first);
    doc.m_items.Add(second);
    doc.FillDeviceCombo();
    EXPECT_EQ(first->m_dPrimaryVoltage, 10000.0);
    // The same fault power at a lower voltage needs more current, so going from 11000 V to 10000 V
    // multiplies both fault currents by 1.1.
    EXPECT_DOUBLE_EQ(first->m_dThroughFault, through * 11000.0 / 10000.0);
    EXPECT_DOUBLE_EQ(first->m_dEarthFault, earth * 11000.0 / 10000.0);
    // Full-load current of 1 MVA at the new primary: 1000000 / (√3 × 10000) = 57.74 A.
    EXPECT_DOUBLE_EQ(first->m_dRatedPrimary, 1000000.0 / (std::sqrt(3.0) * 10000.0));
    EXPECT_EQ(second->m_dPrimaryVoltage, 400.0);
    EXPECT_EQ(doc.m_voltageLevels, (std::vector<int32_t>{10000, 400})) << "the second 400 is not repeated";
}

// A zero voltage would end up as a divisor in the scaling and in the current formulas, so the walk
// has to skip those steps and keep the old values.
TEST_F(StudyTest, ZeroVoltagesLeaveDerivedValuesAsTheyWere)
{
    auto source = Source(0.0);
    doc.m_items.Add(source);
    auto transformer = Transformer(0.0);
    double through = transformer->m_dThroughFault;
    double rated = transformer->m_dRatedPrimary;
    doc.m_items.Add(transformer);
    auto motor = std::make_shared<CMotorInstance>();
    // A made-up current that the motor's own formula would not give, so finding 12 afterwards
    // proves that it was not recalculated.
    motor->m_dFullLoadCurrent = 12.0;
    doc.m_items.Add(motor);
    doc.FillDeviceCombo();
    EXPECT_EQ(transformer->m_dThroughFault, through);
    EXPECT_EQ(transformer->m_dRatedPrimary, rated);
    // The stored primary is kept as well: if it became 0, a later walk would have nothing to scale
    // from.
    EXPECT_EQ(transformer->m_dPrimaryVoltage, 11000.0);
    EXPECT_EQ(motor->m_dFullLoadCurrent, 12.0);
    EXPECT_EQ(doc.GetVoltageBaseValue(), CMainDoc::kDefaultVoltageBase) << "callers divide by the base";
    // An empty level list has to give the same default as the zero supply did, so that the base is
    // usable as a divisor before a walk too.
    doc.m_voltageLevels.clear();
    EXPECT_EQ(doc.GetVoltageBaseValue(), CMainDoc::kDefaultVoltageBase);
    // Once the supply has a voltage the currents follow it again.
    doc.FillDeviceCombo();
    source->m_dVoltage = 11000.0;
    doc.FillDeviceCombo();
    // The supply equals the primary that was kept, so the ratio is 1 and the original current
    // stands.
    EXPECT_EQ(transformer->m_dThroughFault, through);
}

// A supply voltage that is no voltage, or a transformer stored without a
// primary voltage, must not leave a value behind that spoils the walks
// after it: once the supply is 11000 V again the transformer shows the
// currents of 1 MVA at 5 %, Z = 11000² × 0.05 / 1e6 = 6.05 Ω,
// I3 = 11000 / (√3 × 6.05) = 1049.73 A, Ief = 0.3849 × I3 = 404.04 A.
TEST_F(StudyTest, UnusableVoltagesLeaveNothingBehindForLaterWalks)
{
    const double kInfinity = std::numeric_limits<double>::infinity();
    // The first three cases spoil the supply and the last two the stored primary. Both reach the
    // same scaling, once as the new voltage and once as the old.
    const struct {
        const char* what;
        double supply;
        double storedPrimary;
    } cases[] = {
        {"a supply of no number", std::nan(""), 11000.0},
        {"an infinite supply", kInfinity, 11000.0},
        {"a negative supply", -400.0, 11000.0},
        {"a transformer stored at 0 V", 11000.0, 0.0},
        {"a transformer stored at no number", 11000.0, std::nan("")},
    };
    for (const auto& c : cases) {
        CStudyCombos localCombos;
        CMainDoc study(&localCombos);
        auto source = Source(c.supply);
        auto transformer = Transformer(400.0);
        transformer->m_dPrimaryVoltage = c.storedPrimary;
        // This works out the currents from the stored primary before a walk has run, which matters
        // in the last two cases, where that primary is 0 or no number.
        transformer->CalcFaultCurrents(); // as opening the study does
        study.m_items.Add(source);
        study.m_items.Add(transformer);
        study.FillDeviceCombo();
        // The second walk must reach the right values from whatever the first one left in the same
        // transformer.
        source->m_dVoltage = 11000.0;
        study.FillDeviceCombo();
        EXPECT_EQ(transformer->m_dPrimaryVoltage, 11000.0) << c.what;
        EXPECT_NEAR(transformer->m_dThroughFault, 1049.73, 0.005) << c.what;
        EXPECT_NEAR(transformer->m_dEarthFault, 404.04, 0.005) << c.what;
        // 1000000 / (√3 × 11000) = 52.486 A.
        EXPECT_NEAR(transformer->m_dRatedPrimary, 52.486, 0.0005) << c.what;
    }
}

// Sets the electrical values by hand and calls UpdateDeviceWarnings directly. The device is not in
// the chain, so no walk can overwrite them.
TEST_F(StudyTest, DeviceWarnings)
{
    struct Case {
        const char* what;
        int32_t analysis;
        double voltage;
        double pscc;
        double ief;
        bool earthSetting;
        int32_t warnings;
    };
    // The warnings are bits that add up: 1 for fault capacity, 2 for a missing earth setting, 4
    // for voltage. At 416 V bit 1 joins bit 4 although Pscc is 0, as it does below for a device
    // without known capacity. Overcurrent analysis looks at Pscc and earth-fault analysis at Ief,
    // which is why 99999 passes with the earth setting present.
    const Case cases[] = {
        {"within its ratings", CMainDoc::kOvercurrent, 400.0, 40000.0, 0.0, false, 0},
        {"Pscc above Icu", CMainDoc::kOvercurrent, 400.0, 60000.0, 0.0, false, 1},
        {"voltage above rating", CMainDoc::kOvercurrent, 416.0, 0.0, 0.0, false, 1 | 4},
        {"half-volt allowance", CMainDoc::kOvercurrent, 415.5, 0.0, 0.0, false, 0},
        {"Ief above Icu, no earth setting", CMainDoc::kEarthFault, 400.0, 0.0, 60000.0, false, 1 | 2},
        {"earth setting present", CMainDoc::kEarthFault, 400.0, 99999.0, 100.0, true, 0},
        {"any other analysis type", 3, 400.0, 99999.0, 99999.0, false, 0},
    };
    for (const Case& c : cases) {
        doc.SetAnalysisType(c.analysis);
        auto device = MakeBreakerInstance("Q");
        // A variable named TE is what makes the device count as having an earth setting; its value
        // of 0 plays no part.
        if (c.earthSetting)
            device->m_Variables.Add(std::make_shared<CVariable>("TE", 0.0));
        device->m_dVoltage = c.voltage;
        device->m_dPscc = c.pscc;
        device->m_dIef = c.ief;
        doc.UpdateDeviceWarnings(*device, true);
        EXPECT_EQ(device->m_nWarnings, c.warnings) << c.what;
    }
    CDeviceInstance noLibrary;
    doc.SetAnalysisType(CMainDoc::kOvercurrent);
    doc.UpdateDeviceWarnings(noLibrary, true);
    // An unknown capacity is reported like one that is too small, even with a fault level of 0.
    EXPECT_EQ(noLibrary.m_nWarnings, CDeviceInstance::kWarnFaultCapacity) << "no capacity known";
}

// Checks which variables supply the curve times: a nominal time, or the two edges of a tolerance
// band.
TEST_F(StudyTest, CurveParametersChooseTheTimeSettings)
{
    // A result of 0 means no curve, 1 the overcurrent settings and 2 the earth settings. second is
    // -1 when a single nominal time is used, and both indices are -1 when there is no curve.
    struct Case {
        const char* what;
        std::vector<const char*> names;
        int32_t analysis;
        BYTE bands;
        bool disableOC;
        bool disableEF;
        int result;
        int first;
        int second;
    };
    // Indices count from 1: "I" is always first.
    const Case cases[] = {
        {"nominal curve", {"T"}, 1, 1, false, false, 1, 1, -1},
        {"band", {"T", "T_1", "T_2"}, 1, 1, false, false, 1, 2, 3},
        {"band shown as nominal", {"T", "T_1", "T_2"}, 1, 0, false, false, 1, 1, -1},
        {"half a band", {"T_1"}, 1, 1, false, false, 0, -1, -1},
        {"overcurrent disabled", {"T"}, 1, 1, true, false, 0, -1, -1},
        {"earth band", {"T", "TE", "TE_1", "TE_2"}, 2, 1, false, false, 2, 3, 4},
        {"earth nominal", {"T", "TE"}, 2, 1, false, false, 2, 2, -1},
        {"earth disabled falls back", {"T", "TE"}, 2, 1, false, true, 1, 1, -1},
        {"earth settings unused in overcurrent", {"TE"}, 1, 1, false, false, 0, -1, -1},
        {"no earth setting falls back", {"T"}, 2, 1, false, false, 1, 1, -1},
    };
    for (const Case& c : cases) {
        CDeviceInstance device;
        // Takes index 0, so a T added next has index 1. In the earth band case T, TE, TE_1 and
        // TE_2 become 1 to 4, and the band is 3 and 4.
        device.m_Variables.Add(std::make_shared<CVariable>("I", 0.0));
        for (const char* name : c.names)
            device.m_Variables.Add(std::make_shared<CVariable>(name, 0.0));
        device.m_bDisableOC = c.disableOC;
        device.m_bDisableEF = c.disableEF;
        doc.SetAnalysisType(c.analysis);
        doc.m_bToleranceBands = c.bands;
        // 99 is no possible answer here, so a case without a curve also proves that both outputs
        // are written.
        int first = 99;
        int second = 99;
        EXPECT_EQ(doc.GetCurveParameters(device, first, second), c.result) << c.what;
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
    }
}

TEST_F(StudyTest, CountsAndNames)
{
    doc.m_items.Add(Source(400.0));
    CDeviceInstance& first = AddDevice("Device 1");
    AddDevice("Device 3");
    doc.m_items.Add(std::make_shared<CLoadInstance>());
    doc.m_items.Add(Transformer(400.0));
    EXPECT_EQ(doc.CountDevices(), 2);
    EXPECT_EQ(doc.CountLoads(), 1);
    EXPECT_EQ(doc.CountTransformers(), 1);
    EXPECT_EQ(doc.CountMotors(), 0);
    // The result is the item's index, counting the source at 0. The comparison respects case,
    // unlike IsReferenceTaken.
    EXPECT_EQ(doc.FindDevice("Device 3"), 2);
    EXPECT_EQ(doc.FindDevice("device 3"), -1);
    // The lowest free number is used: 1 is taken and 2 is free, although 3 is in use.
    EXPECT_EQ(doc.MakeUniqueName("Device"), "Device 2");
    // The source counts under the word Source without a test having named it.
    EXPECT_TRUE(doc.IsNameInUse("Source"));
    EXPECT_TRUE(doc.IsNameInUse("")) << "the load and the unnamed transformer have empty names";

    // The first device can now be graded through its earth setting alone, while the second keeps
    // just its overcurrent curve.
    first.m_bDisableOC = 1;
    first.m_Variables.Add(std::make_shared<CVariable>("TE", 0.0));
    doc.SetAnalysisType(CMainDoc::kOvercurrent);
    EXPECT_EQ(doc.CountGradingDevices(), 1);
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    // The second device has no TE but still counts, because earth-fault analysis falls back to the
    // overcurrent settings.
    EXPECT_EQ(doc.CountGradingDevices(), 2);
    // A type that is neither of the two analyses leaves no device to grade.
    doc.SetAnalysisType(0);
    EXPECT_EQ(doc.CountGradingDevices(), 0);
}

TEST_F(StudyTest, EmptyNameIsInUseOnlyWithUnnamedItems)
{
    doc.m_items.Add(Source(400.0));
    AddDevice("Q1");
    EXPECT_FALSE(doc.IsNameInUse(""));
    const std::shared_ptr<CObject> unnamed[] = {
        std::make_shared<CGeneratorInstance>(), std::make_shared<CBusbarInstance>(),
        std::make_shared<CDBInstance>(), std::make_shared<CLoadInstance>(), std::make_shared<CMotorInstance>(),
    };
    // Each item stands alone in its study, so no other item can be the one that supplies the empty
    // name.
    for (const auto& item : unnamed) {
        CMainDoc study(&combos);
        study.m_items.Add(item);
        EXPECT_TRUE(study.IsNameInUse("")) << item->GetRuntimeClass()->GetName();
    }
}

// The check ignores case and leaves out the item being renamed, so a device may change F1 to f1.
TEST_F(StudyTest, AReferenceIsTakenWhenAnyOtherItemCarriesIt)
{
    doc.m_items.Add(Source(400.0));
    CDeviceInstance& fuse = AddDevice("F1");
    auto motor = std::make_shared<CMotorInstance>();
    motor->m_strReference = "Pump";
    doc.m_items.Add(motor);
    // No reference is set on this generator, yet the word Generator counts as taken for other
    // items.
    auto generator = std::make_shared<CGeneratorInstance>();
    doc.m_items.Add(generator);
    struct Case {
        const char* reference;
        const CObject* renamed;
        bool taken;
    };
    // A null item stands for one that is not in the chain yet, so nothing is left out of the
    // comparison.
    for (const Case& c : {Case{"F1", nullptr, true}, Case{"f1", motor.get(), true}, Case{"F1", &fuse, false},
                          Case{"f1", &fuse, false}, Case{"PUMP", &fuse, true}, Case{"Generator", &fuse, true},
                          Case{"Source", motor.get(), true}, Case{"F2", nullptr, false}})
        EXPECT_EQ(doc.IsReferenceTaken(c.reference, c.renamed), c.taken) << c.reference;
}

// GetSupplyVoltage stops before the given item and GetVoltageAt includes it. For the transformer
// at index 2 the first gives 11000 and the second 400.
TEST_F(StudyTest, SupplyVoltageUpToAnItem)
{
    EXPECT_EQ(doc.GetVoltageAt(0), 0) << "empty study";
    doc.m_items.Add(Source(11000.0));
    AddDevice("HV");
    // The fraction shows that the result is cut and not rounded: 400.6 V gives 400.
    doc.m_items.Add(Transformer(400.6));
    AddDevice("LV");
    EXPECT_EQ(doc.GetSupplyVoltage(2), 11000);
    EXPECT_EQ(doc.GetSupplyVoltage(0), 400) << "the whole chain, truncated";
    EXPECT_EQ(doc.GetVoltageAt(1), 11000);
    EXPECT_EQ(doc.GetVoltageAt(2), 400);
    // Negative indices differ: -1 gives 0, while -2 gives the voltage at the end of the chain.
    EXPECT_EQ(doc.GetVoltageAt(-1), 0);
    EXPECT_EQ(doc.GetVoltageAt(-2), 400);
    EXPECT_EQ(doc.GetVoltageAt(4), 0) << "beyond the items";
}

TEST_F(StudyTest, InsertionRules)
{
    doc.m_items.Add(Source(400.0));
    // The margin is shown first, so that the insertion below has something to hide.
    doc.ShowMarginAt(doc.m_dMarginCurrent);
    RecordingView view;
    doc.AddView(&view);
    EXPECT_EQ(doc.InsertMotorItem(std::make_shared<CMotorInstance>()), 0);
    EXPECT_EQ(doc.IsMarginShown(), 0);
    EXPECT_EQ(view.updates, 1);
    // A refused insertion returns 1 and leaves both the items and the views alone, hence the
    // update count stays at 1.
    EXPECT_EQ(doc.InsertMotorItem(std::make_shared<CMotorInstance>()), 1) << "one motor at most";
    EXPECT_EQ(doc.m_items.GetSize(), 2u);
    EXPECT_EQ(view.updates, 1);

    auto device = MakeBreakerInstance("Q1");
    // Index -1 means at the end, but a motor there stays last, so the device goes in before it.
    EXPECT_EQ(doc.InsertDeviceItem(device, -1), 0);
    EXPECT_EQ(doc.m_items.GetAt(1), device) << "before the trailing motor";
    auto head = MakeBreakerInstance("Q0");
    // Index 0 puts a device ahead of the source, where the walk feeds it from the voltage base.
    EXPECT_EQ(doc.InsertDeviceItem(head, 0), 0);
    EXPECT_EQ(doc.m_items.GetAt(0), head);

    // Items: Q0, source, Q1, motor.
    auto transformer = Transformer(400.0);
    // The transformer goes in after the item at the given index: with 1 it follows the source and
    // lands at 2.
    EXPECT_EQ(doc.InsertTransformerItem(transformer, 1), 0);
    EXPECT_EQ(doc.m_items.GetAt(2), transformer);
    auto last = Transformer(400.0);
    // The chain now has five items, so 4 is the motor's index, and the transformer is added behind
    // the motor at 5.
    EXPECT_EQ(doc.InsertTransformerItem(last, 4), 0);
    EXPECT_EQ(doc.m_items.GetAt(5), last) << "at the last index: appended";
    // Both devices are listed without a call to FillDeviceCombo here, so the insertions refresh
    // the combo themselves.
    EXPECT_EQ(combos.device.GetCount(), 2);
}

TEST_F(StudyTest, DeletingAndRemovingRefuseIndicesOutsideTheItems)
{
    doc.m_items.Add(Source(400.0));
    AddDevice("Q1");
    doc.m_nSelected = 1;
    // 2 equals the item count, the first index past the end; -1 has no special meaning here,
    // unlike in insertion.
    for (int index : {-1, 2, 99}) {
        EXPECT_EQ(doc.DeleteItem(index), 1);
        EXPECT_EQ(doc.RemoveItem(index), 1);
    }
    EXPECT_EQ(doc.m_items.GetSize(), 2u);
    // A weak pointer does not keep the device alive, so expired() proves that the array held the
    // last reference and that deleting gave it up.
    std::weak_ptr<CObject> device = doc.m_items.GetAt(1);
    EXPECT_EQ(doc.DeleteItem(1), 0);
    EXPECT_TRUE(device.expired());
    // The selection is an item index, so it is cleared rather than left pointing at a place that
    // is gone.
    EXPECT_EQ(doc.m_nSelected, -1);
    EXPECT_EQ(doc.RemoveItem(0), 0);
    EXPECT_TRUE(doc.m_items.IsEmpty());
}

// Two names that differ only in case show the order of the search: exact match first, then the
// first match without regard to case.
TEST_F(StudyTest, DeviceComboReselectsByName)
{
    doc.m_items.Add(Source(400.0));
    AddDevice("fuse");
    AddDevice("FUSE");
    doc.FillDeviceCombo(std::string("FUSE"));
    EXPECT_EQ(doc.m_nSelected, 2) << "the exact name wins over one that differs in case";
    doc.FillDeviceCombo();
    EXPECT_EQ(doc.m_nSelected, 2) << "the current line stays selected";
    // Fuse matches neither name exactly, so the earlier of the two, item 1, is taken.
    doc.FillDeviceCombo(std::string("Fuse"));
    EXPECT_EQ(doc.m_nSelected, 1);
    // An unknown name clears the selection in the document and in the combo together.
    doc.FillDeviceCombo(std::string("nothing"));
    EXPECT_EQ(doc.m_nSelected, -1);
    EXPECT_EQ(combos.device.GetCurSel(), CComboModel::kNone);

    doc.m_nSelected = 0; // the source: not a device
    doc.SelectCurrentDevice();
    EXPECT_EQ(doc.m_nSelected, -1);
    doc.m_nSelected = 2;
    doc.SelectCurrentDevice();
    EXPECT_EQ(combos.device.GetCurrentText(), "FUSE");
}

// The base is stored as an index into the levels, and a walk rebuilds that list. The old voltage
// is therefore compared with the new levels to find the index again.
TEST_F(StudyTest, VoltageBaseMovesToTheClosestLevel)
{
    doc.m_items.Add(Source(11000.0));
    auto transformer = Transformer(400.0);
    doc.m_items.Add(transformer);
    doc.FillDeviceCombo();
    doc.SetVoltageBase(1); // 400 V chosen
    // The old base of 400 V is 15 V from 415 V and 10600 V from 11000 V, so index 1 is kept and
    // its text changes.
    transformer->m_dSecondaryVoltage = 415.0;
    doc.FillDeviceCombo();
    EXPECT_EQ(doc.GetVoltageBase(), 1);
    EXPECT_EQ(combos.voltageBase.GetCurrentText(), "415");

    // 5700 V is as far from 11000 V as from 400 V: the first level stays.
    transformer->m_dSecondaryVoltage = 400.0;
    // Writing the list directly pretends that the last walk ended with a base of 5700 V. That lies
    // 5300 V from both new levels, and the tie goes to the first.
    doc.m_voltageLevels = {5700};
    doc.SetVoltageBase(0);
    doc.FillDeviceCombo();
    EXPECT_EQ(doc.GetVoltageBase(), 0);
    EXPECT_EQ(combos.voltageBase.GetCurrentText(), "11000");
}

TEST_F(StudyTest, WalkStartsFromTheBaseChosenBeforeIt)
{
    // A device ahead of every supply sees the chosen base, and so does the
    // transformer's primary when nothing before it sets a voltage.
    CDeviceInstance& head = AddDevice("Q0", 12000.0);
    auto transformer = Transformer(400.0);
    doc.m_items.Add(transformer);
    doc.m_items.Add(Source(11000.0));
    doc.FillDeviceCombo();
    EXPECT_EQ(head.m_dVoltage, 400.0) << "the first walk starts from the default level";
    // Levels appear in chain order and not by size: the transformer's 400 V comes before the
    // source's 11000 V.
    EXPECT_EQ(doc.m_voltageLevels, (std::vector<int32_t>{400, 11000}));
    // The choice acts on the next walk, which reads the base before it rebuilds the levels.
    doc.SetVoltageBase(1); // 11000 V chosen
    doc.FillDeviceCombo();
    EXPECT_EQ(head.m_dVoltage, 11000.0);
    EXPECT_EQ(head.m_dSystemVoltage, 11000.0);
    EXPECT_EQ(transformer->m_dPrimaryVoltage, 11000.0);
    EXPECT_EQ(doc.GetVoltageBase(), 1);
}

TEST_F(StudyTest, AnalysisTypeCombo)
{
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    doc.FillAnalysisTypeCombo();
    EXPECT_EQ(combos.analysisType.GetCurrentText(), "Earth Fault");
    // The lines carry the analysis type as their data, so the first line stands for type 1 even
    // though its index is 0.
    EXPECT_EQ(combos.analysisType.GetItemData(0), 1);
    // A damaged study can hold any number here.
    for (int32_t type : {7, 0, INT32_MIN}) {
        doc.SetAnalysisType(type);
        doc.FillAnalysisTypeCombo();
        // A type without a line must leave nothing selected, not the previous Earth Fault line.
        EXPECT_EQ(combos.analysisType.GetCurSel(), CComboModel::kNone) << type;
    }
}

TEST_F(StudyTest, NewStudyHoldsOneSourceAndIsNeverOfferedForSavingWithoutDevices)
{
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_strTitle, "ZELMAR Selvane");
    ASSERT_EQ(doc.m_items.GetSize(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<CSourceInstance>(doc.m_items.GetAt(0)));
    EXPECT_EQ(doc.m_bNoLimitCurve, 1);
    // The level is there at once, so creating the study already runs the walk.
    EXPECT_EQ(doc.m_voltageLevels, (std::vector<int32_t>{11000}));
    EXPECT_EQ(combos.device.GetCount(), 0);
    EXPECT_TRUE(doc.IsModified());

    MessageBoxRecorder recorder;
    // The study is marked as modified, but without a device it counts as empty: no question is
    // asked, the answer is true and the flag is cleared.
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(recorder.Texts().empty());
    EXPECT_FALSE(doc.IsModified());
}

// Nothing here marks the study as modified, so the question comes from its devices alone.
TEST_F(StudyTest, StudyWithDevicesIsAlwaysOfferedForSaving)
{
    doc.SetTitle("Study1");
    doc.m_items.Add(Source(400.0));
    AddDevice("Q1");
    {
        // The recorder answers the message box with Cancel, which must come back as false so that
        // the caller stops closing.
        MessageBoxRecorder recorder({IDCANCEL});
        EXPECT_FALSE(doc.SaveModified());
        EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"Save changes to Study1?"}));
    }
    {
        MessageBoxRecorder recorder({IDNO});
        EXPECT_TRUE(doc.SaveModified());
    }
    {
        // The file system names the study in UTF-8; the message is in the
        // program's text like every other.
        doc.SetPathName("/tmp/\u00DCbersicht.svs");
        MessageBoxRecorder recorder({IDNO});
        EXPECT_TRUE(doc.SaveModified());
        // The path replaces the title once it is set. The literal is split because the b after
        // \xDC would otherwise be read as a further hex digit.
        EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"Save changes to /tmp/\xDC" "bersicht.svs?"}));
    }
    std::string path = testing::TempDir() + "offered.svs";
    // The path has to be set before answering Yes, since that is where the study is written.
    doc.SetPathName(path);
    MessageBoxRecorder recorder({IDYES});
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(doc.IsModified());
    CStudyCombos otherCombos;
    CMainDoc reopened(&otherCombos);
    EXPECT_TRUE(reopened.OnOpenDocument(path));
    // Opening the file again proves that the chain was saved in order: the source at 0 and Q1 at
    // 1.
    EXPECT_EQ(reopened.FindDevice("Q1"), 1);
    std::remove(path.c_str());
}

TEST(StudyAdjustMode, NewStudyIsTitledForAdjustingSettings)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    // The flag is global and OnNewDocument reads it, so it is switched off right after the call
    // and cannot change the title in a later test.
    g_bAdjustSettingsMode = true;
    bool created = doc.OnNewDocument();
    g_bAdjustSettingsMode = false;
    EXPECT_TRUE(created);
    EXPECT_EQ(doc.GetTitle(), "Adjust Settings");
}

TEST_F(StudyTest, ViewsAreToldOfChangesExceptTheOneThatMadeThem)
{
    RecordingView graph;
    RecordingView form;
    doc.AddView(&graph);
    // Adding the same view twice must still give one notice per change, and one RemoveView below
    // must be enough.
    doc.AddView(&graph);
    doc.AddView(&form);
    // The view passed in is the one that made the change, so it is skipped; null, as used below,
    // skips none.
    doc.UpdateAllViews(&form);
    EXPECT_EQ(graph.updates, 1);
    EXPECT_EQ(form.updates, 0);
    doc.RemoveView(&graph);
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(graph.updates, 1);
    EXPECT_EQ(form.updates, 1);
}

// Each operation starts from a study whose settings are all away from what an
// operation resets them to: overcurrent, zoomed by 3 at decades (1, 2), the
// margin shown at 50 A, the 400 V base of two, one gradable device.
TEST_F(StudyTest, EachOperationResetsWhatDependsOnItAndTellsTheViewsOnce)
{
    // The state compared after an operation. The margin current is kept apart from marginShown
    // because hiding the margin leaves the current at 50 A.
    struct Settings {
        bool marginShown;
        double marginCurrent;
        int32_t analysisType;
        int32_t voltageBase;
        int32_t graphMode;
        int32_t offsetX;
        int32_t offsetY;
    };
    // updates is the exact number of notices: 0 for setting a value that is already there, and
    // also for graph mode and offsets, which leave telling the views to the caller.
    struct Case {
        const char* operation;
        std::function<void(CMainDoc&)> run;
        Settings after;
        int updates;
    };
    constexpr int32_t oc = CMainDoc::kOvercurrent;
    constexpr int32_t ef = CMainDoc::kEarthFault;
    // Changing the analysis hides the margin and resets the zoom and offsets, with -2 as the
    // horizontal offset for earth fault and 0 for type 7. Another voltage base hides the margin
    // but leaves the zoom alone. Moving the margin or showing it again tells the views once and
    // changes nothing but the current.
    const Case cases[] = {
        {"earth-fault analysis", [](CMainDoc& d) { d.SetAnalysisType(ef); }, {false, 50, ef, 1, 0, -2, 0}, 1},
        {"a type no file should hold", [](CMainDoc& d) { d.SetAnalysisType(7); }, {false, 50, 7, 1, 0, 0, 0}, 1},
        {"the same analysis", [](CMainDoc& d) { d.SetAnalysisType(oc); }, {true, 50, oc, 1, 3, 1, 2}, 0},
        {"another voltage base", [](CMainDoc& d) { d.SetVoltageBase(0); }, {false, 50, oc, 0, 3, 1, 2}, 1},
        {"the same voltage base", [](CMainDoc& d) { d.SetVoltageBase(1); }, {true, 50, oc, 1, 3, 1, 2}, 0},
        {"chain changed", [](CMainDoc& d) { d.ChainChanged(); }, {false, 50, oc, 1, 3, 1, 2}, 1},
        {"margin hidden", [](CMainDoc& d) { d.HideMargin(); }, {false, 50, oc, 1, 3, 1, 2}, 1},
        {"margin moved", [](CMainDoc& d) { d.MoveMarginTo(80.0); }, {true, 80, oc, 1, 3, 1, 2}, 1},
        {"margin shown again", [](CMainDoc& d) { d.ShowMarginAt(90.0); }, {true, 90, oc, 1, 3, 1, 2}, 1},
        {"one gradable device", [](CMainDoc& d) { d.HideMarginUnlessGradable(); }, {false, 50, oc, 1, 3, 1, 2}, 1},
        {"two gradable devices",
         [](CMainDoc& d) {
             // Added straight to the array, which sends no notice, so the expected count of 0
             // belongs to HideMarginUnlessGradable alone.
             d.m_items.Add(MakeBreakerInstance("Q2"));
             d.HideMarginUnlessGradable();
         },
         {true, 50, oc, 1, 3, 1, 2}, 0},
        {"graph mode", [](CMainDoc& d) { d.SetGraphMode(1); }, {true, 50, oc, 1, 1, 1, 2}, 0},
        {"graph mode beyond the last", [](CMainDoc& d) { d.SetGraphMode(9); }, {true, 50, oc, 1, 3, 1, 2}, 0},
        {"offsets", [](CMainDoc& d) { d.SetOffsets(-1, 4); }, {true, 50, oc, 1, 3, -1, 4}, 0},
    };
    for (const Case& c : cases) {
        CStudyCombos ownCombos;
        CMainDoc study(&ownCombos);
        study.m_items.Add(Source(11000.0));
        study.m_items.Add(MakeBreakerInstance("Q1"));
        study.m_items.Add(Transformer(400.0));
        // The walk gives the levels 11000 and 400 and leaves the base at index 1, the 400 V
        // default, which the table takes as its starting point.
        study.FillDeviceCombo();
        study.SetGraphMode(3);
        study.SetOffsets(1, 2);
        // Comes after the chain is complete and the walk has run, so that the margin is on show
        // when the operation begins.
        study.ShowMarginAt(50.0);
        RecordingView view;
        // Joins after the setup, so that the notices sent by the setup calls are not counted.
        study.AddView(&view);
        c.run(study);
        const Settings& e = c.after;
        EXPECT_EQ(study.IsMarginShown(), e.marginShown) << c.operation;
        EXPECT_EQ(study.m_dMarginCurrent, e.marginCurrent) << c.operation;
        EXPECT_EQ(study.GetAnalysisType(), e.analysisType) << c.operation;
        EXPECT_EQ(study.GetVoltageBase(), e.voltageBase) << c.operation;
        EXPECT_EQ(study.GetGraphMode(), e.graphMode) << c.operation;
        EXPECT_EQ(study.GetOffsetX(), e.offsetX) << c.operation;
        EXPECT_EQ(study.GetOffsetY(), e.offsetY) << c.operation;
        EXPECT_EQ(view.updates, c.updates) << c.operation;
        // Takes the view out before it goes out of scope, which happens before the study declared
        // above it is destroyed.
        study.RemoveView(&view);
    }
}
