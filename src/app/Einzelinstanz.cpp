#include "app/Einzelinstanz.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr char kKennung[] = "RVK1";
constexpr qsizetype kKennungLaenge = 4;
constexpr qsizetype kKopfLaenge = kKennungLaenge + 4;
constexpr char kQuittung = 'A';
// What a socket's address can hold (sun_path, with its terminator).
constexpr qsizetype kLaengsterPfad = 107;
// How long a probe waits for a program that may run on the socket.
constexpr int kProbeMs = 500;

// The socket's path as Qt lays it out: a relative name lies in the temporary folder.
QString Pfad(const QString& name) {
    return QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name);
}

std::optional<QByteArray> Nachricht(const QStringList& absolut) {
    if (absolut.size() > CEinzelinstanz::kHoechsteDateien) {
        return std::nullopt;
    }
    QByteArray nutzlast;
    for (const QString& name : absolut) {
        nutzlast += name.toUtf8();
        nutzlast += '\0';
        if (nutzlast.size() > CEinzelinstanz::kHoechsteNachricht) {
            return std::nullopt;
        }
    }
    QByteArray nachricht(kKennung, kKennungLaenge);
    char laenge[4];
    qToBigEndian(static_cast<quint32>(nutzlast.size()), laenge);
    nachricht.append(laenge, 4);
    return nachricht + nutzlast;
}

// Nothing unless the payload is a list of at most kHoechsteDateien absolute, non-empty names
// in valid UTF-8, each ended by a zero byte.
std::optional<QStringList> Dateinamen(const QByteArray& nutzlast) {
    QStringList dateien;
    if (nutzlast.isEmpty()) {
        return dateien;
    }
    if (!nutzlast.endsWith('\0')) {
        return std::nullopt;
    }
    const QList<QByteArray> teile = nutzlast.first(nutzlast.size() - 1).split('\0');
    if (teile.size() > CEinzelinstanz::kHoechsteDateien) {
        return std::nullopt;
    }
    for (const QByteArray& teil : teile) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8.decode(teil);
        if (utf8.hasError() || name.isEmpty() || !QDir::isAbsolutePath(name)) {
            return std::nullopt;
        }
        dateien << name;
    }
    return dateien;
}

// Whether a program answers on the socket. A stale socket file refuses the connection at once.
bool LaeuftSchon(const QString& name) {
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool laeuft = probe.waitForConnected(kProbeMs);
    probe.abort();
    return laeuft;
}

enum class Socketlage {
    Frei,     // nothing lies at the path
    Verwaist, // a socket nobody answers on, left by a run that ended without removing it
    Belegt,   // a running program's socket, or something that is no socket
};

Socketlage Lage(const QString& name) {
    struct stat st {};
    if (::lstat(QFile::encodeName(Pfad(name)).constData(), &st) != 0) {
        return Socketlage::Frei;
    }
    return S_ISSOCK(st.st_mode) && !LaeuftSchon(name) ? Socketlage::Verwaist : Socketlage::Belegt;
}

} // namespace

QString CEinzelinstanz::Standardname() {
    const QString datei = QStringLiteral("ruvek-%1.socket").arg(::getuid());
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!ordner.isEmpty()) {
        const QString pfad = QDir(ordner).filePath(datei);
        if (QFile::encodeName(pfad).size() <= kLaengsterPfad) {
            return pfad;
        }
    }
    return datei;
}

CEinzelinstanz::CEinzelinstanz(QString name, QObject* eltern)
    : QObject(eltern), m_Name(std::move(name)) {}

CEinzelinstanz::~CEinzelinstanz() {
    // The open connections count themselves off while this object still exists.
    delete m_Server;
}

bool CEinzelinstanz::UebergibAnLaufendes(const QStringList& dateien, int wartezeitMs,
                                         QString* grund) {
    const auto melde = [grund](const char* text) {
        if (grund != nullptr) {
            *grund = QString::fromUtf8(text);
        }
        return false;
    };
    QStringList absolut;
    for (const QString& datei : dateien) {
        if (!datei.isEmpty()) {
            absolut << QFileInfo(datei).absoluteFilePath();
        }
    }
    const std::optional<QByteArray> nachricht = Nachricht(absolut);
    if (!nachricht) {
        return melde("Die Dateien sind zu viele für die Übergabe an das laufende Programm.");
    }
    const QDeadlineTimer frist(std::max(wartezeitMs, 1));
    QLocalSocket verbindung;
    verbindung.connectToServer(m_Name);
    if (!verbindung.waitForConnected(static_cast<int>(frist.remainingTime()))) {
        // No program listens: the usual start, nothing to tell.
        return false;
    }
    const char* const keineAntwort = "Das laufende Programm hat die Dateien nicht angenommen.";
    verbindung.write(*nachricht);
    while (verbindung.bytesToWrite() > 0) {
        if (!verbindung.waitForBytesWritten(static_cast<int>(frist.remainingTime()))) {
            return melde(keineAntwort);
        }
    }
    while (verbindung.bytesAvailable() < 1) {
        if (!verbindung.waitForReadyRead(static_cast<int>(frist.remainingTime()))) {
            return melde(keineAntwort);
        }
    }
    char antwort = 0;
    return verbindung.read(&antwort, 1) == 1 && antwort == kQuittung ? true : melde(keineAntwort);
}

bool CEinzelinstanz::Lausche() {
    if (m_Server != nullptr) {
        return m_Server->isListening();
    }
    // Two programs starting at once must not both find the socket stale and each remove the
    // other's: the take-over runs under a lock beside the socket.
    QLockFile sperre(Pfad(m_Name) + QStringLiteral(".lock"));
    if (!sperre.tryLock(kFristMs)) {
        return false;
    }
    switch (Lage(m_Name)) {
    case Socketlage::Belegt:
        return false;
    case Socketlage::Verwaist:
        QLocalServer::removeServer(m_Name);
        break;
    case Socketlage::Frei:
        break;
    }
    auto server = std::make_unique<QLocalServer>(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_Name)) {
        return false;
    }
    m_Server = server.release();
    connect(m_Server, &QLocalServer::newConnection, this, &CEinzelinstanz::NimmVerbindungen);
    return true;
}

void CEinzelinstanz::NimmVerbindungen() {
    while (QLocalSocket* verbindung = m_Server->nextPendingConnection()) {
        if (m_Verbindungen >= kHoechsteVerbindungen) {
            verbindung->abort();
            verbindung->deleteLater();
            continue;
        }
        Bediene(verbindung);
    }
}

struct CEinzelinstanz::Eingang {
    QByteArray m_Puffer;
    QTimer* m_Frist = nullptr;
    bool m_Gezaehlt = true;
};

void CEinzelinstanz::Bediene(QLocalSocket* verbindung) {
    ++m_Verbindungen;
    auto eingang = std::make_shared<Eingang>();
    // A connection counts off once it is over, not when its object goes: deleteLater waits
    // for the event loop it was called from, and a modal dialog opened for an earlier
    // hand-over runs a loop of its own, so the objects would outlive the dialog.
    const auto abmelden = [this, eingang] {
        if (eingang->m_Gezaehlt) {
            eingang->m_Gezaehlt = false;
            --m_Verbindungen;
        }
    };
    connect(verbindung, &QObject::destroyed, this, abmelden);
    connect(verbindung, &QLocalSocket::disconnected, this, abmelden);
    connect(verbindung, &QLocalSocket::disconnected, verbindung, &QObject::deleteLater);
    // A client that does not finish in time is cut off.
    eingang->m_Frist = new QTimer(verbindung);
    eingang->m_Frist->setSingleShot(true);
    connect(eingang->m_Frist, &QTimer::timeout, verbindung, [verbindung, abmelden] {
        abmelden();
        verbindung->abort();
        verbindung->deleteLater();
    });
    eingang->m_Frist->start(kFristMs);
    connect(verbindung, &QLocalSocket::readyRead, this,
            [this, verbindung, eingang] { Lies(*verbindung, *eingang); });
    if (verbindung->bytesAvailable() > 0) {
        Lies(*verbindung, *eingang);
    }
}

void CEinzelinstanz::Lies(QLocalSocket& verbindung, Eingang& eingang) {
    if (verbindung.state() != QLocalSocket::ConnectedState) {
        return;
    }
    const auto verwirf = [this, &verbindung, &eingang] {
        if (eingang.m_Gezaehlt) {
            eingang.m_Gezaehlt = false;
            --m_Verbindungen;
        }
        verbindung.abort();
        verbindung.deleteLater();
    };
    QByteArray& puffer = eingang.m_Puffer;
    // One byte more than the longest message shows a client that sends too much.
    puffer += verbindung.read(kKopfLaenge + kHoechsteNachricht + 1 - puffer.size());
    if (puffer.size() < kKopfLaenge) {
        return;
    }
    if (!puffer.startsWith(QByteArrayView(kKennung, kKennungLaenge))) {
        verwirf();
        return;
    }
    const auto laenge = static_cast<qsizetype>(qFromBigEndian<quint32>(puffer.constData() + 4));
    if (laenge > kHoechsteNachricht || puffer.size() > kKopfLaenge + laenge) {
        verwirf();
        return;
    }
    if (puffer.size() < kKopfLaenge + laenge) {
        return;
    }
    std::optional<QStringList> dateien = Dateinamen(puffer.sliced(kKopfLaenge));
    if (!dateien) {
        verwirf();
        return;
    }
    puffer.clear();
    eingang.m_Frist->stop();
    verbindung.write(&kQuittung, 1);
    verbindung.disconnectFromServer();
    if (eingang.m_Gezaehlt) {
        eingang.m_Gezaehlt = false;
        --m_Verbindungen;
    }
    // Told from the event loop: a slot that shows a message box must not run inside this
    // socket's signal.
    QTimer::singleShot(0, this,
                       [this, namen = std::move(*dateien)] { emit DateienErhalten(namen); });
}
