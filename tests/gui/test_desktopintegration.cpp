// The program's icons, the desktop files of the package, and the registration for one user in a
// data folder of its own, with an empty system data folder so that the machine's files do not
// count.

#include "app/Desktopintegration.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

const QString kEintrag = QStringLiteral("applications/de.ruvek.Ruvek.desktop");
const QString kMime = QStringLiteral("mime/packages/de.ruvek.Ruvek.xml");
const QString kProgrammsymbol = QStringLiteral("icons/hicolor/scalable/apps/de.ruvek.Ruvek.svg");
const QString kDokumentsymbol =
    QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-ruvek.svg");

QString Quelle(const char* relativ) {
    return QStringLiteral(RUVEK_QUELLEN "/") + QString::fromUtf8(relativ);
}

QByteArray Lies(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

struct Werkzeuglauf {
    int m_Status;
    QString m_Ausgabe;
};

// Runs a validation or cache tool; nullopt when it is not installed.
std::optional<Werkzeuglauf> Starte(const QString& werkzeug, const QStringList& argumente) {
    const QString programm = QStandardPaths::findExecutable(werkzeug);
    if (programm.isEmpty()) {
        return std::nullopt;
    }
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(60000)) {
        prozess.kill();
        prozess.waitForFinished();
        return Werkzeuglauf{-1, QStringLiteral("hängt")};
    }
    return Werkzeuglauf{prozess.exitCode(), QString::fromUtf8(prozess.readAll())};
}

// The first argument of an Exec value, read back as the desktop entry rules define it: the
// escapes of a string value first, then the quoting, then the doubled percent sign.
QString ErstesArgument(const QString& wert) {
    QString text;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        if (wert.at(i) == QLatin1Char('\\') && i + 1 < wert.size()) {
            const QChar z = wert.at(++i);
            text += z == QLatin1Char('s') ? QChar(' ') : z;
        } else {
            text += wert.at(i);
        }
    }
    if (!text.startsWith(QLatin1Char('"'))) {
        return text.section(QLatin1Char(' '), 0, 0)
            .replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    QString argument;
    for (qsizetype i = 1; i < text.size() && text.at(i) != QLatin1Char('"'); ++i) {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size()) {
            ++i;
        }
        argument += text.at(i);
    }
    return argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QStringList ExecZeilen(const QByteArray& eintrag) {
    QStringList zeilen;
    for (const QString& zeile : QString::fromUtf8(eintrag).split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QStringLiteral("Exec="))) {
            zeilen << zeile.mid(5);
        }
    }
    return zeilen;
}

// A user data folder and an empty system data folder of their own, and an executable to
// register, in a folder whose name has a space.
class Desktopintegration : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Ordner.isValid());
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
            m_Vorher[name] = qEnvironmentVariableIsSet(name)
                                 ? std::optional<QByteArray>(qgetenv(name))
                                 : std::nullopt;
        }
        ASSERT_TRUE(QDir().mkpath(Daten()));
        ASSERT_TRUE(QDir().mkpath(System()));
        qputenv("XDG_DATA_HOME", Daten().toUtf8());
        qputenv("XDG_DATA_DIRS", System().toUtf8());
        m_Programm = Programm(QStringLiteral("Ruvek Bau"));
    }
    void TearDown() override {
        for (const auto& [name, wert] : m_Vorher) {
            if (wert) {
                qputenv(name, *wert);
            } else {
                qunsetenv(name);
            }
        }
    }
    QString Daten() const { return m_Ordner.filePath(QStringLiteral("daten")); }
    QString System() const { return m_Ordner.filePath(QStringLiteral("system")); }
    QString Datei(const QString& relativ) const { return Daten() + QLatin1Char('/') + relativ; }

    // An executable file "ruvek" in a folder of the given name.
    QString Programm(const QString& ordnername) const {
        const QString ordner = m_Ordner.filePath(ordnername);
        const QString pfad = ordner + QStringLiteral("/ruvek");
        QFile datei(pfad);
        EXPECT_TRUE(QDir().mkpath(ordner));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("#!/bin/sh\n");
        datei.close();
        EXPECT_TRUE(datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return pfad;
    }

    // Every file below the user data folder with its modification time.
    std::map<QString, QDateTime> Zeiten() const {
        std::map<QString, QDateTime> zeiten;
        QDir daten(Daten());
        const QStringList namen = Alle(Daten());
        for (const QString& name : namen) {
            zeiten[daten.relativeFilePath(name)] = QFileInfo(name).lastModified();
        }
        return zeiten;
    }
    // Sets every file's time far back, so that a rewrite shows whatever the clock's resolution.
    void SetzeZeitenZurueck() const {
        const QDateTime frueher(QDate(2001, 1, 1), QTime(12, 0));
        for (const QString& name : Alle(Daten())) {
            QFile datei(name);
            ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
            ASSERT_TRUE(datei.setFileTime(frueher, QFileDevice::FileModificationTime));
        }
    }
    static QStringList Alle(const QString& ordner) {
        QStringList dateien;
        QDir wurzel(ordner);
        for (const QFileInfo& info :
             wurzel.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (info.isDir()) {
                dateien << Alle(info.absoluteFilePath());
            } else {
                dateien << info.absoluteFilePath();
            }
        }
        return dateien;
    }

    QTemporaryDir m_Ordner;
    std::map<const char*, std::optional<QByteArray>> m_Vorher;
    QString m_Programm;
};

// Every icon of the tool bar and the two of the desktop load from the resource and draw on a
// transparent ground at the tool bar's sizes: a missing alias, a file the SVG reader refuses or
// a missing icon engine gives an empty or a blank picture.
TEST(Symbole, JedesSymbolZeichnetBeiSechzehnUndVierundzwanzigPunkten) {
    LadeRessourcen();
    for (const char* name : {"info", "neu", "oeffnen", "speichern", "drucken", "datenblatt", "rad",
                             "fluegel", "fluegelschnitt", "cp", "cm", "cs", "betrieb", "auftrieb",
                             "widerstand", "programm", "dokument"}) {
        const QIcon symbol(QStringLiteral(":/symbole/%1.svg").arg(QString::fromUtf8(name)));
        for (const int groesse : {16, 24}) {
            const QImage bild = symbol.pixmap(groesse, groesse).toImage();
            ASSERT_EQ(bild.width(), groesse) << name;
            int deckend = 0;
            int durchsichtig = 0;
            for (int y = 0; y < bild.height(); ++y) {
                for (int x = 0; x < bild.width(); ++x) {
                    const QRgb punkt = bild.pixel(x, y);
                    deckend += qAlpha(punkt) > 128 ? 1 : 0;
                    durchsichtig += qAlpha(punkt) == 0 ? 1 : 0;
                }
            }
            EXPECT_GT(deckend, groesse) << name << " bei " << groesse;
            EXPECT_GT(durchsichtig, groesse) << name << " bei " << groesse;
        }
    }
}

TEST_F(Desktopintegration, SchreibtEintragDokumenttypUndSymboleDesBenutzers) {
    QString bericht;
    ASSERT_TRUE(RegistriereFuerBenutzer(m_Programm, &bericht)) << bericht.toStdString();

    // The entry starts this program, quoted for the space, when opening and when printing.
    const QByteArray eintrag = Lies(Datei(kEintrag));
    const QString exec = QStringLiteral("\"") + m_Programm + QStringLiteral("\"");
    EXPECT_EQ(
        ExecZeilen(eintrag).join(QLatin1Char('\n')).toStdString(),
        (exec + QStringLiteral(" %F\n") + exec + QStringLiteral(" --drucken %f")).toStdString());
    // Everything else is the packaged entry; the type and the icons are the packaged files.
    QByteArray vorlage = Lies(Quelle("packaging/de.ruvek.Ruvek.desktop"));
    vorlage.replace("Exec=ruvek ", ("Exec=" + exec + " ").toUtf8());
    EXPECT_EQ(eintrag.toStdString(), vorlage.toStdString());
    EXPECT_EQ(Lies(Datei(kMime)), Lies(Quelle("packaging/de.ruvek.Ruvek.xml")));
    EXPECT_EQ(Lies(Datei(kProgrammsymbol)),
              Lies(Quelle("src/app/ressourcen/symbole/programm.svg")));
    EXPECT_EQ(Lies(Datei(kDokumentsymbol)),
              Lies(Quelle("src/app/ressourcen/symbole/dokument.svg")));

    if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        GTEST_SKIP() << "update-mime-database fehlt: der Dokumenttyp bleibt ungeprüft";
    }
    // The cache tool read the type: the name pattern, and the signature with its NUL byte
    // (length 10, big-endian), so a renamed design is still known.
    EXPECT_TRUE(Lies(Datei(QStringLiteral("mime/globs2"))).contains("application/x-ruvek:*.rvk"));
    const QByteArray magie = Lies(Datei(QStringLiteral("mime/magic")));
    EXPECT_TRUE(
        magie.contains("application/x-ruvek]\n>0=" + QByteArray("\0\x0aNV/QT/2.X\0\n", 13)));
    if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
        EXPECT_TRUE(Lies(Datei(QStringLiteral("applications/mimeinfo.cache")))
                        .contains("application/x-ruvek=de.ruvek.Ruvek.desktop;"));
    }
}

// A second start writes nothing, caches included; a start from another folder rewrites the
// entry alone.
TEST_F(Desktopintegration, ZweiterAufrufSchreibtNichtsEinAndererOrtNurDenEintrag) {
    ASSERT_TRUE(RegistriereFuerBenutzer(m_Programm));
    SetzeZeitenZurueck();
    const auto vorher = Zeiten();
    ASSERT_GE(vorher.size(), 4U);

    QString bericht;
    ASSERT_TRUE(RegistriereFuerBenutzer(m_Programm, &bericht));
    EXPECT_EQ(Zeiten(), vorher) << bericht.toStdString();

    const QString verschoben = Programm(QStringLiteral("anderswo"));
    ASSERT_TRUE(RegistriereFuerBenutzer(verschoben));
    const auto nachher = Zeiten();
    for (const auto& [name, zeit] : nachher) {
        const bool eintrag = name.startsWith(QStringLiteral("applications/"));
        EXPECT_EQ(zeit != vorher.at(name), eintrag) << name.toStdString();
    }
    EXPECT_EQ(ErstesArgument(ExecZeilen(Lies(Datei(kEintrag))).value(0)).toStdString(),
              verschoben.toStdString());
}

TEST_F(Desktopintegration, KenntDasSystemDasProgrammBleibtDerBenutzerordnerLeer) {
    const auto lege = [this](const QString& relativ, const char* quelle) {
        const QString ziel = System() + QLatin1Char('/') + relativ;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ziel).absolutePath()));
        ASSERT_TRUE(QFile::copy(Quelle(quelle), ziel));
    };
    // The entry alone is not enough: without the type the desktop cannot open a design.
    lege(kEintrag, "packaging/de.ruvek.Ruvek.desktop");
    ASSERT_TRUE(RegistriereFuerBenutzer(m_Programm));
    EXPECT_TRUE(QFile::exists(Datei(kMime)));

    ASSERT_TRUE(QDir(Daten()).removeRecursively());
    lege(kMime, "packaging/de.ruvek.Ruvek.xml");
    QString bericht;
    EXPECT_TRUE(RegistriereFuerBenutzer(m_Programm, &bericht));
    EXPECT_TRUE(Alle(Daten()).isEmpty()) << bericht.toStdString();
}

TEST_F(Desktopintegration, OhneAusfuehrbaresProgrammWirdNichtsGeschrieben) {
    QFile nichtAusfuehrbar(m_Ordner.filePath(QStringLiteral("text")));
    ASSERT_TRUE(nichtAusfuehrbar.open(QIODevice::WriteOnly));
    nichtAusfuehrbar.close();
    const QString steuerzeichen = Programm(QStringLiteral("Zeilen\nUmbruch"));
    const struct {
        const char* fall;
        QString pfad;
    } faelle[] = {
        {"leer", QString()},
        {"fehlt", m_Ordner.filePath(QStringLiteral("fehlt/ruvek"))},
        {"Ordner", m_Ordner.path()},
        {"nicht ausführbar", nichtAusfuehrbar.fileName()},
        // An entry cannot carry a line break in a value.
        {"Zeilenumbruch im Pfad", steuerzeichen},
    };
    for (const auto& f : faelle) {
        EXPECT_FALSE(RegistriereFuerBenutzer(f.pfad)) << f.fall;
        EXPECT_TRUE(Alle(Daten()).isEmpty()) << f.fall;
    }
}

// Whatever the folder's name, the entry's Exec line reads back as the program's path, and the
// entry passes the desktop's validator.
TEST_F(Desktopintegration, ExecZeileHaeltJedenOrdnernamen) {
    for (const char* ordner :
         {"Leer zeichen", "Dollar$HOME", "Anführungs\"zeichen", "Rück\\strich", "Prozent%F",
          "Back`tick`", "Apo'stroph", "Semi;kolon&(Klammer)#*?~<>|", "Gleich=heit"}) {
        const QString programm = Programm(QString::fromUtf8(ordner));
        QString bericht;
        ASSERT_TRUE(RegistriereFuerBenutzer(programm, &bericht)) << ordner << bericht.toStdString();
        const QStringList exec = ExecZeilen(Lies(Datei(kEintrag)));
        ASSERT_EQ(exec.size(), 2) << ordner;
        EXPECT_EQ(ErstesArgument(exec.at(0)).toStdString(), programm.toStdString());
        EXPECT_EQ(ErstesArgument(exec.at(1)).toStdString(), programm.toStdString());
        if (const auto lauf = Starte(QStringLiteral("desktop-file-validate"), {Datei(kEintrag)})) {
            EXPECT_EQ(lauf->m_Status, 0) << ordner << lauf->m_Ausgabe.toStdString();
            EXPECT_EQ(lauf->m_Ausgabe.toStdString(), "") << ordner;
        }
    }
}

TEST(Paketdateien, DesktopEintragBestehtDiePruefung) {
    const auto lauf = Starte(QStringLiteral("desktop-file-validate"),
                             {Quelle("packaging/de.ruvek.Ruvek.desktop")});
    if (!lauf) {
        GTEST_SKIP() << "desktop-file-validate fehlt (desktop-file-utils)";
    }
    EXPECT_EQ(lauf->m_Status, 0) << lauf->m_Ausgabe.toStdString();
    EXPECT_EQ(lauf->m_Ausgabe.toStdString(), "");
}

TEST(Paketdateien, AppStreamBeschreibungBestehtDiePruefung) {
    const auto lauf = Starte(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"),
                              Quelle("packaging/de.ruvek.Ruvek.metainfo.xml")});
    if (!lauf) {
        GTEST_SKIP() << "appstreamcli fehlt (appstream)";
    }
    EXPECT_EQ(lauf->m_Status, 0) << lauf->m_Ausgabe.toStdString();
    // Pedantic notes (P:) are allowed, warnings and errors are not.
    for (const QString& zeile : lauf->m_Ausgabe.split(QLatin1Char('\n'))) {
        EXPECT_FALSE(zeile.startsWith(QStringLiteral("W:")) ||
                     zeile.startsWith(QStringLiteral("E:")))
            << zeile.toStdString();
    }
}

} // namespace
