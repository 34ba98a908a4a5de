// Where the maker and its technical support are reached: the support mailbox,
// the support page and the web site. An installation may name its own in the
// machine settings; every command and dialog that opens one reads it here.
// The built-in addresses lie in the reserved ".example" domain.
#pragma once

#include <string>

class CSettingsStore;

struct CSupportAddresses {
    static constexpr const char* kKey = "SOFTWARE\\Zelmar\\Selvane\\Support";
    static constexpr const char* kMailValue = "MailAddress";
    static constexpr const char* kPageValue = "PageAddress";
    static constexpr const char* kSiteValue = "SiteAddress";
    static constexpr const char* kDefaultMail = "support@zelmar.example";
    static constexpr const char* kDefaultSite = "https://www.zelmar.example/";
    static constexpr const char* kDefaultPage = "https://www.zelmar.example/members.htm";

    // A missing value, or one that is not text, gives the built-in address.
    static CSupportAddresses Read(const CSettingsStore* settings);

    std::string mail;
    std::string page;
    std::string site;
};
