#include "shell/VersionCheck.h"

#include "TestEnv.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

TEST(VersionNotice, ShownOnlyWhenTheVersionStandsBeforeCharacterFourAndOncePerRun) {
    struct Case { const char* text; int count; bool shown; };
    const Case cases[] = {
        {"20.2 är senaste versionen", 0, true},  // character 1
        {"a 20.2", 0, true},                     // character 3
        {"ab 20.2", 0, false},                   // character 4
        {"Version 20.2 finns", 0, false},
        {"Ny version finns: 21.0", 0, true},     // not in the text at all
        {"", 0, true},
        {"20.2", 1, false},                      // already checked this run
    };
    // The cases show the notice is shown when the position of 20.2 in the text is below 3, and its
    // absence counts too: "a 20.2" finds it at index 2 and shows, "ab 20.2" finds it at index 3
    // and does not. A nonzero count suppresses the notice whatever the text.
    for (const Case& c : cases) EXPECT_EQ(version::shouldShowNotice(QString::fromUtf8(c.text), c.count), c.shown) << c.text;
}

TEST(VersionNotice, OnlyWebAddressesAreFetched) {
    EXPECT_TRUE(version::isAcceptedAddress(QUrl("https://example.org/SenasteRA75.txt")));
    EXPECT_TRUE(version::isAcceptedAddress(QUrl("http://127.0.0.1:8080/x.txt")));
    // A file URL is refused even though it names a readable path, so only web schemes reach the
    // network code.
    EXPECT_FALSE(version::isAcceptedAddress(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(version::isAcceptedAddress(QUrl("ftp://example.org/x")));
    EXPECT_FALSE(version::isAcceptedAddress(QUrl("not a url")));
}

namespace {

// A one-shot HTTP server on 127.0.0.1 that answers every request with `response`.
class LocalServer {
public:
    explicit LocalServer(QByteArray response) : response_(std::move(response)) {
        // Port 0 lets the system pick a free port, which url() reads back through serverPort().
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = server_.nextPendingConnection();
            // The socket is the context object, so the handler goes away with the socket; the
            // request is read and discarded before the reply is written and the connection closed.
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                s->readAll();
                s->write(response_);
                s->disconnectFromHost();
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/SenasteRA75.txt").arg(server_.serverPort())); }

private:
    QTcpServer server_;
    QByteArray response_;
};

std::pair<bool, QString> fetch(const QUrl& url) {
    VersionChecker checker;
    QSignalSpy spy(&checker, &VersionChecker::finished);
    checker.start(url);
    // finished may already have been emitted inside start(), for example for a refused scheme, so
    // the wait is skipped when the spy already holds it; otherwise it waits up to 15 seconds.
    if (spy.isEmpty()) spy.wait(15000);
    if (spy.isEmpty()) return {false, "no answer"};
    return {spy.first().at(0).toBool(), spy.first().at(1).toString()};
}

}  // namespace

TEST(VersionChecker, FetchesTheNoticeAndDecodesItsDeclaredCharset) {
    // The declared length of 18 counts the body bytes: five for "20.2 ", one for the single
    // windows-1252 byte, and twelve for "r senaste nu".
    LocalServer server("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=windows-1252\r\nContent-Length: 18\r\n"
                       "Connection: close\r\n\r\n20.2 \xE4r senaste nu");
    const auto [ok, text] = fetch(server.url());
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, QString::fromUtf8("20.2 är senaste nu"));
}

TEST(VersionChecker, FailsOnHttpErrorRefusedConnectionAndForeignScheme) {
    LocalServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\nnej");
    EXPECT_FALSE(fetch(server.url()).first);

    // Listening on port 0 and then closing yields a port with no listener, so the connection to it
    // is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_FALSE(fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/x.txt").arg(port))).first);

    EXPECT_FALSE(fetch(QUrl("file:///etc/hostname")).first);
}

TEST(VersionChecker, AReplyFarLargerThanANoticeFails) {
    const QByteArray big(version::kMaxNoticeBytes + 1, 'x');
    LocalServer declared("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(big.size()) +
                         "\r\nConnection: close\r\n\r\n" + big);
    EXPECT_FALSE(fetch(declared.url()).first);
    LocalServer undeclared("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big);
    EXPECT_FALSE(fetch(undeclared.url()).first);
    // A body of exactly kMaxNoticeBytes single-byte characters is accepted and decodes to that
    // many characters, so the limit is inclusive.
    LocalServer justFits("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(version::kMaxNoticeBytes, 'y'));
    const auto [ok, text] = fetch(justFits.url());
    EXPECT_TRUE(ok);
    EXPECT_EQ(text.size(), version::kMaxNoticeBytes);
}

TEST(VersionChecker, RejectsAServerWhoseCertificateIsNotTrusted) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
    QFile certFile(fixturePath("shell/selfsigned-127.0.0.1.crt"));
    QFile keyFile(fixturePath("shell/selfsigned-127.0.0.1.key"));
    ASSERT_TRUE(certFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate cert(&certFile, QSsl::Pem);
    const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
    ASSERT_FALSE(cert.isNull());

    QSslServer server;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(cert);
    config.setPrivateKey(key);
    server.setSslConfiguration(config);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&server] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\n20.2");
            s->disconnectFromHost();
        });
    });
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/SenasteRA75.txt").arg(server.serverPort()));

    // The server itself works for a client that trusts its certificate...
    {
        QNetworkAccessManager nam;
        QNetworkRequest req(url);
        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        trusting.addCaCertificate(cert);
        req.setSslConfiguration(trusting);
        QNetworkReply* reply = nam.get(req);
        QSignalSpy done(reply, &QNetworkReply::finished);
        ASSERT_TRUE(done.wait(15000));
        EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
        EXPECT_EQ(reply->readAll(), QByteArray("20.2"));
        delete reply;
    }
    // ...but the version check verifies it and gives up.
    const auto [ok, text] = fetch(url);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(text.isEmpty());
}
