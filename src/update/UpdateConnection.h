// Fetches the update list and update packages from the update server. Only
// HTTPS is used, with Qt's certificate checks, except towards this computer
// itself; a plain "http" link from the list is taken over HTTPS instead, so
// nobody on the way can change a list or a package. The connection waits a
// minute for the server to answer and then ten seconds at most for each
// further piece. A redirect is followed only where a link may lead. A proxy
// that asks for a password gets one chance to have it typed; it is kept
// nowhere.
#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class CUpdateConnection {
public:
    struct Answer {
        int status = 0;             // the HTTP status; 0 when there was no answer
        std::string contentType;
        int64_t contentLength = -1; // -1 when the answer announced none we can read
        int64_t received = 0;       // body bytes handed to the sink
        bool complete = false;      // the body ended normally, not by an error or a stop
    };
    // Told the answer's headers before any of its body; false reads no body.
    using HeadersCheck = std::function<bool(const Answer&)>;
    // Takes each piece of the body; false stops the transfer.
    using Sink = std::function<bool(const char* data, int64_t size)>;
    // Asks for the proxy's user name and password; false when not given.
    using ProxyPrompt = std::function<bool(const QString& proxy, QString& user, QString& password)>;

    // pumpUserInput: whether the user can work the program's windows (a
    // Cancel button) while the transfer runs; otherwise only the transfer
    // moves and the wait cursor shows.
    static Answer Get(const QUrl& url, bool reload, bool pumpUserInput, const HeadersCheck& headers,
                      const Sink& sink);

    // The address to fetch for a server ("host[:port]" or an address) and an
    // object path on it; invalid when it could only be reached unsafely.
    static QUrl ServerUrl(const std::string& server, const std::string& object);
    // A link from the update list as it is fetched: https, or http only to
    // this computer; invalid for anything else.
    static QUrl SafeLinkUrl(const std::string& link);

    // Installs the password prompt and returns the one it replaces.
    static ProxyPrompt SetProxyPrompt(ProxyPrompt prompt);
    // Sets the longest wait for each piece after the request is out (ten
    // seconds unless set) and returns the one it replaces.
    static std::chrono::milliseconds SetTransferTimeout(std::chrono::milliseconds timeout);

private:
    static bool IsLoopback(const QUrl& url);
    // A redirect leads only where a link of the list may lead, and never
    // from HTTPS down to plain HTTP.
    static bool IsSafeRedirect(const QUrl& from, const QUrl& to);
};
