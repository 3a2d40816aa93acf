#pragma once
// The check for a newer version: one GET of a short text notice, run on the
// event loop so that the window stays usable meanwhile.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace version {
inline const QString kCurrentVersion = QStringLiteral("20.2");
constexpr int kTimeoutMs = 10000;
constexpr qint64 kMaxNoticeBytes = 64 * 1024;

// Whether a fetched notice is shown: "20.2" first found before character 4
// (or not at all), and no notice shown yet in this run.
bool shouldShowNotice(const QString& text, int versionCheckCount);
// The notice's text: the body decoded by the charset its content type
// declares, UTF-8 when it declares none or one that is not known.
QString decodeNotice(const QByteArray& body, const QString& contentType);
// Only http and https addresses are fetched.
bool isAcceptedAddress(const QUrl& url);
}  // namespace version

class VersionChecker : public QObject {
    Q_OBJECT
public:
    explicit VersionChecker(QObject* parent = nullptr);
    // Starts the fetch; finished() follows exactly once.
    void start(const QUrl& url);

signals:
    // ok false on any failure (no connection, time-out, verification, HTTP
    // error, a reply larger than a notice can be).
    void finished(bool ok, const QString& text);

private:
    void onReply(QNetworkReply* reply);
    QNetworkAccessManager* nam_;
};
