// A stand-in mail tool first on PATH for the life of the object: it writes
// its arguments, each ended by a zero byte, to a record file and exits with
// MAIL_EXIT (0 unless set).
#pragma once

#include "testsupport/ScopedVariable.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class FakeMailTool {
public:
    FakeMailTool();

    bool Ran() const;
    std::vector<std::string> Arguments() const;
    // The value after each "--attach", in order.
    std::vector<std::string> Attachments() const;
    std::string ValueOf(const std::string& option) const;
    std::string Folder() const { return m_folder.path().toStdString(); }

private:
    std::string Record() const { return Folder() + "/record"; }

    QTemporaryDir m_folder;
    std::unique_ptr<ScopedVariable> m_path;
};

std::string ReadWholeFile(const std::string& path);
