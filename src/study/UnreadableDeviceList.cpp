/*
 * Builds the message text as devices are added: the constructor sets the opening, and each Add
 * counts a device and may append a line.
 */
#include "study/UnreadableDeviceList.h"

#include "framework/TextFormat.h"

namespace {

constexpr const char* kAdjustSettingsOpening =
    "No Curves are available for the following devices.\r\n\r\nThe devices will be labelled as 'Unknown'.\r\n\r\n";
constexpr const char* kOpening =
    "The following devices could not be read from Dravelink.\r\n\r\nThe devices will be shown in Selvane as "
    "'Unknown' at which time you will be able to right-click and select Replace to choose equivalent devices"
    ".\r\n\r\n";
constexpr const char* kMoreDevices =
    "\r\nMore than 10 devices could not be read from Dravelink. Only the first 10 are listed above.\r\n";

} // namespace

CUnreadableDeviceList::CUnreadableDeviceList(bool adjustSettingsMode)
    : m_strText(adjustSettingsMode ? kAdjustSettingsOpening : kOpening)
{
}

void CUnreadableDeviceList::Add(const std::string& manufacturer, const std::string& family, const std::string& rating)
{
    ++m_nCount;
    // Devices 1 to 10 get a line each and the eleventh adds the closing note once. From the
    // twelfth on only the count grows, so GetCount can exceed the number of lines.
    if (m_nCount <= kListedDevices)
        m_strText += Format("%s | %s | %sA\r\n", manufacturer.c_str(), family.c_str(), rating.c_str());
    else if (m_nCount == kListedDevices + 1)
        m_strText += kMoreDevices;
}
