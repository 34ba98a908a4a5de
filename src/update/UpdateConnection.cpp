/*
 * Turns Qt's asynchronous network classes into one blocking download call. Get sends the request
 * and runs a local event loop, in which signal handlers judge redirects, pass the headers to the
 * caller, feed the body to the sink and restart a shared timer. Normal ends, errors and aborts all
 * leave the loop through the reply's finished signal. ServerUrl and SafeLinkUrl prepare addresses
 * and return an invalid QUrl for a refused one, which Get answers without any network traffic. The
 * proxy prompt and transfer timeout are shared by all calls in the process.
 */
#include "update/UpdateConnection.h"

#include <QAuthenticator>
#include <QByteArray>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHostAddress>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <chrono>
#include <charconv>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kConnectTimeout(60000);
constexpr std::chrono::milliseconds kTransferTimeout(10000);
// Sixteen digits stay below 10^16, well inside int64_t, so a length that passes this limit cannot
// overflow.
constexpr size_t kMaxLengthDigits = 16;

// The proxy's name comes from the environment or the settings, so the
// prompt shows it as written: rich text would load the images it names.
QString AskProxyLine(const QString& prompt, QLineEdit::EchoMode echo, bool& ok)
{
    QInputDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Proxy"));
    dialog.setLabelText(prompt);
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextEchoMode(echo);
    ok = dialog.exec() == QDialog::Accepted;
    return ok ? dialog.textValue() : QString();
}

bool AskProxyPassword(const QString& proxy, QString& user, QString& password)
{
    bool ok = false;
    user = AskProxyLine(QStringLiteral("User name for %1:").arg(proxy), QLineEdit::Normal, ok);
    if (ok)
        password = AskProxyLine(QStringLiteral("Password:"), QLineEdit::Password, ok);
    return ok;
}

// Returned by reference so that the exchange in SetTransferTimeout replaces the stored value
// itself; a Get already running picks it up at its next timer restart.
std::chrono::milliseconds& CurrentTransferTimeout()
{
    static std::chrono::milliseconds timeout = kTransferTimeout;
    return timeout;
}

CUpdateConnection::ProxyPrompt& CurrentPrompt()
{
    static CUpdateConnection::ProxyPrompt prompt = AskProxyPassword;
    return prompt;
}

int64_t ContentLength(const QNetworkReply& reply)
{
    const QByteArray text = reply.rawHeader("Content-Length").trimmed();
    int64_t length = -1;
    if (text.isEmpty() || static_cast<size_t>(text.size()) > kMaxLengthDigits)
        return -1;
    const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), length);
    // The whole text must be consumed: "512" gives 512, while "12a" and "512, 512" give -1. "-5"
    // parses but is turned down by the sign test.
    return error == std::errc() && end == text.constData() + text.size() && length >= 0 ? length : -1;
}

// Answers that send the request on to another address, which Qt follows
// once allowed; their own headers and body say nothing about the list.
bool IsRedirect(const QNetworkReply& reply, int status)
{
    // A 302 without a Location header leads nowhere, so it is treated as the final answer and goes
    // to the caller's header check.
    return (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) &&
           reply.hasRawHeader("Location");
}

// Turns http into https for hosts other than this computer. Only the scheme changes, so an
// explicit port such as 8080 is kept. Other schemes pass through for the caller to judge.
QUrl WithScheme(QUrl url)
{
    if (url.scheme() == QLatin1String("http") && !url.host().isEmpty()) {
        const QHostAddress address(url.host());
        if (!address.isLoopback() && url.host() != QLatin1String("localhost"))
            url.setScheme(QStringLiteral("https"));
    }
    return url;
}

// Keeps the wait cursor up while it lives, when the user has to wait.
class WaitCursor {
public:
    // The cast gives null when there is no application object or only a non-GUI one, and then no
    // cursor is touched.
    explicit WaitCursor(bool show) : m_wanted(show && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    {
        Show();
    }
    ~WaitCursor() { Hide(); }
    // While the user is asked something.
    void Hide()
    {
        // Qt stacks override cursors, so each set needs exactly one restore. The exchange makes a
        // repeated Hide, such as the destructor's after a prompt, do nothing.
        if (std::exchange(m_shown, false))
            QGuiApplication::restoreOverrideCursor();
    }
    void Show()
    {
        if (m_wanted && !std::exchange(m_shown, true))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_wanted;
    bool m_shown = false;
};

} // namespace

CUpdateConnection::ProxyPrompt CUpdateConnection::SetProxyPrompt(ProxyPrompt prompt)
{
    return std::exchange(CurrentPrompt(), std::move(prompt));
}

std::chrono::milliseconds CUpdateConnection::SetTransferTimeout(std::chrono::milliseconds timeout)
{
    return std::exchange(CurrentTransferTimeout(), timeout);
}

bool CUpdateConnection::IsLoopback(const QUrl& url)
{
    // A host name that is no literal address gives a null QHostAddress, which is not loopback. No
    // lookup is made, so a name that merely resolves to this computer does not count, apart from
    // "localhost".
    return url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
}

// Unlike SafeLinkUrl, this does not raise http to https: a redirect to plain http on another host
// is refused, not rewritten.
bool CUpdateConnection::IsSafeRedirect(const QUrl& from, const QUrl& to)
{
    if (to.scheme() == QLatin1String("https"))
        return !to.host().isEmpty();
    return to.scheme() == QLatin1String("http") && from.scheme() == QLatin1String("http") && IsLoopback(to);
}

QUrl CUpdateConnection::ServerUrl(const std::string& server, const std::string& object)
{
    if (server.empty())
        return {};
    QString base = QString::fromStdString(server);
    // A server without a scheme gets https, even "localhost:8080"; plain http to this computer has
    // to be written out in the server setting.
    if (!base.contains(QLatin1String("://")))
        base.prepend(QStringLiteral("https://"));
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    return SafeLinkUrl((base + QString::fromStdString(object)).toStdString());
}

QUrl CUpdateConnection::SafeLinkUrl(const std::string& link)
{
    // Strict mode makes a malformed link invalid instead of repairing it into some other address.
    const QUrl url = WithScheme(QUrl(QString::fromStdString(link), QUrl::StrictMode));
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const bool secure = url.scheme() == QLatin1String("https");
    const bool local = url.scheme() == QLatin1String("http") && IsLoopback(url);
    return secure || local ? url : QUrl();
}

CUpdateConnection::Answer CUpdateConnection::Get(const QUrl& url, bool reload, bool pumpUserInput,
                                                 const HeadersCheck& headers, const Sink& sink)
{
    Answer answer;
    // The default answer has status 0 and complete false, so a refused address looks to the caller
    // like a server that did not answer.
    if (!url.isValid())
        return answer;
    WaitCursor cursor(!pumpUserInput);
    QNetworkAccessManager manager;
    // A proxy would resolve "localhost" as itself, so loopback requests go direct. The system
    // configuration set in the other branch applies to the whole application and stays on after
    // this call.
    if (IsLoopback(url))
        manager.setProxy(QNetworkProxy::NoProxy);
    else
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    QTimer timeout;
    timeout.setSingleShot(true);
    bool prompted = false;
    QObject::connect(&manager, &QNetworkAccessManager::proxyAuthenticationRequired,
                     [&](const QNetworkProxy& proxy, QAuthenticator* authenticator) {
                         // Qt asks again when a proxy rejects the credentials. Only the first
                         // request prompts; later ones leave the authenticator unfilled, and the
                         // request fails instead of prompting forever.
                         if (std::exchange(prompted, true) || !CurrentPrompt())
                             return;
                         // The user's typing is no wait for the server.
                         timeout.stop();
                         cursor.Hide();
                         QString user, password;
                         const bool given = CurrentPrompt()(proxy.hostName(), user, password);
                         cursor.Show();
                         timeout.start(CurrentTransferTimeout());
                         if (!given)
                             return;
                         authenticator->setUser(user);
                         authenticator->setPassword(password);
                     });

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QCoreApplication::applicationName());
    // The announced length must be the length of what is read.
    request.setRawHeader("Accept-Encoding", "identity");
    if (reload)
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = manager.get(request);

    QEventLoop loop;
    // Aborting makes the reply finish, which ends the loop, so a timeout needs no exit path of its
    // own.
    QObject::connect(&timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
    // The minute is for reaching the server; once the request is out, each
    // wait for the answer or a further piece of it lasts ten seconds at most.
    QObject::connect(reply, &QNetworkReply::requestSent, [&] { timeout.start(CurrentTransferTimeout()); });
    bool reading = false;
    bool stopped = false;
    // Each redirect is judged against the address before it, not the first one, so a chain that
    // has reached https cannot drop back to http.
    QUrl hop = url;
    QObject::connect(reply, &QNetworkReply::redirected, [&](const QUrl& target) {
        if (IsSafeRedirect(hop, target)) {
            hop = target;
            emit reply->redirectAllowed();
        } else {
            stopped = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, [&] {
        // The caller's check runs once at most: accepting sets reading, refusing sets stopped. A
        // redirect sets neither, so the headers of the answer it leads to still come through and
        // overwrite its status.
        if (reading || stopped)
            return;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        timeout.start(CurrentTransferTimeout());
        if (IsRedirect(*reply, answer.status))
            return;
        answer.contentType = reply->rawHeader("Content-Type").toStdString();
        answer.contentLength = ContentLength(*reply);
        reading = headers(answer);
        if (!reading) {
            stopped = true;
            reply->abort();
        }
    });
    const auto readBody = [&] {
        // Takes the body in pieces of up to 1024 bytes: 3000 waiting bytes reach the sink as 1024,
        // 1024 and 952. A piece the sink refuses is still counted in received.
        while (reading && !stopped && reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->read(1024);
            answer.received += piece.size();
            if (!sink(piece.constData(), piece.size())) {
                stopped = true;
                reply->abort();
            }
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        timeout.start(CurrentTransferTimeout());
        readBody();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timeout.start(kConnectTimeout);
    // If the reply has already finished, its signal may be gone and nothing would quit the loop,
    // hence the test first.
    if (!reply->isFinished())
        loop.exec(pumpUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // Collects bytes still buffered when the loop ended. After a stop or refused headers the
    // conditions in readBody make this do nothing.
    readBody();
    if (answer.status == 0)
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A timeout does not set stopped; it shows as the error that abort leaves on the reply, so all
    // three tests are needed.
    answer.complete = reading && !stopped && reply->error() == QNetworkReply::NoError;
    // Deleted while the locals captured by its handlers still exist.
    delete reply;
    return answer;
}
