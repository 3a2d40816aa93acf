/*
 * Checks for a newer version with one HTTP GET of a short text notice. start() checks the address,
 * then sends the request with a time-out, a redirect policy and a size limit. onReply() turns the
 * finished reply into a single finished() signal carrying the decoded text. The free functions
 * decide which addresses may be fetched, how the body is decoded, and whether the notice is shown.
 */
#include "shell/VersionCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

namespace version {

bool shouldShowNotice(const QString& text, int versionCheckCount) {
    // Example: "20.2 ..." gives index 0, so p is 1 and the notice is shown; "Ver 20.2" gives p 5
    // and it is not shown; absent gives p 0 and it is shown.
    const qsizetype p = text.indexOf(kCurrentVersion) + 1;  // 1-based, 0 when absent
    return p < 4 && versionCheckCount == 0;
}

QString decodeNotice(const QByteArray& body, const QString& contentType) {
    QString charset;
    const qsizetype at = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    // Example: "text/plain; charset=\"ISO-8859-1\"; format=flowed" gives the text after "charset="
    // up to the next ';', trimmed and unquoted: ISO-8859-1.
    if (at >= 0) charset = contentType.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed().remove(QLatin1Char('"'));
    QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.toLatin1().constData());
    // A charset name the decoder does not know leaves it invalid, and UTF-8 is used instead.
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(body);
}

bool isAcceptedAddress(const QUrl& url) {
    const QString s = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (s == QLatin1String("https") || s == QLatin1String("http"));
}

}  // namespace version

VersionChecker::VersionChecker(QObject* parent) : QObject(parent), nam_(new QNetworkAccessManager(this)) {}

void VersionChecker::start(const QUrl& url) {
    if (!version::isAcceptedAddress(url)) {
        // Emitted from the event loop, so even a refused address reports only after start() has
        // returned, like a real fetch.
        QTimer::singleShot(0, this, [this] { emit finished(false, {}); });
        return;
    }
    QNetworkRequest req(url);
    req.setTransferTimeout(version::kTimeoutMs);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quorel/20.2"));
    QNetworkReply* reply = nam_->get(req);
    // A notice is a few lines: a reply far larger is not one, and is not kept in memory.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // total is -1 while the size is unknown, so the bytes already received are checked too;
        // the abort ends the reply with an error, and onReply reports failure.
        if (received > version::kMaxNoticeBytes || total > version::kMaxNoticeBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReply(reply); });
}

void VersionChecker::onReply(QNetworkReply* reply) {
    // Deferred deletion keeps the reply usable until this handler returns.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status of 0 means the reply carries no HTTP status; then only the network error decides.
    if (reply->error() != QNetworkReply::NoError || (status != 0 && (status < 200 || status >= 300))) {
        emit finished(false, {});
        return;
    }
    // Checks the finished body again, since progress reports may not have caught a reply just over
    // the limit.
    if (reply->bytesAvailable() > version::kMaxNoticeBytes) {
        emit finished(false, {});
        return;
    }
    const QByteArray body = reply->readAll();
    emit finished(true, version::decodeNotice(body, reply->header(QNetworkRequest::ContentTypeHeader).toString()));
}
