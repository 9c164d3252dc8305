#pragma once

// One running program per user: a second start hands its files to the program that already
// runs and ends; the running one opens them. The two meet at a local socket whose name carries
// the user id and that only its user may reach.
//
// The message: "RVK1", the payload's length as 4 bytes big-endian, then the absolute file
// names in UTF-8, each ended by a zero byte (a path cannot hold one). The receiver answers
// one byte 'A' once it has taken the names. It reads at most kHoechsteNachricht bytes and
// kHoechsteDateien names from a client that must be done within kFristMs; anything else is
// cut off, so no client can make it hang or grow without bound.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

class CEinzelinstanz : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kHoechsteNachricht = qsizetype{1024} * 1024;
    static constexpr qsizetype kHoechsteDateien = 1000;
    static constexpr int kFristMs = 3000;
    // Clients served at once; more wait in the socket's queue.
    static constexpr int kHoechsteVerbindungen = 8;

    // The program's socket for the current user: in the user's runtime folder, named with the
    // user id.
    static QString Standardname();

    explicit CEinzelinstanz(QString name = Standardname(), QObject* eltern = nullptr);
    ~CEinzelinstanz() override;
    CEinzelinstanz(const CEinzelinstanz&) = delete;
    CEinzelinstanz& operator=(const CEinzelinstanz&) = delete;

    // Hands dateien (made absolute against the current folder) to the running program. True
    // once it has acknowledged them; false when none runs or it does not answer within
    // wartezeitMs, or when the list is beyond the limits: then this program starts itself.
    // An empty list is handed over too (the running program comes to the front). grund, when
    // given, receives why a program that runs did not take the files (empty when none runs).
    bool UebergibAnLaufendes(const QStringList& dateien, int wartezeitMs = 1000,
                             QString* grund = nullptr);

    // Becomes the program that receives: true when listening. A socket left behind by a run
    // that ended without removing it is taken over; one that a running program answers on is
    // never taken (false).
    bool Lausche();

    const QString& Name() const { return m_Name; }

signals:
    // Names handed over by a later start, absolute. Delivered from the event loop after the
    // sender was answered, so a slot may open files and show messages.
    void DateienErhalten(const QStringList& dateien);

private:
    // What one client has sent so far, and its time limit.
    struct Eingang;

    void NimmVerbindungen();
    void Bediene(QLocalSocket* verbindung);
    // Reads what the client sent so far; once it is complete, answers and hands the names on.
    void Lies(QLocalSocket& verbindung, Eingang& eingang);

    QString m_Name;
    QLocalServer* m_Server = nullptr;
    int m_Verbindungen = 0;
};
