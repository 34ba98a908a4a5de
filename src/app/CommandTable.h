// Every command of the main window: its texts, picture and shortcut, who
// carries it out and when it can be chosen. The menus, the tool bars, the
// shortcuts and the enabling of them all are made from this one table, so a
// new command is one more row here and its handler.
#pragma once

#include <vector>

struct CCommand {
    // Who carries the command out.
    enum class Handler { MainFrame, Files, Study, StudyWindow, Support, Application };
    // When it can be chosen: always, while a study is open, or as its
    // handler's own rule says.
    enum class Rule { Always, WithStudy, Handlers };

    int id;
    const char* text;      // in a menu, with its mnemonic; empty for a command no menu holds
    const char* tip;       // on a tool-bar button or combo box
    const char* prompt;    // in the status bar while the command is pointed at
    const char* shortcut;  // empty for none
    Handler handler;
    Rule rule;
    bool checkable = false;
    bool picture = false;  // shown with :/app/<id>.svg
};

class CCommandTable {
public:
    static const std::vector<CCommand>& All();
    // Null for an id the table does not hold.
    static const CCommand* Find(int id);
};
