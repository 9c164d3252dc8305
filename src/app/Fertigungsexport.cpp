#include "app/Fertigungsexport.h"

#include "cli/Fertigungsdatei.h"
#include "doc/RuvekDoc.h"
#include "platform/Dateizugriff.h"
#include "platform/Meldung.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <string>

namespace {

struct Dateityp {
    const char* m_Filter;
    const char* m_Endung;
};

constexpr std::array kDateitypen{
    Dateityp{"DXF-Zeichnung (*.dxf)", "dxf"},       Dateityp{"SVG-Bild (*.svg)", "svg"},
    Dateityp{"STEP-Körper (*.step *.stp)", "step"}, Dateityp{"STL-Netz (*.stl)", "stl"},
    Dateityp{"CSV-Tabelle (*.csv)", "csv"},         Dateityp{"JSON-Tabelle (*.json)", "json"},
};

// The file, with the extension of the chosen type added when none is typed; empty when
// cancelled.
QString WaehleZiel(QWidget* eltern, const CRuvekDoc& dokument) {
    QString vorschlag = QString::fromStdString(dokument.GetPathName());
    vorschlag = vorschlag.isEmpty() ? QString::fromStdString(dokument.GetTitle()) + ".dxf"
                                    : QFileInfo(vorschlag).path() + "/" +
                                          QFileInfo(vorschlag).completeBaseName() + ".dxf";
    QStringList filter;
    for (const Dateityp& t : kDateitypen) {
        filter.append(QString::fromUtf8(t.m_Filter));
    }
    QFileDialog dialog(eltern, QString::fromUtf8("Exportieren"), vorschlag,
                       filter.join(QStringLiteral(";;")));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("dxf"));
    dialog.selectFile(vorschlag);
    // A name typed without extension gets the one of the chosen type.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filter](const QString& f) {
            const qsizetype i = filter.indexOf(f);
            if (i >= 0) {
                dialog.setDefaultSuffix(
                    QString::fromLatin1(kDateitypen[static_cast<std::size_t>(i)].m_Endung));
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
    const std::string format = FertigungsformatFuer(pfad);
    if (format.empty()) {
        ZeigeMeldung("Die Endung von " + pfad +
                         " nennt kein Ausgabeformat.\nMöglich sind .dxf, .svg, .step, .stp, "
                         ".stl, .csv und .json.",
                     Knoepfe::OK);
        return false;
    }
    std::string inhalt;
    std::string grund;
    // The solid takes a few seconds.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gemacht = ErzeugeFertigungsdatei(
        dokument, lauf, {format, std::nullopt, projektion, std::nullopt, false}, inhalt, grund);
    QApplication::restoreOverrideCursor();
    if (!gemacht) {
        ZeigeMeldung("Die Datei " + pfad + " wird nicht geschrieben.\n" + grund, Knoepfe::OK);
        return false;
    }
    if (!SchreibeAtomar(pfad, inhalt.data(), inhalt.size(), grund)) {
        ZeigeMeldung("Die Datei " + pfad + " kann nicht geschrieben werden." +
                         (grund.empty() ? "" : "\n" + grund),
                     Knoepfe::OK);
        return false;
    }
    return true;
}
