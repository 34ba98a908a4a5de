/*
 * Checks a message, turns it into an argument list for xdg-email, runs the tool and translates the
 * way the run ended into a result. Send drives these steps in that order, and a message that fails
 * the check starts no process. No state is kept between calls.
 */
#include "platform/Mailer.h"

#include "platform/DesktopToolRun.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string_view>

namespace {

constexpr const char* kTool = "xdg-email";
// xdg-email's documented exit statuses.
constexpr int kExitNoTool = 3;

bool IsUtf8(const std::string& text)
{
    // Decoding replaces a malformed byte with U+FFFD, so the way back differs: a lone 0xFF returns
    // as the three bytes EF BF BD, and the text is refused.
    return QString::fromStdString(text).toStdString() == text;
}

bool IsMessageSafe(const CMailer::Message& message)
{
    const auto plain = [](const std::string& address) { return CMailer::IsPlainMailbox(address); };
    const auto file = [](const std::string& path) { return !path.empty() && IsUtf8(path); };
    // all_of holds for an empty list, so a message without recipients or attachments passes.
    return IsUtf8(message.subject) && IsUtf8(message.body) &&
           std::all_of(message.recipients.begin(), message.recipients.end(), plain) &&
           std::all_of(message.attachments.begin(), message.attachments.end(), file);
}

QStringList ArgumentsOf(const CMailer::Message& message)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                          QString::fromStdString(message.subject), QStringLiteral("--body"),
                          QString::fromStdString(message.body)};
    for (const std::string& path : message.attachments)
        arguments << QStringLiteral("--attach") << QString::fromStdString(path);
    for (const std::string& address : message.recipients)
        arguments << QString::fromStdString(address);
    return arguments;
}

// A tool that is on the search path but cannot be run is told apart from
// one that is not there at all.
bool IsToolPresent()
{
    const QString path = QString::fromLocal8Bit(qgetenv("PATH"));
    for (const QString& folder : path.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        if (QFileInfo(QDir(folder).filePath(kTool)).isFile())
            return true;
    return false;
}

CMailer::Result ResultOf(const CDesktopToolRun& run)
{
    // The exit code counts only after a normal exit, so the other outcomes are answered here
    // first.
    switch (run.outcome) {
    case CDesktopToolRun::Outcome::NotStarted:
        return IsToolPresent() ? CMailer::Result::Invalid : CMailer::Result::NoMailSystem;
    case CDesktopToolRun::Outcome::StillRunning: return CMailer::Result::Handed;
    case CDesktopToolRun::Outcome::Crashed: return CMailer::Result::Failed;
    case CDesktopToolRun::Outcome::Exited: break;
    }
    switch (run.exitCode) {
    case 0: return CMailer::Result::Handed;
    case kExitNoTool: return CMailer::Result::NoMailSystem;
    default: return CMailer::Result::Failed;
    }
}

} // namespace

bool CMailer::IsPlainMailbox(const std::string& address)
{
    // In a mail address link "?", "&" and "#" would start or split fields and "%" would begin an
    // escape; comma and semicolon would separate addresses.
    constexpr std::string_view kSpecial = "?&%#,;:<>()[]\"\\/ ";
    const size_t at = address.find('@');
    // The test for an empty address comes first because front() needs a character. In "a@" the @
    // stands at 1, which is the size 2 less 1, so the missing host is refused; "a@b@c" fails on
    // its second @.
    if (address.empty() || address.front() == '-' || at == 0 || at == std::string::npos ||
        at == address.size() - 1 || address.find('@', at + 1) != std::string::npos)
        return false;
    return std::none_of(address.begin(), address.end(), [&](char c) {
        // char may be signed, so the byte is made unsigned before the range test. Bytes from 0x7F
        // up are refused, and non-ASCII addresses with them.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte >= 0x7F || kSpecial.find(c) != std::string_view::npos;
    });
}

CMailer::Result CMailer::Send(const Message& message, int waitMilliseconds)
{
    if (!IsMessageSafe(message))
        return Result::Refused;
    return ResultOf(CDesktopToolRun::Run(QString::fromLatin1(kTool), ArgumentsOf(message), waitMilliseconds));
}
