/*
 * Takes an export from the file question to the finished file. The target is chosen and checked
 * first, then the format is read from its extension, the format's options are asked for, the
 * content is built in memory, and only then is anything written. A cancel or an error at one step
 * ends the export before the next, so a failed build leaves an existing file as it was. The last
 * step stands alone, so other exports can use it with their own content.
 */
#include "app/Fertigungsexport.h"

#include "app/Exportoptionen.h"
#include "doc/RuvekDoc.h"
#include "fertigung/Fertigungsdatei.h"
#include "fertigung/Fertigungsformat.h"
#include "platform/Dateizugriff.h"
#include "platform/Meldung.h"
#include "platform/Rueckmeldung.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <optional>
#include <string>

namespace {

// The extension a new file of the format gets, without its dot.
QString Endung(Fertigungsformat format) {
    // The first extension listed for a format is the one given to new files; mid(1) drops its dot,
    // so ".dxf" becomes "dxf".
    return QString::fromLatin1(Formatzeile(format).m_Endungen[0]).mid(1);
}

// The file, with the extension of the chosen type added when none is typed; empty when
// cancelled.
QString WaehleZiel(QWidget* eltern, const CRuvekDoc& dokument) {
    QString vorschlag = QString::fromStdString(dokument.GetPathName());
    const QString vorgabe = "." + Endung(kVorgabeFertigungsformat);
    // A saved design suggests its own folder and name: "/a/blatt.v2.xyz" gives "/a/blatt.v2" plus
    // the default extension, as completeBaseName cuts only the last one. An unsaved design has no
    // folder, only its title.
    vorschlag = vorschlag.isEmpty() ? QString::fromStdString(dokument.GetTitle()) + vorgabe
                                    : QFileInfo(vorschlag).path() + "/" +
                                          QFileInfo(vorschlag).completeBaseName() + vorgabe;
    QStringList filter;
    for (const Fertigungsformatzeile& z : kFertigungsformate) {
        filter.append(QString::fromUtf8(z.m_Filter));
    }
    QFileDialog dialog(eltern, QString::fromUtf8("Exportieren"), vorschlag,
                       filter.join(QStringLiteral(";;")));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(QString::fromUtf8(Formatzeile(kVorgabeFertigungsformat).m_Filter));
    // Set by hand for the filter selected at the start, because the handler below is connected
    // later and reacts to the user's choice.
    dialog.setDefaultSuffix(Endung(kVorgabeFertigungsformat));
    dialog.selectFile(vorschlag);
    // A name typed without extension gets the one of the chosen type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, filter](const QString& f) {
                         // The filter list was built in the order of kFertigungsformate, so an
                         // index in one is valid in the other. An unknown filter gives -1 and
                         // leaves the suffix as it is.
                         const qsizetype i = filter.indexOf(f);
                         if (i >= 0) {
                             dialog.setDefaultSuffix(
                                 Endung(kFertigungsformate[static_cast<std::size_t>(i)].m_Format));
                         }
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool FuehreFertigungsexport(QWidget* eltern, CRuvekDoc& dokument, Programmlauf& lauf,
                            bool projektion) {
    const QString ziel = WaehleZiel(eltern, dokument);
    if (ziel.isEmpty()) {
        return false;
    }
    const std::string pfad = ziel.toStdString();
    // The design and its profile are never written, whatever the name says.
    if (const std::string grund = Fertigungszielhindernis(pfad, dokument); !grund.empty()) {
        ZeigeMeldung(grund, Knoepfe::OK);
        return false;
    }
    // The extension in the name decides, not the filter: "blatt.stl" typed while the DXF filter is
    // selected is exported as STL.
    const std::optional<Fertigungsformat> format = FertigungsformatFuer(pfad);
    if (!format) {
        ZeigeMeldung("Die Endung von " + pfad + " nennt kein Ausgabeformat.\nMöglich sind " +
                         Formatendungen(", ", " und ") + ".",
                     Knoepfe::OK);
        return false;
    }
    // The values follow the member order of Fertigungsauftrag, so a change there must be repeated
    // here. The options dialog then overwrites only what the format offers.
    Fertigungsauftrag auftrag{*format, std::nullopt, projektion, std::nullopt, false};
    if (!FuehreExportoptionen(eltern, auftrag)) {
        return false;
    }
    std::string inhalt;
    std::string grund;
    // The solid takes a few seconds.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gemacht = ErzeugeFertigungsdatei(dokument, lauf, auftrag, inhalt, grund);
    // Restored before the result is looked at, so the message box below does not appear under a
    // wait cursor.
    QApplication::restoreOverrideCursor();
    if (!gemacht) {
        ZeigeMeldung("Die Datei " + pfad + " wird nicht geschrieben.\n" + grund, Knoepfe::OK);
        return false;
    }
    return SchreibeExportdatei(pfad, dokument, inhalt, "Fertigungsdaten");
}

bool SchreibeExportdatei(const std::string& pfad, const CRuvekDoc& dokument,
                         const std::string& inhalt, const std::string& was) {
    // The file dialog asked before an existing file is replaced; the design and its profile
    // are never written.
    std::string grund;
    // The true tells the protection that an existing file may be replaced. A caller must therefore
    // have had the user confirm that beforehand.
    if (!SchreibeAusgabe(pfad, Fertigungsschutz(dokument, true), inhalt, grund)) {
        ZeigeMeldung("Die Datei " + pfad + " kann nicht geschrieben werden." +
                         (grund.empty() ? "" : "\n" + grund),
                     Knoepfe::OK);
        return false;
    }
    ZeigeRueckmeldung(was + " geschrieben: " + VollerPfad(pfad));
    return true;
}
