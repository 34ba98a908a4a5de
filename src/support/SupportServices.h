// What the support functions need from the application: the product's
// names, the way it opens web pages, its settings and a report of the
// computer for support to read.
#pragma once

#include <functional>
#include <string>

class CSettingsStore;

struct CSupportServices {
    std::string productName;
    const CSettingsStore* settings = nullptr;  // null: the built-in addresses
    std::function<void(const std::string& address, bool withQuery)> openWebPage;
    std::function<std::string()> describeSystem;
};
