#include "testsupport/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

LoopbackHttpServer::LoopbackHttpServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
                request->append(socket->readAll());
                if (!request->contains("\r\n\r\n") || socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                m_requests.append(*request);
                Respond(socket);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QByteArray LoopbackHttpServer::Answer(int status, const QByteArray& contentType, const QByteArray& body,
                                      qint64 announcedLength)
{
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n";
    if (!contentType.isEmpty())
        answer += "Content-Type: " + contentType + "\r\n";
    if (announcedLength >= 0)
        answer += "Content-Length: " + QByteArray::number(announcedLength) + "\r\n";
    return answer + "\r\n" + body;
}

QByteArray LoopbackHttpServer::Answer(int status, const QByteArray& contentType, const QByteArray& body)
{
    return Answer(status, contentType, body, body.size());
}

void LoopbackHttpServer::Serve(const QByteArray& path, Script script)
{
    m_scripts[path] = std::move(script);
}

void LoopbackHttpServer::Serve(const QByteArray& path, const QByteArray& answer)
{
    Serve(path, Script{answer});
}

std::string LoopbackHttpServer::Address(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
}

void LoopbackHttpServer::Respond(QTcpSocket* socket)
{
    const QByteArray& request = m_requests.last();
    const QByteArray path = request.split(' ').value(1);
    const Script script = m_scripts.value(path, Script{Answer(404, "text/html", "missing")});
    if (script.pieceSize <= 0) {
        socket->write(script.answer);
        socket->disconnectFromHost();
        return;
    }
    auto sent = std::make_shared<qsizetype>(0);
    auto* timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [socket, timer, script, sent] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        socket->write(script.answer.mid(*sent, script.pieceSize));
        *sent += script.pieceSize;
        if (*sent >= script.answer.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(script.intervalMs);
}
