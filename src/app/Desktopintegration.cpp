#include "app/Desktopintegration.h"

#include "platform/Ausgabetor.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <array>

void LadeRessourcen() {
    static const bool geladen = [] {
        Q_INIT_RESOURCE(symbole);
        Q_INIT_RESOURCE(paket);
        return true;
    }();
    static_cast<void>(geladen);
}

namespace {

// A cache update of a handful of files takes well under a second; a tool that hangs must not
// hold up the start of the program for long.
constexpr int kWerkzeugZeitMs = 15000;

const QString& DesktopDatei() {
    static const QString name = QStringLiteral("de.ruvek.Ruvek.desktop");
    return name;
}

const QString& MimeDatei() {
    static const QString name = QStringLiteral("de.ruvek.Ruvek.xml");
    return name;
}

class CBericht {
public:
    explicit CBericht(QString* text) : m_Text(text) {}
    void Zeile(const QString& zeile) {
        if (m_Text != nullptr) {
            m_Text->append(zeile + QLatin1Char('\n'));
        }
    }
    bool Fehler(const QString& zeile) {
        m_Gut = false;
        Zeile(QStringLiteral("Fehler: ") + zeile);
        return false;
    }
    bool Gut() const { return m_Gut; }

private:
    QString* m_Text;
    bool m_Gut = true;
};

QString EigenerDatenordner() {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ordner.isEmpty() ? QString() : QDir::cleanPath(QDir(ordner).absolutePath());
}

// Whether a data folder other than the user's own holds the file: the system's or a package's
// installation. The user's own copy is ours and is kept up to date instead.
bool SystemHat(const QString& relativ, const QString& eigenerOrdner) {
    const QStringList fundstellen =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, relativ);
    return std::ranges::any_of(fundstellen, [&eigenerOrdner](const QString& fundstelle) {
        const QString pfad = QDir::cleanPath(QFileInfo(fundstelle).absoluteFilePath());
        return eigenerOrdner.isEmpty() || !pfad.startsWith(eigenerOrdner + QLatin1Char('/'));
    });
}

// The program as the first word of an Exec line: always quoted, with the four characters that
// stay special inside quotes escaped and a percent sign doubled, so that it is never read as a
// field code; then the escapes of a string value, where a backslash stands for itself only when
// doubled. Empty for a path with a control character, which an entry cannot carry.
QString ExecProgramm(const QString& pfad) {
    QString zitat(QLatin1Char('"'));
    for (const QChar zeichen : pfad) {
        if (zeichen.unicode() < 0x20 || zeichen.unicode() == 0x7f) {
            return {};
        }
        if (zeichen == QLatin1Char('"') || zeichen == QLatin1Char('`') ||
            zeichen == QLatin1Char('$') || zeichen == QLatin1Char('\\')) {
            zitat += QLatin1Char('\\');
        } else if (zeichen == QLatin1Char('%')) {
            zitat += QLatin1Char('%');
        }
        zitat += zeichen;
    }
    zitat += QLatin1Char('"');
    zitat.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return zitat;
}

QByteArray Ressource(const QString& name) {
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The packaged entry starts the program by its name, found on PATH; this one names the program
// that registers itself.
QByteArray EintragFuer(const QByteArray& vorlage, const QString& programm) {
    const QString befehl = QStringLiteral("Exec=ruvek");
    QStringList zeilen = QString::fromUtf8(vorlage).split(QLatin1Char('\n'));
    bool ersetzt = false;
    for (QString& zeile : zeilen) {
        if (zeile.startsWith(befehl) &&
            (zeile.size() == befehl.size() || zeile.at(befehl.size()) == QLatin1Char(' '))) {
            zeile = QStringLiteral("Exec=") + programm + zeile.mid(befehl.size());
            ersetzt = true;
        }
    }
    return ersetzt ? zeilen.join(QLatin1Char('\n')).toUtf8() : QByteArray();
}

bool HatInhalt(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    // The size first: a file of another size is never read.
    return datei.size() == inhalt.size() && datei.open(QIODevice::ReadOnly) &&
           datei.readAll() == inhalt;
}

enum class Schreibergebnis { Gleich, Geschrieben, Fehler };

Schreibergebnis SchreibeFallsAnders(const QString& pfad, const QByteArray& inhalt,
                                    CBericht& bericht) {
    if (HatInhalt(pfad, inhalt)) {
        bericht.Zeile(QStringLiteral("unverändert: ") + pfad);
        return Schreibergebnis::Gleich;
    }
    // The program's own registration files: replaced whenever their content changed.
    Ausgabeschutz schutz;
    schutz.m_Ersetzen = true;
    std::string grund;
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()) ||
        !SchreibeAusgabe(pfad.toStdString(), schutz, inhalt.constData(),
                         static_cast<std::size_t>(inhalt.size()), grund)) {
        bericht.Fehler(QStringLiteral("nicht geschrieben: ") + pfad);
        return Schreibergebnis::Fehler;
    }
    bericht.Zeile(QStringLiteral("geschrieben: ") + pfad);
    return Schreibergebnis::Geschrieben;
}

// Runs a cache tool of the desktop on one folder, without a shell; a missing tool is no fault,
// the desktop then reads the folder itself.
bool RufeAuf(const QString& werkzeug, const QString& ordner, CBericht& bericht) {
    const QString programm = QStandardPaths::findExecutable(werkzeug);
    if (programm.isEmpty()) {
        bericht.Zeile(werkzeug + QStringLiteral(" nicht gefunden, übersprungen"));
        return true;
    }
    QProcess prozess;
    prozess.setStandardInputFile(QProcess::nullDevice());
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(programm, {ordner});
    if (!prozess.waitForStarted(kWerkzeugZeitMs)) {
        return bericht.Fehler(werkzeug + QStringLiteral(" startet nicht"));
    }
    if (!prozess.waitForFinished(kWerkzeugZeitMs)) {
        prozess.kill();
        prozess.waitForFinished(1000);
        return bericht.Fehler(werkzeug + QStringLiteral(" endet nicht rechtzeitig"));
    }
    const QString ausgabe = QString::fromLocal8Bit(prozess.readAll()).trimmed();
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        return bericht.Fehler(werkzeug + QStringLiteral(" scheitert: ") + ausgabe);
    }
    bericht.Zeile(werkzeug + QStringLiteral(" ") + ordner);
    return true;
}

struct Zieldatei {
    QString m_Relativ;
    QByteArray m_Inhalt;
};

bool Registriere(const QString& programmPfad, CBericht& bericht) {
    LadeRessourcen();
    const QFileInfo programm(programmPfad);
    if (programmPfad.isEmpty() || !programm.isFile() || !programm.isExecutable()) {
        return bericht.Fehler(QStringLiteral("kein ausführbares Programm: ") + programmPfad);
    }
    const QString daten = EigenerDatenordner();
    if (daten.isEmpty()) {
        return bericht.Fehler(QStringLiteral("kein Datenordner des Benutzers"));
    }
    const QString eintragPfad = QStringLiteral("applications/") + DesktopDatei();
    const QString mimePfad = QStringLiteral("mime/packages/") + MimeDatei();
    if (SystemHat(eintragPfad, daten) && SystemHat(mimePfad, daten)) {
        bericht.Zeile(QStringLiteral("das System kennt das Programm schon"));
        return true;
    }
    const QString exec = ExecProgramm(programm.absoluteFilePath());
    if (exec.isEmpty()) {
        return bericht.Fehler(QStringLiteral("Pfad mit Steuerzeichen: ") + programmPfad);
    }
    const std::array<Zieldatei, 4> dateien{{
        {eintragPfad, EintragFuer(Ressource(QStringLiteral(":/paket/") + DesktopDatei()), exec)},
        {mimePfad, Ressource(QStringLiteral(":/paket/") + MimeDatei())},
        {QStringLiteral("icons/hicolor/scalable/apps/de.ruvek.Ruvek.svg"),
         Ressource(QStringLiteral(":/symbole/programm.svg"))},
        {QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-ruvek.svg"),
         Ressource(QStringLiteral(":/symbole/dokument.svg"))},
    }};
    std::array<Schreibergebnis, 4> ergebnis{};
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        if (dateien.at(i).m_Inhalt.isEmpty()) {
            bericht.Fehler(QStringLiteral("keine Vorlage für ") + dateien.at(i).m_Relativ);
            ergebnis.at(i) = Schreibergebnis::Fehler;
            continue;
        }
        ergebnis.at(i) = SchreibeFallsAnders(daten + QLatin1Char('/') + dateien.at(i).m_Relativ,
                                             dateien.at(i).m_Inhalt, bericht);
    }
    if (ergebnis.at(0) == Schreibergebnis::Geschrieben) {
        RufeAuf(QStringLiteral("update-desktop-database"), daten + QStringLiteral("/applications"),
                bericht);
    }
    if (ergebnis.at(1) == Schreibergebnis::Geschrieben) {
        RufeAuf(QStringLiteral("update-mime-database"), daten + QStringLiteral("/mime"), bericht);
    }
    return bericht.Gut();
}

} // namespace

bool RegistriereFuerBenutzer(const QString& programmPfad, QString* bericht) {
    CBericht protokoll(bericht);
    try {
        return Registriere(programmPfad, protokoll);
    } catch (...) {
        // Registering is a convenience: nothing about it may stop the program.
        return false;
    }
}
