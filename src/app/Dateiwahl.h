#pragma once

// The file dialogs of the design files, Qt's own (not the desktop's), so that they are German
// everywhere and behave the same on every machine.

#include <QString>

class QWidget;

// The filter of the design files: "Dateityp Ruvek (*.rvk)".
QString Entwurfsfilter();
// "Öffnen": the chosen files, empty when cancelled.
QStringList WaehleEntwurfsdateien(QWidget* eltern);
// "Speichern unter": the chosen file (".rvk" added when no extension is typed), empty when
// cancelled. Replacing an existing file is confirmed in the dialog.
QString WaehleSpeicherdatei(QWidget* eltern, const QString& vorschlag);
