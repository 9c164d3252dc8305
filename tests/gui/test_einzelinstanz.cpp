// One running program per user: a second start hands its files over, a socket left by a
// crashed run is taken over and a live one never, and no client, however broken, disturbs the
// next handover or makes either side wait beyond its limits.

#include "app/Einzelinstanz.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <string>

namespace {

using namespace std::chrono_literals;

// A listening program's socket in a folder of the test's own.
class Einzelinstanz : public ::testing::Test {
protected:
    QString Name() const { return ordner.filePath(QStringLiteral("ruvek.socket")); }

    // Hands dateien over from another thread, as a second program would, while this thread's
    // event loop serves the listening one.
    bool UebergibNebenbei(const QStringList& dateien, int wartezeitMs = 3000) {
        const QString name = Name();
        auto ergebnis = std::async(std::launch::async, [name, dateien, wartezeitMs] {
            CEinzelinstanz zweite(name);
            return zweite.UebergibAnLaufendes(dateien, wartezeitMs);
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return ergebnis.wait_for(0s) == std::future_status::ready; }, wartezeitMs + 2000))
            << "the handover outlived its waiting time";
        return ergebnis.get();
    }

    // The lists the listening program was told of, once the event loop delivered them.
    static QList<QStringList> Erhalten(QSignalSpy& spion, int erwartet = 1) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return spion.size() >= erwartet; }, 2000));
        QList<QStringList> listen;
        for (const QList<QVariant>& aufruf : spion) {
            listen << aufruf.at(0).toStringList();
        }
        return listen;
    }

    // A socket file as a crashed run leaves it: bound, then closed without being removed.
    void LegeVerwaistenSocketAn() const {
        const QByteArray pfad = QFile::encodeName(Name());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        ASSERT_LT(static_cast<std::size_t>(pfad.size()), sizeof adresse.sun_path);
        std::memcpy(adresse.sun_path, pfad.constData(), pfad.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
        ::close(fd);
        ASSERT_TRUE(QFileInfo::exists(Name()));
    }

    QTemporaryDir ordner;
};

TEST_F(Einzelinstanz, ReichtDieDateienAbsolutAnDasLaufendeProgramm) {
    CEinzelinstanz erste(Name());
    ASSERT_TRUE(erste.Lausche());
    QSignalSpy spion(&erste, &CEinzelinstanz::DateienErhalten);
    const QString relativ = QString::fromUtf8("Windräder/klein.rvk");
    const QString absolut = QString::fromUtf8("/daten/Entwürfe/groß 3000.rvk");

    EXPECT_TRUE(UebergibNebenbei({relativ, absolut}));
    const QStringList erwartet = {QDir::current().absoluteFilePath(relativ), absolut};
    EXPECT_EQ(Erhalten(spion), QList<QStringList>{erwartet});

    // A start without files is handed over too, so the running program can come forward.
    EXPECT_TRUE(UebergibNebenbei({}));
    EXPECT_EQ(Erhalten(spion, 2).value(1), QStringList());
}

// Hand-overs that arrive while the program shows a modal dialog are each answered and counted
// off, even when every one of them opens a dialog of its own inside the one before (a file that
// cannot be opened asks for OK in an event loop of its own): many in a row never exhaust the
// connections, and a later start still reaches the program.
TEST_F(Einzelinstanz, UebergabenInVerschachteltenDialogenZaehlenSichAb) {
    CEinzelinstanz erste(Name());
    ASSERT_TRUE(erste.Lausche());
    constexpr int kUebergaben = 3 * CEinzelinstanz::kHoechsteVerbindungen;
    std::atomic<bool> fertig{false};
    int erhalten = 0;
    QObject::connect(&erste, &CEinzelinstanz::DateienErhalten, [&] {
        ++erhalten;
        QEventLoop modal; // the message box, open until every hand-over is done
        QTimer nachschau;
        QObject::connect(&nachschau, &QTimer::timeout, &modal, [&] {
            if (fertig.load()) {
                modal.quit();
            }
        });
        nachschau.start(10);
        modal.exec();
    });
    const QString name = Name();
    auto alle = std::async(std::launch::async, [name, &fertig] {
        int gut = 0;
        for (int i = 0; i < kUebergaben; ++i) {
            CEinzelinstanz zweite(name);
            gut += zweite.UebergibAnLaufendes({QStringLiteral("/x/kaputt.rvk")}, 2000) ? 1 : 0;
        }
        fertig.store(true);
        return gut;
    });
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return alle.wait_for(0s) == std::future_status::ready; }, 120000));
    EXPECT_EQ(alle.get(), kUebergaben);
    EXPECT_TRUE(QTest::qWaitFor([&] { return erhalten == kUebergaben; }, 5000));
    EXPECT_TRUE(UebergibNebenbei({QStringLiteral("/x/spaeter.rvk")})) << "a later start";
}

TEST_F(Einzelinstanz, NurDerBenutzerErreichtDenSocket) {
    CEinzelinstanz erste(Name());
    ASSERT_TRUE(erste.Lausche());
    const QFile::Permissions andere = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(Name()).permissions() & andere, QFile::Permissions());
    EXPECT_TRUE(CEinzelinstanz::Standardname().contains(QString::number(::getuid())));
}

// Without a program on the socket the handover fails at once, not after its waiting time.
TEST_F(Einzelinstanz, OhneLaufendesProgrammKeineUebergabe) {
    for (const bool verwaist : {false, true}) {
        if (verwaist) {
            LegeVerwaistenSocketAn();
        }
        CEinzelinstanz zweite(Name());
        const auto anfang = std::chrono::steady_clock::now();
        EXPECT_FALSE(zweite.UebergibAnLaufendes({QStringLiteral("/a.rvk")}, 5000)) << verwaist;
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, 2500ms) << verwaist;
    }
}

// A program that accepts but never answers (it hangs) costs the second start its waiting time,
// no more.
TEST_F(Einzelinstanz, EinProgrammDasNichtAntwortetLaesstNichtWarten) {
    QLocalServer stumm;
    ASSERT_TRUE(stumm.listen(Name()));
    CEinzelinstanz zweite(Name());
    EXPECT_FALSE(zweite.UebergibAnLaufendes({QStringLiteral("/a.rvk")}, 300));
}

TEST_F(Einzelinstanz, UebernimmtDenSocketEinesAbgestuerztenLaufs) {
    LegeVerwaistenSocketAn();
    CEinzelinstanz erste(Name());
    ASSERT_TRUE(erste.Lausche());
    QSignalSpy spion(&erste, &CEinzelinstanz::DateienErhalten);
    EXPECT_TRUE(UebergibNebenbei({QStringLiteral("/a.rvk")}));
    EXPECT_EQ(Erhalten(spion), QList<QStringList>{{QStringLiteral("/a.rvk")}});
}

TEST_F(Einzelinstanz, NimmtKeinemLaufendenProgrammDenSocket) {
    CEinzelinstanz erste(Name());
    ASSERT_TRUE(erste.Lausche());
    QSignalSpy spion(&erste, &CEinzelinstanz::DateienErhalten);
    CEinzelinstanz zweite(Name());
    EXPECT_FALSE(zweite.Lausche());
    EXPECT_TRUE(UebergibNebenbei({QStringLiteral("/a.rvk")}));
    EXPECT_EQ(Erhalten(spion).size(), 1);
}

TEST_F(Einzelinstanz, LaesstEineAndereDateiAmOrtDesSocketsStehen) {
    QFile fremd(Name());
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.write("Inhalt");
    fremd.close();
    CEinzelinstanz erste(Name());
    EXPECT_FALSE(erste.Lausche());
    ASSERT_TRUE(fremd.open(QIODevice::ReadOnly));
    EXPECT_EQ(fremd.readAll(), QByteArray("Inhalt"));
}

TEST_F(Einzelinstanz, ZuVieleDateienStartenEinEigenesProgramm) {
    CEinzelinstanz erste(Name());
    ASSERT_TRUE(erste.Lausche());
    QSignalSpy spion(&erste, &CEinzelinstanz::DateienErhalten);
    QStringList viele;
    for (int n = 0; n <= CEinzelinstanz::kHoechsteDateien; ++n) {
        viele << QStringLiteral("/d%1.rvk").arg(n);
    }
    EXPECT_FALSE(UebergibNebenbei(viele));
    viele.removeLast();
    EXPECT_TRUE(UebergibNebenbei(viele));
    EXPECT_EQ(Erhalten(spion).value(0).size(), CEinzelinstanz::kHoechsteDateien);
}

QByteArray Nachricht(const QByteArray& kennung, quint32 laenge, const QByteArray& nutzlast) {
    char feld[4];
    qToBigEndian(laenge, feld);
    return kennung + QByteArray(feld, 4) + nutzlast;
}

QByteArray Nachricht(const QByteArray& nutzlast) {
    return Nachricht("RVK1", static_cast<quint32>(nutzlast.size()), nutzlast);
}

QByteArray VieleNamen(int anzahl) {
    QByteArray namen;
    for (int n = 0; n < anzahl; ++n) {
        namen += QByteArray("/a") + '\0';
    }
    return namen;
}

// What a broken or hostile client sends; the program drops it (or, when it stops halfway,
// cuts it off later) and answers the next real handover as before.
struct Muell {
    const char* name;
    QByteArray bytes;
    bool verworfen; // dropped at once
};

class EinzelinstanzMuell : public Einzelinstanz, public ::testing::WithParamInterface<Muell> {};

TEST_P(EinzelinstanzMuell, StoertDieNaechsteUebergabeNicht) {
    CEinzelinstanz erste(Name());
    ASSERT_TRUE(erste.Lausche());
    QSignalSpy spion(&erste, &CEinzelinstanz::DateienErhalten);

    QLocalSocket muell;
    muell.connectToServer(Name());
    ASSERT_TRUE(muell.waitForConnected(1000));
    muell.write(GetParam().bytes);
    muell.flush();
    if (GetParam().verworfen) {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return muell.state() == QLocalSocket::UnconnectedState; }, 2000));
    }
    EXPECT_TRUE(UebergibNebenbei({QStringLiteral("/echt.rvk")}));
    EXPECT_EQ(Erhalten(spion), QList<QStringList>{{QStringLiteral("/echt.rvk")}});
    EXPECT_FALSE(muell.readAll().contains('A'));
}

INSTANTIATE_TEST_SUITE_P(
    Nachrichten, EinzelinstanzMuell,
    ::testing::Values(
        Muell{"FalscheKennung", Nachricht("RVK2", 0, {}), true},
        Muell{"Text", QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n"), true},
        Muell{"MehrAlsEinMegabyteAngekuendigt",
              Nachricht("RVK1", CEinzelinstanz::kHoechsteNachricht + 1, QByteArray(64, 'x')), true},
        Muell{"AlleBitsGesetzt", Nachricht("RVK1", 0xFFFFFFFF, {}), true},
        Muell{"UngueltigesUtf8", Nachricht(QByteArray("/a\xff\xfe.rvk") + '\0'), true},
        Muell{"RelativerName", Nachricht(QByteArray("a.rvk") + '\0'), true},
        Muell{"LeererName", Nachricht(QByteArray("/a") + '\0' + '\0'), true},
        Muell{"OhneEndnull", Nachricht(QByteArray("/a.rvk")), true},
        Muell{"MehrAlsAngekuendigt",
              Nachricht("RVK1", 3, QByteArray("/a") + '\0' + QByteArray("/b") + '\0'), true},
        Muell{"ZuVieleNamen", Nachricht(VieleNamen(CEinzelinstanz::kHoechsteDateien + 1)), true},
        Muell{"HalberKopf", QByteArray("RVK"), false},
        Muell{"HalbeNachricht", Nachricht("RVK1", 100, QByteArray("/a")), false}),
    [](const ::testing::TestParamInfo<Muell>& info) { return std::string(info.param.name); });

} // namespace
