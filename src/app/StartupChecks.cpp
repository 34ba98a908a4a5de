#include "app/StartupChecks.h"

#include "app/PlatformInfo.h"
#include "framework/MessageBox.h"
#include "framework/StringUtil.h"
#include "framework/TextFormat.h"
#include "platform/RegistrySettings.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

constexpr int32_t kWindows9x = 1;
constexpr int32_t kWindowsNt = 2;

struct Thresholds {
    unsigned processorMhz;
    int memoryMb;
};

// The line that names a Windows version too old to run on; none when it runs.
std::optional<std::string> TooOldWindows(const CPlatformInfo& platform)
{
    const int major = platform.m_nMajorVersion;
    const int minor = platform.m_nMinorVersion;
    if (platform.m_nPlatformId == kWindows9x) {
        if (major == 4 && minor <= 9)
            return "\r\nThis system is running Windows 95";
        const std::string pack = ToUpperAscii(Trim(platform.m_strServicePack));
        if (major == 4 && minor >= 10 && minor <= 19 && pack != "A" && pack != "B")
            return "\r\nThis system is running Windows 98";
        return "\r\nThis system is running Windows 98SE or Windows ME";
    }
    if (platform.m_nPlatformId == kWindowsNt && major <= 4)
        return "\r\nThis system is running Windows NT";
    return std::nullopt;
}

// The processor's name as the system gives it, without the measured clock
// that the snapshot appends: a 2486MHz processor is no 486.
std::string_view NameWithoutClock(const CPlatformInfo& platform)
{
    std::string_view name = platform.m_strProcessorName;
    const std::string clock = Format(" %uMHz", platform.m_nProcessorSpeed);
    if (name.ends_with(clock))
        name.remove_suffix(clock.size());
    return name;
}

bool Is486(const CPlatformInfo& platform)
{
    const std::string_view name = NameWithoutClock(platform);
    return name.find("486") != std::string_view::npos || name.find("DX2") != std::string_view::npos ||
           name.find("DX4") != std::string_view::npos;
}

bool IsSlow(const CPlatformInfo& platform, const Thresholds& limits)
{
    const auto least = static_cast<unsigned>(limits.processorMhz * 0.98);
    return platform.m_nProcessorSpeed != 0 && platform.m_nProcessorSpeed < least;
}

bool IsShortOfMemory(const CPlatformInfo& platform, const Thresholds& limits)
{
    return platform.m_dPhysicalMemory < (limits.memoryMb - 1) * 0.98;
}

// Counted in 64 bits: 32-bit colour must not wrap round to a small count.
uint64_t ColourCount(const CScreenInfo& screen)
{
    return screen.bitsPerPixel >= 63 ? UINT64_MAX : uint64_t{1} << std::max(screen.bitsPerPixel, 0);
}

bool IsSmallScreen(const CScreenInfo& screen)
{
    return screen.width < 1024 || screen.height < 768 || ColourCount(screen) < 16777215;
}

// Shows the notice while its profile value reads 0; afterwards the value
// holds whether the condition held, so it returns once the condition cleared.
void NoticeOnce(CSettingsStore& profile, const char* valueName, bool condition, const std::string& text)
{
    if (condition && GetProfileInt(profile, valueName, 0) == 0)
        AfxMessageBox(text, MB_OK);
    WriteProfileInt(profile, valueName, condition ? 1 : 0);
}

void CheckHardware(const CPlatformInfo& platform, const CScreenInfo& screen, CSettingsStore& profile)
{
    const Thresholds limits = platform.m_nMajorVersion == 6 ? Thresholds{800, 512} : Thresholds{450, 128};
    const std::string processorLine =
        Format("This Product is designed to run on a Pentium II/III %uMHz or better processor\r\n", limits.processorMhz);
    NoticeOnce(profile, "ReportedMinSpec4862008", Is486(platform),
               processorLine + "The Processor in this system is a 486");
    NoticeOnce(profile, "ReportedMinSpecFreq2008", IsSlow(platform, limits),
               processorLine + Format("The Processor in this system is running at %uMHz", platform.m_nProcessorSpeed));
    NoticeOnce(profile, "ReportedMinSpecMem2008", IsShortOfMemory(platform, limits),
               Format("This Product is designed to run on a system with at least %dMB of RAM\r\n"
                      "This system has only %dMB of RAM",
                      limits.memoryMb, static_cast<int>(std::lround(platform.m_dPhysicalMemory))));
    NoticeOnce(profile, "ReportedMinSpecScreen2008", IsSmallScreen(screen),
               Format("This Product is designed to run on a screen of at least 1024x768x%s\r\n"
                      "This system has a screen of only %dx%dx%llu",
                      "16 Million", screen.width, screen.height,
                      static_cast<unsigned long long>(ColourCount(screen))));
}

// English with the US or UK sub-language; the C library's own locale is
// plain US English.
bool IsUkOrUsEnglish(std::string_view locale)
{
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" || EqualsNoCase(name, "en_US") || EqualsNoCase(name, "en_GB");
}

} // namespace

bool CStartupChecks::CheckMinimumSpec(const CPlatformInfo& platform, const CScreenInfo& screen,
                                      CSettingsStore& profile)
{
    if (const std::optional<std::string> line = TooOldWindows(platform)) {
        AfxMessageBox("This Product is designed to run on Windows XP or Windows Vista." + *line, MB_OK);
        return true;
    }
    if (platform.m_nPlatformId == kWindowsNt)
        WriteProfileInt(profile, "ReportedNT4", 0);
    CheckHardware(platform, screen, profile);
    return false;
}

bool CStartupChecks::IsForeignLocale(const CLocaleNames& locales)
{
    return !IsUkOrUsEnglish(locales.user) || !IsUkOrUsEnglish(locales.system) || !IsUkOrUsEnglish(locales.keyboard);
}

void CStartupChecks::ReportForeignLocale(bool foreign, CSettingsStore& profile)
{
    NoticeOnce(profile, "ReportedForeignLocale2008", foreign,
               "This Product is designed to run on UK/US English Systems\r\n"
               "The User, System or Keyboard Language is not set to UK/US English");
}
