/*
 * Turns the program's arguments into a Startauftrag and answers the calls that need no window.
 * LeseKommandozeile fills the order and checks that the print switches fit together; the first
 * problem makes it a Fehler with a German reason. BeantworteOhneFenster then writes help, version
 * or that reason and gives the exit code, or nothing when the start is to go on.
 */
#include "app/Kommandozeile.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const char* const kHilfe =
    "Aufruf: ruvek [OPTIONEN] [DATEI.rvk ...]\n"
    "\n"
    "Entwurf des Rotors kleiner Windräder mit horizontaler Achse. Jede genannte Datei wird in\n"
    "einem eigenen Fenster geöffnet; läuft Ruvek schon, übernimmt das laufende Programm die\n"
    "Dateien.\n"
    "\n"
    "Optionen:\n"
    "  --drucken DATEI               druckt die Datei auf dem Standarddrucker und endet\n"
    "  --drucken-auf DRUCKER DATEI   druckt die Datei auf DRUCKER und endet; endet DRUCKER\n"
    "                                auf .pdf, wird in diese PDF-Datei gedruckt\n"
    "  --komplett                    druckt mit --drucken oder --drucken-auf den kompletten\n"
    "                                Satz (wie \"Drucken komplett\") statt der ersten Seite\n"
    "  --ueberschreiben              ersetzt mit --drucken-auf eine vorhandene PDF-Datei\n"
    "  --kein-startbild              zeigt beim Start kein Startbild\n"
    "  -h, --help                    zeigt diese Hilfe\n"
    "  -v, --version                 zeigt die Version\n";

const char* const kVersion = "Ruvek, Version 3.4 (August 2004)\n";

} // namespace

void Schreibe(std::FILE* ziel, const QString& text) {
    // The length is counted in UTF-8 bytes, not characters: "ü" is one QChar but two bytes.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), ziel);
    std::fflush(ziel);
}

std::optional<int> BeantworteOhneFenster(const Startauftrag& auftrag) {
    switch (auftrag.m_Art) {
    case Startauftrag::Art::Hilfe:
    case Startauftrag::Art::Version:
        Schreibe(stdout, auftrag.m_Text);
        return 0;
    case Startauftrag::Art::Fehler:
        Schreibe(stderr, QStringLiteral("ruvek: ") + auftrag.m_Text);
        // A wrong call ends with 1 and writes to stderr, so a script reading stdout gets no error
        // text mixed in.
        return 1;
    case Startauftrag::Art::Starten:
        break;
    }
    return std::nullopt;
}

// A variable set to nothing counts like an unset one. QT_QPA_PLATFORM=offscreen without a display
// gives false, since a platform is then chosen.
bool OhneAnzeige() {
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Startauftrag LeseKommandozeile(const QStringList& argumente) {
    Startauftrag auftrag;
    QCommandLineParser parser;
    // Reads "-help" as "--help"; by default Qt would take it as the single letters h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The descriptions stay empty because kHilfe, not the parser, supplies the help text. A value
    // name such as "DATEI" makes an option take a value.
    const QCommandLineOption hilfe({"h", "help"}, {});
    const QCommandLineOption version({"v", "version"}, {});
    const QCommandLineOption drucken("drucken", {}, "DATEI");
    const QCommandLineOption druckenAuf("drucken-auf", {}, "DRUCKER");
    const QCommandLineOption komplett("komplett");
    const QCommandLineOption ueberschreiben("ueberschreiben");
    const QCommandLineOption ohneBild("kein-startbild");
    const QCommandLineOption messen("messen");
    parser.addOptions(
        {hilfe, version, drucken, druckenAuf, komplett, ueberschreiben, ohneBild, messen});
    // Changes auftrag itself and returns a copy, so fields filled before the error stay in the
    // result; m_Art tells the caller not to use them.
    auto fehler = [&auftrag](const QString& grund) {
        auftrag.m_Art = Startauftrag::Art::Fehler;
        auftrag.m_Text = grund + QString::fromUtf8("\n\"ruvek --help\" zeigt die Optionen.\n");
        return auftrag;
    };
    // parse() reports failure, while process() would print and end the program itself. Without an
    // unknown name the failure is an option lacking its value.
    if (!parser.parse(argumente)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        return fehler(unbekannt.isEmpty()
                          ? QString::fromUtf8("Die Optionen sind unvollständig.")
                          : QString::fromUtf8("Unbekannte Option: %1").arg(unbekannt.first()));
    }
    // Help and version come before the checks of the print switches, so --help is answered even
    // beside a contradictory pair.
    if (parser.isSet(hilfe)) {
        auftrag.m_Art = Startauftrag::Art::Hilfe;
        auftrag.m_Text = QString::fromUtf8(kHilfe);
        return auftrag;
    }
    if (parser.isSet(version)) {
        auftrag.m_Art = Startauftrag::Art::Version;
        auftrag.m_Text = QString::fromUtf8(kVersion);
        return auftrag;
    }
    auftrag.m_Dateien = parser.positionalArguments();
    auftrag.m_Startbild = !parser.isSet(ohneBild);
    auftrag.m_Komplett = parser.isSet(komplett);
    auftrag.m_Ueberschreiben = parser.isSet(ueberschreiben);
    auftrag.m_Messen = parser.isSet(messen);
    if (parser.isSet(drucken) && parser.isSet(druckenAuf)) {
        return fehler(QString::fromUtf8("--drucken und --drucken-auf schließen einander aus."));
    }
    if (parser.isSet(drucken)) {
        auftrag.m_Drucken = true;
        // The file is this option's own value, whereas --drucken-auf takes the printer as value
        // and leaves the file among the positional arguments. Either way m_Dateien ends up holding
        // it.
        auftrag.m_Dateien.prepend(parser.value(drucken));
    } else if (parser.isSet(druckenAuf)) {
        auftrag.m_Drucken = true;
        auftrag.m_Drucker = parser.value(druckenAuf);
        // "--drucken-auf=" gets this far with an empty value, which in m_Drucker would mean the
        // default printer.
        if (auftrag.m_Drucker.isEmpty()) {
            return fehler(QString::fromUtf8("--drucken-auf braucht einen Drucker."));
        }
    } else if (auftrag.m_Ueberschreiben) {
        return fehler(QString::fromUtf8("--ueberschreiben gilt nur mit --drucken-auf."));
    } else if (auftrag.m_Komplett) {
        return fehler(QString::fromUtf8("--komplett gilt nur mit --drucken oder --drucken-auf."));
    }
    // "--drucken a.rvk b.rvk" counts two files and "--drucken-auf P" none; both are refused.
    if (auftrag.m_Drucken && auftrag.m_Dateien.size() != 1) {
        return fehler(QString::fromUtf8("Gedruckt wird genau eine Datei."));
    }
    return auftrag;
}
