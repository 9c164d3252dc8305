/*
 * Asks the user for designs to open or for one path to save to, through modal Qt dialogs that
 * share a filter; an empty result means that nothing was chosen.
 */
#include "app/Dateiwahl.h"

#include <QFileDialog>
#include <QStringList>

QString Entwurfsfilter() {
    return QString::fromUtf8("Dateityp Ruvek (*.rvk *.RVK);;Alle Dateien (*)");
}

QStringList WaehleEntwurfsdateien(QWidget* eltern) {
    QFileDialog dialog(eltern, QString::fromUtf8("Öffnen"), {}, Entwurfsfilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

QString WaehleSpeicherdatei(QWidget* eltern, const QString& vorschlag) {
    QFileDialog dialog(eltern, QString::fromUtf8("Speichern unter"), vorschlag, Entwurfsfilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds this only to a name typed without a suffix: "rad" comes back as "rad.rvk", while
    // "rad.txt" stays as it is.
    dialog.setDefaultSuffix(QStringLiteral("rvk"));
    dialog.selectFile(vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
