/*
 * Reads the input as a CDevice through FuzzLibraryFile, which calls ExerciseDevice on a device
 * that loads and then checks that saving it is stable. The exercise walks the keypad and
 * information, if present, and asks for the texts of the device's codes.
 */
#include "LibraryFileFuzz.h"

#include "library/Device.h"
#include "library/Information.h"
#include "library/Keypad.h"

namespace {

// What the settings form and the information dialog read from a keypad row.
void ExerciseEntry(const CKeypadEntry& entry)
{
    for (size_t dataset = 0; dataset < entry.GetDatasetCount(); ++dataset) {
        size_t count = entry.CountPermittedValues(dataset);
        // The count is unsigned, so count - 1 would wrap round at zero.
        if (count > 0) {
            entry.GetPermittedValue(dataset, 0);
            entry.GetPermittedValue(dataset, count - 1);
        }
        // One past the last index must be withstood too.
        entry.GetPermittedValue(dataset, count);
    }
    // The count itself and -1 both lie just outside the dataset indexes.
    entry.ChooseDataset(static_cast<int32_t>(entry.GetDatasetCount()));
    entry.GetDatasetRefusal(-1);
    entry.FormatValue(static_cast<double>(entry.m_nMask));
}

void ExerciseDevice(const CDevice& device)
{
    if (auto keypad = device.FindObject<CKeypad>()) {
        for (size_t row = 0; row < keypad->GetCount(); ++row) {
            keypad->StartsSection(row);
            ExerciseEntry(keypad->m_entries[row]);
        }
    }
    if (auto information = device.FindInformation()) {
        for (size_t i = 0; i < information->GetCount(); ++i)
            information->GetDocument(i);
    }
    CDevice::GetKindText(device.m_nKind);
    CDevice::GetUsageText(device.m_nUsage);
    CDevice::GetCreateStatusText(device.m_nCreateStatus);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLibraryFile<CDevice>(data, size, "fuzz.Dev", ExerciseDevice);
}
