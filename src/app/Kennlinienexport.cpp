/*
 * Writes the curves of the chart in a window to a CSV file the user names. The text is fetched
 * from the view's logic first, then a target is asked for with a name built from the design and
 * the chart, and SchreibeExportdatei does the writing and gives the result.
 */
#include "app/Kennlinienexport.h"

#include "app/Fertigungsexport.h"
#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "platform/Meldung.h"
#include "view/Ansichtslogik.h"

#include <QFileDialog>
#include <QFileInfo>

#include <string>

namespace {

// The chart's name in the suggested file name, as the command line's curve command calls it.
const char* Kurzname(int anzeige) {
    // Numbers without a case of their own end as "widerstand", so a further chart needs its case
    // here.
    switch (anzeige) {
    case kAnzeigeCp:
        return "cp";
    case kAnzeigeCm:
        return "cm";
    case kAnzeigeCs:
        return "cs";
    case kAnzeigeBetrieb:
        return "betrieb";
    case kAnzeigeAuftrieb:
        return "auftrieb";
    default:
        return "widerstand";
    }
}

QString WaehleZiel(QWidget* eltern, const CRuvekDoc& dokument, int anzeige) {
    // A saved design /a/rotor.v2.rvk showing cp suggests /a/rotor.v2-cp.csv; one without a path
    // suggests its title and no folder.
    const QString pfad = QString::fromStdString(dokument.GetPathName());
    const QString name = (pfad.isEmpty() ? QString::fromStdString(dokument.GetTitle())
                                         : QFileInfo(pfad).completeBaseName()) +
                         "-" + Kurzname(anzeige) + ".csv";
    const QString vorschlag = pfad.isEmpty() ? name : QFileInfo(pfad).path() + "/" + name;
    QFileDialog dialog(eltern, QStringLiteral("Kennlinie exportieren"), vorschlag,
                       QStringLiteral("Kennlinie (*.csv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // The empty string stands for a cancelled dialog.
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool FuehreKennlinienexport(QWidget* eltern, const CRuvekDoc& dokument,
                            const CAnsichtslogik& ansicht) {
    const std::string csv = ansicht.KennlinieAlsCsv();
    // Tested before the file dialog, so nobody picks a file for a chart without curves.
    if (csv.empty()) {
        ZeigeMeldung("Die Kennlinie ist nicht gezeichnet; es gibt keine Kurve zum Exportieren.",
                     Knoepfe::OK);
        return false;
    }
    const QString ziel = WaehleZiel(eltern, dokument, ansicht.Anzeige());
    if (ziel.isEmpty()) {
        return false;
    }
    return SchreibeExportdatei(ziel.toStdString(), dokument, csv, "Kennlinie");
}
