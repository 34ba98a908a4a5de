// The message that lists the devices an import could not take from the
// library: a few lines of them, and a note when there were more.
#pragma once

#include <string>

class CUnreadableDeviceList {
public:
    static constexpr int kListedDevices = 10;

    // The adjust-settings mode gives the message its own opening.
    explicit CUnreadableDeviceList(bool adjustSettingsMode);

    void Add(const std::string& manufacturer, const std::string& family, const std::string& rating);
    int GetCount() const { return m_nCount; }
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
    int m_nCount = 0;
};
