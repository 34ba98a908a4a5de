// Where technical support is reached: their mailbox and their web page. An
// installation may name its own in the machine settings.
#pragma once

#include <string>

class CSettingsStore;

struct CSupportAddresses {
    static constexpr const char* kKey = "SOFTWARE\\Zelmar\\Selvane\\Support";
    static constexpr const char* kMailValue = "MailAddress";
    static constexpr const char* kPageValue = "PageAddress";
    static constexpr const char* kDefaultMail = "support@zelmar.example";
    static constexpr const char* kDefaultPage = "https://www.zelmar.example/members.htm";

    // A missing value, or one that is not text, gives the built-in address.
    static CSupportAddresses Read(const CSettingsStore* settings);

    std::string mail;
    std::string page;
};
