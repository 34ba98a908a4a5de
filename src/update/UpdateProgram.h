// What the update service needs to know of the running program, and what it
// asks of the rest of the program: to show an item of the update list, to
// open a web page, and the time (a test fixes it).
#pragma once

#include "framework/OleDateTime.h"
#include "updatelist/UpdateItem.h"
#include "updatelist/UpdateList.h"

#include <functional>
#include <string>

struct CUpdateProgram {
    std::string server;         // "host[:port]" or an address; empty: no server, no check
    std::string version;        // the product version; its leading number names the list
    std::string programFolder;  // ends in a separator
    std::string modulePath;     // the program's own file
    DateOrder dateOrder = DateOrder::DayMonthYear;
    // Shows one new item; the result is the item dialog's.
    std::function<int(const UpdateItem&)> showItem;
    std::function<void(const std::string& address, bool withQuery)> openWebPage;
    std::function<COleDateTime()> now = [] { return COleDateTime::GetCurrentTime(); };
};
