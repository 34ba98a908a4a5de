/*
 * Reads single-line files built byte by byte, compares the loaded records with what was put in,
 * and stores them again to see the same bytes come back. The Load and Store helpers pass
 * containers through an in-memory file, so the tests need no disk. Other tests vary one thing at a
 * time: older schemas must fall back to defaults, while dates out of range, newer schemas, cut-off
 * data and trailing bytes must raise an archive exception. EveryRecord supplies a container with
 * one of each record class for the round trip.
 */
#include "study/CableMaster.h"

#include "DravelinkFileBuilder.h"
#include "framework/ArchiveException.h"
#include "framework/MemFile.h"
#include "study/DeviceInstance.h"
#include "study/SelvaneBusway.h"
#include "study/SelvaneBuswayCF.h"
#include "study/SelvaneBuswayEF.h"
#include "study/SelvaneBuswayTO.h"
#include "study/SelvaneCable.h"
#include "study/SelvaneDistPanel.h"
#include "study/SelvaneGenerator.h"
#include "study/SelvaneLoad.h"
#include "study/SelvaneLoadCenter.h"
#include "study/SelvaneMCC.h"
#include "study/SelvaneMSB.h"
#include "study/SelvaneMotor.h"
#include "study/SelvanePD.h"
#include "study/SelvanePanelBoard.h"
#include "study/SelvaneSource.h"
#include "study/SelvaneTransformer.h"
#include "study/SelvaneUtility.h"
#include "testsupport/StudyBuilders.h"

#include <gtest/gtest.h>

namespace {

using study_test::SingleLineSpec;

std::vector<unsigned char> Store(CCableMaster& container)
{
    CMemFile file;
    container.Store(file);
    return file.GetBytes();
}

// Returns only if the bytes as a whole form one container; otherwise the exception passes through
// to the test, which checks its type.
std::unique_ptr<CCableMaster> Load(std::vector<unsigned char> bytes)
{
    CMemFile file(std::move(bytes));
    auto container = std::make_unique<CCableMaster>();
    container->Load(file);
    return container;
}

template <class T>
std::shared_ptr<T> ElementAt(const CCableMaster& container, size_t index)
{
    return DynamicDowncast<T>(container.m_Elements.GetAt(index));
}

TEST(DravelinkFileTest, ReadsASingleLineAndWritesTheSameBytes)
{
    const std::vector<unsigned char> bytes = SingleLineSpec().Build();
    std::unique_ptr<CCableMaster> container = Load(bytes);
    EXPECT_EQ(container->m_strTitle, "Job title");
    EXPECT_EQ(container->m_strProjectReference, "P1");
    EXPECT_EQ(container->m_strEngineer, "Eng");
    EXPECT_EQ(container->m_dtCreated.m_dt, 45000.5);
    EXPECT_EQ(container->m_nFocusId, 7);
    ASSERT_EQ(container->m_Elements.GetSize(), 4u);
    EXPECT_EQ(ElementAt<CSelvaneLoad>(*container, 0)->m_strName, "Load 1");
    std::shared_ptr<CSelvaneCable> cable = ElementAt<CSelvaneCable>(*container, 1);
    ASSERT_TRUE(cable);
    EXPECT_EQ(cable->m_strSize, "95mm2");
    EXPECT_EQ(cable->m_nParallel, 2);
    EXPECT_EQ(cable->m_dDesignCurrent, 180.0);
    std::shared_ptr<CSelvanePD> device = ElementAt<CSelvanePD>(*container, 2);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->m_strManufacturer, "BS Devices");
    EXPECT_EQ(device->m_strFamily, "Fuses\\gG");
    EXPECT_EQ(device->m_strRating, "63");
    EXPECT_EQ(device->m_nId, 7);
    EXPECT_TRUE(device->m_DeviceInstances.IsEmpty());
    EXPECT_EQ(ElementAt<CSelvaneSource>(*container, 3)->m_dRating, 10000000.0);

    // The expected bytes come from the builder and not from Store, so an error made alike in Load
    // and Store still shows.
    EXPECT_EQ(Store(*container), bytes);
}

TEST(DravelinkFileTest, OlderRecordsTakeTheDefaultsOfTheFieldsTheyLack)
{
    SingleLineSpec spec;
    spec.schema = 1;
    spec.cableSchema = 1;
    std::unique_ptr<CCableMaster> container = Load(spec.Build());
    // Schema 1 of the container ends before the focus, so the value is -1. The cable at schema 1
    // stops after its phases, hence its two defaults below.
    EXPECT_EQ(container->m_nFocusId, -1);
    ASSERT_EQ(container->m_Elements.GetSize(), 4u);
    std::shared_ptr<CSelvaneCable> cable = ElementAt<CSelvaneCable>(*container, 1);
    EXPECT_EQ(cable->m_dDesignCurrent, 1.0);
    EXPECT_EQ(cable->m_strArrangement, "");

    ByteBuilder busway;
    // The 250 is the last field here; schema 1 has no phases, so they default to 3.
    busway.NewClass("CSelvaneBusway", 1).Str("B1").Str("a").Str("b").Str("c").Double(250.0);
    auto oldBusway = std::dynamic_pointer_cast<CSelvaneBusway>(study_test::LoadTagged(busway.Get()));
    ASSERT_TRUE(oldBusway);
    EXPECT_EQ(oldBusway->m_nPhases, 3);
    EXPECT_EQ(oldBusway->m_dRating, 250.0);

    ByteBuilder motor;
    motor.NewClass("CSelvaneMotor", 1).Str("M1");
    auto oldMotor = std::dynamic_pointer_cast<CSelvaneMotor>(study_test::LoadTagged(motor.Get()));
    ASSERT_TRUE(oldMotor);
    EXPECT_EQ(oldMotor->m_strName, "M1");
    EXPECT_EQ(oldMotor->m_dRating, 11000.0);
    EXPECT_EQ(oldMotor->m_dEfficiency, 0.912);

    ByteBuilder device;
    // The Word(0), which says that no device is embedded, follows the two currents directly, as
    // schema 1 has no identifier between them.
    device.NewClass("CSelvanePD", 1).Str("Q1").Str("").Str("").Str("").Double(1.0).Double(2.0).Word(0);
    auto oldDevice = std::dynamic_pointer_cast<CSelvanePD>(study_test::LoadTagged(device.Get()));
    ASSERT_TRUE(oldDevice);
    EXPECT_EQ(oldDevice->m_nId, -1);
    EXPECT_EQ(oldDevice->m_dIef, 2.0);
}

TEST(DravelinkFileTest, RefusesDatesBeforeAnyExchangeAndNewerSchemas)
{
    struct Case {
        const char* name;
        SingleLineSpec spec;
        bool accepted;
    };
    auto spec = [](double created, int32_t status, int32_t schema, uint16_t cableSchema) {
        SingleLineSpec s;
        s.created = created;
        s.createdStatus = status;
        s.schema = schema;
        s.cableSchema = cableSchema;
        return s;
    };
    // Dates are day numbers with the time as a fraction, so 32875.0 and 32875.5 are midnight and
    // noon of one day and the limit lies between them. NaN needs its own case because it compares
    // false with any limit. The schemas 3 and 4 in the last two cases are each one above what the
    // builder writes by default.
    const Case cases[] = {
        {"2 January 1990, 00:00", spec(32875.0, 0, 2, 3), false},
        {"noon that day", spec(32875.5, 0, 2, 3), true},
        {"invalid status", spec(45000.0, 1, 2, 3), false},
        {"null status", spec(45000.0, 2, 2, 3), false},
        {"NaN", spec(std::numeric_limits<double>::quiet_NaN(), 0, 2, 3), false},
        {"newer container", spec(45000.0, 0, 3, 3), false},
        {"newer cable", spec(45000.0, 0, 2, 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.accepted)
            EXPECT_NO_THROW(Load(c.spec.Build()));
        else
            EXPECT_THROW(Load(c.spec.Build()), CArchiveException);
    }
}

TEST(DravelinkFileTest, EveryTruncationIsRefusedAsAnArchiveFailure)
{
    const std::vector<unsigned char> bytes = SingleLineSpec().Build();
    // Tries every length from an empty file to one byte short. The full length is left out because
    // it loads; another exception type, or none, fails the case.
    for (size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(Load({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)}), CArchiveException);
    }
}

TEST(DravelinkFileTest, BytesAfterTheContainerAreRefused)
{
    std::vector<unsigned char> bytes = SingleLineSpec().Build();
    // One zero byte is enough: Load must use up the file exactly.
    bytes.push_back(0);
    EXPECT_THROW(Load(bytes), CArchiveException);
}

// Every record class with values other than its defaults, and a device
// carried whole, as the discrimination file holds it.
std::unique_ptr<CCableMaster> EveryRecord()
{
    auto container = std::make_unique<CCableMaster>();
    container->m_strNotes = "n";
    // The same number as the identifier given to the device further down.
    container->m_nFocusId = 3;
    auto utility = std::make_shared<CSelvaneUtility>();
    utility->m_nConnection = 5;
    auto generator = std::make_shared<CSelvaneGenerator>();
    generator->m_dCurrent = 2500.0;
    auto source = std::make_shared<CSelvaneSource>();
    source->m_strName = "S";
    auto transformer = std::make_shared<CSelvaneTransformer>();
    transformer->m_dFirstValue = 1.5;
    // This does not fit in 16 bits, so a code stored too narrowly would not survive the round
    // trip.
    transformer->m_nConnection = 0x20002;
    auto cable = std::make_shared<CSelvaneCable>();
    cable->m_strArrangement = "2 x 3c";
    auto busway = std::make_shared<CSelvaneBusway>();
    busway->m_nPhases = 1;
    auto motor = std::make_shared<CSelvaneMotor>();
    motor->m_nStartingMethod = 2;
    auto device = std::make_shared<CSelvanePD>();
    device->m_nId = 3;
    device->m_DeviceInstances.Add(study_test::MakeBreakerInstance("Q3"));
    // The order counts: the round-trip test looks up the transformer at index 3 and the device at
    // index 7. The element type is spelled out because the pointers are of different classes, from
    // which no common list type can be deduced.
    for (const CObArray::Element& element : std::initializer_list<CObArray::Element>{
             utility, generator, source, transformer, cable, busway, motor, device,
             std::make_shared<CSelvaneBuswayCF>(), std::make_shared<CSelvaneBuswayEF>(),
             std::make_shared<CSelvaneBuswayTO>(), std::make_shared<CSelvaneDistPanel>(),
             std::make_shared<CSelvaneLoad>(), std::make_shared<CSelvaneLoadCenter>(),
             std::make_shared<CSelvaneMCC>(), std::make_shared<CSelvaneMSB>(), std::make_shared<CSelvanePanelBoard>()})
        container->m_Elements.Add(element);
    return container;
}

TEST(DravelinkFileTest, EveryRecordClassRoundTrips)
{
    std::unique_ptr<CCableMaster> written = EveryRecord();
    const std::vector<unsigned char> bytes = Store(*written);
    std::unique_ptr<CCableMaster> read = Load(bytes);
    ASSERT_EQ(read->m_Elements.GetSize(), written->m_Elements.GetSize());
    // The last nine records keep their defaults, so their class is the main thing that tells them
    // apart.
    for (size_t i = 0; i < read->m_Elements.GetSize(); ++i)
        EXPECT_EQ(read->m_Elements.GetAt(i)->GetRuntimeClass(), written->m_Elements.GetAt(i)->GetRuntimeClass());
    EXPECT_EQ(ElementAt<CSelvaneTransformer>(*read, 3)->m_dFirstValue, 1.5);
    auto device = ElementAt<CSelvanePD>(*read, 7);
    ASSERT_EQ(device->m_DeviceInstances.GetSize(), 1u);
    EXPECT_EQ(DynamicDowncast<CDeviceInstance>(device->m_DeviceInstances.GetAt(0))->m_strReference, "Q3");
    // Storing the copy again covers the stored fields that are not compared one by one above.
    EXPECT_EQ(Store(*read), bytes);
}

TEST(DravelinkFileTest, SuppliesStartWithTheRatedCurrentOfTheirRating)
{
    // The utility's figure is 10 MVA at 400 V: 10000000 / (1.732 * 400) = 14433.76 A. The source's
    // is a tenth of it and the generator's a hundredth.
    EXPECT_NEAR(CSelvaneUtility().m_dCurrent, 14433.7567, 1e-3);
    EXPECT_NEAR(CSelvaneGenerator().m_dCurrent, 144.337567, 1e-5);
    EXPECT_NEAR(CSelvaneSource().m_dCurrent, 1443.37567, 1e-4);
    EXPECT_EQ(CSelvaneUtility().m_nConnection, -1);
}

} // namespace
