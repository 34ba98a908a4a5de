/*
 * Checks how the three files named by a family entry become device records, and how a failure on
 * the way is reported. The first tests call the static curve check on records built in memory. The
 * fixture writes small files to a library folder and reads them back through ReadEntry, which
 * returns the records, or nothing after a failure. A recorder collects the error reports, so a
 * test can compare both the result and the report.
 */
#include "study/DeviceDataReader.h"

#include "library/FamilyEntry.h"
#include "study/DocumentMessages.h"
#include "study/ErrorReport.h"
#include "testsupport/ErrorReportRecorder.h"
#include "testsupport/SmallDeviceLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CapacityCase {
    const char* name;
    std::vector<double> voltages;
    double ratedVoltage;
    unsigned expected;
};

TEST(DeviceDataReader, ValidatesTheFirstBreakerHeaderCapacityTable)
{
    // A result of 0 means the table is accepted. Voltages may repeat but not fall, and the last
    // must reach the rating: {230, 400, 400} passes at 400 and fails at 415. An empty table has an
    // id of its own.
    const CapacityCase cases[] = {
        {"ascending, last reaches rating", {230, 415, 690}, 690, 0},
        {"repeated voltages allowed", {230, 400, 400}, 400, 0},
        {"last below rating", {230, 400, 400}, 415, kBadCapacityTableId},
        {"decreasing", {400, 230}, 230, kBadCapacityTableId},
        {"negative first", {-1, 415}, 415, kBadCapacityTableId},
        {"not a number", {230, std::nan(""), 415}, 415, kBadCapacityTableId},
        {"empty", {}, 415, kNoCapacityTableId},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDevice device;
        auto header = std::make_shared<CBreakerDeviceHeader>(false, 0.01, 63.0, c.ratedVoltage, 3, false, false);
        for (double voltage : c.voltages)
            header->AddCapacity(voltage, 1.0, 1.0);
        device.AddObject(header);
        EXPECT_EQ(CDeviceDataReader::ValidateCurveData(device), c.expected);
    }
}

TEST(DeviceDataReader, TheFirstHeaderOfAKnownKindDecides)
{
    CDevice controlFirst = *SmallDeviceLibrary::ControlUnit();
    // The appended breaker header has an empty capacity table, which would fail if it were
    // checked. The result stays 0 because the control unit's header comes first.
    controlFirst.AddObject(SmallDeviceLibrary::Breaker({})->m_objects.GetAt(0));
    EXPECT_EQ(CDeviceDataReader::ValidateCurveData(controlFirst), 0u);

    EXPECT_EQ(CDeviceDataReader::ValidateCurveData(*SmallDeviceLibrary::Sensor()), 0u);

    CDevice noHeader;
    // A null element must be passed over, not dereferenced, so the device counts as having no
    // header.
    noHeader.AddObject(nullptr);
    EXPECT_EQ(CDeviceDataReader::ValidateCurveData(noHeader), kNoDeviceHeaderId);
}

class DeviceDataReaderFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        library.Write("Orvane/Breaker.Dev", *SmallDeviceLibrary::Breaker({230, 415, 690}));
        library.Write("Orvane/Control.Dev", *SmallDeviceLibrary::ControlUnit());
        library.Write("Orvane/Sensor.Dev", *SmallDeviceLibrary::Sensor());
    }

    std::optional<CDeviceDataReader::Records> Read(const CFamilyEntry& entry)
    {
        return CDeviceDataReader(library.Folder()).ReadEntry(entry, "Air Breakers");
    }

    SmallDeviceLibrary library;
    ErrorReportRecorder reports;
};

TEST_F(DeviceDataReaderFiles, ReadsTheThreeFilesInOrderAndSkipsEmptyNames)
{
    // The names use backslashes, have no extension and differ in case from the files on disk, and
    // all three must still be found. The kinds below prove the order: device, control unit,
    // sensor.
    auto records = Read(CFamilyEntry("ACB 800", "Orvane\\Breaker", "orvane\\control", "ORVANE\\Sensor", 7));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0]->m_nKind, CDevice::kindFuse);
    EXPECT_EQ((*records)[1]->m_nKind, CDevice::kindElectronic);
    EXPECT_EQ((*records)[2]->m_nKind, CDevice::kindCurrentTransformer);

    // An empty name gives no placeholder, so a device without control unit and sensor yields one
    // record.
    records = Read(CFamilyEntry("ACB 800", "Orvane\\Breaker", "", "", 7));
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 1u);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(DeviceDataReaderFiles, AMissingControlUnitFileIsReportedWithItsPath)
{
    // The breaker file is good and so is the sensor, yet the whole read fails with a single
    // report.
    EXPECT_FALSE(Read(CFamilyEntry("ACB 800", "Orvane\\Breaker", "Orvane\\Missing", "Orvane\\Sensor", 7)));
    ASSERT_EQ(reports.Reports().size(), 1u);
    const ErrorReport& report = reports.Reports()[0];
    EXPECT_EQ(report, (ErrorReport{"Air Breakers", 10202, 1, 0, kReadingControlUnitDataId,
                                   library.PathOf("Orvane/Missing.Dev")}));
    EXPECT_EQ(report.FormatMessage(), "Error: F010202/0 (Document):\nThe file could not be located");
    EXPECT_EQ(report.SecondText(), "Failure occurred whilst reading Control Unit data");
}

TEST_F(DeviceDataReaderFiles, DamagedFilesAreReportedAndStopTheRead)
{
    std::string whole = library.ReadBytes("Orvane/Sensor.Dev");
    library.WriteBytes("Orvane/Truncated.Dev", whole.substr(0, whole.size() - 3));
    // A directory with a device file's name exists but cannot be read as a file, so its cause
    // differs from that of a missing file: 10203, not 10202.
    std::filesystem::create_directory(library.PathOf("Orvane/Folder.Dev"));
    library.Write("Orvane/BadTable.Dev", *SmallDeviceLibrary::Breaker({230, 400, 400}));
    struct Case {
        CFamilyEntry entry;
        ErrorReport expected;
    };
    // The file causes carry the full path on disk. A bad table carries no path, and a refused path
    // is reported just as the entry spells it.
    const Case cases[] = {
        {CFamilyEntry("x", "Orvane\\Breaker", "", "Orvane\\Truncated", 0),
         {"Air Breakers", 10214, 1, 0, kReadingSensorDataId, library.PathOf("Orvane/Truncated.Dev")}},
        {CFamilyEntry("x", "Orvane\\BadTable", "Orvane\\Control", "", 0),
         {"Air Breakers", kBadCapacityTableId, 1, 0, kReadingDeviceDataId, ""}},
        {CFamilyEntry("x", "..\\..\\etc\\Breaker", "Orvane\\Control", "", 0),
         {"Air Breakers", kInvalidPathErrorId, 1, 0, kReadingDeviceDataId, "..\\..\\etc\\Breaker"}},
        {CFamilyEntry("x", "Orvane\\Folder", "", "", 0),
         {"Air Breakers", 10203, 1, 0, kReadingDeviceDataId, library.PathOf("Orvane/Folder.Dev")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.m_strDeviceFile + " " + c.entry.m_strSensorFile);
        // A new recorder for each case keeps the count at one report.
        ErrorReportRecorder recorder;
        EXPECT_FALSE(Read(c.entry));
        ASSERT_EQ(recorder.Reports().size(), 1u);
        EXPECT_EQ(recorder.Reports()[0], c.expected);
    }
}

TEST(DocumentMessages, FileCausesMapOneToOneAndTheRestAreUnspecified)
{
    // A known cause is added to 10200, so 2 gives 10202 and 14 gives 10214. Values outside that
    // range, and cause 1, share 10201.
    EXPECT_EQ(FileErrorMessageId(2), 10202u);
    EXPECT_EQ(FileErrorMessageId(14), 10214u);
    for (int cause : {-1, 0, 1, 15})
        EXPECT_EQ(FileErrorMessageId(cause), 10201u) << cause;
    EXPECT_EQ(ErrorReport({"", 10213, 1, 0, 0, ""}).FormatMessage(), "Error: R010213/0 (Document):\nThe disk is full");
    EXPECT_EQ(LoadDocumentString(kSelectingDatasetId), "Failure occurred whilst selecting a dataset");
}

} // namespace
