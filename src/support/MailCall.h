// Hands a message to the mail program while the program's windows take no
// input, then tells the user of any failure. True when the mail program has
// the message.
#pragma once

#include "platform/Mailer.h"

class QWidget;

class CMailCall {
public:
    static constexpr const char* kNoMailSystem = "Unable to load mail system support.";
    static constexpr const char* kInvalidMailSystem = "Mail system DLL is invalid.";
    static constexpr const char* kSendFailed = "Send Mail failed to send message.";

    // The owner's window and every other window of the program stay
    // disabled until the mail tool has answered.
    static bool Send(const CMailer::Message& message, QWidget* owner);
};
