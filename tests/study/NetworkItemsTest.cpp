/*
 * Checks the network items in two ways: the transformer's fault-current arithmetic, and the bytes
 * that the item classes store and read. The storage tests lay out an archive by hand with
 * ByteBuilder, then either compare it with StoreTagged or read it back through LoadTagged. The
 * schema number given to NewClass decides which fields the reader looks for, so it must change
 * together with the fields that follow it. Each test builds its own objects and depends on no
 * other.
 */
#include "testsupport/ByteBuilder.h"
#include "testsupport/StudyBuilders.h"

#include "framework/ArchiveException.h"
#include "study/BusbarInstance.h"
#include "study/CableInstance.h"
#include "study/DBInstance.h"
#include "study/GeneratorInstance.h"
#include "study/LoadInstance.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace study_test;

namespace {

// Reads one tagged object and casts it to the class the test expects. An object of another class
// turns into null and is reported here, under the caller's test.
template <class T>
std::shared_ptr<T> Load(const ByteBuilder& bytes)
{
    auto object = std::dynamic_pointer_cast<T>(LoadTagged(bytes.Get()));
    EXPECT_TRUE(object);
    return object;
}

} // namespace

// The figures follow from the defaults of 11000 V, 400 V, 1 MVA and 5 %: 1000000 / (√3 × 11000) =
// 52.4864 A rated, and 52.4864 / 0.05 = 1049.7278 A through fault. The earth fault is that times 2
// / (3√3), the factor for winding code 0.
TEST(TransformerInstance, NewTransformerHoldsItsFaultCurrents)
{
    CTransformerInstance transformer;
    EXPECT_NEAR(transformer.m_dThroughFault, 1049.7278, 1e-4);
    EXPECT_NEAR(transformer.m_dEarthFault, 404.0404, 1e-4);
    EXPECT_NEAR(transformer.m_dRatedPrimary, 52.4864, 1e-4);
    EXPECT_NEAR(transformer.m_dSecondaryFault, 28867.513, 1e-3);
}

// The winding code picks a fixed fraction of the three-phase current. With 300 A, code 1 gives two
// thirds (200), code 10 one third (100), code 16 half (150) and code 6 300 / √3, about 173.2.
// Codes outside the table, such as 21 or -1, give zero.
TEST(TransformerInstance, EarthFaultByWindingCode)
{
    const double i3 = 300.0;
    const double kSqrt3 = std::sqrt(3.0);
    // Code → earth-fault current for a three-phase fault current of 300 A.
    const std::pair<int32_t, double> cases[] = {
        {0, 2 * i3 / (3 * kSqrt3)}, {1, 200.0}, {2, 0.0},  {3, 0.0},   {4, 2 * i3 / (3 * kSqrt3)},
        {5, 0.0},  {6, i3 / kSqrt3}, {7, 0.0},  {8, 200.0}, {9, 0.0},  {10, 100.0}, {11, 0.0},
        {12, 200.0}, {13, 0.0},     {14, 100.0}, {15, 300.0}, {16, 150.0}, {17, 300.0}, {18, 150.0},
        {19, 300.0}, {20, 150.0},   {21, 0.0},   {0x7FFF, 0.0}, {-1, 0.0},
    };
    for (auto [code, expected] : cases)
        EXPECT_DOUBLE_EQ(CTransformerInstance::EarthFaultFor(code, i3), expected) << "code " << code;
}

// An earth fault of zero can be a real result: code 2 passes none, yet the currents still count as
// known. HasKnownFaultCurrents must therefore not be judged by the earth fault.
TEST(TransformerInstance, FaultCurrentsUseTheWindingKind)
{
    CTransformerInstance transformer;
    transformer.m_nWinding = 0x40002; // Star-Delta with a Dravelink flag
    transformer.CalcFaultCurrents();
    EXPECT_EQ(transformer.m_dEarthFault, 0.0);
    EXPECT_TRUE(transformer.HasKnownFaultCurrents());
}

TEST(TransformerInstance, FaultCurrentsWithoutImpedanceRatingOrVoltageAreUnknown)
{
    const std::pair<const char*, void (*)(CTransformerInstance&)> cases[] = {
        {"no impedance", [](CTransformerInstance& t) { t.m_dImpedance = 0.0; }},
        {"no rating", [](CTransformerInstance& t) { t.m_dRating = 0.0; }},
        {"no primary voltage", [](CTransformerInstance& t) { t.m_dPrimaryVoltage = 0.0; }},
        {"a negative impedance", [](CTransformerInstance& t) { t.m_dImpedance = -5.0; }},
    };
    // A new transformer already holds 1049.7278 A, so the zeros show that CalcFaultCurrents clears
    // old results when it lacks an input.
    for (const auto& [what, change] : cases) {
        CTransformerInstance transformer;
        change(transformer);
        transformer.CalcFaultCurrents();
        EXPECT_EQ(transformer.m_dThroughFault, 0.0) << what;
        EXPECT_EQ(transformer.m_dEarthFault, 0.0) << what;
        EXPECT_FALSE(transformer.HasKnownFaultCurrents()) << what;
    }
}

TEST(TransformerInstance, StoredFieldOrder)
{
    CTransformerInstance transformer;
    transformer.m_strReference = "T1";
    transformer.m_strDescription = "D";
    // Differs from the 28867.513 a new transformer holds, so the bytes show that the member is
    // stored as it stands.
    transformer.m_dSecondaryFault = 5.0;
    ByteBuilder expected;
    expected.NewClass("CTransformerInstance", 0)
        .Str("T1").Str("D")
        .Double(11000.0).Double(400.0) // primary, secondary voltage
        .Double(1000000.0).Double(5.0) // rating, impedance
        .Double(5.0)                   // secondary fault
        .Int32(0x40000)                  // winding
        .Double(transformer.m_dThroughFault).Double(1.0) // through fault, damage time
        .Double(transformer.m_dRatedPrimary).Double(10.0) // rated primary, inrush multiplier
        .Double(transformer.m_dEarthFault);
    EXPECT_EQ(StoreTagged(transformer), expected.Get());
}

TEST(SupplyItems, SchemaOneRecordsReadWithoutConnectionAndStoreSchemaTwo)
{
    ByteBuilder sourceBytes;
    sourceBytes.NewClass("CSourceInstance", 1).Str("S1").Str("").Double(11000.0).Double(2.5e8).Double(13120.0);
    std::shared_ptr<CSourceInstance> source = Load<CSourceInstance>(sourceBytes);
    // A source made in code has connection 3, so -1 marks a record that never held the field.
    EXPECT_EQ(source->m_nConnection, -1);
    EXPECT_EQ(source->m_strReference, "S1");
    std::vector<unsigned char> stored = StoreTagged(*source);
    // The two-byte new-class tag comes first, so index 2 is the low byte of the schema.
    EXPECT_EQ(stored[2], 2) << "stored again with the current schema";

    ByteBuilder generatorBytes;
    generatorBytes.NewClass("CGeneratorInstance", 1).Str("G1").Str("").Double(400.0).Double(28860.0);
    EXPECT_EQ(Load<CGeneratorInstance>(generatorBytes)->m_nConnection, -1);
}

TEST(SupplyItems, SourceDefaultsInTheirStoredForm)
{
    CSourceInstance source;
    ByteBuilder expected;
    expected.NewClass("CSourceInstance", 2).Str("Source").Str("").Double(11000.0).Double(250000000.0)
        .Double(13120.0).Int32(3);
    EXPECT_EQ(StoreTagged(source), expected.Get());
}

// Each record stops where its old schema stopped. Fields added later must come out with their
// defaults, without the reader asking for bytes that are not there.
TEST(ChainItems, OlderSchemasKeepTheirDefaults)
{
    ByteBuilder motorBytes;
    motorBytes.NewClass("CMotorInstance", 2).Str("M1");
    std::shared_ptr<CMotorInstance> motor = Load<CMotorInstance>(motorBytes);
    EXPECT_EQ(motor->m_strReference, "M1");
    EXPECT_EQ(motor->m_dRating, 11000.0);
    EXPECT_EQ(motor->m_dPowerFactor, 0.88);
    EXPECT_EQ(motor->m_dEfficiency, 0.912);
    EXPECT_EQ(motor->m_nPhases, 3);
    EXPECT_EQ(motor->m_nStartingMethod, CMotorInstance::kDirectOnLine);
    EXPECT_EQ(motor->m_dSubtransientTime, 0.02);
    EXPECT_EQ(motor->m_dStallTime, 15.0);

    ByteBuilder cableBytes;
    // Schema 1 ends after the phases; size, design current and arrangement stay empty or zero.
    cableBytes.NewClass("CCableInstance", 1).Str("C1").Str("text").Str("Cu").Double(16.0).Double(20.0)
        .Int32(2)  // parallel
        .Int32(1); // phases
    std::shared_ptr<CCableInstance> cable = Load<CCableInstance>(cableBytes);
    EXPECT_EQ(cable->m_nParallel, 2);
    EXPECT_EQ(cable->m_nPhases, 1);
    EXPECT_EQ(cable->m_strSize, "");
    EXPECT_EQ(cable->m_dDesignCurrent, 0.0);
    EXPECT_EQ(cable->m_strArrangement, "");

    ByteBuilder busbarBytes;
    busbarBytes.NewClass("CBusbarInstance", 2).Str("B1").Str("a").Str("b").Str("c").Int32(630);
    std::shared_ptr<CBusbarInstance> busbar = Load<CBusbarInstance>(busbarBytes);
    EXPECT_EQ(busbar->m_nRating, 630);
    EXPECT_EQ(busbar->m_nPhases, 3);

    ByteBuilder oneBusbarBytes;
    // A schema 1 busbar has no fields at all, not even a reference.
    oneBusbarBytes.NewClass("CBusbarInstance", 1);
    EXPECT_EQ(Load<CBusbarInstance>(oneBusbarBytes)->m_strReference, "");

    ByteBuilder loadBytes;
    loadBytes.NewClass("CLoadInstance", 1);
    EXPECT_EQ(Load<CLoadInstance>(loadBytes)->m_strReference, "");
}

// Both counts are 32-bit integers, so swapping them would still read without an error. The
// different values 2 and 1 make the order visible.
TEST(ChainItems, CableStoresParallelBeforePhases)
{
    CCableInstance cable;
    cable.m_strReference = "C1";
    cable.m_nParallel = 2;
    cable.m_nPhases = 1;
    cable.m_strSize = "16";
    cable.m_dDesignCurrent = 40.0;
    cable.m_strArrangement = "2x(3x16)";
    ByteBuilder expected;
    expected.NewClass("CCableInstance", 4).Str("C1").Str("").Str("").Double(1.0).Double(1.0)
        .Int32(2).Int32(1).Str("16").Double(40.0).Str("2x(3x16)");
    EXPECT_EQ(StoreTagged(cable), expected.Get());
}

TEST(ChainItems, NewerSchemaThanKnownIsRefused)
{
    ByteBuilder bytes;
    bytes.NewClass("CDBInstance", 3).Str("DB1");
    try {
        LoadTagged(bytes.Get());
        // Reached only if loading did not throw. An exception of another type passes the catch
        // below and also fails the test.
        FAIL() << "no exception";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::badSchema);
    }
}
