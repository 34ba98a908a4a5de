/*
 * Sends each message as a request to the one installed handler, or prints it to standard error and
 * gives the default answer when none is installed. The handler is shared by the whole process.
 */
#include "framework/MessageBox.h"

#include <cstdio>

namespace {

MessageBoxHandler& CurrentHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

} // namespace

int DefaultMessageBoxAnswer(unsigned type)
{
    // The mask drops the icon bits: MB_YESNO | MB_ICONQUESTION is 0x24, which leaves 0x4 and so
    // answers IDYES.
    unsigned buttons = type & MB_TYPEMASK;
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}

namespace {

int ShowRequest(const MessageBoxRequest& request)
{
    if (const MessageBoxHandler& handler = CurrentHandler())
        return handler(request);
    std::fprintf(stderr, "%s\n", request.text.c_str());
    return DefaultMessageBoxAnswer(request.type);
}

} // namespace

int AfxMessageBox(const std::string& text, unsigned type, unsigned helpId)
{
    return ShowRequest({text, type, helpId, {}});
}

int MessageBoxWithCaption(const std::string& text, const std::string& caption, unsigned type)
{
    return ShowRequest({text, type, 0, caption});
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}
