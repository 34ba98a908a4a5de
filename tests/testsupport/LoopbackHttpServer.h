// An HTTP server on this computer's loopback address for the update tests:
// it answers each path with a scripted answer, sent whole or in slow pieces,
// and records the requests it was sent. Nothing leaves the computer.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <string>

class LoopbackHttpServer : public QObject {
public:
    struct Script {
        QByteArray answer;   // status line, headers and body, sent as they are
        int pieceSize = 0;   // 0: all at once
        int intervalMs = 0;  // between pieces
    };

    LoopbackHttpServer();

    // A whole answer; a negative length leaves out Content-Length, otherwise
    // it is announced as given (the body may be shorter than announced).
    static QByteArray Answer(int status, const QByteArray& contentType, const QByteArray& body,
                             qint64 announcedLength);
    static QByteArray Answer(int status, const QByteArray& contentType, const QByteArray& body);

    void Serve(const QByteArray& path, Script script);
    void Serve(const QByteArray& path, const QByteArray& answer);
    // "http://127.0.0.1:<port>" with the path appended.
    std::string Address(const std::string& path = {}) const;
    const QList<QByteArray>& Requests() const { return m_requests; }

private:
    void Respond(QTcpSocket* socket);

    QTcpServer m_server;
    QMap<QByteArray, Script> m_scripts;
    QList<QByteArray> m_requests;
};
